/*
 * Turns stored stars and claims into the look of a stage's reward view, and a tap into a claim and
 * a reward window. UpdateValues stores the stage and its track, lets the kind fill itself in, then
 * calls SetElementState, which works out the look afresh from the collected stars, the track's
 * claimed list and the lock. A tap passes the checks in HandleButtonClick before Claim takes the
 * reward, refreshes the look and opens a window. The border and lock tweens are kept in fields so
 * that a restart or OnDisable can stop them.
 */
#include "ui/menus/star_road/base_star_road_reward_ui.h"

#include <algorithm>

#include "core/texts/text_presets.h"
#include "core/tools/type_name.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/reward_windows/reward_window_config.h"
#include "data/service/local_service.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "ui/motion/rover_tween_extensions.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;

using Data::CompositeResource;
using Presets::InGameText;
using RoverTweenExtensions::KillAndNull;

namespace {

/// How long the running border takes along an edge as long as the frame is wide.
constexpr float kBorderEdgeTime = 5;
/// How far the running rectangle stretches along its way.
constexpr float kBorderStretch = 21;

}  // namespace

void BaseStarRoadRewardUI::UpdateValues(int starCount, const Stage& resource, const RewardSource& source,
                                        UiRect* tooltip) {
    // Stored before the kind is filled in, since LogMissingItem reads StarCount and
    // SetElementState reads both the count and the source.
    StarCount = starCount;
    Source = source;
    _tooltip = tooltip;
    InternalUpdateValues(starCount, resource, source);
    SetElementState();
}

// Reaching the threshold exactly is enough: 30 collected stars open a stage of 30.
bool BaseStarRoadRewardUI::IsStarsEnough() const {
    return Data::CoreData::BasicUserProgress().CollectedStars().Value() >= StarCount;
}

// A null list means that nothing counts as given. Otherwise the stage is looked up by its star
// count: with 10 and 30 in the list, 30 is given and 20 is not.
bool BaseStarRoadRewardUI::IsGiven() const {
    return Source.OpenedRewards &&
           std::ranges::find(Source.OpenedRewards->Value(), StarCount) != Source.OpenedRewards->Value().end();
}

void BaseStarRoadRewardUI::LogMissingItem() const {
    Log::Error(Format("{0}.{1}:: can't find DataItem for stars: {2}", CoreToolkit::ShortTypeName(typeid(*this)),
                      "InternalUpdateValues", StarCount));
}

void BaseStarRoadRewardUI::SetElementState() {
    const bool given = IsGiven();
    const bool enough = IsStarsEnough();
    // The claim-ready plate needs enough stars, no claim yet and no lock. With 35 stars, an
    // unlocked stage of 30 has it until it is claimed, while a stage of 40 keeps the main plate.
    _uiImageBackground->SetSprite(given || !enough || _isLocked ? _spriteBackgroundMain
                                                                : _spriteBackgroundClaimedReady);
    if (_openReadyShineAnimation) _openReadyShineAnimation->SetActive(enough && !given && !_isLocked);
    if (_checkmark) _checkmark->SetActive(given);
    // Too few stars do not turn the button off, because the tap must still arrive to show the
    // tooltip.
    if (_button) _button->SetInteractable(!given);
    // Stopped before a possible restart, so that two endless tweens do not move the same runner.
    KillAndNull(_animatedBorder);
    if (_border) {
        _border->Owner().Parent()->SetActive(!given);
        if (!given) AnimateBorder();
    }
    InternalSetElementState(given);
}

void BaseStarRoadRewardUI::SetIsLocked(bool isLocked) {
    if (_lockedIcon) _lockedIcon->Owner().SetActive(isLocked);
    // Set before the refresh, which reads it to pick the plate and the shine.
    _isLocked = isLocked;
    SetElementState();
}

void BaseStarRoadRewardUI::OnEnable() {
    // Subscribed on enabling and dropped in OnDisable; without the drop, a view switched on twice
    // would handle one tap twice.
    if (_button) _buttonSubscriber += _button->Clicked.Subscribe([this] { HandleButtonClick(); });
}

void BaseStarRoadRewardUI::OnDisable() {
    _buttonSubscriber.Clear();
    KillAndNull(_animatedBorder);
    KillAndNull(_animatedLock);
}

void BaseStarRoadRewardUI::HandleButtonClick() {
    // Checked before the stars, so a locked view shows no tooltip either.
    if (_isLocked) return;
    if (!IsStarsEnough()) {
        const std::string text = Presets::TextPresets::GetLocalization(InGameText::NOT_ENOUGH_STARS, StarCount);
        UIManager::Instance()->ShowTooltip(text, _tooltip ? std::optional(_tooltip->Owner().Position()) : std::nullopt);
        return;
    }
    // A view without a track, such as the missions window's planet title, claims nothing.
    if (_isRequestingReward || !Source.GetStarRoadReward || IsGiven()) return;
    Claim();
}

void BaseStarRoadRewardUI::Claim() {
    // Keeps a second tap from claiming again before the outcome is known. Both the success path
    // and the catch clear it, or this view could not claim any more.
    _isRequestingReward = true;
    const auto blocker = UIManager::Instance()->BlockScreen();
    RewardWindowConfig::Bundles bundles;
    std::vector<std::string> packs;
    try {
        // The stage's mark and what it gives, the contents of its chests included, are stored in one flush: a stop
        // between the two would keep the mark and lose the goods.
        const Backend::LocalService::Transaction whole;
        const auto answer = Source.GetStarRoadReward(StarCount);
        for (const auto& reward : answer.Rewards()) bundles.push_back(CompositeResource::Parse(reward));
        for (const CompositeResource& bundle : bundles)
            packs.insert(packs.end(), bundle.PartPacks().begin(), bundle.PartPacks().end());
        // Chests are opened within the same transaction. Their contents replace the bundles read
        // so far, while packs stays filled and later selects the chest window.
        if (!packs.empty()) {
            bundles.clear();
            const auto opened = Data::CoreData::BasicUserProgress().GetPartPacksReward(packs, true);
            for (const auto& reward : opened.Rewards()) bundles.push_back(CompositeResource::Parse(reward));
        }
    } catch (...) {
        // The store has been put back by now; the running game must forget the claim too, or the stage would stay
        // marked as claimed until the next start.
        _isRequestingReward = false;
        Data::CoreData::BasicUserProgress().RereadStageClaims();
        SetElementState();
        throw;
    }
    _isRequestingReward = false;
    SetElementState();

    UIManager& windows = *UIManager::Instance();
    // Chests and plain currencies are shown at once by the reward window, which drops the crate of the chest's kind
    // and hands its goods out one tap at a time.
    const auto openChests = [&](RewardWindowConfig::Bundles chests, ChestType kind) {
        auto config = std::make_shared<ChestsRewardWindowConfig>();
        config->OpenedFromUIWindow = UiWindows::StarRoad;
        config->SetChestsData(std::move(chests), kind, false);
        windows.OpenWindow(UiWindows::RewardWindow, config, false, true);
    };
    if (!packs.empty()) {
        // The first pack alone decides the kind of chest that is shown for all of them.
        openChests(std::move(bundles), ChestRewardUIAdapter::GetTypeFromID(packs.front()));
        return;
    }
    // Several bundles are merged into one, so that a single window shows the whole reward and the
    // merged content picks which window it is.
    CompositeResource total;
    for (const CompositeResource& bundle : bundles) total = total + bundle;
    if (total.IsOnlyCurrency()) {
        openChests({total}, ChestType::AsIs);
        return;
    }
    auto config = std::make_shared<RewardWindowConfig>();
    config->SetChestsData({total}, ChestType::AsIs, false);
    windows.OpenWindow(total.IsLocation() ? UiWindows::SingleItemOffer : UiWindows::RewardWindow, config);
}

void BaseStarRoadRewardUI::AnimateBorder() {
    if (!_border) return;
    UiRect& border = *_border;
    const UiRect& frame = *border.Owner().Parent()->Get<UiRect>();
    const float w = frame.Width();
    const float h = frame.Height();
    // A frame without a size has no path to run, and a zero width would be a divisor below.
    if (w <= 0 || h <= 0) return;
    // Keeps one speed on all four edges. For a frame of 400 by 100, the long edges take 5 seconds
    // and the short ones 100 / 400 * 5 = 1.25, so a lap takes 12.5.
    const float side = h / w * kBorderEdgeTime;
    Object& runner = border.Owner();
    // One edge of the lap: turn the runner, then move it while its length grows from 1 to 21 times
    // and shrinks back, half the time each. The turn comes first because the stretch is along the
    // runner's own x axis.
    const auto leg = [&](Tween sequence, float angle, Vec2 to, float time) {
        return sequence.AppendCallback([&runner, angle] { runner.SetLocalAngle(angle); })
            .Append(Tweens::AnchoredMove(border, to, time).SetEase(Ease::Linear))
            .Join(Tweens::Scale(runner, Vec3(kBorderStretch, 1, 0), time / 2)
                      .From(Vec3(1, 1, 0))
                      .SetEase(Ease::Linear)
                      .SetLoops(2, LoopType::Yoyo));
    };
    // The top left corner, where the last leg also ends, so that the loop repeats without a jump.
    border.SetAnchoredPosition({-w / 2, h / 2});
    Tween sequence = Tween::Sequence(*this);
    sequence = leg(sequence, 0, {w / 2, h / 2}, kBorderEdgeTime);
    sequence = leg(sequence, -90, {w / 2, -h / 2}, side);
    sequence = leg(sequence, -180, {-w / 2, -h / 2}, kBorderEdgeTime);
    sequence = leg(sequence, -270, {-w / 2, h / 2}, side);
    _animatedBorder = sequence.SetLoops(Tween::kEndless).Play();
}

void BaseStarRoadRewardUI::AnimateLock() {
    // Shows the icon for the flight and keeps taps ignored until the last callback unlocks the
    // view.
    SetIsLocked(true);
    if (!_lockedIcon) {
        SetIsLocked(false);
        return;
    }
    Image& lock = *_lockedIcon;
    UiRect& box = lock.Box();
    // Taken only once; a restart in mid-flight would otherwise take the displaced spot for home.
    if (!_lockHome) _lockHome = box.AnchoredPosition();
    const Vec2 home = *_lockHome;
    // Used again by the last callback, after this method has returned, so home is captured by
    // value.
    const auto reset = [&lock, &box, home] {
        box.SetAnchoredPosition(home);
        lock.Owner().SetLocalScale(Vec3(1));
        lock.SetAlpha(1);
    };
    reset();
    KillAndNull(_animatedLock);
    // With the default values the lock shrinks until 0.3 s, then rises by 80 and grows to 1.5
    // until 1.0 s. The fade is inserted at a time counted from the start of the sequence, so it
    // runs from 0.4 to 0.7 s, during the rise.
    _animatedLock =
        Tween::Sequence(*this)
            .Append(Tweens::Scale(lock.Owner(), _animationLockScaleDownCoeff, _animationLockScaleDownTime)
                        .SetEase(_animationLockScaleDownEase))
            .Append(Tweens::AnchoredMoveY(box, home.y + _animationLockMoveCoeff, _animationLockMoveTime)
                        .SetEase(_animationLockMoveEase))
            .Join(Tweens::Scale(lock.Owner(), _animationLockScaleUpCoeff, _animationLockScaleUpTime)
                      .SetEase(_animationLockScaleUpEase))
            .Insert(_animationLockFadePauseTime,
                    Tweens::Fade(lock, _animationLockFadeCoeff, _animationLockFadeTime).SetEase(_animationLockFadeEase))
            .AppendCallback([this, reset] {
                // Unlocking hides the icon first, so that its return to full alpha at home is not
                // seen.
                SetIsLocked(false);
                reset();
            })
            .Play();
}

}  // namespace Quarn::UI
