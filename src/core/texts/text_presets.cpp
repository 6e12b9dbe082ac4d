/*
 * Turns tags into texts of the player's language. LoadLanguage or ApplyLocalization fills two
 * dictionaries that last for the run, the current language and the default one, and must run
 * before the first lookup. LookUp tries the current one, then the default, and at last returns the
 * marked tag itself. AskedTags gathers the tags that the code is known to use, so that a language
 * file lacking one is refused on loading instead of showing a gap during play. Translate goes
 * another way: its key is the text itself.
 */
#include "core/texts/text_presets.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/texts/translate.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/runtime.h"
#include "engine/storage/content.h"

namespace Quarn::Presets::TextPresets {

using namespace Engine;

namespace {

/// Holds no empty text.
using Dictionary = std::map<std::string, std::string, std::less<>>;

// Both are replaced together, which ends the life of any pointer that Find gave out before.
struct Dictionaries {
    Dictionary current;
    Dictionary fallback;
};

// Tags are kept as written, but LookUp searches in lower case, so a tag with capitals in the
// document is not found by it.
Dictionary Parse(const std::string& json) {
    const auto document = nlohmann::json::parse(json);
    if (!document.is_object()) throw std::runtime_error("the texts are not an object");
    Dictionary texts;
    for (const auto& [tag, text] : document.items()) {
        // An empty or null entry counts as absent, so a lookup moves on to the fallback and the
        // check for asked tags reports it. This comes before the type check because null is not a
        // text either.
        if (text.is_null() || text == "") continue;
        if (!text.is_string()) throw std::runtime_error("the entry \"" + tag + "\" is not a text");
        texts.emplace(tag, text.get<std::string>());
    }
    return texts;
}

// Stops at the first missing tag, so a file with several gaps reports them one at a time.
void RequireEveryAskedTag(const Dictionary& texts, const std::vector<std::string>& alsoAsked = {}) {
    for (const auto* tags : {&AskedTags(), &alsoAsked}) {
        for (const std::string& tag : *tags) {
            if (!texts.contains(tag)) throw std::runtime_error("the entry \"" + tag + "\" is missing");
        }
    }
}

Dictionary ReadLanguage(const std::string& language) {
    const std::string name = "Config/" + language;
    const std::string text = Content::ReadText(name);
    // Parsing and checking both run inside this call, so a failure of either arises where the
    // file's path is known.
    return Content::Reading(Content::PathOf(name), [&] {
        Dictionary texts = Parse(text);
        RequireEveryAskedTag(texts);
        return texts;
    });
}

// The pointer leads into the dictionary and is valid only as long as that entry is.
const std::string* Find(const Dictionary& texts, std::string_view tag) {
    const auto found = texts.find(tag);
    return found == texts.end() ? nullptr : &found->second;
}

// Counts from 1: "BOMB_TIP_" with 2 gives BOMB_TIP_1 and BOMB_TIP_2.
std::vector<std::string> NumberedTags(const std::string& prefix, int count) {
    std::vector<std::string> tags;
    for (int number = 1; number <= count; ++number) tags.push_back(prefix + std::to_string(number));
    return tags;
}

}  // namespace

// Raising a count here makes the new tag compulsory in every language file, through AskedTags.
// These lists are filled during static initialisation and AskedTags copies them on its first call,
// so that call must come later.
const std::vector<std::string> RaceFinishTips = NumberedTags("MISSION_COMPLETE_TIP_", 10);
const std::vector<std::string> PilotDownTips = NumberedTags("PILOT_DOWN_TIP_", 4);
const std::vector<std::string> FuelEmptyTips = NumberedTags("FUEL_EMPTY_TIP_", 3);
const std::vector<std::string> MissingCargoTips = NumberedTags("MISSING_CARGO_TIP_", 2);
const std::vector<std::string> BrokenCargoTips = NumberedTags("BROKEN_CARGO_TIP_", 2);
const std::vector<std::string> BombTips = NumberedTags("BOMB_TIP_", 2);
const std::vector<std::string> StuckTips = NumberedTags("STUCK_TIP_", 2);
const std::vector<std::string> FallTips = NumberedTags("FALL_TIP_", 2);
const std::vector<std::string> FlyTips = NumberedTags("FLY_TIP_", 2);
const std::vector<std::string> PoolTips = NumberedTags("POOL_TIP_", 2);
const std::vector<std::string> AcidTips = NumberedTags("ACID_TIP_", 3);
const std::vector<std::string> BatteryLostTips = NumberedTags("BATTERY_LOST_TIP_", 2);

const std::vector<std::string>& AskedTags() {
    // Tags that are built from a catalogue's ids, such as "location_name_" and a planet's, are not among them.
    static const std::vector<std::string> tags = [] {
        std::vector<std::string> all;
        // The enumerator's own name is the tag: UI_WHEELS asks for "ui_wheels". Renaming one
        // therefore means renaming the entry in every language file.
        for (const InGameText text : EnumValues<InGameText>()) all.push_back(ToLower(EnumName(text)));
        // A list of tips left out here would still work, but its missing texts would show up only
        // in play.
        for (const auto* tips : {&RaceFinishTips, &PilotDownTips, &FuelEmptyTips, &MissingCargoTips, &BrokenCargoTips,
                                 &BombTips, &StuckTips, &FallTips, &FlyTips, &PoolTips, &AcidTips, &BatteryLostTips}) {
            for (const std::string& tip : *tips) all.push_back(ToLower(tip));
        }
        for (const RaceEndReason reason : EnumValues<RaceEndReason>()) {
            all.push_back(ToLower(CoreToolkit::ShortTypeName(typeid(RaceEndReason)) + "_" + EnumName(reason)));
        }
        // Tags that no enumeration or list above yields. They are not lowered here, so they must
        // be written in lower case.
        for (const char* free :
             {"agenda_reset_countdown", "item_name_part_pack_speed", "location_name_indevelop", "saving_failed",
              "window_unsaved_header", "window_unsaved_descr", "window_unsaved_still_descr", "window_unsaved_quit"}) {
            all.emplace_back(free);
        }
        return all;
    }();
    return tags;
}

// Checks a document without touching the dictionaries in use; a document that cannot be parsed
// throws as well.
void RequireEveryAskedTag(const std::string& json, const std::vector<std::string>& alsoAsked) {
    RequireEveryAskedTag(Parse(json), alsoAsked);
}

void LoadLanguage(const std::string& language) {
    // Both files are read before the assignment, so when either one throws, the texts loaded
    // earlier stay in use.
    PerRun<Dictionaries>() = {ReadLanguage(language), ReadLanguage(kDefaultLanguage)};
}

// Without a localization the default document fills both dictionaries. Asked tags are not checked
// here, so a gap in the current texts is covered by the fallback.
void ApplyLocalization(const std::optional<std::string>& localizationJson, const std::string& defaultLocalizationJson) {
    PerRun<Dictionaries>() = {Parse(localizationJson.value_or(defaultLocalizationJson)),
                              Parse(defaultLocalizationJson)};
}

std::string Detail::LookUp(Table first, std::string_view tag, std::initializer_list<FormatArgument> arguments) {
    const auto& [current, fallback] = PerRun<Dictionaries>();
    std::string key = tag.empty() ? "EMPTY_LOCALIZATION_STRING" : ToLower(tag);
    const std::string* text = Find(first == Table::Current ? current : fallback, key);
    // A lookup that starts in the fallback table has no second place to try.
    if (!text && first == Table::Current) {
        key = ToLower(key);
        text = Find(fallback, key);
    }
    if (!text) {
        Log::Warning("TextPresets.GetLocalization: not found tag <" + key + ">");
        // A missing text never stops the game: the tag "foo" shows as -#foo#- on the screen and
        // leaves a warning in the log.
        return "-#" + key + "#-";
    }
    // Without arguments the text skips formatting and is returned exactly as the document holds
    // it.
    return arguments.size() == 0 ? *text : FormatList(*text, arguments);
}

std::string GetLocalizationByPartRarity(RarityType rarity) {
    switch (rarity) {
        case RarityType::Common: return GetLocalization(InGameText::RARITY_TYPE_COMMON);
        case RarityType::Rare: return GetLocalization(InGameText::RARITY_TYPE_RARE);
        case RarityType::Epic: return GetLocalization(InGameText::RARITY_TYPE_EPIC);
        case RarityType::Legendary: return GetLocalization(InGameText::RARITYTYPE_LEGENDARY);
    }
    // Serves a value that has no case above. RARITYTYPE and RARITY_TYPE give different tags, so
    // the language files need an entry for each spelling used here.
    return GetLocalization(InGameText::RARITYTYPE_COMMON);
}

std::string GetLocalizationByPartCategory(RoverPartCategories category) {
    switch (category) {
        case RoverPartCategories::Wheel: return GetLocalization(InGameText::UI_WHEELS);
        case RoverPartCategories::Battery: return GetLocalization(InGameText::UI_BATTERY);
        case RoverPartCategories::Frame: return GetLocalization(InGameText::UI_FRAMES);
        case RoverPartCategories::Cockpit: return GetLocalization(InGameText::UI_COCKPITS);
        // Every category without a case of its own is shown under the utility heading.
        default: return GetLocalization(InGameText::UI_UTILITY);
    }
}

// The stars count only for a finished race and the mission's number only for the others: 3 stars
// or more, 2, and fewer give three different texts.
std::string GetLocalizationByRaceEndReason(RaceEndReason endReason, int mission, int stars) {
    if (endReason == RaceEndReason::Finish) {
        return GetLocalization(stars >= 3 ? InGameText::EXELENT_DELIVERY
                                          : (stars == 2 ? InGameText::GOOD_DELIVERY : InGameText::NORMAL_DELIVERY));
    }
    // Only this reason reads as aborted; each remaining one reads as failed.
    const bool aborted = endReason == RaceEndReason::RestartWithoutConstructor;
    return GetLocalization(
        aborted ? InGameText::RACEENDREASON_MISSION_N_ABORTED : InGameText::RACEENDREASON_MISSION_N_FAILED, mission);
}

}  // namespace Quarn::Presets::TextPresets

// Looks only in the current language and with the text's exact spelling. Without a translation the
// text comes back unchanged and nothing is logged.
std::string Quarn::Translate(std::string_view text) {
    using namespace Presets::TextPresets;
    // Tags share the document, and a label such as "coins" must not turn into that tag's text.
    const bool couldBeTag = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == text.npos;
    // "Coins" is looked up because of its capital, while "coins" is returned as it is.
    const std::string* translated = couldBeTag ? nullptr : Find(Engine::PerRun<Dictionaries>().current, text);
    return translated ? *translated : std::string(text);
}
