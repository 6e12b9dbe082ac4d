#pragma once

#include <initializer_list>
#include <vector>

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/object.h"

namespace Quarn::Track {

/// A child of `parent` that shows a sprite, and is named after it.
Engine::SpriteRenderer& AddSprite(Engine::Object& parent, const Engine::Sprite& sprite, Engine::Vec2 position,
                                  const char* sortingLayer, int order = 0);
Engine::SpriteRenderer& AddSprite(Engine::Object& parent, std::string_view sprite, Engine::Vec2 position,
                                  const char* sortingLayer, int order = 0);
/// The sprites of these names, in their order, for a particle system to pick from.
std::vector<Engine::Sprite> FindSprites(std::initializer_list<const char*> names);
/// A child that is switched off.
Engine::Object& AddHidden(Engine::Object& parent, std::string name);

}  // namespace Quarn::Track
