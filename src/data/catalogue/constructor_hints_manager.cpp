/*
 * Reads hints from their entries and indexes them by the mission that opens them. The index points
 * at the catalogue's own items.
 */
#include "data/catalogue/constructor_hints_manager.h"

#include "engine/base/json_reader.h"
#include "engine/runtime.h"

using namespace Engine;

namespace Quarn {

ConstructorHintDataItem::ConstructorHintDataItem(const JsonReader& entry)
    : GameAssetDataItem(entry),
      _missionApearing(entry["MissionApearing"].String()),
      _frames(entry["Frames"].Strings()),
      _sticker(entry["Sticker"].String()) {}

}  // namespace Quarn

namespace Quarn::Data {

ConstructorHintsManager& ConstructorHintsManager::Instance() {
    return PerRun<ConstructorHintsManager>();
}

// Uses nothing from the configuration. Clearing first keeps a second call from listing hints
// twice; one mission may have several.
void ConstructorHintsManager::ApplyGameConfig(const Backend::SubGameConfig&) {
    _missionsHints.clear();
    for (const Item* hint : AllHints()) {
        if (!hint->MissionApearing().empty()) _missionsHints[hint->MissionApearing()].push_back(hint);
    }
}

}  // namespace Quarn::Data
