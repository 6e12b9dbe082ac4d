#pragma once

#include <string>

#include "data/prefs/player_prefs.h"

/// The rule by which offers are earned by watching rewarded adverts: `GameConfig::AdCounts` says how many, by the
/// `ProductId` of the offer's row, and a counter of its own in the preferences says how many have been watched.
namespace Quarn::UI::AdWatch {

/// "<sprite=0>观看" for an offer of one advert, else with the count, as "<sprite=0>观看3/4". Sprite 0 is the video icon
/// of `AdvertSpriteSheet`.
std::string Label(int needed, int watched);
/// The label of an offer by its product and its counter.
std::string Label(const std::string& productId, IntPrefKey counter);
/// The adverts that the product needs; 1 for a product that the table does not name.
int Needed(const std::string& productId);
/// The counter of a crystal pack: its row's id plus 20.
IntPrefKey CrystalsCounter(int rowId);
/// What a crystal pack needs: that of rows 1 to 7 in the table's order, and 1 for any other row.
int CrystalsNeeded(int rowId);

}  // namespace Quarn::UI::AdWatch
