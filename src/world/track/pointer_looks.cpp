#include "world/track/pointer_looks.h"

#include "core/presets/sorting_presets.h"
#include "core/texts/text_presets.h"
#include "engine/physics/collider.h"
#include "engine/text/text_layout.h"
#include "engine/text/world_text.h"
#include "world/decoration/best_mileage_animation.h"
#include "world/layout/planet_look.h"
#include "world/layout/track_sprites.h"

using namespace Engine;
using Quarn::Presets::SortingPresets::kTrack;

namespace Quarn::Track {
namespace {

/// Above the platforms.
constexpr int kOrder = 20;
const TextStyle kLetterStyle{.size = 0.55f, .outline = 0.16f};
const TextStyle kMileageStyle{.size = 0.5f, .outline = 0.16f};
constexpr Vec2 kCrossingZone{1, 12};

/// Splits a text into its characters, which may take several bytes each.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        if ((static_cast<unsigned char>(byte) & 0xC0) == 0x80 && !characters.empty()) {
            characters.back() += byte;
        } else {
            characters.emplace_back(1, byte);
        }
    }
    return characters;
}

WorldText& AddText(Object& parent, const std::string& name, const std::string& text, Vec2 at, const TextStyle& style) {
    Object& object = parent.AddChild(name);
    object.SetLocalPosition(at);
    auto& label = object.Add<WorldText>(text, style);
    label.SetSorting(kTrack, kOrder + 2);
    return label;
}

}  // namespace

GroundedTrackPointer& AddBestMileagePointer(Object& parent) {
    Object& pointer = AddHidden(parent, "BestMileagePointer");
    BestMileageAnimation::Looks looks{.greyColor = Color::Hex(0xb9c6d8), .yellowColor = Color::Hex(0xffd873)};
    looks.arrow = AddSprite(pointer, "track/record_arrow", {0, 1.6f}, kTrack, kOrder);
    looks.star = AddSprite(pointer, "track/record_star", {0, 3.4f}, kTrack, kOrder);
    looks.whiteStar = AddSprite(pointer, "track/record_star_white", {0, 3.4f}, kTrack, kOrder + 1);
    looks.milageText = AddText(pointer, "Mileage", "", {0, 2.3f}, kMileageStyle);
    const auto letters = Characters(Presets::TextPresets::GetLocalization(Presets::InGameText::FARMING_NEW_RECORD));
    // Each letter is a text of its own so that it can pop alone, which means each draws its own outline over
    // whatever came before it: a letter's room is its real advance plus one outline, so that no outline reaches
    // into the neighbour's face (a guessed width let the "e" cut the wide "N" of "New").
    const auto width = [](const std::string& letter) {
        return TextLayout::Measure(letter, kLetterStyle).x + kLetterStyle.outline * kLetterStyle.size;
    };
    float line = 0;
    for (const auto& letter : letters) line += width(letter);
    float left = -line / 2;
    for (const auto& letter : letters) {
        const Vec2 at(left + width(letter) / 2, 4.9f);
        looks.recordTitleList.emplace_back(AddText(pointer, "Letter", letter, at, kLetterStyle));
        left += width(letter);
    }
    pointer.Add<BoxCollider>(kCrossingZone, Vec2(0, kCrossingZone.y / 2)).SetTrigger(true);
    auto& grounded = pointer.Add<GroundedTrackPointer>(TrackPointer::Visuals(), true);
    pointer.Add<BestMileageAnimation>(grounded, std::move(looks));
    return grounded;
}

GroundedTrackPointer& AddLastFailPointer(Object& parent) {
    Object& pointer = AddHidden(parent, "LastFailPointer");
    TrackPointer::Visuals visuals;
    for (const auto& [biome, planet] : kPlanetOfBiome) {
        Object& visual = AddHidden(pointer, EnumName(biome));
        AddSprite(visual, "track/wreck", {0, -0.2f}, kTrack, kOrder);
        AddSprite(visual, DecalOf(planet), {0.1f, -0.16f}, kTrack, kOrder + 1).Owner().SetLocalScale(0.6f);
        visuals[biome] = visual;
    }
    return pointer.Add<GroundedTrackPointer>(std::move(visuals), false);
}

}  // namespace Quarn::Track
