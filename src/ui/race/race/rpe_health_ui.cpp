/*
 * Shows a part's health as a counted number with a coloured bar, and builds a list of such bars
 * for the cargo. A change of health reaches OnHealth, which starts a tween from the number on
 * screen; each step of it passes through WriteValue to the bar, the colours and the text. The text
 * is therefore also state: the next count starts from it. The cargo list clones its bars when
 * enabled and destroys them when disabled.
 */
#include "ui/race/race/rpe_health_ui.h"

#include <charconv>
#include <cstdlib>

#include "core/presets/color_presets.h"
#include "core/texts/text_presets.h"
#include "core/texts/translate.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rover/parts/cargo_bomb.h"
#include "rover/race/rover_black_box.h"
#include "ui/motion/rover_tween_extensions.h"
#include "ui/widgets/custom_slider_ui.h"

namespace Quarn::UI {

using namespace Engine;
using Physics::RoverBlackBox;
using Physics::RoverPhysicsElement;
using Presets::InGameText;
using Presets::TextPresets::GetLocalization;
namespace Colors = Presets::ColorPresets;

namespace {

/// The pulse of the number, once a point.
constexpr float kPulseScale = 1.5f;
// Out and back take two of these, 0.2 s, which equals kCountTimePerPoint. Change one without the
// other and the pulses no longer end with the count.
constexpr float kPulseTime = 0.1f;
/// The bomb's label once its time is up: the stop hue's light end, which reads on the dark pill.
constexpr Color kGoingOffColor = Color::Hex(0xff8a6b);

// The whole text must be a number: "12" gives 12, while "12s", a word or an empty text gives
// nothing.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void RPEHealthUI::SetRoverPhysicsElement(RoverPhysicsElement& part) {
    // Only the first binding writes its values at once through Init. A later one drops the old
    // part's subscription but keeps the old number on screen, so the bar counts from there to the
    // new part's health.
    if (!_subscription.IsEmpty()) {
        _subscription.Clear();
    } else {
        Init(part);
    }
    _part = part;
    // With its current value: a bar moved to another part counts to that part's health at once.
    _subscription += part.Health().Subscribe([this](int health) { OnHealth(health); });
}

void RPEHealthUI::Init(RoverPhysicsElement& part) {
    _healthText->SetText(std::to_string(part.Health().Value()));
    ShowFraction(1);
    SetBarValue(part.MaxHealth() > 0 ? static_cast<float>(part.Health().Value()) / part.MaxHealth() : 0);
}

void RPEHealthUI::SetBarValue(float fraction) {
    _healthBar->SetValue(fraction);
    // The colours follow the value read back from the slider, so they match what the bar holds.
    ShowFraction(_healthBar->Value());
}

void RPEHealthUI::ShowFraction(float fraction) {
    _healthText->SetColor(Colors::GetHPTextColor(fraction, _normalTextColor));
    _healthBar->FillRect().SetColor(Colors::GetGPBackgroundColor(fraction, _normalBarColor));
}

RoverPhysicsElement* RPEHealthUI::Part() const {
    return _part.Get();
}

int RPEHealthUI::ShownValue() const {
    // The word shown at full health does not parse, so it falls through to the maximum. Without a
    // part the answer is 0.
    if (const auto value = ParseInt(_healthText->GetText())) return *value;
    return _part ? _part->MaxHealth() : 0;
}

void RPEHealthUI::OnHealth(int health) {
    const int shown = ShownValue();
    // After Init the text already holds the current health, so the first notice of a new binding
    // ends here without an animation.
    if (health == shown) return;
    RoverTweenExtensions::KillAndNull(_animation);
    const int points = std::abs(shown - health);
    // From 10 to 7 is 3 points: the count lasts 0.6 s, and 6 loops of 0.1 s fill the same time.
    // The even loop count ends the pulse at scale 1, and the fixed start clears a scale left by a
    // killed pulse.
    _animation = Tween::Sequence(*this)
                     .SetUnscaled()
                     .Append(Tweens::Value(*this, shown, health, static_cast<float>(points) * kCountTimePerPoint,
                                           [this](int value) { WriteValue(value); }))
                     .Join(Tweens::Scale(_healthText->Owner(), Vec3(kPulseScale), kPulseTime)
                               .From(Vec3(1))
                               .SetLoops(2 * points, LoopType::Yoyo));
}

void RPEHealthUI::WriteValue(int value) {
    // A tween step may come when a widget or the part is already gone.
    if (!_healthText || !_healthBar || !_part) return;
    const int maxHealth = _part->MaxHealth();
    SetBarValue(maxHealth > 0 ? static_cast<float>(value) / maxHealth : 0);
    _healthText->SetText(value >= maxHealth && _maxValueAsText ? GetLocalization(InGameText::MAXIM)
                                                               : std::to_string(value));
}

void RPEHealthUI::OnDestroy() {
    // The subscription and the tween both call back into this object, so neither may outlive it.
    _subscription.Clear();
    RoverTweenExtensions::KillAndNull(_animation);
}

void CargoInfoUI::OnEnable() {
    const Ref<RoverBlackBox> rover = RoverBlackBox::Instance();
    const auto& bombs = rover ? rover->CargoBombs() : RoverBlackBox::List<Physics::RoverPartCargoBombSpecialPhysics>{};
    // Only the first bomb gets a countdown.
    const Ref<Physics::RoverPartCargoBombSpecialPhysics> bomb = bombs.empty() ? nullptr : bombs.front();
    _bombTimer->SetActive(bool(bomb));
    if (bomb) {
        Text& text = *_bombTimer->GetInChildren<Text>(Inactive::Include);
        // Past its time the bomb eats its own health for a while: "0s" standing still would read as a stuck clock.
        const auto show = [bomb, text = Ref(text), normal = text.GetColor()] {
            if (!text || !bomb) return;
            const bool goingOff = bomb->IsGoingOff().Value();
            text->SetColor(goingOff ? kGoingOffColor : normal);
            text->SetText(goingOff ? Translate("正在引爆！")
                                   : GetLocalization(InGameText::FORMAT_SECONDS,
                                                     Format("{0:F0}", bomb->Timer().Value().count())));
        };
        // The time and the flag can change separately, so both run the same refresh, which reads
        // the two current values.
        _bomb += bomb->Timer().Subscribe([show](auto) { show(); });
        _bomb += bomb->IsGoingOff().Subscribe([show](bool) { show(); });
    }
    // Checked only after the timer step, so that without a rover the timer is still hidden.
    if (!rover) return;
    Object& list = *_packageBar->Owner().Parent();
    for (RoverPhysicsElement* part : rover->GetRoverPhysicsModel()) {
        if (!part || part->Category() != RoverPartCategories::Package) continue;
        RPEHealthUI& bar = Instantiate(*_packageBar, &list);
        bar.SetRoverPhysicsElement(*part);
        _healths.emplace_back(bar);
        bar.Owner().SetActive(true);
        // Each new bar goes in front of the earlier ones: parts A, B, C end up listed as C, B, A.
        bar.Owner().SetSiblingIndex(0);
    }
}

void CargoInfoUI::OnDisable() {
    _bomb.Clear();
    // The list is emptied before the bars are destroyed, so Bars() no longer offers them.
    for (RPEHealthUI* bar : std::exchange(_healths, {})) {
        if (bar) bar->Owner().Destroy();
    }
}

}  // namespace Quarn::UI
