/*
 * Fills the catalogue managers, the texts and the game configuration from the shipped content.
 * LoadAll shows the order: collections, core data objects, texts, then the configuration, which is
 * parsed and laid over the managers. LoadCollections does the first step as a list of operations
 * and reports when the loads are done. CheckAll reads the documents to find a damaged one; it
 * refills the managers on the way but stores nothing in CoreData itself. The steps pass their
 * results on through the manager singletons and CoreData, so each relies on what ran before it.
 */
#include "data/documents/shipped_documents.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "core/texts/text_presets.h"
#include "data/catalogue/asset_loader.h"
#include "data/catalogue/constructor_hints_manager.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/game_missions_manager.h"
#include "data/catalogue/part_packs_manager.h"
#include "data/catalogue/reward_road_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/catalogue/skins_manager.h"
#include "data/config/paths.h"
#include "data/profile/profile_json.h"
#include "data/progress/core_data.h"
#include "data/progress/server_config.h"
#include "data/progress/user_profile.h"
#include "data/tables/table_helper.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/storage/content.h"

using namespace Engine;
using namespace Quarn::Presets;

namespace Quarn::Data::ShippedDocuments {
namespace {

// The managers differ in type, so visit must be generic, like a lambda with an auto& parameter.
// The part packs and the reward road have no asset path here; in this code they get their data
// through ApplyGameConfig.
template <class Visit>
void ForEachCollection(Visit visit) {
    visit(Paths::AllParts, RoverPartsManager::Instance());
    visit(Paths::AllLocations, GameLocationsManager::Instance());
    visit(Paths::AllMissions, GameMissionsManager::Instance());
    visit(Paths::AllPilotSkins, SkinsManager::Instance());
    visit(Paths::AllConstructorHints, ConstructorHintsManager::Instance());
}

/// In the order in which the configuration is laid over them.
std::array<IConfigurableByServer*, 7> Managers() {
    return {&RoverPartsManager::Instance(),      &GameLocationsManager::Instance(), &GameMissionsManager::Instance(),
            &SkinsManager::Instance(),           &PartPacksManager::Instance(),     &RewardRoadManager::Instance(),
            &ConstructorHintsManager::Instance()};
}

/// The tags that the screens build from the catalogue's ids: the names of parts, planets, skins and packs, the
/// garage's hints, and the words of the parts' extra upgrades and rover-wide modifiers.
std::vector<std::string> CatalogueTags() {
    // Needs managers that are filled and already have the configuration applied, as in CheckAll,
    // because the tags come from what they hold at that moment.
    std::vector<std::string> tags;
    const auto names = [&](const auto& manager) {
        for (const auto& [id, item] : manager.GameDataItems()) tags.push_back(ToLower(item->LocalizationName()));
    };
    names(RoverPartsManager::Instance());
    names(GameLocationsManager::Instance());
    names(SkinsManager::Instance());
    names(PartPacksManager::Instance());
    // A hint's page shows the text under the hint's own id.
    for (const auto& [id, hint] : ConstructorHintsManager::Instance().GameDataItems())
        tags.push_back(ToLower(hint->ID()));
    for (const auto& [id, location] : GameLocationsManager::Instance().GameDataItems()) {
        // An id "Moon" gives "location_name_moon", in addition to the tag of the location's own
        // name.
        tags.push_back(ToLower("location_name_" + id));
    }
    for (const auto& [id, extra] : RoverPartsManager::Instance().AllRoverPartsExtra()) {
        tags.push_back(ToLower("extra_header_" + id));
        tags.push_back(ToLower("extra_description_" + id));
    }
    for (const auto& [id, modifiers] : RoverPartsManager::Instance().AllRoverPartsModifierValues()) {
        tags.push_back(ToLower("multiplier_header_" + id));
    }
    return tags;
}

}  // namespace

std::vector<Operation> LoadCollections(std::function<void()> complete) {
    std::vector<Operation> loads;
    // Shared with the callbacks, which can run after this function has returned. Each finished
    // load counts it down, and the one that reaches 0 calls complete.
    const auto pending = std::make_shared<int>(0);
    ForEachCollection([&](const char* path, auto& manager) {
        manager.Clear();
        ++*pending;
        loads.push_back(AssetLoader::LoadDataItemAssets(path, manager, [pending, complete] {
            if (--*pending == 0) complete();
        }));
    });
    return loads;
}

// Must run before ReadGameConfig, which writes into both objects.
void CreateCoreData() {
    CoreData::SetBasicServerConfig(std::make_shared<ServerConfig>());
    CoreData::SetBasicUserProfile(std::make_shared<UserProfile>());
}

// Goes through a UserProfile of its own instead of CoreData, so LoadTexts does not depend on
// CreateCoreData for the language.
std::string CurrentLanguage() {
    // The preference is the player's file, so it may name anything.
    std::string chosen = UserProfile().PrefLanguage();
    if (std::ranges::count(TextPresets::kLanguages, chosen) > 0) return chosen;
    // Reached when the preference names no known language: a device set to "zh" gets
    // kDefaultLanguage, any other gets English.
    return Device::SystemLanguage() == "zh" ? TextPresets::kDefaultLanguage : "English";
}

void LoadTexts() {
    // The player's language is its own fallback, so that no text of another language shows through its gaps.
    const std::string name = "Config/" + CurrentLanguage();
    const std::string text = Content::ReadText(name);
    Content::Reading(Content::PathOf(name), [&] {
        // Checked before it is applied, so a text that fails does not replace the current one.
        TextPresets::RequireEveryAskedTag(text);
        TextPresets::ApplyLocalization(std::nullopt, text);
    });
}

void ReadGameConfig() {
    UserProfile& settings = CoreData::BasicUserProfile();
    // Stored first and then parsed from the profile, so the profile holds the text even when Parse
    // throws.
    settings.SetGameConfigJSON(Content::ReadText(Paths::game_config_json));
    CoreData::BasicServerConfig().ServerGameConfig = Content::Reading(Content::PathOf(Paths::game_config_json), [&] {
        return Backend::SubGameConfig::Parse(settings.GameConfigJSON());
    });
}

// Needs filled collections and an earlier ReadGameConfig, because it lays the configuration stored
// in CoreData over the managers' items.
void ApplyGameConfig() {
    // The configuration is the shipped one, so one that the catalogue cannot take is damaged.
    Content::Reading(Content::PathOf(Paths::game_config_json), [&] {
        for (IConfigurableByServer* manager : Managers()) manager->ApplyGameConfig(CoreData::ServerGameConfig());
    });
}

void CheckAll() {
    ForEachCollection([](const char* path, auto& manager) {
        manager.Clear();
        AssetLoader::ReadDataItemAssets(path, manager);
    });
    const std::string config = Content::ReadText(Paths::game_config_json);
    Content::Reading(Content::PathOf(Paths::game_config_json), [&] {
        // Kept local, so that the check leaves the configuration in CoreData alone.
        const Backend::SubGameConfig parsed = Backend::SubGameConfig::Parse(config);
        for (IConfigurableByServer* manager : Managers()) manager->ApplyGameConfig(parsed);
    });
    const std::vector<std::string> catalogueTags = CatalogueTags();
    // LoadTexts checks the current language; this goes through all of them and also asks for the
    // catalogue's tags.
    for (const char* language : TextPresets::kLanguages) {
        const std::string name = std::string("Config/") + language;
        const std::string text = Content::ReadText(name);
        Content::Reading(Content::PathOf(name), [&] { TextPresets::RequireEveryAskedTag(text, catalogueTags); });
    }
    Corvane::Excel2Json::Export::TableHelper::Build();
    const std::string profile = Content::ReadText(Paths::profile_json);
    // The result is dropped, since the point is whether the profile can be read at all.
    Content::Reading(Content::PathOf(Paths::profile_json),
                     [&] { Backend::ProfileJson::Read(profile, Paths::profile_json); });
}

// A repeated call starts over: the collections are emptied and CoreData gets new objects.
void LoadAll() {
    ForEachCollection([](const char* path, auto& manager) {
        manager.Clear();
        AssetLoader::ReadDataItemAssets(path, manager);
    });
    CreateCoreData();
    LoadTexts();
    ReadGameConfig();
    ApplyGameConfig();
}

}  // namespace Quarn::Data::ShippedDocuments
