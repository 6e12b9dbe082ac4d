/*
 * Counts a coin for the race at the touch, then flies it to the currency's slot on the screen and
 * raises the shown balance when it lands. For the flight the object becomes a child of the main
 * camera. OnCreate therefore keeps the first parent and local position, and SetDefaultState uses
 * them to undo the move before the next race.
 */
#include "world/loot/coin_loot_obst.h"

#include "data/currency/currency_manager.h"
#include "data/progress/current_biome.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rect.h"
#include "world/camera/camera_manager.h"
#include "world/ports.h"
#include "world/track/track_controller.h"

using namespace Engine;

namespace Quarn::GameObstacles {
namespace {

constexpr Color kDefaultUnderlayColor = Color::Hex(0xffd873, 0.4f);
constexpr Color kOnCollectUnderlayColor = Color::Hex(0xfff6d0);
constexpr float kUnderlayColoringTime = 0.2f;
constexpr float kOnCollectScale = 1.3f;
constexpr float kOnCollectMinScale = 0.8f;
constexpr float kScaleTime = 0.1f;
// This is 0.375 of the flight's 0.5 seconds, so the coin faces forward again before it lands.
constexpr float kSpinTime = CoinLootObst::MovingTime * 0.75f;
/// Where a slot has its icon, as fractions of its size.
constexpr Vec2 kPlaceOnSlot{0.125f, 0.5f};

}  // namespace

CoinLootObst::CoinLootObst(const Parts& parts, SpriteRenderer* underlay)
    : LootObst(parts, typeid(CoinLootObst), "CoinLootObst"), _coinUnderlay(underlay) {}

void CoinLootObst::SetDefaultState() {
    // A flight still running would go on writing the position and angle that are set below, so it
    // ends first.
    _animSequence.Kill(true);
    // The parent must be back before the position is set, because the stored position is local to
    // that parent.
    Owner().SetParent(_parentTransform);
    Owner().SetLocalPosition(Vec3(_startPosition, 0));
    if (_coinUnderlay) _coinUnderlay->SetTint(kDefaultUnderlayColor);
    Owner().SetEulerAngles(Vec3(0));
    VisualModel->SetLocalScale(1.0f);
    // This comes last because it places the model in the world; moving the owner afterwards would
    // carry the model off that place.
    LootObst::SetDefaultState();
}

void CoinLootObst::SwitchMainMaterialByLight() {
    LootObst::SwitchMainMaterialByLight();
    // The underlay is not among the renderers given to the base class, so it needs its own switch.
    if (_coinUnderlay) _coinUnderlay->SetMaterial(MaterialByLight());
}

void CoinLootObst::OnCreate() {
    _startPosition = Vec2(Owner().LocalPosition());
    _parentTransform = Owner().Parent();
    LootObst::OnCreate();
}

void CoinLootObst::OnDisable() {
    LootObst::OnDisable();
    _animSequence.Kill(true);
}

void CoinLootObst::OnCollect(Object& collector) {
    // The count rises here and not on landing, so a flight that is cut short loses nothing from
    // the race's count.
    Track::TrackController::Instance()->IncreaseCollectedCurrencyByOne(Data::CurrentLootCurrency());
    LootObst::OnCollect(collector);
}

void CoinLootObst::StartCollectAnimation() {
    const CurrencyTypes currency = Data::CurrentLootCurrency();
    const UiRect* slot = CurrencySlotsPort->FindSlot(currency);
    const auto cameras = CameraManagment::CameraManager::Find();
    if (!slot || !cameras) return;

    const Ref<Camera> camera = cameras->MainCamera();
    Owner().SetParent(&camera->Owner());
    CurrencySlotsPort->StopSlotAnimations(currency);

    const Rect box = slot->LocalRect();
    // For a slot 160 wide and 40 high, centred on its origin, this takes the local point (-60, 0):
    // an eighth of the width in from the left, at half height.
    const Vec2 onScreen = slot->Owner().TransformPoint(box.min + box.Size() * kPlaceOnSlot);
    // The start is read after the change of parent, so both ends of the path lie in the camera's
    // space and the coin keeps up with a moving camera.
    const auto fly = [this, camera, onScreen, start = Vec2(Owner().LocalPosition())](float progress) {
        if (!camera) return;
        // Anew each time, since the camera zooms.
        const Vec2 finish = camera->Owner().InverseTransformPoint(camera->ScreenToWorld(onScreen));
        Owner().SetLocalPosition(Lerp(start, finish, progress));
    };
    // The flight is inserted at 0 to run beside the flash and the spin; appended, it would wait
    // for them to end.
    _animSequence = FlashAndSpin()
                        .Insert(0, Tweens::Value(*this, 0.0f, 1.0f, MovingTime, fly))
                        .SetEase(Ease::InOutCubic)
                        .OnComplete([this, currency] {
                            GameCurrency::CurrencyManager::GetCurrency(currency).IncrementVisualBalance(Quantity);
                            DisableView();
                        });
}

// Swells the model to 1.3 and then shrinks it to 0.8 while the owner makes one full turn about its
// y axis. Scale and spin act on different objects, which is why the reset restores both.
Tween CoinLootObst::FlashAndSpin() {
    const Tween sequence = Tween::Sequence(*this);
    sequence.Append(Tweens::Scale(*VisualModel, kOnCollectScale, kScaleTime).SetEase(Ease::InCubic));
    if (_coinUnderlay) {
        sequence.Join(Tweens::Value(*this, _coinUnderlay->Tint(), kOnCollectUnderlayColor, kUnderlayColoringTime,
                                    [this](Color color) { _coinUnderlay->SetTint(color); })
                          .SetEase(Ease::InCubic));
    }
    const auto spin = [this](float degrees) { Owner().SetEulerAngles({0, degrees, 0}); };
    return sequence.Append(Tweens::Scale(*VisualModel, kOnCollectMinScale, kScaleTime).SetEase(Ease::InCubic))
        .Insert(0, Tweens::Value(*this, 0.0f, 360.0f, kSpinTime, spin).SetEase(Ease::OutBack));
}

}  // namespace Quarn::GameObstacles
