#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/singletons/mono_singleton.h"
#include "engine/reactive/event.h"

namespace Corvane {

enum class WaitType { Update, UnScaleUpdate, FixedUpdate, UnScaleFixedUpdate, Frame };

/// One action that waits in the `TimerManager`.
struct WaitTimeActionInstance {
    WaitTimeActionInstance(std::function<void()> action, float waitTime, Corvane::WaitType waitType)
        : Action(std::move(action)), WaitTime(waitTime), WaitType(waitType) {}
    WaitTimeActionInstance(std::function<void()> action, int waitFrame, Corvane::WaitType waitType)
        : Action(std::move(action)), WaitFrame(waitFrame), WaitType(waitType) {}

    /// Cancels the action. The wait still runs out, and completes.
    void ClearAction();
    void Invoke();
    void AddWaitTime(float time) { CurWaitTIme += time; }
    void AddFrame(int frame) { CurFrame += frame; }
    bool CanInvoke() const;

    /// Empty once it has run or was cancelled.
    std::function<void()> Action;
    float WaitTime = 0;
    int WaitFrame = 0;
    Corvane::WaitType WaitType;
    float CurWaitTIme = 0;
    int CurFrame = 0;
    bool IsComplete = false;
    bool IsClear = false;
};

using WaitHandle = std::shared_ptr<WaitTimeActionInstance>;

/// A token that cancels the action when it ends, for an action that uses its caller: `Keep(CancelOnEnd(handle))`.
Engine::Subscription CancelOnEnd(WaitHandle handle);

/// Runs an action once after a wait, also across scene changes. With a wait of 0 or less it runs inside the call.
class TimerManager : public MonoSingleton<TimerManager> {
public:
    WaitHandle WaitUpdateTimeToDo(float waitTime, std::function<void()> action);
    WaitHandle WaitUnScaleUpdateTimeToDo(float waitTime, std::function<void()> action);
    WaitHandle WaitFixedUpdateTimeToDo(float waitTime, std::function<void()> action);
    WaitHandle WaitUnScaleFixedUpdateTimeToDo(float waitTime, std::function<void()> action);
    WaitHandle WaitFrameToDo(int frame, std::function<void()> action);

    Engine::Event<> UpdateEvent;
    Engine::Event<> FixedUpdateEvent;
    Engine::Event<> LateUpdateEvent;

private:
    /// The waits of one type. New ones queue up, so that an action never changes the list being walked.
    struct Lane {
        std::vector<WaitHandle> queued;
        std::vector<WaitHandle> active;
    };
    struct Tick {
        WaitType type;
        float seconds = 0;
    };

    void Init() override { Owner().KeepAcrossScenes(); }
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override { LateUpdateEvent.Raise(); }

    WaitHandle Schedule(WaitTimeActionInstance wait);
    void Advance(std::initializer_list<Tick> ticks);
    Lane& LaneOf(WaitType type) { return _lanes[static_cast<std::size_t>(type)]; }

    std::array<Lane, static_cast<std::size_t>(WaitType::Frame) + 1> _lanes;
};

}  // namespace Corvane
