#pragma once

#include "engine/reactive/observable.h"

namespace Quarn::Data::DataItem {
class RoverPartDataItem;
}

namespace Quarn::Data::ProfileItems {

/// A part that the player owns. Change it through `UserProgress`, which also stores the change.
struct UserPart {
    UserPart(const DataItem::RoverPartDataItem& item, int level, int count, bool extra)
        : RPDI(&item), Level(level), Count(count), Extra(extra) {}

    /// The next level that brings another copy, or -1.
    int NextLevelToIncrementCount() const;
    bool PartCountCanBeIncreased() const { return NextLevelToIncrementCount() != -1; }
    void UpLevel();
    /// Adds the copies that the next level brings.
    void IncCount();
    void UnlockExtra() { Extra.Set(true); }

    /// Its entry in the catalogue.
    const DataItem::RoverPartDataItem* RPDI;
    Engine::Observable<int> Level;
    /// The copies that may be placed.
    Engine::Observable<int> Count;
    /// Whether the extra upgrade is bought.
    Engine::Observable<bool> Extra;
};

}  // namespace Quarn::Data::ProfileItems
