/*
 * Assembles the checkpoint offer and hands the window references to the parts it drives later: two
 * animators, the countdown, the proposal text and both buttons with their labels. Headline and
 * offer are separate boxes under the window, each with an animator of its own, so that one can
 * leave before the other comes.
 */
#include "ui/animations/ui_default_window_animation.h"
#include "ui/kit/kit.h"
#include "ui/motion/header_with_lines_animation_ui.h"
#include "ui/race/windows/checkpoint_proposal_window.h"
#include "ui/timers/countdown_timer_ui.h"

namespace Quarn::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr float kOfferWidth = 1240;
constexpr float kOfferHeight = 560;
constexpr float kDialSide = 240;
// The body is 1240 - 2 * 60 = 1120 wide. Two buttons of 460, each 70 in from its side, leave 1120
// - 2 * 530 = 60 between them; at 490 they would touch.
constexpr float kButtonWidth = 460;

}  // namespace

void CheckpointProposalWindow::Build(CheckpointProposalWindow& window) {
    // The race stands still behind it; nothing of it can be touched.
    AddBackdrop(window);
    UiRect& header = AddBox(window, "Header", At::Centre(1400, 190, 0, 40));
    window._headerAnimator = HeaderWithLinesAnimationUI::Create(header);

    Image& offer = AddPanel(window, "Offer", At::Centre(kOfferWidth, kOfferHeight, 0, -kTopPanelHeight / 2));
    window._proposalAnimator = AddWindowAnimation(offer, offer.Box());
    // It opens over the stilled race, which a fade would let show through it.
    window._proposalAnimator->UseOpenFade = false;
    UiRect& body = AddBox(offer, "Body", At::Fill(60));
    AddIcon(body, "Checkpoint", At::TopLeft(150, 150, 20, 0), "checkpoint");
    // The insets clear the neighbours: the icon ends at 20 + 150 = 170, before 200; the dial takes
    // 240 of the 300 on the right; the buttons take 120 of the 170 below.
    window._uiTextProposalText = AddText(body, "Proposal", At::Fill(200, 170, kDialSide + 60, 0), kHeading);
    UiRect& dial = AddBox(body, "Countdown", At::TopRight(kDialSide, kDialSide, 0, 0));
    window._countdownTimer = CountdownTimerUI::Create(dial);

    window._uiButtonRespawnForAd =
        AddButton(body, "RespawnForAd", At::BottomLeft(kButtonWidth, 120, 70, 0), Hue::Blue, {}, "video");
    window._uiTextButtonRespawnForAd = window._uiButtonRespawnForAd->Label();
    window._uiButtonRespawnForCrystal =
        AddButton(body, "RespawnForCrystal", At::BottomRight(kButtonWidth, 120, -70, 0), Hue::Go);
    window._uiTextButtonRespawnForCrystal = window._uiButtonRespawnForCrystal->Label();
}

}  // namespace Quarn::UI
