/*
 * Runs actions after a wait counted in scaled, real or fixed time or in frames. Schedule puts a
 * wait into the queue of its type's lane; the next Advance of that lane makes it active, counts it
 * on and runs it once it is due. OnUpdate and OnFixedUpdate each advance their own types and then
 * raise their event.
 */
#include "core/time/timer_manager.h"

#include "engine/scene/time.h"

namespace Corvane {

using namespace Engine;

// A cleared wait is not marked complete, so it stays in its lane until it is due; Invoke then
// finds no action.
void WaitTimeActionInstance::ClearAction() {
    IsClear = true;
    Action = nullptr;
}

void WaitTimeActionInstance::Invoke() {
    IsComplete = true;
    // The action is moved out first, so a ClearAction from inside it does not destroy the function
    // that is running.
    if (const auto action = std::exchange(Action, nullptr)) action();
}

bool WaitTimeActionInstance::CanInvoke() const {
    return !IsComplete && (WaitType == Corvane::WaitType::Frame ? CurFrame >= WaitFrame : CurWaitTIme >= WaitTime);
}

Subscription CancelOnEnd(WaitHandle handle) {
    return Subscription([handle = std::move(handle)] { handle->ClearAction(); });
}

WaitHandle TimerManager::WaitUpdateTimeToDo(float waitTime, std::function<void()> action) {
    return Schedule({std::move(action), waitTime, WaitType::Update});
}

WaitHandle TimerManager::WaitUnScaleUpdateTimeToDo(float waitTime, std::function<void()> action) {
    return Schedule({std::move(action), waitTime, WaitType::UnScaleUpdate});
}

WaitHandle TimerManager::WaitFixedUpdateTimeToDo(float waitTime, std::function<void()> action) {
    return Schedule({std::move(action), waitTime, WaitType::FixedUpdate});
}

WaitHandle TimerManager::WaitUnScaleFixedUpdateTimeToDo(float waitTime, std::function<void()> action) {
    return Schedule({std::move(action), waitTime, WaitType::UnScaleFixedUpdate});
}

WaitHandle TimerManager::WaitFrameToDo(int frame, std::function<void()> action) {
    return Schedule({std::move(action), frame, WaitType::Frame});
}

WaitHandle TimerManager::Schedule(WaitTimeActionInstance wait) {
    auto handle = std::make_shared<WaitTimeActionInstance>(std::move(wait));
    // A wait that is due from the start runs here, before the caller holds the handle.
    if (handle->CanInvoke()) {
        handle->Invoke();
    } else {
        LaneOf(handle->WaitType).queued.push_back(handle);
    }
    return handle;
}

void TimerManager::OnUpdate() {
    Advance({{WaitType::Update, Time::Delta()}, {WaitType::UnScaleUpdate, Time::RealDelta()}, {WaitType::Frame}});
    UpdateEvent.Raise();
}

void TimerManager::OnFixedUpdate() {
    Advance({{WaitType::FixedUpdate, Time::FixedDelta()}, {WaitType::UnScaleFixedUpdate, Time::kFixedStep}});
    FixedUpdateEvent.Raise();
}

void TimerManager::Advance(std::initializer_list<Tick> ticks) {
    // The lanes take in their queues before any action runs. Otherwise an Update action could
    // queue a Frame wait that is counted in this same frame.
    for (const Tick& tick : ticks) {
        Lane& lane = LaneOf(tick.type);
        for (WaitHandle& handle : std::exchange(lane.queued, {})) lane.active.push_back(std::move(handle));
    }
    for (const Tick& tick : ticks) {
        auto& active = LaneOf(tick.type).active;
        // An action that schedules a wait adds to queued, so this list does not change during the
        // walk.
        for (const WaitHandle& handle : active) {
            if (tick.type == WaitType::Frame) {
                handle->AddFrame(1);
            } else {
                handle->AddWaitTime(tick.seconds);
            }
            if (handle->CanInvoke()) handle->Invoke();
        }
        // Completed waits leave only after the walk, as erasing inside it would break the
        // iteration.
        std::erase_if(active, [](const WaitHandle& handle) { return handle->IsComplete; });
    }
}

}  // namespace Corvane
