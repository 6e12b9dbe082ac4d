/*
 * Runs a state machine over a fixed graph, with the position held as a state index and a progress.
 * While enabled, the animator is on a roster that calls `Advance` in the animation phase; this
 * changes state if due, moves the progress on and hands it to the clip.
 */
#include "engine/draw/animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/math.h"
#include "engine/draw/roster.h"
#include "engine/scene/time.h"

namespace Engine {

Animator::Animator(std::vector<AnimatorState> states, std::vector<AnimatorTransition> transitions)
    : _graph(std::make_shared<Graph>(Graph{std::move(states), std::move(transitions)})) {
    // `Current` indexes the states unchecked, and the playhead starts at index 0.
    if (_graph->states.empty()) throw std::invalid_argument("Animator: there are no states");
    // Checking the names now means that `Play` cannot throw for them in the middle of a frame.
    for (const AnimatorState& state : _graph->states) {
        if (!state.next.empty()) IndexOf(state.next);
    }
    for (const AnimatorTransition& transition : _graph->transitions) {
        if (!transition.from.empty()) IndexOf(transition.from);
        IndexOf(transition.to);
    }
}

int Animator::GetInt(const std::string& name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? 0 : found->second;
}

void Animator::Play(const std::string& state, float progress) {
    _playhead = Playhead{IndexOf(state), Clamp01(progress)};
}

void Animator::OnEnable() {
    Roster<Animator>::Join(*this, Phase::Animation, &Animator::Advance);
}

void Animator::OnDisable() {
    Roster<Animator>::Leave(*this);
    // Here and not on enabling, where it would undo a `Play` from a component that was enabled just before.
    _playhead = Playhead();
    // Bools and ints are kept, unlike triggers.
    _triggers.clear();
}

void Animator::Advance() {
    // The end was posed in an earlier frame, so the last pose is seen before the next state
    // begins.
    if (_playhead.progress >= 1 && !Current().next.empty()) Play(Current().next);
    TakeTransition();
    const AnimatorState& state = Current();
    const float delta = state.unscaled ? Time::RealDelta() : Time::Delta();
    // A state without a duration is at its end at once.
    const float progress = state.duration > 0 ? _playhead.progress + delta / state.duration : 1;
    // A loop carries the excess over: 0.9 + 0.3 goes on at 0.2.
    _playhead.progress = state.loop ? progress - std::floor(progress) : Clamp01(progress);
    if (state.clip) state.clip(Owner(), _playhead.progress);
}

void Animator::TakeTransition() {
    for (const auto& [from, to, parameter, equals] : _graph->transitions) {
        // A transition from any state is skipped while its target plays, or it would restart that
        // state in each frame its condition holds.
        if (from.empty() ? to == StateName() : from != StateName()) continue;
        // A trigger is erased only once the state fits, so until then it waits.
        if (equals ? GetInt(parameter) == *equals : _triggers.erase(parameter) > 0) return Play(to);
    }
}

std::size_t Animator::IndexOf(const std::string& state) const {
    const auto found = std::ranges::find(_graph->states, state, &AnimatorState::name);
    if (found == _graph->states.end()) throw std::invalid_argument("Animator: there is no state \"" + state + "\"");
    return static_cast<std::size_t>(found - _graph->states.begin());
}

}  // namespace Engine
