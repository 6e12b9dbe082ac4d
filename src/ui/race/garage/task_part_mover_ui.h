#pragma once

#include "engine/reactive/observable.h"
#include "ui/race/garage/base_scroll_part_mover_ui.h"

namespace Quarn::UI {

/// The card of one package in the cargo list. Its count is above 0 while the package waits to be placed.
class TaskPartMoverUI final : public BaseScrollPartMoverUI {
public:
    /// Fills `entry` with a card.
    static TaskPartMoverUI& Add(Engine::UiRect& entry, Engine::UiRect& panel);

    /// True while the card is pressed.
    const Engine::Observable<bool>& IsMoving() const { return _isMoving; }
    void SetCount(int count) override;
    /// The check mark of a placed package waits until the package is joined to the cockpit, as the race needs it.
    void SetJoined(bool joined);

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    void OnPullPartFromPanel(const Engine::PointerEvent& event) override;

    Engine::Ref<Engine::Image> _face;
    Engine::Ref<Engine::Object> _placedMark;
    bool _isJoined = false;
    Engine::Observable<bool> _isMoving;
};

/// One entry of the cargo list.
class PackageTaskItemUI final : public Engine::Component {
public:
    explicit PackageTaskItemUI(TaskPartMoverUI& partMover) : _partMover(partMover) {}

    void SetData(const std::string& partpackageId) { _partMover->Initialize(partpackageId); }
    const std::string& PartpackageID() const { return _partMover->PartId(); }
    TaskPartMoverUI& PartMover() const { return *_partMover; }

private:
    Engine::Ref<TaskPartMoverUI> _partMover;
};

}  // namespace Quarn::UI
