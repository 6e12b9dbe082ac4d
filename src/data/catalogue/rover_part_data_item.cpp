/*
 * Builds a part from its JSON entry: its names, its flags and its tables by level. The category,
 * the rarity, the mass and the other plain numbers wait for `RoverPartsManager::ApplyGameConfig`,
 * which can also replace the tables and the toolbar flags.
 */
#include "data/catalogue/rover_part_data_item.h"

#include "engine/base/json_reader.h"

using namespace Engine;

namespace Quarn::Data::DataItem {
namespace {

template <PartFlags E>
E ReadFlags(const JsonReader& names) {
    E flags{};
    // The flags are joined with `|`, so an empty list leaves the value with no flag set.
    for (const JsonReader& name : names.Items()) flags = flags | name.Enum<E>();
    return flags;
}

RoverPartDataItem::LevelTable ReadLevels(const JsonReader& levels) {
    RoverPartDataItem::LevelTable table;
    // The keys stay text and must match `RoverPartsManager::LevelKey`, or the level is not found
    // later.
    for (const auto& [key, value] : levels.Members()) table.Add(key, value.Int());
    return table;
}

}  // namespace

RoverPartDataItem::RoverPartDataItem(const JsonReader& entry)
    : GameAssetDataItem(entry, "PART"),
      _templates(entry["Templates"].String()),
      _iconModelElement(entry["IconModelElement"].String()),
      _neededGuiController(ReadFlags<GUI_ROVER_CONTROLLERS>(entry["NeededGuiController"])),
      _neededMEToolbarComponent(ReadFlags<ModelElementToolbarComponents>(entry["NeededMEToolbarComponent"])),
      _amount(ReadLevels(entry["Amount"])),
      _health(ReadLevels(entry["Health"])),
      _power(ReadLevels(entry["Power"])),
      _maxSpeed(ReadLevels(entry["Maxspeed"])),
      _capacity(ReadLevels(entry["Capacity"])) {}

}  // namespace Quarn::Data::DataItem
