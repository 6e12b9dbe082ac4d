#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/kinds/part_kinds.h"
#include "core/kinds/race_end_reason.h"
#include "core/texts/in_game_text.h"
#include "core/tools/type_name.h"
#include "engine/base/format.h"

/// The texts of the current language, by tag. Tags are looked up in lower case, first in the current language and then
/// in the default one; a tag without a text is logged and shown as "-#tag#-". Arguments fill the places "{0}", "{1}".
namespace Quarn::Presets::TextPresets {

using Presets::InGameText;

/// Fixed texts. Show them through `Translate`.
inline constexpr const char* NEW = "NEW!";
inline constexpr const char* FREE = "FREE!";
inline constexpr const char* FULL = "已全收集";

/// The tags of the tips that the end of a race shows.
extern const std::vector<std::string> RaceFinishTips;
extern const std::vector<std::string> PilotDownTips;
extern const std::vector<std::string> FuelEmptyTips;
extern const std::vector<std::string> MissingCargoTips;
/// Finer lessons of a loss, by what ended it within its reason.
extern const std::vector<std::string> BrokenCargoTips;
extern const std::vector<std::string> BombTips;
extern const std::vector<std::string> StuckTips;
/// A fall into a pit.
extern const std::vector<std::string> FallTips;
/// A rover flung up out of the world.
extern const std::vector<std::string> FlyTips;
/// A pilot whose head went under a pool.
extern const std::vector<std::string> PoolTips;
/// A package lost in acid.
extern const std::vector<std::string> AcidTips;
/// A rover that ran dry because its last battery was lost.
extern const std::vector<std::string> BatteryLostTips;

/// The language whose texts fill the gaps of the others.
inline constexpr const char* kDefaultLanguage = "ChineseSimplified";
/// Each has its document in Config/.
inline constexpr const char* kLanguages[] = {kDefaultLanguage, "English"};

/// Every tag that the code asks for by its full name: the ids, the tips, the ends of a race and the few free tags.
/// A language's shipped document holds a text for each, or the player would read tags.
const std::vector<std::string>& AskedTags();
/// Throws, naming the first tag of `AskedTags` or of `alsoAsked` that the document `json` lacks, or what is wrong with
/// it. Tags are in lower case.
void RequireEveryAskedTag(const std::string& json, const std::vector<std::string>& alsoAsked = {});

/// Applies the shipped document "Config/<language>". Throws, naming the document, when it is missing or malformed, or
/// lacks an asked tag.
void LoadLanguage(const std::string& language);
/// Replaces both tables. Each is a JSON object of texts; without the first, the default one is also the current.
void ApplyLocalization(const std::optional<std::string>& localizationJson, const std::string& defaultLocalizationJson);

namespace Detail {

enum class Table { Current, Default };

std::string LookUp(Table first, std::string_view tag, std::initializer_list<Engine::FormatArgument> arguments);

}  // namespace Detail

template <class... Arguments>
std::string GetLocalization(std::string_view tag, const Arguments&... arguments) {
    return Detail::LookUp(Detail::Table::Current, tag, {Engine::FormatArgument(arguments)...});
}
template <class... Arguments>
std::string GetLocalization(InGameText text, const Arguments&... arguments) {
    return GetLocalization(Engine::EnumName(text), arguments...);
}
template <class... Arguments>
std::string GetDefaultLocalization(std::string_view tag, const Arguments&... arguments) {
    return Detail::LookUp(Detail::Table::Default, tag, {Engine::FormatArgument(arguments)...});
}
template <class... Arguments>
std::string GetDefaultLocalization(InGameText text, const Arguments&... arguments) {
    return GetDefaultLocalization(Engine::EnumName(text), arguments...);
}
/// The tag is made of the type's name and the value's: "raceendreason_pilotdown".
template <Engine::NamedEnum E>
std::string GetEnumValueLocalization(E value) {
    return GetLocalization(CoreToolkit::ShortTypeName(typeid(E)) + "_" + Engine::EnumName(value));
}

std::string GetLocalizationByPartRarity(RarityType rarity);
std::string GetLocalizationByPartCategory(RoverPartCategories category);
std::string GetLocalizationByRaceEndReason(RaceEndReason endReason, int mission, int stars);

}  // namespace Quarn::Presets::TextPresets
