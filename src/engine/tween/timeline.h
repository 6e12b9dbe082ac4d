#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace Engine {

/// What a `Tween` refers to. Times are doubles because an endless step makes a sequence very long.
struct Timeline {
    /// One entry of a sequence: a nested timeline or a callback.
    struct Step {
        double start = 0;
        std::shared_ptr<Timeline> child;
        Tween::Callback callback;
        bool fired = false;
    };

    bool IsSequence() const { return !channel.set; }
    bool IsLive() const { return !dead && owner; }
    /// With the delay and all loops; infinite when endless.
    double TotalDuration() const;

    /// Keeps the steps in order of their start, with those of equal start in the order they were added.
    void AddStep(Step step);
    /// Makes room at the beginning.
    void ShiftSteps(double seconds);

    /// Moves an outermost timeline to `target`, and ends or pauses it when that completes it.
    void RunTo(double target, bool notify);
    void Rewind();
    void Kill();

    Ref<const Entity> owner;
    double loopDuration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Easing easing = Ease::OutQuad;
    /// Whether a sequence was given an ease.
    bool isWarped = false;
    TweenClock clock = TweenClock::Scaled;
    float timeScale = 1;
    bool kept = false;
    Tween::Callback onStart, onUpdate, onLoop, onComplete, onPause, onKill;

    Tween::Channel channel;
    std::optional<Vec4> from;
    Vec4 to;
    bool relative = false;

    std::vector<Step> steps;
    /// Where the step added last begins.
    double joinTime = 0;

    double time = 0;
    bool playing = true;
    bool nested = false;
    bool dead = false;
    bool completed = false;
    /// Counts outside interventions. A move that sees it change was overtaken from one of its own callbacks, and stops.
    std::uint32_t interventions = 0;

private:
    struct Move;

    void MoveTo(double target, const Move& move);
    void Show(double progress, const Move& move);
    void MoveStepsForward(const Move& move);
    void MoveStepsBack(const Move& move);

    bool _begun = false;
    std::int64_t _loop = 0;
    /// The position of a sequence's own eased clock; negative before its start.
    double _innerTime = -1;
    /// The steps before this one are over, which keeps long sequences cheap.
    std::size_t _firstOpenStep = 0;
};

/// Calls a copy of a tween's callback, if it has one. An exception from it is logged.
void NotifyOf(Tween::Callback callback);

}  // namespace Engine
