/*
 * Holds the prize wheel's fixed table, in which each sector pairs a prize with its slice of a draw
 * from 0 to 999.
 */
#include "data/offers/wheel_data.h"

namespace Quarn {

const std::vector<WheelData>& WheelDatas() {
    using enum WheelType;
    // Both ends count, so {0, 79} is 80 draws of 1000, or 8 %. The slices must join without gap or
    // overlap: widening one means shifting those after it. Equal prizes occur in several sectors,
    // so a prize does not identify its sector.
    static const std::vector<WheelData> sectors{
        {coin, {"coins"}, 300, {0, 79}, {}},
        {keycard, {"keycards"}, 5, {80, 114}, {}},
        {crystal, {"crystals"}, 15, {115, 164}, {}},
        {skin, {"pilot_skin_snowmen_helm", "pilot_skin_snowmen_chest", "pilot_skin_snowmen_pants"}, 1, {165, 169}, {}},
        {keycard, {"keycards"}, 10, {170, 199}, {}},
        {coin, {"coins"}, 100, {200, 319}, {}},
        {keycard, {"keycards"}, 2, {320, 519}, {}},
        {part, {"part_xmas_wheel_snowman"}, 1, {520, 529}, {}},
        {coin, {"coins"}, 300, {530, 609}, {}},
        {crystal, {"crystals"}, 10, {610, 709}, {}},
        {keycard, {"keycards"}, 5, {710, 744}, {}},
        {part, {"part_xmas_cockpit"}, 1, {745, 754}, {}},
        {coin, {"coins"}, 500, {755, 834}, {}},
        {keycard, {"keycards"}, 5, {835, 869}, {}},
        {coin, {"coins"}, 100, {870, 989}, {}},
        {part, {"part_xmas_wheel_deer"}, 1, {990, 999}, {}},
    };
    return sectors;
}

}  // namespace Quarn
