/*
 * Holds a palette of compile-time colours and declares the functions that choose among them by
 * rarity, currency or health. A palette entry is built opaque from its channels, and WithAlpha
 * then sets the opacity where it should differ. The health limits stand beside the colours because
 * the choosing functions compare against them.
 */
#pragma once

#include "core/kinds/currency_types.h"
#include "core/kinds/part_kinds.h"
#include "engine/base/color.h"

/// The colours that several screens share.
namespace Quarn::Presets::ColorPresets {

/// From channels in 0..255.
constexpr Engine::Color NormalizeColor(float r, float g, float b) {
    // Float parameters keep the fraction in the division: 88, 108, 123 gives about 0.345, 0.424,
    // 0.482.
    return {r / 255, g / 255, b / 255, 1};
}
/// From 0xRRGGBB.
constexpr Engine::Color HexColor(std::uint32_t hex) {
    return Engine::Color::Hex(hex);
}

inline constexpr Engine::Color NORMAL = NormalizeColor(255, 255, 255);
// White rather than black, so a blend between this and NORMAL changes only the alpha.
inline constexpr Engine::Color TRANSPARENT = NormalizeColor(255, 255, 255).WithAlpha(0);
// The suffix spells the alpha, here 0.5; 0_35 below stands for 0.35.
inline constexpr Engine::Color TRANSPARENT_0_5 = NormalizeColor(255, 255, 255).WithAlpha(0.5f);
inline constexpr Engine::Color TRANSPARENT_0_7 = NormalizeColor(255, 255, 255).WithAlpha(0.7f);
inline constexpr Engine::Color TRANSPARENT_0_35 = NormalizeColor(255, 255, 255).WithAlpha(0.35f);
inline constexpr Engine::Color BG_MISSION_NORMAL = NormalizeColor(88, 108, 123);
inline constexpr Engine::Color BG_MISSION_BLACK = NormalizeColor(0, 0, 0).WithAlpha(0.4f);
inline constexpr Engine::Color DIFFICULTY_EASY = NormalizeColor(158, 218, 98);
inline constexpr Engine::Color DIFFICULTY_NORMAL = NormalizeColor(142, 194, 223);
inline constexpr Engine::Color DIFFICULTY_HARD = NormalizeColor(221, 20, 20);
// The rarity colours share an alpha of 0.6, while their shadows below are opaque except for the
// epic one at 0.8.
inline constexpr Engine::Color RARITY_COMMON = NormalizeColor(153, 255, 255).WithAlpha(0.6f);
inline constexpr Engine::Color RARITY_RARE = NormalizeColor(255, 204, 255).WithAlpha(0.6f);
inline constexpr Engine::Color RARITY_EPIC = NormalizeColor(247, 185, 0).WithAlpha(0.6f);
inline constexpr Engine::Color RARITY_SHADOW_COMMON = NormalizeColor(37, 118, 253);
inline constexpr Engine::Color RARITY_SHADOW_RARE = NormalizeColor(152, 33, 171);
inline constexpr Engine::Color RARITY_SHADOW_EPIC = NormalizeColor(255, 134, 0).WithAlpha(0.8f);
inline constexpr Engine::Color STARROAD_LOCKED_REWARD_COLOR = NormalizeColor(131, 148, 157);
inline constexpr Engine::Color PART_HEALTH_MIDDLE_COLOR = NormalizeColor(255, 245, 0);
inline constexpr Engine::Color PART_HEALTH_CRITICAL_COLOR = NormalizeColor(255, 0, 31);
inline constexpr Engine::Color CURRENCY_SHADOW_COINS = NormalizeColor(255, 170, 0).WithAlpha(0.8f);
inline constexpr Engine::Color CURRENCY_SHADOW_CRYSTALS = NormalizeColor(219, 86, 190).WithAlpha(0.8f);
inline constexpr Engine::Color CURRENCY_SHADOW_KEYCARDS = NormalizeColor(176, 255, 243).WithAlpha(0.6f);

/// Fractions of full health.
inline constexpr float MIDDLE_HEALTH_PERCENT = 0.4f;
inline constexpr float CRITICAL_HEALTH_PERCENT = 0.2f;

Engine::Color GetShadowColorByPartRarity(RarityType rarity);
// Gives white for a currency other than coins, crystals and keycards.
Engine::Color GetShadowColorByCurrency(CurrencyTypes currency);
/// `fallback` is for a part in good health.
Engine::Color GetHPTextColor(float normalizedHP, Engine::Color fallback = Engine::Color::White());
// Only the critical limit matters here, so the fallback also covers the middle range.
Engine::Color GetGPBackgroundColor(float normalizedHP, Engine::Color fallback = Engine::Color::Black());

}  // namespace Quarn::Presets::ColorPresets
