/*
 * Shows the outcome of a race by title: stars that pop up in turn for a win, a single scaled title
 * for a loss. The star part runs on timer waits kept in _delay, so that playing again or hiding
 * can cancel what has not happened yet.
 */
#include "ui/race/windows/race_stats_transitions.h"

#include "ui/widgets/canvas_group_extension.h"

namespace Quarn::UI {

using namespace Engine;

using CanvasGroupExtension::StateHide;
using CanvasGroupExtension::StateShow;

void RaceStatsWinStarTransition::OnCreate() {
    for (const StarImages& star : Images) star.Transition->Curve = StartAppearCurve;
}

void RaceStatsWinStarTransition::Play(int star) {
    StateHide(*View);
    Fx->SetActive(false);
    // Waits left from an earlier run would otherwise pop stars and light the burst in the middle
    // of this one.
    Clear();
    StateShow(*View);
    for (const StarImages& image : Images) {
        image.Transition->Stop();
        // Unearned stars stay empty; earned ones grow from nothing when their turn comes.
        image.Transition->Self->Owner().SetLocalScale(0);
    }
    const int shown = std::min(star, static_cast<int>(Images.size()));
    Corvane::TimerManager& timers = Corvane::TimerManager::Instance();
    for (int i = 0; i < shown; ++i) {
        const Ref<UIScaleTransition> transition = Images[static_cast<std::size_t>(i)].Transition;
        _delay.push_back(timers.WaitFixedUpdateTimeToDo(static_cast<float>(i) * DELAY_PER_STAR, [transition] {
            if (transition) transition->Play();
        }));
    }
    // The burst follows the last star: three stars start at 0, 0.1 and 0.2 s, so it comes at 0.4
    // s. With no stars it comes at 0.2 s.
    const float lastStar = shown > 0 ? static_cast<float>(shown - 1) * DELAY_PER_STAR : 0;
    _delay.push_back(timers.WaitFixedUpdateTimeToDo(lastStar + DELAY_PLAY_FX, [fx = Fx] {
        if (fx) fx->SetActive(true);
    }));
}

void RaceStatsWinStarTransition::Hide() {
    StateHide(*View);
    Fx->SetActive(false);
    Clear();
}

void RaceStatsWinStarTransition::Clear() {
    for (const Corvane::WaitHandle& wait : _delay) wait->ClearAction();
    _delay.clear();
}

void RaceStatsFailedTitleTransition::Play() {
    StateShow(*View);
    Transition->Play();
}

void RaceStatsFailedTitleTransition::Hide() {
    StateHide(*View);
    Transition->Stop();
}

}  // namespace Quarn::UI
