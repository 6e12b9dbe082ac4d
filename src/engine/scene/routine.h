#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct RunningRoutine;

/// Something a routine can `co_await`. Made by the functions at the end of this file.
struct [[nodiscard]] Wait {
    enum class Moment { Update, FixedStep, EndOfFrame };

    Moment moment = Moment::Update;
    /// Asked at each such moment; empty means the first.
    std::function<bool()> isOver;
    /// Whether `isOver` is also asked before waiting at all.
    bool mayBeOver = false;

    bool await_ready() const { return mayBeOver && isOver(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}
};

/// A coroutine that waits for game time. Start it with `Component::StartRoutine`, or `co_await` it from another.
///
/// It outlives the call that made it, so take parameters by value, and write it as a function: a lambda's captures die
/// with the lambda. Inside a `co_await` expression g++ 12 destroys a lambda's captures twice, so there capture only
/// `this`, references and plain numbers.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return !_frame; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {
        if (_frame && _frame.promise().error) std::rethrow_exception(_frame.promise().error);
    }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

/// Refers to a started routine. Dropping it leaves the routine running, and it is safe to use after the end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}
    /// A clone does not share its original's routines.
    RoutineHandle(const RoutineHandle& other);
    RoutineHandle& operator=(const RoutineHandle&) = default;

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;
    /// For another routine to wait until this one has ended.
    Wait Finished() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

/// Until after the next frame's updates.
Wait NextFrame();
/// Until this frame has been drawn.
Wait EndOfFrame();
/// Until after the next physics step.
Wait FixedStep();
/// Scaled time, and at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Asks now, and then once a frame.
Wait Until(std::function<bool()> condition);

}  // namespace Engine
