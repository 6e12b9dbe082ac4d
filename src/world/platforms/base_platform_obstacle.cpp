/*
 * Dresses a platform for the current mission's location and gives subclasses helpers to build its
 * sprites. OnCreate walks the renderers named by ColorScheme, then the objects from Decals.
 * Subclasses must therefore have filled both before it runs, as they do in OnAttach.
 */
#include "world/platforms/base_platform_obstacle.h"

#include "core/presets/sorting_presets.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "world/layout/planet_look.h"
#include "world/layout/track_sprites.h"

using namespace Engine;
using namespace Quarn::Presets::SortingPresets;

namespace Quarn::GameObstacles {
namespace {

constexpr int kDecalOrder = 10;

}  // namespace

void BasePlatformObstacle::OnCreate() {
    const auto* mission = Data::CoreData::BasicUserProgress().CurrentMission();
    // Without a mission or location the sprites keep their own look and decals from AddDecals stay
    // hidden.
    if (!mission || !mission->Location) return;

    const View& view = mission->Location->CheckpointView();
    const Texture dirt = Sprite::Find(view.DirtTexture).Page();
    for (const SchemeItem& item : ColorScheme()) {
        // With PlatformOnlyDirt set, just the ForceDirt items are soiled; without a dirt texture,
        // none are.
        const bool isDirty = dirt && (item.ForceDirt || !view.PlatformOnlyDirt);
        for (const auto& renderer : item.Renderers) {
            // ColorGetter is a pointer to a member, so each item picks its own colour field out of
            // the shared view.
            renderer->SetTint(view.*item.ColorGetter);
            // This replaces whatever material the renderer had, so a sprite with a special
            // material must stay out of ColorScheme.
            renderer->SetMaterial(
                Material("platform").Set("_DirtTex", dirt).Set("_DirtAlpha", isDirty ? view.DirtAlpha : 0.0f));
        }
    }
    for (const DecalItem& decal : Decals()) decal.Object->SetActive(decal.Biome == mission->Location->Biome());
}

SpriteRenderer& BasePlatformObstacle::AddProp(const char* sprite, Vec2 position, int order) {
    return Track::AddSprite(Owner(), sprite, position, kTrack, order);
}

SpriteRenderer& BasePlatformObstacle::AddDeck(const char* sprite, Vec2 position, int order) {
    return Track::AddSprite(Owner(), sprite, position, kFrontDecor, order);
}

std::vector<DecalItem> BasePlatformObstacle::AddDecals(const std::vector<Vec2>& positions) {
    std::vector<DecalItem> decals;
    for (const auto& [biome, planet] : Track::kPlanetOfBiome) {
        // One hidden parent per biome lets OnCreate show or hide all its drifts with a single
        // SetActive.
        Object& drifts = Track::AddHidden(Owner(), EnumName(biome) + "Decal");
        for (const Vec2& position : positions) {
            Track::AddSprite(drifts, Track::DecalOf(planet), position, kTrack, kDecalOrder);
        }
        decals.push_back({biome, drifts});
    }
    return decals;
}

}  // namespace Quarn::GameObstacles
