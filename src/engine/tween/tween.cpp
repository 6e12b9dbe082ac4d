/*
 * Carries out the calls made on tween handles and drives the timelines behind them. A handle holds
 * only a weak reference; building, setting and control calls lock it, change the timeline if it is
 * still live, and return the handle for chaining. A runner, one per run, owns the outermost
 * timelines, advances them in two engine phases, then drops those that died or were nested. A
 * nested timeline is owned by the step that holds it, and the runner no longer advances it.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/runtime.h"
#include "engine/scene/time.h"
#include "engine/tween/timeline.h"

namespace Engine {
namespace {

/// Stands in for "endless" inside a sequence, which needs a length.
constexpr int kLoopsWithoutEnd = 1'000'000;

/// Owns the outermost timelines and advances them.
class TweenRunner {
public:
    TweenRunner() {
        _hooks += Runtime::Current().On(Phase::FixedTweens, [this] { Advance(true); });
        _hooks += Runtime::Current().On(Phase::Tweens, [this] { Advance(false); });
    }

    // The new timeline has no owner yet and so does not count as live. The caller must set one
    // before the next `Advance`, which would erase it.
    std::shared_ptr<Timeline> Add() { return _timelines.emplace_back(std::make_shared<Timeline>()); }

private:
    void Advance(bool fixedStep) {
        // Callbacks may add timelines during the loop. The fixed count leaves those to a later
        // update, and the references stay good when the vector grows, because each timeline has
        // its own allocation.
        const std::size_t count = _timelines.size();
        for (std::size_t i = 0; i < count; ++i) {
            Timeline& timeline = *_timelines[i];
            if (!timeline.playing || timeline.nested || !timeline.IsLive()) continue;
            if ((timeline.clock == TweenClock::FixedStep) != fixedStep) continue;
            const float delta = timeline.clock == TweenClock::Real ? Time::RealDelta() : Time::Delta();
            // While its clock stands still a timeline is not run at all. A time scale of 0 still
            // runs it, to the time it already has.
            if (delta <= 0) continue;

            bool failed = true;
            Log::Guard([&] {
                timeline.RunTo(timeline.time + delta * timeline.timeScale, true);
                failed = false;
            });
            // Left alive, it would fail again in every frame.
            if (failed) timeline.Kill();
        }
        // Erasing waits until the loop is over, so that the indices hold.
        std::erase_if(_timelines, [](const auto& timeline) { return timeline->nested || !timeline->IsLive(); });
    }

    std::vector<std::shared_ptr<Timeline>> _timelines;
    Subscriptions _hooks;
};

/// Hands `step` over to `sequence`, and gives its length.
double Nest(const Timeline& sequence, Timeline& step) {
    if (!sequence.IsSequence() || step.nested || &step == &sequence) {
        throw std::logic_error("Tween: only a sequence takes steps, and a step goes into one sequence only");
    }
    step.nested = true;
    // Must come before the length is read, which would otherwise be infinite. An endless tween of
    // 0.5 seconds without delay now counts as 500,000 seconds.
    if (step.loops == Tween::kEndless) step.loops = kLoopsWithoutEnd;
    return step.TotalDuration();
}

void AddFirst(Timeline& sequence, Timeline::Step step, double length) {
    sequence.ShiftSteps(length);
    // Goes straight to the front: after a shift of 0 the old first step may also start at 0, and
    // `AddStep` would put the new one behind it.
    sequence.steps.insert(sequence.steps.begin(), std::move(step));
    // A join goes with the step added last, which now begins the sequence.
    sequence.joinTime = 0;
}

}  // namespace

Tween::Tween(const Tween& other) {
    if (!IsCloning()) _timeline = other._timeline;
}

Tween Tween::Sequence(const Entity& owner) {
    const auto timeline = PerRun<TweenRunner>().Add();
    timeline->owner = owner;
    Tween tween;
    tween._timeline = timeline;
    return tween;
}

// A dead timeline can stay with the runner until an update ends, so a reference that still locks
// does not prove the tween alive.
std::shared_ptr<Timeline> Tween::Live() const {
    auto timeline = _timeline.lock();
    return timeline && timeline->IsLive() ? timeline : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    // A callback may overwrite the handle that this call came through.
    const Tween self = *this;
    if (const auto timeline = Live()) change(*timeline);
    return self;
}

template <class Change>
Tween Tween::Control(Change change) const {
    return With([&](Timeline& timeline) {
        // The length of a step, with its loops and delay, was read once when it was nested.
        // Changing them now would not move the steps placed after it.
        if (!timeline.nested) change(timeline);
    });
}

Tween Tween::Of(const Entity& owner, Channel channel, TweenValue end, float duration) {
    return Sequence(owner).With([&](Timeline& timeline) {
        // The channel is what turns the new sequence into the tween of one value, since
        // `IsSequence` looks for a setter.
        timeline.channel = std::move(channel);
        timeline.to = end.parts;
        timeline.loopDuration = std::max(0.0f, duration);
    });
}

// Starts at the present end of the sequence: after `AppendInterval(0.5f)` on an empty one, the
// step starts at 0.5.
Tween Tween::Append(const Tween& step) const {
    return With([&](Timeline& sequence) { step.NestIn(sequence, sequence.loopDuration); });
}

Tween Tween::Join(const Tween& step) const {
    return With([&](Timeline& sequence) { step.NestIn(sequence, sequence.joinTime); });
}

Tween Tween::Insert(float time, const Tween& step) const {
    return With([&](Timeline& sequence) { step.NestIn(sequence, std::max(0.0f, time)); });
}

void Tween::NestIn(Timeline& sequence, double start) const {
    const auto child = Live();
    if (!child) return;
    // Goes before `AddStep` because it may throw, and then the sequence has not gained a step.
    Nest(sequence, *child);
    sequence.AddStep({start, child});
}

Tween Tween::Prepend(const Tween& step) const {
    return With([&](Timeline& sequence) {
        if (const auto child = step.Live()) AddFirst(sequence, {0, child}, Nest(sequence, *child));
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](Timeline& sequence) {
        // Read before the length grows, so that a join runs alongside the interval. With a length
        // of 2 and an interval of 0.5, a joined step starts at 2 and an appended one at 2.5.
        sequence.joinTime = sequence.loopDuration;
        sequence.loopDuration += std::max(0.0f, seconds);
    });
}

Tween Tween::PrependInterval(float seconds) const {
    return With([&](Timeline& sequence) {
        sequence.ShiftSteps(std::max(0.0f, seconds));
        sequence.joinTime = 0;
    });
}

Tween Tween::AppendCallback(Callback callback) const {
    return With([&](Timeline& sequence) { sequence.AddStep({sequence.loopDuration, nullptr, std::move(callback)}); });
}

Tween Tween::InsertCallback(float time, Callback callback) const {
    return With([&](Timeline& sequence) { sequence.AddStep({std::max(0.0f, time), nullptr, std::move(callback)}); });
}

Tween Tween::PrependCallback(Callback callback) const {
    return With([&](Timeline& sequence) { AddFirst(sequence, {0, nullptr, std::move(callback)}, 0); });
}

Tween Tween::SetEase(Easing easing) const {
    return With([&](Timeline& timeline) {
        timeline.easing = std::move(easing);
        // The easing field has a default even in a sequence, so only this flag tells that one was
        // asked for.
        timeline.isWarped = true;
    });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Control([&](Timeline& timeline) {
        // Any negative count means endless, and 0 still plays once.
        timeline.loops = count < 0 ? kEndless : std::max(count, 1);
        timeline.loopType = type;
    });
}

Tween Tween::SetDelay(float seconds) const {
    return Control([&](Timeline& timeline) { timeline.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetClock(TweenClock clock) const {
    return With([&](Timeline& timeline) { timeline.clock = clock; });
}

Tween Tween::SetTimeScale(float scale) const {
    return With([&](Timeline& timeline) { timeline.timeScale = std::max(0.0f, scale); });
}

Tween Tween::SetRelative() const {
    return With([](Timeline& timeline) { timeline.relative = true; });
}

Tween Tween::From(TweenValue value) const {
    return With([&](Timeline& timeline) { timeline.from = value.parts; });
}

Tween Tween::Keep() const {
    return With([](Timeline& timeline) { timeline.kept = true; });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](Timeline& timeline) { timeline.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](Timeline& timeline) { timeline.onUpdate = std::move(callback); });
}

Tween Tween::OnLoop(Callback callback) const {
    return With([&](Timeline& timeline) { timeline.onLoop = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](Timeline& timeline) { timeline.onComplete = std::move(callback); });
}

Tween Tween::OnPause(Callback callback) const {
    return With([&](Timeline& timeline) { timeline.onPause = std::move(callback); });
}

Tween Tween::OnKill(Callback callback) const {
    return With([&](Timeline& timeline) { timeline.onKill = std::move(callback); });
}

Tween Tween::Play() const {
    // A kept tween that has completed stays paused here; `Restart` gets it going by rewinding
    // first.
    return Control([](Timeline& timeline) { timeline.playing = !timeline.completed; });
}

Tween Tween::Pause() const {
    return Control([](Timeline& timeline) {
        if (!std::exchange(timeline.playing, false)) return;
        // Counted before the callback runs, so that a move under way sees that it was overtaken. A
        // second pause in a row returns above, without a notification.
        ++timeline.interventions;
        NotifyOf(timeline.onPause);
    });
}

Tween Tween::Restart() const {
    return Rewind().Play();
}

Tween Tween::Rewind() const {
    return Control([](Timeline& timeline) {
        timeline.playing = false;
        timeline.Rewind();
    });
}

Tween Tween::Seek(float time) const {
    return Control([&](Timeline& timeline) { timeline.RunTo(std::max(0.0f, time), false); });
}

Tween Tween::Retarget(TweenValue end) const {
    return Control([&](Timeline& timeline) {
        if (timeline.IsSequence()) return;
        // Must be read before `Rewind` puts the old start value back. A value on its way from 0 to
        // 10, caught at 4 and sent to 20, now starts from 4.
        timeline.from = timeline.channel.get().parts;
        timeline.to = end.parts;
        timeline.Rewind();
        timeline.playing = true;
    });
}

void Tween::Complete() const {
    Control([](Timeline& timeline) {
        if (!timeline.completed && timeline.loops != kEndless) timeline.RunTo(timeline.TotalDuration(), true);
    });
}

void Tween::Kill(bool complete) const {
    // Callbacks fired by `Complete` may overwrite this handle with a new tween, which the kill
    // below would then hit. If completing already ended the tween, the kill finds nothing live.
    const Tween self = *this;
    if (complete) self.Complete();
    self.Control([](Timeline& timeline) { timeline.Kill(); });
}

bool Tween::IsAlive() const {
    return Live() != nullptr;
}
bool Tween::IsPlaying() const {
    return IsAlive() && Live()->playing;
}
bool Tween::IsComplete() const {
    return !IsAlive() || Live()->completed;
}
float Tween::Duration() const {
    return IsAlive() ? static_cast<float>(Live()->TotalDuration()) : 0;
}
float Tween::Elapsed() const {
    return IsAlive() ? static_cast<float>(Live()->time) : 0;
}
}  // namespace Engine
