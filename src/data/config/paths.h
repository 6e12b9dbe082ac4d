/*
 * Names shipped content through string constants: keys of documents and the labels of downloadable
 * groups. Being `inline constexpr`, each has one definition however many sources include the
 * header.
 */
#pragma once

/// The content keys of the shipped documents.
namespace Quarn::Paths {

inline constexpr char profile_json[] = "Config/profile";
// `ForEachConfigEntry` also puts this key at the start of its error messages.
inline constexpr char game_config_json[] = "Config/game_config";
inline constexpr char ChineseSimplified_json[] = "Config/ChineseSimplified";
inline constexpr char English_json[] = "Config/English";
inline constexpr char tables_json[] = "TableTool/allInOne";

// The keys of this group are full paths from `Assets/`, unlike the short ones above.
inline constexpr char AllParts[] = "Assets/GameData/AAResources/DataStorage/AllParts";
inline constexpr char AllLocations[] = "Assets/GameData/AAResources/DataStorage/AllLocations";
inline constexpr char AllMissions[] = "Assets/GameData/AAResources/DataStorage/AllMissions";
inline constexpr char AllPilotSkins[] = "Assets/GameData/AAResources/DataStorage/AllPilotSkins";
inline constexpr char AllConstructorHints[] = "Assets/GameData/AAResources/DataStorage/AllConstructorHints";

}  // namespace Quarn::Paths

/// The labels under which downloadable content is grouped.
namespace Quarn::AALabels {

// `default` is a C++ keyword, so the name takes an underscore that the label itself lacks.
inline constexpr char _default[] = "default";
inline constexpr char cdn[] = "cdn";
inline constexpr char locations[] = "locations";
inline constexpr char parts[] = "parts";
inline constexpr char missions[] = "missions";
inline constexpr char pilotskins[] = "pilotskins";
inline constexpr char hints[] = "hints";

}  // namespace Quarn::AALabels
