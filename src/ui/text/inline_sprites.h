#pragma once

#include "engine/text/text_layout.h"

/// The pictures that `<sprite=N>` stands for in a text.
namespace Quarn::UI {

/// Gives every text the currency and card icons, by the numbers that `TextFormatter` writes.
void UseInlineIcons();

/// For the labels of advert buttons, in which sprite 0 is the video icon.
Engine::SpriteSheet AdvertSpriteSheet();

}  // namespace Quarn::UI
