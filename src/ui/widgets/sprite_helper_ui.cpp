/*
 * Maps game kinds to sprites and colours. Most lookups hand `Pick` a path prefix and a table of
 * names, and differ in what they do with a key that is not listed: return an empty sprite, fall
 * back to a common picture, or throw. Some currency lookups build on others and narrow them to the
 * main currencies. Nothing is stored here, so each call looks its sprite up again.
 */
#include "ui/widgets/sprite_helper_ui.h"

#include <stdexcept>

#include "core/presets/color_presets.h"

namespace Quarn::UI {

using namespace Engine;

using enum CurrencyTypes;

namespace {

/// The sprite that the table names for `key` in the folder, else `otherwise`.
template <class Key>
Sprite Pick(Key key, const std::string& folder, std::initializer_list<std::pair<Key, const char*>> table,
            const char* otherwise = nullptr) {
    // The first match wins. The folder is a plain prefix and may end inside a file name:
    // "ui/kit/frame_" with "blue" gives "ui/kit/frame_blue".
    for (const auto& [listed, name] : table) {
        if (listed == key) return Sprite::Find(folder + name);
    }
    return otherwise ? Sprite::Find(folder + otherwise) : Sprite();
}

bool IsMainCurrency(CurrencyTypes type) {
    return type == COINS || type == CRYSTALS || type == KEYCARDS;
}

}  // namespace

Color SpriteHelperUI::GetCurrencyColor(CurrencyTypes type) {
    switch (type) {
        case COINS: return Color::Hex(0xffd873);
        case CRYSTALS: return Color::Hex(0xffa6ec);
        case KEYCARDS: return Color::Hex(0x8ff2e2);
        default: return Color::White();
    }
}

Sprite SpriteHelperUI::GetCurrencyImage(CurrencyTypes currencyType) {
    const Sprite icon = Pick(currencyType, "ui/icons/",
                             {{COINS, "coin"},
                              {CRYSTALS, "crystal"},
                              {KEYCARDS, "keycard"},
                              {HALLOWEEN_CANDY, "candy"},
                              {XMAS_BELL, "bell"},
                              {STARS, "star"}});
    // The check is on the sprite, not on the key, so a listed currency whose sprite came back
    // empty would throw as well.
    if (!icon) throw std::out_of_range("currencyType: " + EnumName(currencyType));
    return icon;
}

Sprite SpriteHelperUI::GetDefaultSprite(CurrencyTypes type) {
    // The test comes first because `GetCurrencyImage` throws for a currency that it does not list.
    return IsMainCurrency(type) ? GetCurrencyImage(type) : Sprite();
}

Sprite SpriteHelperUI::GetRewardSprite(CurrencyTypes type) {
    return Pick(type, "ui/rewards/",
                {{COINS, "coins"}, {CRYSTALS, "crystals"}, {KEYCARDS, "keycards"}, {XMAS_BELL, "bells"}});
}

Sprite SpriteHelperUI::GetRewardSpriteStarRoadPrem(CurrencyTypes type) {
    // Leaves out the bells, which `GetRewardSprite` would return for `XMAS_BELL`.
    return IsMainCurrency(type) ? GetRewardSprite(type) : Sprite();
}

Sprite SpriteHelperUI::GetRewardSpriteSmallPack(CurrencyTypes type) {
    return Pick(type, "ui/rewards/",
                {{COINS, "coins_small"}, {CRYSTALS, "crystals_small"}, {KEYCARDS, "keycards_small"}});
}

Sprite SpriteHelperUI::GetCurrencySpriteMiniPack(CurrencyTypes type) {
    // Keycards show their icon here, although a small pack of them exists. An unlisted currency
    // still gets an empty sprite.
    return type == KEYCARDS ? GetCurrencyImage(type) : GetRewardSpriteSmallPack(type);
}

Sprite SpriteHelperUI::GetChestSprite(ChestType type, bool isIcon) {
    using enum ChestType;
    // The card pack has a reward picture only. Asked for as an icon, it falls through to the
    // table, which does not list it, and comes out empty.
    if (type == LocationCardPack && !isIcon) return Sprite::Find("ui/rewards/card_pack");
    return Pick(type, isIcon ? "ui/icons/" : "ui/rewards/",
                {{Small, "chest_small"}, {Medium, "chest_medium"}, {Big, "chest_big"}});
}

Sprite SpriteHelperUI::GetPartRarityBorder(RarityType rarity) {
    using enum RarityType;
    return Pick(rarity, "ui/kit/frame_", {{Common, "blue"}, {Rare, "purple"}, {Epic, "orange"}, {Legendary, "gold"}});
}

Color SpriteHelperUI::GetRarityColor(RarityType rarity) {
    return Presets::ColorPresets::GetShadowColorByPartRarity(rarity);
}

Sprite SpriteHelperUI::GetSpriteSliderCardRarity(RarityType rarity) {
    // Every rarity but `Rare` and `Epic` shares "ui/icons/card_common".
    return Pick(rarity, "ui/icons/card_", {{RarityType::Rare, "rare"}, {RarityType::Epic, "epic"}}, "common");
}

Sprite SpriteHelperUI::GetBiomeIconImage(BiomeType biome) {
    using enum BiomeType;
    // The names need not match the kinds: `Ice` gives "biome_snow". A biome outside the table gets
    // "biome_terra", never an empty sprite.
    return Pick(biome, "ui/icons/biome_", {{Sand, "sand"}, {Ice, "snow"}, {Cave, "cave"}, {Aqua, "aqua"}}, "terra");
}

Sprite SpriteHelperUI::GetSpriteByAttribute(RoverPartProperties property) {
    using enum RoverPartProperties;
    // There is no fallback, so a new property needs a row here to have a picture.
    return Pick(property, "ui/icons/property_",
                {{Mass, "mass"},
                 {Health, "health"},
                 {Power, "power"},
                 {Consumption, "consumption"},
                 {MaxSpeed, "speed"},
                 {Friction, "friction"},
                 {Capacity, "capacity"},
                 {Amount, "amount"},
                 {Timer, "timer"},
                 {ToolbarComponent, "tools"}});
}

}  // namespace Quarn::UI
