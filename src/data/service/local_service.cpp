// The stored document, and the operations that only note something in it.

#include "data/service/local_service.h"

#include <algorithm>

#include "data/catalogue/game_missions_manager.h"
#include "data/config/paths.h"
#include "data/id_lists.h"
#include "data/profile/profile_json.h"
#include "data/service/grant.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/runtime.h"
#include "engine/storage/content.h"

using namespace Engine;
using namespace Quarn::IdLists;

namespace Quarn::Backend::LocalService {
namespace {

constexpr char kDamagedKeySuffix[] = "_damaged_";

constexpr std::pair<std::string_view, SkinPartClothes> kSkinEndings[] = {
    {"_helm", SkinPartClothes::Helm}, {"_chest", SkinPartClothes::Chest}, {"_pants", SkinPartClothes::Pants}};

/// What `Load` found, and whether the start that loaded it has yet to prove it good.
struct Loading {
    Event<Preferences::Found> loaded;
    bool backupDue = false;
};

/// Nothing, with the reason in `damage`, for a text that is no whole profile of this game.
std::optional<Profile> TryRead(const std::string& text, const char* documentName, std::string& damage) {
    try {
        Profile profile = ProfileJson::Read(text, documentName);
        // Its missions are kept for a later game that may know them, but this one needs one that it can race.
        const auto isKnown = [](const auto& mission) {
            return Data::GameMissionsManager::Instance().Find(mission.ID) != nullptr;
        };
        if (std::ranges::any_of(profile.company_missions, isKnown)) return profile;
        damage = std::string(documentName) + ": company_missions: none of them is a mission of this game";
    } catch (const DocumentError& error) {
        damage = error.what();
    }
    return std::nullopt;
}

/// Returns the key.
std::string KeepAside(const std::string& text) {
    std::string key;
    for (int number = 1; key.empty() || Preferences::Has(key); ++number) {
        key = std::string(KEY_SERVICE_PROFILE) + kDamagedKeySuffix + std::to_string(number);
    }
    Preferences::SetString(key, text);
    return key;
}

/// Nothing on the first start, and when neither the stored profile nor its backup can be used. A damaged one is kept
/// aside for whoever can mend it, and said once in the log. A store without a profile whose backup has one lost what
/// a start that worked had saved, and gets the backup's as a damaged one would.
std::optional<Profile> ReadStored(Preferences::Found& found) {
    std::optional<std::string> text;
    std::optional<std::string> backupText;
    std::string message;
    std::string damage;
    if (Preferences::Has(KEY_SERVICE_PROFILE)) {
        text = Preferences::GetString(KEY_SERVICE_PROFILE);
        if (std::optional<Profile> stored = TryRead(*text, "stored profile", damage)) return stored;
        message =
            "LocalService.Load: the stored profile is damaged (" + damage + "). It is kept under " + KeepAside(*text);
        backupText = Preferences::GetStringFromBackup(KEY_SERVICE_PROFILE);
    } else {
        backupText = Preferences::GetStringFromBackup(KEY_SERVICE_PROFILE);
        if (!backupText) return std::nullopt;
        message = "LocalService.Load: the stored profile is missing";
    }

    std::optional<Profile> backup;
    found = Preferences::Found::Afresh;
    if (backupText) {
        backup = TryRead(*backupText, "backup profile", damage);
        if (backup) {
            message += ", and the backup from the last good start is used.";
            found = text ? Preferences::Found::Backup : Preferences::Found::Missing;
        } else {
            message += ", and as its backup is damaged" + std::string(text ? " too" : "") + " (" + damage +
                       "), the game starts afresh.";
            if (backupText != text) message += " The backup's is kept under " + KeepAside(*backupText) + ".";
        }
    } else {
        message += ", and as there is no backup, the game starts afresh.";
    }
    Log::Error(message);
    return backup;
}

}  // namespace

Profile& ProfileService() {
    return PerRun<Profile>();
}

void Load() {
    Preferences::Found found = Preferences::Found::Whole;
    {
        const Preferences::FlushScope oneFlush;
        std::optional<Profile> stored = ReadStored(found);
        // A new player's profile ships with the game, so one that cannot be read is damage to the installation.
        ProfileService() = stored ? std::move(*stored) : Content::Reading(Content::PathOf(Paths::profile_json), [] {
            return ProfileJson::Read(Content::ReadText(Paths::profile_json), Paths::profile_json);
        });
        if (found != Preferences::Found::Whole) {
            Preferences::SetNote(kProfileNote, static_cast<int>(found));
        } else if (const Preferences::Found earlier = Preferences::FoundNote(kProfileNote);
                   earlier != Preferences::Found::Whole) {
            // That load's own words are in the log of a run gone by.
            Log::Warning(std::string("LocalService.Load: an earlier start ") +
                         (earlier == Preferences::Found::Backup    ? "set a damaged profile aside for the backup's"
                          : earlier == Preferences::Found::Missing ? "took the backup's profile for a missing one"
                                                                   : "set a damaged profile aside and started afresh") +
                         ", and ended before the player was told; they are told now");
        }
        Save();
    }
    PerRun<Loading>().backupDue = true;
    PerRun<Loading>().loaded.Raise(Preferences::FoundNote(kProfileNote));
}

const Event<Preferences::Found>& Loaded() {
    return PerRun<Loading>().loaded;
}

void MarkStartGood() {
    if (std::exchange(PerRun<Loading>().backupDue, false)) Preferences::RenewBackup();
}

void Save() {
    Preferences::SetString(KEY_SERVICE_PROFILE, ProfileJson::Write(ProfileService()));
    Preferences::Flush();
}

Transaction::Transaction() : _exceptionsAtStart(std::uncaught_exceptions()), _before(ProfileService()) {}

Transaction::~Transaction() {
    if (std::uncaught_exceptions() > _exceptionsAtStart) ProfileService() = std::move(_before);
}

ProfileRequest Answer() {
    return {&ProfileService()};
}

ProfileAndRewardResponse Answer(std::vector<Reward> rewards) {
    return {{&ProfileService(), std::move(rewards)}};
}

ProfileRequest ProfileSaveRoverConstruction(const StoredRover& rover) {
    ProfileService().garage_1 = rover;
    Save();
    return Answer();
}

std::string GetGarageJSON(const StoredRover& rover) {
    std::vector<std::string> elements;
    elements.reserve(rover.size());
    for (const auto& [id, name, position, rotation] : rover) {
        std::string element = "{ ID: \"";
        element += id;
        element += "\", name: \"";
        element += name;
        element += "\", position: { x: ";
        element += std::to_string(position.x);
        element += ", y: ";
        element += std::to_string(position.y);
        element += " }, rotation: ";
        element += std::to_string(rotation);
        element += " }";
        elements.push_back(std::move(element));
    }
    return "[ " + Join(elements, ",") + " ]";
}

ProfileRequest ProfileViewHint(const std::string& hintId) {
    AddOnce(ProfileService().viewed_hints, hintId);
    Save();
    return Answer();
}

void ProfileOpenHint(const std::string& hintId) {
    AddOnce(ProfileService().opened_hints, hintId);
    Save();
}

void ProfileAddTutorialStep(int step) {
    AddOnce(ProfileService().tutorial_steps, step);
    Save();
}

void AddSkinToProfile(const std::string& skinId, bool save) {
    AddOnce(ProfileService().available_pilot_skins, skinId);
    if (save) Save();
}

ProfileRequest ProfileChangePilotSkin(const OrderedMap<SkinPartClothes, std::string>& pilotSkin) {
    OrderedMap<SkinPartClothes, std::string> worn;
    for (const std::string& id : ProfileService().active_pilot_skin) {
        for (const auto& [ending, slot] : kSkinEndings) {
            if (id.ends_with(ending)) worn[slot] = id;
        }
    }
    for (const auto& [slot, id] : pilotSkin) {
        if (slot != SkinPartClothes::None) worn[slot] = id;
    }
    ProfileService().active_pilot_skin = worn.Values();
    Save();
    return Answer();
}

ProfileRequest ProfileGetDailyDealsConfig() {
    return Answer();
}

ProfileRequest ProfileGetWeeklyOfferConfig() {
    return Answer();
}

ProfileRequest ProfileWeeklyOfferUpdate(const std::string&) {
    return Answer();
}

ProfileRequest ProfileUnlockAgendaSlot(const std::string&) {
    return Answer();
}

ProfileAndRewardResponse ProfileGetDailyDealsReward(const std::string&) {
    return Answer({});
}

ProfileAndRewardResponse ProfileGetUpdateReward() {
    return Answer({});
}

ProfileAndRewardResponse ProfileGetSpecialPartPacksReward(const std::string&) {
    return Answer({});
}

ProfileRequest ProfileGetAgendasConfig() {
    ProfileService().agendas_config.emplace();
    return Answer();
}

ProfileRequest ProfileGetShopConfig() {
    ProfileService().shop_config.emplace();
    return Answer();
}

}  // namespace Quarn::Backend::LocalService
