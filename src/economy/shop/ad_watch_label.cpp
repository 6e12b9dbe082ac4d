/*
 * Works out how many adverts an offer needs and writes its button label from that number and the
 * stored counter. Crystal packs reach the same rule through their row id.
 */
#include "economy/shop/ad_watch_label.h"

#include "core/texts/translate.h"
#include "data/config/game_config.h"
#include "data/tables/all_table_extension.h"
#include "data/tables/table_helper.h"

namespace Quarn::UI::AdWatch {
namespace {

constexpr int kCounterOffset = 20;
constexpr int kCrystalRows = 7;

}  // namespace

std::string Label(int needed, int watched) {
    if (needed < 2) return Translate("<sprite=0>观看");
    // The text shows the watched count first, the reverse of the parameters: Label(4, 3) ends in
    // 3/4.
    return Translate("<sprite=0>观看{0}/{1}", watched, needed);
}

std::string Label(const std::string& productId, IntPrefKey counter) {
    return Label(Needed(productId), IntPlayerPref::Get(counter));
}

int Needed(const std::string& productId) {
    return GameConfig::AdCounts().ValueOr(productId, 1);
}

IntPrefKey CrystalsCounter(int rowId) {
    // Row 1 gives key 21 and row 7 key 27, so these enum values must stay the crystal packs'
    // counters.
    return static_cast<IntPrefKey>(rowId + kCounterOffset);
}

int CrystalsNeeded(int rowId) {
    if (rowId < 1 || rowId > kCrystalRows) return 1;
    return Needed(Tables::TableHelper::AllTables().FindTableIapProductById(rowId).ProductId);
}

}  // namespace Quarn::UI::AdWatch
