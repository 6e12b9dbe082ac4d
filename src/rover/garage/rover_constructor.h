#pragma once

#include <string>
#include <vector>

#include "core/singletons/mb_singleton.h"
#include "data/catalogue/catalogue_kinds.h"
#include "data/profile/garage_grid.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/observable_map.h"
#include "rover/garage/constructor_effects.h"
#include "rover/garage/material_helper.h"
#include "rover/garage/rover_model_element.h"

namespace Quarn::Data {
class UserProgress;
}

/// The garage's grid: it holds the placed parts, snaps and joins them, and stores the rover when the player leaves. Its
/// object stands at the grid's centre, and is the parent of the parts. The garage screen feeds it drags and taps, and
/// the game modes show and hide it.
class RoverConstructor : public CoreToolkit::MBSingleton<RoverConstructor> {
public:
    using RoverModelElement = Quarn::Data::DataItem::RoverModelElement;
    using ConnectionNode = RoverModelElement::ConnectionNode;
    using ModelElementToolbarComponents = Quarn::ModelElementToolbarComponents;
    using Parts = std::vector<Engine::Ref<RoverModelElement>>;

    enum class PlayAvailableStatus {
        Available,
        IsRotated,
        MissingCargo,
        MissingPackage,
        MissingBattery,
        IsOutAnimation
    };

    static constexpr float GRID_STEP = 1;
    static constexpr int ROTATION_STEP = 90;
    static constexpr int kColumns = Quarn::GarageGrid::kColumns;
    static constexpr int kRows = Quarn::GarageGrid::kRows;

    /// A dragged part was placed.
    Engine::Event<> OnPutInPart;
    /// A dragged part was refused, or dropped beside the grid.
    Engine::Event<> OnPutOutPart;
    Engine::Event<> OnPartRotateComplete;
    /// The parts joined to the cockpit were worked out anew, so a package may have been joined or let go.
    Engine::Event<> OnConnectedElementsUpdated;

    // For the game modes

    /// Puts the grid's lower right corner on the ground at `pos`.
    void SetConstructorWorldPos(Engine::Vec2 pos);
    /// Where the race rover is built.
    Engine::Vec3 RoverConstructorContainerPosition() const;
    /// In the constructor's own frame.
    const Engine::Rect& GridBounds() const { return _gridBounds; }
    /// As of the last showing.
    const Engine::Rect& WorldGridBounds() const { return _worldGridBounds; }
    /// Puts the stored rover on the grid; it is joined up two frames later. While the player has only the first
    /// mission, the race is then requested.
    void ShowConstructor();
    /// Stores the rover, hands it to the race as `UserProfile::RoverDataModel`, and hides the garage. With nothing on
    /// show, nothing is stored.
    void ExitWithSave(bool trackRebuildRover = false);
    /// Makes the data model, with its neighbours, from the stored rover, without showing the garage.
    void RecoveryConnectionPoints();
    /// Every part on the grid counts, joined to the cockpit or not.
    PlayAvailableStatus IsRaceAvailable() const;

    // For the garage screen. One drag at a time.

    /// Picks up a part of the grid, or a new copy of a garage template.
    RoverModelElement& StartDnD(const RoverModelElement& part);
    void SetPositionTemporaryElement(Engine::Vec2 screenPosition);
    /// Drops the dragged part where it is. What it covers flies home, but only a cockpit displaces the cockpit.
    void PutInZone();
    /// Sends the dragged part home, or the only cockpit back to where the drag began.
    void PutOutZone();
    void PutOutToStartPosition();
    void RotateRME(RoverModelElement& part);
    void FlipRME(RoverModelElement& part);
    /// Leaves only the cockpit.
    void DeleteRoverConstruction();
    bool IsSomePartsRotateOrMoving() const { return _rotatingPart || _isOutAnimationActive; }
    bool IsDragging() const { return _draggableElement != nullptr; }
    /// Ends the rotation state.
    void UpdateConstructor(RoverModelElement& part);

    /// In the order of placement, the dragged one included.
    const Parts& PartsOnGrid() const { return _roverVisualModelOnScene; }
    /// By part id. A part counts from when it is picked up until it has flown home.
    const Engine::ObservableMap<std::string, int>& CountOfElementAsObservable() const { return _countOfElementPerID; }
    int CountOnGrid(const std::string& partId) const;
    /// In the world, of the parts that are joined to the cockpit.
    const Engine::Observable<Engine::Vec2>& CenterOfMass() const { return _centerOfMass; }
    static const Quarn::MaterialHelper& Materials();

    // Geometry

    /// Equal edges count as inside.
    static bool ContainsBounds(const Engine::Rect& larger, const Engine::Rect& less);
    static bool IsPartSideSnapToCellCenter(int sizeInCells) { return sizeInCells % 2 != 0; }
    /// In the constructor's frame: snapped for a part of that size inside the grid, and free outside it.
    Engine::Vec2 ConvertScreenPositionToGrid(Engine::Vec2 screenPosition, RoverModelElement::Size size) const;

    // Connections

    static bool TwoConnectionIsNear(const Engine::CircleCollider& p, const Engine::CircleCollider& q);
    static bool CanTwoObjectsConnected(const RoverModelElement& a, const RoverModelElement& b);
    static bool HasRMEConnection(const RoverModelElement& part);
    /// Frees both sides of each of its bindings.
    static void ClearOldConnection(RoverModelElement& part);
    void CalculateTwoObjectsConnections(RoverModelElement& a, RoverModelElement& b);
    void SetModelElementsConnection(RoverModelElement& a, RoverModelElement& b, ConnectionNode& p, ConnectionNode& q);
    void CalculateAllConnections();
    /// Marks the parts that are not joined to the cockpit, and publishes the centre of mass of the rest.
    void UpdateConnectedElements();
    /// The cockpit and every part joined to it, on both sides of each binding; nothing without a cockpit.
    std::vector<RoverModelElement*> JoinedToCockpit() const;
    /// Has the garage screen light the cells that are in use.
    void MarkCrossingCells() const;

private:
    /// How a part looks for neighbours.
    struct Search {
        /// It does not try the way it is turned now.
        bool ignoreFirstStep = false;
        /// It settles for a turn that joins nothing.
        bool nextEmptyPosition = false;
        bool ignoreAutoRotation = false;
    };

    void OnAttach() override;
    /// The rover is otherwise stored only as a race starts: a player who quits from the garage keeps the build left on
    /// the grid. It runs before the saves are closed.
    void OnQuit() override { ExitWithSave(); }

    // Placement
    static bool IsCockpit(const RoverModelElement& part);
    RoverModelElement* FindCockpit(const RoverModelElement* except = nullptr) const;
    RoverModelElement& AddPart(const RoverModelElement& garageTemplate, const std::string& elementName);
    void DestroyRme(RoverModelElement& part);
    /// Ends the drag, and returns the part that was dragged.
    RoverModelElement& LetGo();
    /// The parts that it overlaps and then itself, or nothing.
    Parts CheckCrossingRME(RoverModelElement& part, bool disableHighlight);
    /// These two say whether the part may stay.
    bool ReplaceCockpit(RoverModelElement& part, RoverModelElement& oldCockpit);
    bool RemoveCrossingRMEbyRules(RoverModelElement& part);
    void StartElementAnimationToHome(RoverModelElement& part);
    Engine::Vec2 GetPartHomePosition(const RoverModelElement& part) const;
    Engine::Vec2 ScreenToLocal(Engine::Vec2 screenPosition) const;
    void ShowMeetingPoints();

    // Rotation
    void ConnectAfterDrop(RoverModelElement& part);
    bool MakeNearConnection(RoverModelElement& part, Search search);
    bool ConnectInPlace(RoverModelElement& part);
    bool CheckOutsideGrid(const RoverModelElement& part) const;
    void OnRotateComplete(RoverModelElement& part);

    // Loading and saving
    void InstanceRME();
    void InstantiateObjects();
    void SceneClear();
    static Engine::Routine ConnectLoadedParts(Engine::Ref<RoverConstructor> constructor);
    static void ParseRoverDataModel(const Quarn::Data::UserProgress& profile);
    static void ReinitRoverDataModel();
    void ApplyRoverDataModel() const;

    Engine::Rect _gridBounds = Engine::Rect::Around({0, 0}, {kColumns * GRID_STEP, kRows* GRID_STEP});
    Engine::Rect _worldGridBounds;
    Engine::Ref<Quarn::ConstructorEffects> _effects;

    Parts _roverVisualModelOnScene;
    Engine::ObservableMap<std::string, int> _countOfElementPerID;
    Engine::Observable<Engine::Vec2> _centerOfMass;
    bool _isLoaded = false;
    Engine::RoutineHandle _connecting;

    Engine::Ref<RoverModelElement> _draggableElement;
    Engine::Vec3 _startDndPosition;
    Engine::Tween _partGoHomeTweener;
    bool _isOutAnimationActive = false;
    Engine::Ref<RoverModelElement> _rotatingPart;
    /// How many turns in a row have ended on top of another part.
    int _crossedTurns = 0;
};
