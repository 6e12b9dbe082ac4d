/*
 * Moves the model by hand in OnUpdate, while tweens handle only its size. The touch records where
 * the model stands relative to the rover, each update shrinks that offset, and on arrival a last
 * tween makes the model small and hides it.
 */
#include "world/loot/energy_loot_obst.h"

#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "rover/race/rover_black_box.h"

using namespace Engine;

namespace Quarn::GameObstacles {

void BoundToRoverLootObst::SetDefaultState() {
    // Without a target OnUpdate does nothing, so the model stays where the base reset puts it.
    TargetTransform = nullptr;
    _scaleAnimation.Kill();
    VisualModel->SetRotation(DefaultModelRotation);
    VisualModel->SetLocalScale(DefaultModelScale);
    LootObst::SetDefaultState();
}

void BoundToRoverLootObst::OnCreate() {
    LootObst::OnCreate();
    DefaultModelRotation = VisualModel->Rotation();
    DefaultModelScale = Vec2(VisualModel->LocalScale());
}

void BoundToRoverLootObst::StartCollectAnimation() {
    const auto rover = Physics::RoverBlackBox::Instance();
    // With no rover to fly to, the model vanishes at once.
    if (!rover) return DisableView();
    TargetTransform = rover->Owner();
    _scaleAnimation = Tweens::Scale(*VisualModel, OnCollectSize, SizeBlimpTime);
    CurrentAnimationTime = 0;
    _isAttachToTarget = false;
    OffsetFromRover = Vec2(VisualModel->Position() - TargetTransform->Position());
}

Vec2 BoundToRoverLootObst::LerpPosition() const {
    const float progress = Easing(Ease::InOutSine)(Clamp01(CurrentAnimationTime / MoveToTargetTime));
    // The rover's position is read anew each time, so the model follows a moving rover. With an
    // offset of (2, 1), after 0.2 of the 0.4 seconds the model is (1, 0.5) away from it.
    return Vec2(TargetTransform->Position()) + OffsetFromRover * (1 - progress);
}

void BoundToRoverLootObst::MoveToTargetFinish() {
    _scaleAnimation =
        Tweens::Scale(*VisualModel, OnDisableSize, SizeBlimpTime).OnComplete([this] { OnCollectFinish(); });
}

void BoundToRoverLootObst::OnCollectFinish() {
    TargetTransform = nullptr;
    DisableView();
}

void BoundToRoverLootObst::OnUpdate() {
    if (!TargetTransform) return;
    CurrentAnimationTime += Time::Delta();
    VisualModel->SetPosition(Vec3(LerpPosition(), 0));
    // The exchange lets the finish start once, while the model keeps following the rover as it
    // shrinks.
    if (CurrentAnimationTime > MoveToTargetTime && !std::exchange(_isAttachToTarget, true)) MoveToTargetFinish();
}

void EnergyLootObst::SetDefaultState() {
    // This must precede the base reset, which puts the model at this position; the model thus
    // returns to its owner's place.
    DefaultModelPosition = Vec2(Owner().Position());
    BoundToRoverLootObst::SetDefaultState();
}

}  // namespace Quarn::GameObstacles
