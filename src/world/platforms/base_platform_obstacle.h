#pragma once

#include "data/catalogue/game_location_data_item.h"
#include "world/obstacles/base_obst.h"

namespace Quarn::GameObstacles {

/// What lies on a platform in one biome.
struct DecalItem {
    BiomeType Biome;
    Engine::Ref<Engine::Object> Object;
};

/// A platform, which takes the colours, the dirt and the decals of the chosen mission's planet when it is created.
class BasePlatformObstacle : public BaseObst {
public:
    using Renderers = std::vector<Engine::Ref<Engine::SpriteRenderer>>;

protected:
    using View = Data::DataItem::GameLocationDataItem::CheckpointViewData;

    struct SchemeItem {
        BasePlatformObstacle::Renderers Renderers;
        Engine::Color View::* ColorGetter;
        /// Dirty even on a planet that soils only the decks.
        bool ForceDirt;
    };

    virtual std::vector<SchemeItem> ColorScheme() const = 0;
    virtual std::vector<DecalItem> Decals() const = 0;
    void OnCreate() override;

    /// A child with a sprite behind the rover.
    Engine::SpriteRenderer& AddProp(const char* sprite, Engine::Vec2 position, int order = 0);
    /// A child with a sprite that is set into the ground.
    Engine::SpriteRenderer& AddDeck(const char* sprite, Engine::Vec2 position, int order = 0);
    /// Each planet's drift at each of the positions, all hidden.
    std::vector<DecalItem> AddDecals(const std::vector<Engine::Vec2>& positions);
};

}  // namespace Quarn::GameObstacles
