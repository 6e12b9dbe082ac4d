#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Engine {
class Light;
}  // namespace Engine

namespace Quarn::Data::DataItem {

class RoverDataModelElement;
class RoverPartDataItem;

/// A part in the garage: on the grid, in the player's hand, or on its way back to its card. It is a copy of the part's
/// garage template, and its object's name is its element name. `RoverConstructor` moves and joins it.
class RoverModelElement : public Engine::Component {
public:
    using Callback = std::function<void(RoverModelElement&)>;
    using Objects = std::vector<Engine::Ref<Engine::Object>>;

    static constexpr char CONNECTION_POINT_CONTAINER_NAME[] = "ConnectionPoints";
    static constexpr float ZOOM_DND_ELEMENT = 1.1f;
    static constexpr float ROTATE_ANIMATION_TIME = 0.2f;
    static constexpr float FLIP_ANIMATION_TIME = 0.1f;
    /// How far an outline may exceed whole cells before it counts as one more.
    static constexpr float PartCellBulgeValue = 0.25f;

    /// One connection point, and the neighbour's point that it is joined to.
    class ConnectionNode {
    public:
        explicit ConnectionNode(Engine::CircleCollider& point);

        /// `joinPoint` is in this part's own frame, from its `CenterOfElement`.
        void Bind(RoverModelElement& nearElement, Engine::CircleCollider& nearPoint, Engine::Vec3 joinPoint);
        void MakeFree();
        bool IsBound() const { return NearElement != nullptr; }
        /// Lights the mark of a free point that a drop would join.
        void ShowMeeting(bool isMeeting);
        /// Shown while the point is free.
        const Engine::SpriteRenderer& Mark() const { return *_nodeMark; }

        Engine::Ref<Engine::CircleCollider> Point;
        Engine::Ref<Engine::CircleCollider> NearPoint;
        Engine::Ref<RoverModelElement> NearElement;
        Engine::Vec3 JoinPoint{0};

    private:
        Engine::Ref<Engine::SpriteRenderer> _nodeMark;
    };

    struct Size {
        int x = 0;
        int y = 0;

        bool operator==(const Size&) const = default;
    };

    /// What a template is made of. Points are in the part's own frame.
    struct Settings {
        const RoverPartDataItem* PartDataItem = nullptr;
        /// Where the race part's origin goes.
        Engine::Vec2 CenterOfElement{0};
        Engine::Vec2 RotationCenterOfElement{0};
        /// Of the race part's main body, in kilograms.
        float Mass = 0;
        /// On an object of its own, which is hidden while the part turns or flies.
        Engine::Ref<Engine::PolygonCollider> PartPolygon;
        Engine::Ref<Engine::Object> ModelContainer;
        Engine::Ref<Engine::Object> PilotContainer;
        /// These show whether the part overlaps another or hangs loose; the others do not.
        std::vector<Engine::Ref<Engine::SpriteRenderer>> ModelSprites;
        std::vector<Engine::Ref<Engine::Renderer>> OtherRenderers;
        std::vector<Engine::Ref<Engine::Light>> partModelLights;
        /// Kept upright while the part turns.
        Objects FreezRotationObjects;
        /// Shown only with, and only without, the part's extra upgrade.
        Objects ExtraParts;
        Objects NotExtraParts;
    };

    /// The object needs a `SortingGroup` and its connection points first.
    explicit RoverModelElement(Settings settings) : _settings(std::move(settings)) {}

    /// The cells that an unturned outline takes up.
    static Size CellsOf(const std::vector<Engine::Vec2>& outline);

    const std::string& ID() const;
    const RoverPartDataItem& PartDataItem() const { return *_settings.PartDataItem; }
    Engine::PolygonCollider& PartPolygon() const { return *_settings.PartPolygon; }
    Engine::Vec2 CenterOfElement() const { return _settings.CenterOfElement; }
    float Mass() const { return _settings.Mass; }
    /// These two are in the world.
    Engine::Vec2 CenterOfMass() const;
    Engine::Vec2 RotationPoint() const;
    /// As it is turned now.
    Size SizeInGridCells() const;
    Engine::Vec3 FlipPosition() const;
    /// With its neighbours, for the race and the profile.
    RoverDataModelElement ToDataModelElement() const;

    /// In 0..359. During a turn it is the angle at which the turn will end.
    int RotateAngle() const { return _rotateAngle; }
    /// Also turns the part to that angle at once, about its origin.
    void SetRotateAngle(int degrees);
    /// Turns it at once about its `RotationPoint`.
    void TurnBy(int degrees);
    /// The same, animated and the short way round. A turn of 0 is complete at once.
    void AddRotateAngle(int angleToAdd, Callback onComplete);
    void MakeFlip(Callback onComplete);

    /// In the order of the template's points.
    std::vector<ConnectionNode>& NearElements() { return _nearElements; }
    const std::vector<ConnectionNode>& NearElements() const { return _nearElements; }
    bool IsConnectable() const { return _isConnectable; }
    void SetIsConnectable(bool isConnectable) { _isConnectable = isConnectable; }
    /// Both hide the points; they differ in whether the outline counts and the part can be joined.
    void DisableConnectionPointsContainer() { HidePoints(false); }
    void EnableConnectionPointsContainer() { HidePoints(true); }

    void SetDragState(bool isDrag);
    void SetMaxOrderInLayer();
    void SetDefaultOrderInLayer();
    /// With `disableHighlight` the part keeps the look that it has.
    void MakeElementCrossing(bool disableHighlight);
    void MakeElementNonCrossing();
    void MakeElementDisconnected(bool disconnected);
    bool IsCrossing() const { return _crossing; }
    bool IsDisconnected() const { return _disconnected; }
    /// Turns it into a see-through figure that only shows where a part could go.
    void EnableHintMode();

private:
    void OnAttach() override;
    void OnCreate() override { UpdateExtraParts(); }

    void UpdatePoints();
    void UpdateExtraParts();
    void HidePoints(bool staysConnectable);
    void SelectMaterial();
    void Pose(Engine::Vec2 pivot, float degrees);
    Engine::Vec2 LocalPivot() const;

    Settings _settings;
    Engine::Ref<Engine::Object> _connectionPointContainer;
    std::vector<ConnectionNode> _nearElements;
    Engine::Ref<Engine::SortingGroup> _sortingGroup;
    int _defaultOrderInLayer = 0;
    Size _defaultCellsSize;
    int _rotateAngle = 0;
    bool _isConnectable = true;
    bool _crossing = false;
    bool _disableHighlight = false;
    bool _disconnected = false;
    Engine::Tween _zoom;
    Engine::Tween _flip;
};

}  // namespace Quarn::Data::DataItem
