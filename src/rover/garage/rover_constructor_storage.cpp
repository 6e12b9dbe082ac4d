// From the profile onto the grid, and from the grid to the race and back into the profile.
#include "data/catalogue/rover_parts_manager.h"
#include "data/game_state/game_mode_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_profile.h"
#include "data/progress/user_progress.h"
#include "engine/base/log.h"
#include "rover/garage/garage_template.h"
#include "rover/garage/rover_constructor.h"
#include "rover/rover_builder.h"

using namespace Engine;
using namespace Quarn;
using GameModes::GameModeManager;
using RoverModel = Data::UserProfile::RoverModel;

namespace {

Observable<std::optional<RoverModel>>& DataModel() {
    return Data::CoreData::BasicUserProfile().RoverDataModel;
}

}  // namespace

void RoverConstructor::ShowConstructor() {
    InstanceRME();
    // Started after `InstanceRME`, whose `SceneClear` stops any routine held in `_connecting`.
    _connecting = GameModeManager::Instance()->StartRoutine(ConnectLoadedParts(this));
    RoverBuilder::Instance()->TurnOffElements();
    _worldGridBounds = Rect::Around(Owner().TransformPoint(_gridBounds.Centre()), _gridBounds.Size());
    Owner().SetActive(true);
}

// The constructor may be destroyed while the routine waits, so the reference is tested again after
// each frame. Joins are made first, since `UpdateConnectedElements` follows them from the cockpit.
Routine RoverConstructor::ConnectLoadedParts(Ref<RoverConstructor> constructor) {
    co_await EndOfFrame();
    if (!constructor) co_return;
    constructor->CalculateAllConnections();

    co_await EndOfFrame();
    if (!constructor) co_return;
    constructor->MarkCrossingCells();
    constructor->UpdateConnectedElements();
    if (Data::CoreData::BasicUserProgress().HasFirstMissionOnly()) {
        GameModeManager::Instance()->SetGameState(GameModeManager::TO_GAME_SCENE_FROM_CONSTRUCTOR);
    }
}

void RoverConstructor::ExitWithSave(bool /*trackRebuildRover*/) {
    // A rover is never stored without its cockpit.
    if (_draggableElement && IsCockpit(*_draggableElement) && !FindCockpit(_draggableElement)) PutOutToStartPosition();
    // A part on its way home finishes its flight before the grid is stored.
    _partGoHomeTweener.Complete();
    // Whatever is still in the hand is destroyed before the parts are saved.
    if (_draggableElement) DestroyRme(*_draggableElement);
    // Leaving before the loading routine is done would otherwise store the parts without their
    // neighbours.
    if (_connecting.IsRunning()) CalculateAllConnections();
    // Without a loaded rover the grid is empty, and saving it would overwrite the stored one.
    // `SceneClear` resets the flag, so a second exit saves nothing.
    if (_isLoaded) ApplyRoverDataModel();
    SceneClear();
    Owner().SetActive(false);
}

// Loads the stored rover, works out its joins at once instead of waiting for frames, and saves it
// back with them.
void RoverConstructor::RecoveryConnectionPoints() {
    InstanceRME();
    CalculateAllConnections();
    ExitWithSave();
}

// The flag is set last because `SceneClear` lowers it, and because only a grid that has been
// filled may be saved.
void RoverConstructor::InstanceRME() {
    ParseRoverDataModel(Data::CoreData::BasicUserProgress());
    SceneClear();
    ReinitRoverDataModel();
    InstantiateObjects();
    _isLoaded = true;
}

void RoverConstructor::InstantiateObjects() {
    // Needs a model to be present; `ReinitRoverDataModel` has replaced a missing one with an empty
    // one.
    for (const Data::DataItem::RoverDataModelElement& element : *DataModel().Value()) {
        const auto* record = Data::RoverPartsManager::Instance().GetPartByID(element.ElementID);
        // A part that is unknown here, or has no template below, does not reach the grid, so the
        // next save leaves it out.
        if (!record) continue;
        const RoverModelElement* garageTemplate = PartTemplates::Garage(*record);
        if (!garageTemplate) {
            Log::Error("RoverConstructor.InstanceRME: rover part: " + element.ElementID + " not have a model element");
            continue;
        }
        RoverModelElement& part = AddPart(*garageTemplate, element.ElementName);
        part.Owner().SetLocalPosition(Vec3(Vec2(element.Position), 0));
        // Sets the angle about the origin and leaves the stored position alone. `TurnBy` would
        // shift the part around its rotation point.
        part.SetRotateAngle(element.Rotation);
    }
}

void RoverConstructor::SceneClear() {
    _connecting.Stop();
    _partGoHomeTweener.Complete();
    _effects->StopWelding();
    _isLoaded = false;
    _crossedTurns = 0;
    // The list is emptied before the first part is destroyed, so it never holds a destroyed one.
    for (RoverModelElement* part : std::exchange(_roverVisualModelOnScene, {})) part->Owner().DestroyNow();

    // The keys are copied because the loops change the map. All counts reach 0 before the first
    // entry is removed.
    const std::vector<std::string> ids = _countOfElementPerID.Entries().Keys();
    for (const std::string& id : ids) _countOfElementPerID.Set(id, 0);
    for (const std::string& id : ids) _countOfElementPerID.Remove(id);
}

void RoverConstructor::ParseRoverDataModel(const Data::UserProgress& profile) {
    const Backend::StoredRover& stored = profile.ActiveRoverConstruction();
    DataModel().Force(RoverModel(stored.begin(), stored.end()));
}

void RoverConstructor::ReinitRoverDataModel() {
    if (!DataModel().Value() || DataModel().Value()->empty()) DataModel().Force(RoverModel());
}

void RoverConstructor::ApplyRoverDataModel() const {
    RoverModel model;
    Backend::StoredRover stored;
    for (const RoverModelElement* part : _roverVisualModelOnScene) {
        // `emplace_back` returns the new element, which is converted before the next one can move
        // the vector's storage.
        stored.push_back(model.emplace_back(part->ToDataModelElement()).ToSubclassRME());
    }
    DataModel().Force(std::move(model));
    Data::CoreData::BasicUserProgress().SaveCompanyRoverConstruction(stored);
}
