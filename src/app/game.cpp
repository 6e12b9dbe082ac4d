#include "app/game.h"

#include "app/scenes.h"
#include "core/port.h"
#include "core/presets/sorting_presets.h"
#include "core/settings.h"
#include "data/documents/shipped_documents.h"
#include "data/wiring.h"
#include "debug/wiring.h"
#include "economy/wiring.h"
#include "engine/scene/scenes.h"
#include "flow/loading/scene_names.h"
#include "flow/wiring.h"
#include "sdk/wiring.h"
#include "ui/menus/wiring.h"
#include "ui/race/wiring.h"
#include "ui/wiring.h"
#include "world/wiring.h"

namespace Brassmoor {

using namespace Quarn;

namespace {

void WirePorts() {
    WireSdk();
    WireData();
    WireWorld();
    WireUi();
    WireFlow();
    WireEconomy();
    WireMenusUi();
    WireRaceUi();
    WireDebug();
    RequireAllPortsWired();
}

}  // namespace

void StartGame(const LaunchOptions& options) {
    if (!options.settingsFile.empty()) Settings::LoadOverrides(options.settingsFile);
    Presets::SortingPresets::Install();
    WirePorts();
    // Start-up loads them again, but the splash and the windows' layouts come before that.
    Data::ShippedDocuments::LoadTexts();
    RegisterScenes();
    Engine::Scenes::Load(SceneNames::kSplash, Engine::Scenes::LoadMode::Alone);
}

}  // namespace Brassmoor
