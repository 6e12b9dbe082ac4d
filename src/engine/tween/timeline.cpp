/*
 * Moves a tween, or a sequence of nested timelines and callbacks, to a given time. `RunTo` and
 * `Rewind` start a move; `MoveTo` turns the time into a loop and a progress, and `Show` sets the
 * tweened value or moves the steps, whose children go through `MoveTo` in turn. A callback may
 * restart or kill the timeline in the middle of this. So a move remembers the intervention count
 * it began with, and stops once the count differs or the root is dead.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"

namespace Engine {
namespace {

// Must be negative: `MoveStepsBack` arms callbacks again only below 0.
constexpr double kBeforeStart = -1;
// Durations are floats, and their rounding must not cost a tween one more frame.
constexpr double kTolerance = 1e-6;

}  // namespace

/// One run of the outermost timeline, as its nested ones see it.
struct Timeline::Move {
    bool IsOvertaken() const { return root.interventions != interventions || !root.IsLive(); }
    void Notify(const Tween::Callback& callback) const {
        if (notify && callback && !IsOvertaken()) NotifyOf(callback);
    }
    Move Silent() const { return {root, interventions, false, increments}; }

    const Timeline& root;
    std::uint32_t interventions;
    bool notify;
    /// The incremental loops that the enclosing sequences have been through.
    std::int64_t increments = 0;
};

// A copy, so the callback may replace the one it was called from.
void NotifyOf(Tween::Callback callback) {  // NOLINT(performance-unnecessary-value-param)
    if (callback) Log::Guard(callback);
}

double Timeline::TotalDuration() const {
    return loops == Tween::kEndless ? std::numeric_limits<double>::infinity() : delay + loopDuration * loops;
}

void Timeline::AddStep(Step step) {
    joinTime = step.start;
    loopDuration = std::max(loopDuration, step.start + (step.child ? step.child->TotalDuration() : 0));
    // Goes after steps with the same start, so these play in the order in which they were added.
    steps.insert(std::ranges::upper_bound(steps, step.start, {}, &Step::start), std::move(step));
    // The new step may lie before some that are already done, so the search starts over.
    _firstOpenStep = 0;
}

void Timeline::ShiftSteps(double seconds) {
    for (Step& step : steps) step.start += seconds;
    if (!steps.empty()) joinTime += seconds;
    loopDuration += seconds;
}

void Timeline::RunTo(double target, bool notify) {
    // Raising the count halts a move that is still under way, as when a callback of this timeline
    // leads here.
    const Move move{*this, ++interventions, notify};
    MoveTo(target, move);
    if (!completed || move.IsOvertaken()) return;
    if (kept) {
        move.Notify(onPause);
    } else {
        Kill();
    }
}

void Timeline::Rewind() {
    MoveTo(kBeforeStart, {*this, ++interventions, false});
    // `MoveTo` has left the time at -1.
    time = 0;
}

void Timeline::Kill() {
    if (!IsLive()) return;
    // Set before any callback, so a `Kill` from within one returns at once.
    dead = true;
    for (const Step& step : steps) {
        if (step.child) step.child->Kill();
    }
    NotifyOf(onKill);
}

void Timeline::MoveTo(double target, const Move& move) {
    time = std::min(target, TotalDuration());
    if (time < delay - kTolerance) {
        completed = false;
        _loop = 0;
        // A timeline that had not begun has nothing to undo.
        if (!std::exchange(_begun, false)) return;
        _innerTime = kBeforeStart;
        IsSequence() ? MoveStepsBack(move) : Show(0, move);
        return;
    }
    if (!std::exchange(_begun, true)) {
        move.Notify(onStart);
        if (move.IsOvertaken()) return;
    }

    const bool atEnd = time >= TotalDuration() - kTolerance;
    // With loops of 2 seconds and no delay, time 5 gives 2.5: loop 2, half way. The end of 3 loops
    // gives 3, and one is taken off below, so loop 2 is shown complete instead of a loop 3 at its
    // start.
    const double loopsDone =
        atEnd || loopDuration <= 0 ? std::max(loops, 1) : std::max(time - delay, 0.0) / loopDuration;
    const std::int64_t loop = static_cast<std::int64_t>(loopsDone) - (atEnd || loopDuration <= 0 ? 1 : 0);
    // A long jump plays the end of only the last few loops that it passes.
    constexpr std::int64_t kMostLoopsPlayed = 8;
    // A jump from loop 0 to 20 plays 12 to 19. On the way back the clamp lowers `_loop` at once,
    // and no loop is played.
    for (_loop = std::clamp(_loop, loop - kMostLoopsPlayed, loop); _loop < loop;) {
        Show(1, move);
        move.Notify(onLoop);
        if (move.IsOvertaken()) return;
        ++_loop;
        // An odd yoyo loop runs back from where the one before it ended, so the steps are reset
        // only after each pair.
        if (IsSequence() && (loopType != LoopType::Yoyo || _loop % 2 == 0)) {
            _innerTime = kBeforeStart;
            MoveStepsBack(move);
        }
    }
    Show(loopsDone - static_cast<double>(loop), move);
    move.Notify(onUpdate);
    // An overtaken move must not touch `completed`, so that test comes first. The exchange reports
    // the end once, until the time has left it again.
    if (move.IsOvertaken() || std::exchange(completed, atEnd) || !atEnd) return;
    // Cleared before the callbacks, so that one which starts the timeline again is not undone.
    playing = false;
    move.Notify(onLoop);
    move.Notify(onComplete);
}

void Timeline::Show(double progress, const Move& move) {
    if (loopType == LoopType::Yoyo && _loop % 2 == 1) progress = 1 - progress;
    Move inner = move;
    if (loopType == LoopType::Incremental) inner.increments += _loop;

    if (IsSequence()) {
        const double eased = isWarped ? Clamp01(easing(static_cast<float>(progress))) : progress;
        const bool backward = eased * loopDuration < _innerTime;
        // Stored before the steps move, as they read their time from it.
        _innerTime = eased * loopDuration;
        if (backward) return MoveStepsBack(inner);
        // Whatever shape its curve has, the end of a loop leaves no step unplayed.
        if (progress >= 1) _innerTime = loopDuration;
        return MoveStepsForward(inner);
    }
    // Read when first shown, not when built, so a tween in a sequence starts from what the steps
    // before it left.
    if (!from) from = channel.get().parts;
    const Vec4 end = relative ? *from + to : to;
    // Half way through loop 2 of an incremental, linear tween from 10 to 14, this is 2.5 and the
    // value is 20.
    const float way = easing(static_cast<float>(progress)) + static_cast<float>(inner.increments);
    if (channel.path) {
        channel.set(channel.path(*from, end, way));
    } else {
        // Lands on the end exactly, without the rounding of the interpolation.
        channel.set(way == 1 ? end : LerpUnclamped(*from, end, way));
    }
}

void Timeline::MoveStepsForward(const Move& move) {
    for (std::size_t i = _firstOpenStep; i < steps.size() && steps[i].start <= _innerTime + kTolerance; ++i) {
        // A copy, which keeps the child alive if a callback changes the steps.
        const std::shared_ptr<Timeline> child = steps[i].child;
        if (!child) {
            if (!std::exchange(steps[i].fired, true)) move.Notify(steps[i].callback);
        } else if (child->IsLive() && !child->completed) {
            child->MoveTo(_innerTime - steps[i].start, move);
        }
        if (move.IsOvertaken()) return;
        // Passes a finished step only when no open one lies before it, so a long child is not
        // skipped.
        if (i == _firstOpenStep && (!child || child->completed)) ++_firstOpenStep;
    }
}

void Timeline::MoveStepsBack(const Move& move) {
    _firstOpenStep = 0;
    // From last to first, so that where two steps drive the same value, the earlier one has the
    // last word.
    for (std::size_t i = steps.size(); i-- > 0;) {
        Step& step = steps[i];
        // An ease that swings back must not fire a callback twice, so only a return to the start arms it again.
        if (_innerTime < 0) step.fired = false;
        if (step.child && step.child->IsLive() && _innerTime - step.start < step.child->time) {
            step.child->MoveTo(_innerTime - step.start, move.Silent());
        }
    }
}

}  // namespace Engine
