#pragma once

#include <functional>
#include <memory>

#include "engine/base/color.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

namespace Engine {

struct Timeline;

enum class LoopType { Restart, Yoyo, Incremental };
enum class TweenClock { Scaled, Real, FixedStep };

/// Anything that a tween can move.
struct TweenValue {
    TweenValue(float value) : parts(value, 0, 0, 0) {}
    TweenValue(int value) : TweenValue(static_cast<float>(value)) {}
    TweenValue(Vec2 value) : parts(value, 0, 0) {}
    TweenValue(Vec3 value) : parts(value, 0) {}
    TweenValue(Vec4 value) : parts(value) {}
    TweenValue(Color value) : parts(value.r, value.g, value.b, value.a) {}

    /// Whole numbers are rounded.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, int>)
            return RoundToInt(parts.x);
        else if constexpr (std::is_same_v<T, float>)
            return parts.x;
        else if constexpr (std::is_same_v<T, Color>)
            return {parts.x, parts.y, parts.z, parts.w};
        else
            return T(parts);
    }

    Vec4 parts;
};

/// Refers to the motion of one value (tweens.h makes these), or to a sequence of such motions and callbacks.
///
///     Tween::Sequence(*this).Append(Tweens::Scale(icon, 1.2f, 0.1f)).AppendCallback([this] { Flash(); });
///
/// A tween plays by itself from the next tween update, also on an inactive object; `Pause` a new one to hold it back.
/// It dies at its end unless it is kept, and silently with its owner, so its callbacks may capture that owner. Dropping
/// the handle changes nothing, and an empty or dead handle ignores every call. Once a tween is in a sequence, the
/// sequence alone drives it, so set its loops and delay before adding it.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int kEndless = -1;

    /// How a tween reaches its value.
    struct Channel {
        /// Asked once, when the tween first starts. Loops and restarts come back to that value.
        std::function<TweenValue()> get;
        std::function<void(TweenValue)> set;
        /// The value at eased `progress`; a straight line when empty.
        std::function<Vec4(Vec4 from, Vec4 to, float progress)> path;
    };

    Tween() = default;
    /// A clone does not share its original's tweens.
    Tween(const Tween& other);
    Tween& operator=(const Tween&) = default;

    static Tween Of(const Entity& owner, Channel channel, TweenValue end, float duration);
    static Tween Sequence(const Entity& owner);

    // Building a sequence. Empty handles are passed over.

    Tween Append(const Tween& step) const;
    /// Starts together with the step, interval or callback that was added last.
    Tween Join(const Tween& step) const;
    Tween Insert(float time, const Tween& step) const;
    Tween Prepend(const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween PrependInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;
    Tween InsertCallback(float time, Callback callback) const;
    Tween PrependCallback(Callback callback) const;

    // Settings

    /// The default is out-quad. A sequence has none, and one given to it warps its clock, clamped to its length.
    Tween SetEase(Easing easing) const;
    /// Inside a sequence, an endless tween makes the sequence last until it is completed or killed.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetDelay(float seconds) const;
    Tween SetClock(TweenClock clock) const;
    Tween SetUnscaled(bool unscaled = true) const { return SetClock(unscaled ? TweenClock::Real : TweenClock::Scaled); }
    Tween SetTimeScale(float scale) const;
    /// The end value counts from the start value.
    Tween SetRelative() const;
    /// Starts from `value` in place of the current one.
    Tween From(TweenValue value) const;
    /// It pauses at its end and can be restarted, instead of dying.
    Tween Keep() const;

    // Notifications. Each replaces the one set before.

    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    /// At the end of each loop.
    Tween OnLoop(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// When it is paused while playing, and when a kept one reaches its end.
    Tween OnPause(Callback callback) const;
    /// When it is killed, or dies at its end.
    Tween OnKill(Callback callback) const;

    // Control

    Tween Play() const;
    Tween Pause() const;
    /// Puts the start values back and plays from the beginning, delay included.
    Tween Restart() const;
    /// Puts the start values back and pauses, without notifications.
    Tween Rewind() const;
    /// Jumps to `time`, counted over all loops, without callbacks. It goes on playing if it was.
    Tween Seek(float time) const;
    /// Starts over from the current value toward a new end. Not for sequences.
    Tween Retarget(TweenValue end) const;
    /// Jumps to the end, firing the pending callbacks in order. An endless tween has no end, and goes on.
    void Complete() const;
    /// Only the kill notification fires, unless it is completed first.
    void Kill(bool complete = false) const;

    bool IsAlive() const;
    bool IsPlaying() const;
    /// A dead tween counts as complete.
    bool IsComplete() const;
    /// With its delay and all its loops.
    float Duration() const;
    /// How far it has played, counted as `Duration` and `Seek` count.
    float Elapsed() const;

private:
    void NestIn(Timeline& sequence, double start) const;
    std::shared_ptr<Timeline> Live() const;
    /// Runs `change` on the live timeline, if any.
    template <class Change>
    Tween With(Change change) const;
    /// The same, unless a sequence drives it.
    template <class Change>
    Tween Control(Change change) const;

    std::weak_ptr<Timeline> _timeline;
};

}  // namespace Engine
