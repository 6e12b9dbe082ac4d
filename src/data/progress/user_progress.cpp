// Building the progress from a profile, and taking rewards into it.

#include "data/progress/user_progress.h"

#include <algorithm>
#include <set>

#include "core/presets/prefs_presets.h"
#include "data/catalogue/constructor_hints_manager.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/game_missions_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/catalogue/skins_manager.h"
#include "data/config/paths.h"
#include "data/currency/currency_manager.h"
#include "data/id_lists.h"
#include "data/profile/profile.h"
#include "data/profile/profile_json.h"
#include "data/progress/notifiers.h"
#include "engine/base/log.h"
#include "engine/runtime.h"
#include "engine/scene/time.h"
#include "engine/storage/content.h"
#include "engine/storage/preferences.h"

using namespace Engine;
using namespace Quarn::Backend;
using namespace Quarn::GameCurrency;

namespace Quarn::Data {
namespace {

// Used until `ChangeProfileName` has stored a name in the preferences.
constexpr char kDefaultPlayerName[] = "Player";

// Kept outside `UserProgress` because it is raised while one is still being built, when nobody can
// have subscribed to that object yet.
struct RoverNotice {
    Event<> replaced;
};

void LogSkipped(std::string_view kind, const std::string& id, std::string_view why) {
    Log::Warning("UserProgress.UserProgress " + std::string(kind) + " " + id + " " + std::string(why));
}

const std::string& IdOf(const std::string& id) {
    // NOLINTNEXTLINE(bugprone-return-const-ref-from-parameter): only ever given an entry of a list that outlives it.
    return id;
}
// This entry type names its id differently; the overload lets `Usable` treat it like the rest.
const std::string& IdOf(const SubclassUpdateTime& entry) {
    return entry.name;
}
const std::string& IdOf(const auto& entry) {
    return entry.ID;
}

/// Leaves out, and logs, the entries whose id is unknown or came before. They stay in the stored profile, where a
/// later version of the game may know them again.
template <class Entry>
std::vector<Entry> Usable(const std::vector<Entry>& entries, std::string_view kind,
                          const std::function<bool(const std::string&)>& isKnown = {}) {
    std::vector<Entry> usable;
    std::set<std::string> met;
    // The first entry with an id wins and the order is kept. For a, x, a with x unknown, the
    // result is a alone: x is logged as unknown and the second a as a repeat.
    for (const Entry& entry : entries) {
        const std::string& id = IdOf(entry);
        if (isKnown && !isKnown(id)) {
            LogSkipped(kind, id, "is unknown!");
        } else if (!met.insert(id).second) {
            LogSkipped(kind, id, "already exist!");
        } else {
            usable.push_back(entry);
        }
    }
    return usable;
}

template <class Manager>
bool IsIn(const std::string& id) {
    return Manager::Instance().Find(id) != nullptr;
}

bool IsCurrency(const std::string& id) {
    return ParseEnumIgnoringCase<CurrencyTypes>(id).has_value();
}

UserProgress::Notifier Composite(CompositeNotifier::Children children) {
    return std::make_shared<CompositeNotifier>(std::move(children));
}

}  // namespace

// The order of the loads matters: the missions produce the star total that `LoadBalances` copies
// into the currencies. `_deltaTime` is computed from `_serverTime`, which must therefore stay
// declared before it.
UserProgress::UserProgress(const Profile& profile)
    : _userId(profile.ID),
      _sessionIndex(profile.session_index),
      _serverTime(std::chrono::seconds(profile.timestamp)),
      _deltaTime(_serverTime - Time::UtcNow()),
      _playerName(Preferences::GetString(Presets::PrefsPresets::ProfileName, kDefaultPlayerName)),
      _ttlStars(profile.ttl_stars),
      _seemedParts(profile.seemed_parts),
      _claimedStages(profile.opened_stars_rewards),
      _claimedPremiumStages(profile.opened_stars_prem_rewards),
      _openedHints(Usable(profile.opened_hints, "hint", IsIn<ConstructorHintsManager>)),
      _viewedHints(Usable(profile.viewed_hints, "hint", IsIn<ConstructorHintsManager>)),
      _tutorialSteps(profile.tutorial_steps),
      _allInApps(profile.inapps),
      _openedUpdateRewards(profile.opened_update_rewards) {
    // Packs and offers are checked for repeats only, not against a catalogue.
    UpdateAvailablePartPacks(Usable(profile.available_part_packs, "pack"));
    for (const auto& [offer, time] : Usable(profile.watched_time, "offer")) {
        _shownOffers.Edit().Add(offer, DateTime(std::chrono::seconds(time)));
    }
    LoadSkins(profile);
    LoadMissions(profile);
    LoadGarage(profile);
    LoadBalances(profile);

    _badges.hints = std::make_shared<Quarn::HintsNotifier>(*this);
    _badges.starRoad = std::make_shared<Quarn::StarRoadNotifier>(*this);
    InitMissionsNotifiers();
    InitPartsNotifiers();
}

void UserProgress::LoadSkins(const Profile& profile) {
    _ownedSkins.Set(Usable(profile.available_pilot_skins, "PilotSkin", IsIn<SkinsManager>));
    for (const std::string& id : Usable(profile.active_pilot_skin, "PilotSkin", IsIn<SkinsManager>)) {
        const SkinPartClothes slot = SkinsManager::Instance().GetGameItemByID(id).SkinClothes();
        // One skin for each slot: if two worn skins share a slot, the first stays and the second
        // is logged and dropped.
        if (_outfit.Value().contains(slot)) {
            LogSkipped("PilotSkin", id, "already exist!");
        } else {
            _outfit.Edit().Add(slot, id);
        }
    }
}

void UserProgress::LoadMissions(const Profile& profile) {
    // Subscribed before the sync below, so that its announcement already totals the loaded stars.
    // The sum starts from zero each time, so repeated announcements do not inflate it: missions
    // with 3, 2 and 0 stars give 5.
    _subscriptions += _missions.SubscribeToChanges([this](const Missions& missions) {
        int stars = 0;
        for (const auto& [id, mission] : missions) stars += mission->Stars;
        _collectedStars.Set(stars);
    });
    SyncMissionProgress(Usable(profile.company_missions, "mission", IsIn<GameMissionsManager>));

    std::string selected = profile.company_mission_selected;
    // A locked or unknown choice falls back to the first unlocked mission. With no mission
    // unlocked there is nothing to fall back to, and the stored id is kept as it is.
    if (!IsMissionUnlocked(selected) && !_missions.Value().empty()) {
        LogSkipped("selected mission", selected, "is unknown!");
        selected = _missions.Value().begin()->first;
    }
    _activeMissionId.Set(selected);
}

void UserProgress::LoadGarage(const Profile& profile) {
    ApplyPartsInfo(Usable(profile.rover_parts, "part", IsIn<RoverPartsManager>));
    ApplyCardsInfo(Usable(profile.part_cards, "cards", IsIn<RoverPartsManager>));
    if (TakeRover(profile.garage_1)) PerRun<RoverNotice>().replaced.Raise();
}

const Event<>& UserProgress::RoverReplaced() {
    return PerRun<RoverNotice>().replaced;
}

// Replaces the garage completely. True means only that the first rover was taken: a rover that
// loses an unknown part but still has a cockpit is kept without that part, and gives false.
bool UserProgress::TakeRover(const StoredRover& rover) {
    _garage.clear();
    for (const SubclassRoverModelElement& element : rover) {
        if (IsIn<RoverPartsManager>(element.ID)) {
            _garage.push_back(element);
        } else {
            LogSkipped("placed part", element.ID, "is unknown!");
        }
    }
    // The garage keeps a rover's cockpit and can only swap it, so a rover stored without one (a damaged save, or a
    // cockpit gone from the catalogue) could never be raced or mended: the first rover takes its place.
    const auto isCockpit = [](const SubclassRoverModelElement& element) {
        const auto* part = RoverPartsManager::Instance().GetPartByID(element.ID);
        return part && RoverPartsManager::IsCockpit(*part);
    };
    if (!std::ranges::any_of(_garage, isCockpit)) {
        Log::Warning("UserProgress.TakeRover: the stored rover has no cockpit, so the first rover takes its place");
        const std::string shipped = Content::ReadText(Paths::profile_json);
        // The whole rover is replaced, so parts left over from the one without a cockpit go too.
        _garage = Content::Reading(Content::PathOf(Paths::profile_json), [&] {
                      return ProfileJson::Read(shipped, Paths::profile_json);
                  }).garage_1;
        return true;
    }
    return false;
}

void UserProgress::LoadBalances(const Profile& profile) {
    // The balances live outside this object, so without clearing them a currency that the new
    // wallet lacks would keep its old amount.
    CurrencyManager::ClearAllCurrency();
    for (const auto& [id, count] : Usable(profile.wallet, "currency", IsCurrency)) {
        // The dereference relies on `IsCurrency` having let through only ids that parse.
        CurrencyManager::SetCurrency({count, *ParseEnumIgnoringCase<CurrencyTypes>(id)}, true);
    }
    // Set after the wallet, so the total counted from the missions overrides any star balance
    // stored there.
    CurrencyManager::SetCurrency({_collectedStars.Value(), CurrencyTypes::STARS}, true);

    // Only now, so that loading the wallet opens no hint.
    _subscriptions +=
        CurrencyManager::GetCurrency(CurrencyTypes::KEYCARDS).OnValueChanged.Subscribe([this](int keycards) {
            // The balance must exceed the threshold; reaching it exactly opens nothing.
            if (keycards > ConstructorHintsManager::HINT_BOX_KEYCARDS) OpenHint(ConstructorHintsManager::HINT_BOX);
        });
}

void UserProgress::InitMissionsNotifiers() {
    // Every catalogue mission gets a badge, locked or not, so a later unlock needs no new one.
    for (const auto& [id, mission] : GameMissionsManager::Instance().AllGameMissions()) {
        _badges.missions.Add(id, std::make_shared<MissionNotifier>(*this, *mission));
    }
    for (const auto& [id, location] : GameLocationsManager::Instance().AllGameLocations()) {
        CompositeNotifier::Children campaign;
        // The location shares the mission's own notifier, which is why the missions' map has to be
        // filled first.
        for (const auto* mission : location->CompanyMissions()) campaign.push_back(_badges.missions.at(mission->ID()));
        _badges.locations.Add(id, Composite(std::move(campaign)));
    }
    // Built from the missions and not from the locations, so a mission that no location lists is
    // included.
    _badges.allMissions = Composite(_badges.missions.Values());
}

void UserProgress::InitPartsNotifiers() {
    const RoverPartsManager& catalogue = RoverPartsManager::Instance();
    for (const auto& [id, part] : catalogue.AllRoverParts()) {
        // Keyed by the catalogue's pointer, not by the id, so look a badge up with the same
        // catalogue entry.
        _badges.parts.Add(part, std::make_shared<PartNotifier>(*this, *part));
    }
    for (const RoverPartCategories category : EnumValues<RoverPartCategories>()) {
        // `None` gets no entry, so callers must not expect a badge for it.
        if (category == RoverPartCategories::None) continue;
        CompositeNotifier::Children parts;
        for (const auto* part : catalogue.GetAllPartsByCategories({category})) parts.push_back(_badges.parts.at(part));
        _badges.categories.Add(category, Composite(std::move(parts)));
    }
    // Taken from the parts themselves, so each is included once, whatever categories list it.
    _badges.allParts = Composite(_badges.parts.Values());
}

void UserProgress::ChangeProfileName(const std::string& name) {
    // Stored before it is announced, so a subscriber that reads the preference finds the new name.
    // The constructor reads the same key.
    Preferences::SetString(Presets::PrefsPresets::ProfileName, name);
    _playerName.Set(name);
}

// Needs an answer that carries a profile, as it is read without a check.
void UserProgress::UpdateADCounter(const ProfileRequest& answer) {
    _adCounter = answer.Profile->ad_counter;
}

void UserProgress::ApplyProfileAndResponseReward(const Answer& answer, bool updateBar) {
    // Changes only the running game and stores nothing. Applying the same answer twice adds its
    // currencies and cards twice.
    for (const Reward& reward : answer.Rewards()) Receive(CompositeResource::Parse(reward), updateBar);
}

void UserProgress::Receive(const CompositeResource& bundle, bool updateBar) {
    for (const auto& [type, amount] : bundle.CurrencyItems()) CurrencyManager::AddCurrency({amount, type}, updateBar);
    for (const auto& [partId, count] : bundle.RoverPartCards()) {
        // The part first, because whoever hears of its cards may ask for its level. No card, no part: the stored
        // profile unlocks a part with its first card only.
        if (count > 0) OwnPart(partId);
        // Adds to what is there: 5 cards and 3 more give 8. A count of 0 still creates the card
        // entry, but leaves the part unowned.
        CardsOf(partId).Set(CardCount(partId) + count);
    }
    for (const std::string& locationId : bundle.Locations()) {
        // A location is opened through its first mission alone; the others stay locked. It must
        // list at least one mission.
        const std::string& firstId =
            GameLocationsManager::Instance().GetGameItemByID(locationId).CompanyMissions().at(0)->ID();
        // Skipping an unlocked mission keeps the player's results, which a fresh entry would lack.
        if (IsMissionUnlocked(firstId)) continue;
        _missions.Edit().Add(firstId, std::make_shared<ProfileItems::UserMission>(firstId));
        // `Edit` tells nobody, so the announcement is needed for the subscribers, among them the
        // star total.
        _missions.Announce();
    }
    // Subscribers to the owned skins are not told of the addition.
    for (const std::string& skinId : bundle.PilotSkins()) IdLists::AddOnce(_ownedSkins.Edit(), skinId);
}

}  // namespace Quarn::Data
