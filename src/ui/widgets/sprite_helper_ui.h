#pragma once

#include "core/kinds/currency_types.h"
#include "core/kinds/part_kinds.h"
#include "data/catalogue/catalogue_kinds.h"
#include "data/rewards/chest_type.h"
#include "engine/base/color.h"
#include "engine/draw/sprite.h"

namespace Quarn::UI {

/// The pictures and colours that stand for currencies, chests, rarities, biomes and part properties. Where there is no
/// picture, the sprite is empty.
class SpriteHelperUI {
public:
    /// White for all but coins, crystals and keycards.
    static Engine::Color GetCurrencyColor(CurrencyTypes type);
    /// The icon. Throws `std::out_of_range` for a biome's token.
    static Engine::Sprite GetCurrencyImage(CurrencyTypes currencyType);
    static Engine::Sprite GetDefaultSprite(CurrencyTypes type);
    static Engine::Sprite GetRewardSprite(CurrencyTypes type);
    static Engine::Sprite GetRewardSpriteStarRoadPrem(CurrencyTypes type);
    static Engine::Sprite GetRewardSpriteSmallPack(CurrencyTypes type);
    static Engine::Sprite GetCurrencySpriteMiniPack(CurrencyTypes type);
    static Engine::Sprite GetChestSprite(ChestType type, bool isIcon);

    static Engine::Sprite GetPartRarityBorder(RarityType rarity);
    static Engine::Color GetRarityColor(RarityType rarity);
    static Engine::Sprite GetSpriteSliderCardRarity(RarityType rarity);
    static Engine::Sprite GetBiomeIconImage(BiomeType biome);
    static Engine::Sprite GetSpriteByAttribute(RoverPartProperties property);

    static Engine::Sprite ConnectionMarkSprite() { return Engine::Sprite::Find("ui/icons/connection_mark"); }
    static Engine::Sprite RedFlag() { return Engine::Sprite::Find("ui/kit/flag_red"); }
    static Engine::Sprite GreenFlag() { return Engine::Sprite::Find("ui/kit/flag_green"); }
};

}  // namespace Quarn::UI
