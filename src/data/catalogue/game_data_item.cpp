#include "data/catalogue/game_data_item.h"

#include <cmath>

#include "engine/base/json_reader.h"

using namespace Engine;

namespace Quarn::Data::DataItem {

int GameDataItem::CompareTo(const GameDataItem* other) const {
    if (!other) return 1;
    // A position that is no number comes before all others, so that the order stays total.
    const bool unordered = std::isnan(_sortPosition), otherUnordered = std::isnan(other->_sortPosition);
    if (unordered || otherUnordered) return otherUnordered - unordered;
    return (_sortPosition > other->_sortPosition) - (_sortPosition < other->_sortPosition);
}

GameAssetDataItem::GameAssetDataItem(const JsonReader& entry, std::string textPrefix)
    : GameDataItem(entry["ID"].Required().String(), std::move(textPrefix)), _firstLevel(entry["FirstLevel"].Int()) {
    _inVersion = entry["InVersion"].Int();
}

}  // namespace Quarn::Data::DataItem
