/*
 * Works out what the badges show from the player's progress at the moment of asking. The composite
 * merges its children's answers, while the others compare what is unlocked or reached with what
 * was already seen or claimed.
 */
#include "data/progress/notifiers.h"

#include "data/catalogue/game_mission_data_item.h"
#include "data/catalogue/reward_road_manager.h"
#include "data/catalogue/rover_part_data_item.h"
#include "data/id_lists.h"
#include "data/progress/user_progress.h"
#include "engine/storage/preferences.h"

namespace Quarn {

bool CompositeNotifier::HasNew() const {
    return std::ranges::any_of(_children, &UI::INotifier::HasNew);
}

bool CompositeNotifier::HasFree() const {
    return std::ranges::any_of(_children, &UI::INotifier::HasFree);
}

int CompositeNotifier::TargetsCount() const {
    int count = 0;
    // A plain sum, so something reported by two children counts twice.
    for (const auto& child : _children) count += child->TargetsCount();
    return count;
}

bool MissionNotifier::HasNew() const {
    const std::string& id = _mission.ID();
    // The visited mark is kept in the device's preferences, apart from the profile.
    if (id == MISSION_TO_SKIP_NEW || Engine::Preferences::Has(Data::UserProgress::MissionVisitedKey(id))) return false;
    const auto* unlocked = _progress.CompanyMissions().Value().Find(id);
    // `Find` gives a null pointer for a mission that is still locked, which is therefore not new.
    return unlocked && !(*unlocked)->HasProgress();
}

bool PartNotifier::HasNew() const {
    return _progress.IsRoverPartOwn(_part.ID()) && !IdLists::Holds(_progress.SeemedParts().Value(), _part.ID());
}

int HintsNotifier::TargetsCount() const {
    // Compares sizes, not ids, so it relies on viewed hints being among the opened ones: 5 opened
    // and 3 viewed give 2.
    return static_cast<int>(std::ssize(_progress.OpenedHints().Value()) - std::ssize(_progress.ViewedHints().Value()));
}

int StarRoadNotifier::TargetsCount() const {
    const auto waitingOn = [this](const Data::RewardRoadManager::Stages& track, bool isPremium) {
        // Each key is the star total that its stage needs. With 12 stars, stages at 5, 10 and 15,
        // and 5 claimed, only 10 waits.
        return static_cast<int>(std::ranges::count_if(track.Keys(), [&](int stars) {
            return stars <= _progress.CollectedStars().Value() && !_progress.IsStarResourceGiven(stars, isPremium);
        }));
    };
    const auto& road = Data::RewardRoadManager::Instance();
    // Premium stages count only with the star pass, so gaining it adds all the reached, unclaimed
    // ones at once.
    return waitingOn(road.StarRoadResources(), false) +
           (_progress.HasStarPass() ? waitingOn(road.StarRoadResourcesPrem(), true) : 0);
}

}  // namespace Quarn
