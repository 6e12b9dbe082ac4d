/*
 * Raises an owned part's level, and adds the copies that the catalogue promises for the new level.
 */
#include "data/progress/user_part.h"

#include "data/catalogue/rover_parts_manager.h"

namespace Quarn::Data::ProfileItems {

int UserPart::NextLevelToIncrementCount() const {
    const auto& gains = RPDI->Amount();
    // The size of the gains is an exclusive bound: at level 2 with 5 entries, levels 3 and 4 are
    // tried.
    for (int level = Level.Value() + 1; level < static_cast<int>(gains.size()); ++level) {
        if (gains.ValueOr(RoverPartsManager::LevelKey(level)) > 0) return level;
    }
    return -1;
}

void UserPart::UpLevel() {
    // Copies come first, because `IncCount` looks one level above the current one; after the raise
    // it would read a level too far.
    IncCount();
    Level.Set(Level.Value() + 1);
}

void UserPart::IncCount() {
    if (!PartCountCanBeIncreased()) return;
    const float gained =
        RoverPartsManager::Instance().GetPropertyValue(RPDI->ID(), RoverPartProperties::Amount, Level.Value() + 1);
    Count.Set(Count.Value() + static_cast<int>(gained));
}

}  // namespace Quarn::Data::ProfileItems
