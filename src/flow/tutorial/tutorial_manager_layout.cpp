/*
 * Builds the tutorial's canvases once, when the manager is attached, and leaves the shadow, the
 * bubbles and the hand out of sight until a step shows them. The shadow has order 200, the bubbles
 * 260 and the hand 270, so each layer lies over the one before. A bubble's body hangs off its
 * object at a fixed offset, so a step only moves the object to the point that it explains.
 */
#include "flow/tutorial/tutorial_manager.h"
#include "flow/tutorial/tutorial_pointers_controller.h"
#include "flow/tutorial/tutorial_preview_object_animation.h"
#include "ui/kit/kit.h"
#include "ui/layout/resolution_change_checker.h"

namespace Quarn::Tutorial {

using namespace Engine;
using namespace UI::Kit;

namespace {

constexpr int kShadowOrder = 200;
constexpr int kBubbleOrder = 260;
constexpr float kArrowLength = 28;
constexpr Vec2 kBubbleSize{430, 150};

/// Where on a bubble its arrow stands, as fractions of its size.
struct Arrow {
    Vec2 place;
    /// Outward.
    Vec2 direction;
};

// `SlideClear` keeps the arrow 64 units inside the ends of the 430-unit edge. At 0.85 it stands
// 64.5 from the right end, just within; past about 0.851, or under 0.149, the body would shift
// with nothing in its way.
constexpr Arrow Down(float along = 0.5f) {
    return {{along, 0}, {0, -1}};
}
constexpr Arrow kLeft{{0, 0.5f}, {-1, 0}};
constexpr Arrow kUp{{0.5f, 1}, {0, 1}};

/// The bubble's object stands at the tip of its arrow.
Text& AddSpeechBubble(Object& bubble, const Arrow& arrow) {
    bubble.SetActive(false);
    bubble.Add<TutorialPreviewObjectAnimation>();
    // The body's pivot is the arrow's place, set back 28 units from the object. With `kUp`, the
    // middle of the top edge lies at (0, -28) and the body reaches down to -178.
    const At place{Anchor::kCentre, Anchor::kCentre, arrow.place, -arrow.direction * kArrowLength, kBubbleSize};
    Text& text = AddBubble(bubble, "Body", place);
    Object& body = *text.Owner().Parent();
    // `SlideClear` looks the arrow up by this name, and takes the text's parent for the body.
    Image& tip = AddImage(body, "Arrow", {arrow.place, arrow.place, {0.5f, 0.6818f}, {0, 0}, {64, 44}}, "bubble_arrow");
    tip.Owner().SetLocalAngle(AngleOf(arrow.direction) + 90);
    return text;
}

}  // namespace

void TutorialManager::OnAttach() {
    UI::ResolutionChangeChecker::Instance()->AddCanvas(Owner().Add<Canvas>(kShadowOrder));
    _shadowCanvas = AddBox(*this, "TutorialShadow", At::Fill()).Owner();
    _shadowCanvas->Add<Graphic>();
    _shadowButton = _shadowCanvas->Add<Button>();
    _backgroundImage = AddImage(_shadowCanvas, "Background", At::Fill(), "", kInk.WithAlpha(0.72f));
    _shadowCanvas->SetActive(false);

    Object& bubbles = AddBox(*this, "TutorialBubbles", At::Fill()).Owner();
    // The bubbles lie over the lifted controls, so taps must pass through them.
    bubbles.Add<Canvas>(kBubbleOrder).SetTakesInput(false);
    const auto addBubble = [](Object& parent, std::string name, const Arrow& arrow) {
        Object& bubble = AddBox(parent, std::move(name), At::Centre(0, 0)).Owner();
        return Bubble{bubble, AddSpeechBubble(bubble, arrow)};
    };
    _partTapBubble = addBubble(bubbles, "PartTapBubble", kLeft);
    _upgradeButtonBubble = addBubble(bubbles, "UpgradeButtonBubble", kUp);

    Object& race = AddBox(bubbles, "StartRaceBubbles", At::Fill()).Owner();
    race.SetActive(false);
    _startRacePreviewObject = race;
    // The order matters: `FollowRaceControls` places the shown bubbles in this order, and each
    // slides clear of those before it, so the earlier ones have first claim to their place.
    _raceBubbles = {
        {addBubble(race, "BrakeBubble", Down(0.25f)), TutorialTarget::Brake, InGameText::TUTORIAL_START_RACE_L_DESCR,
         Anchor::kTop},
        {addBubble(race, "ThrottleBubble", Down(0.75f)), TutorialTarget::Throttle,
         InGameText::TUTORIAL_START_RACE_R_DESCR, Anchor::kTop},
        {addBubble(race, "SpeedometerBubble", Down()), TutorialTarget::Speedometer,
         InGameText::TUTORIAL_SPEEDOMETER_TEXT, Anchor::kTop},
        // Beside the first row of the cargo panel, which grows downwards.
        {addBubble(race, "CargoBubble", kLeft),
         TutorialTarget::CargoInfo,
         InGameText::TUTORIAL_CARGOINFO_TEXT,
         {0.95f, 0.93f}},
        // Above the battery's left end, clear of the speedometer's bubble.
        {addBubble(race, "BatteryBubble", Down(0.85f)),
         TutorialTarget::Battery,
         InGameText::TUTORIAL_BATTERY_INDICATOR_TEXT,
         {0.3f, 1}},
    };

    _pointerController = AddBox(*this, "TutorialHand", At::Fill()).Owner().Add<TutorialPointersController>();
}

}  // namespace Quarn::Tutorial
