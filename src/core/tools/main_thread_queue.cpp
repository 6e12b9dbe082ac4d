/*
 * Keeps one queue component per run and drains it on the thread that built it. Producers and
 * `OnUpdate` share the deque under the mutex.
 */
#include "core/tools/main_thread_queue.h"

#include <stdexcept>

#include "engine/runtime.h"
#include "engine/scene/object.h"

namespace Quarn::Utils::Threading {

using namespace Engine;

namespace {

struct Slot {
    Ref<MainThreadQueue> instance;
};

}  // namespace

MainThreadQueue::MainThreadQueue() {
    if (Instance()) throw std::logic_error("MainThreadQueue: there is one already");
    PerRun<Slot>().instance = this;
}

void MainThreadQueue::Init() {
    if (!Instance()) Object::Create("MainThreadQueue").Add<MainThreadQueue>().Owner().KeepAcrossScenes();
}

MainThreadQueue* MainThreadQueue::Instance() {
    return PerRun<Slot>().instance;
}

// A call on the main thread takes no lock and runs ahead of actions still queued.
void MainThreadQueue::BeginInvokeOnMainThread(std::function<void()> action) {
    if (std::this_thread::get_id() == _mainThreadId) {
        action();
        return;
    }
    const std::lock_guard lock(_mutex);
    _actions.push_back(std::move(action));
}

void MainThreadQueue::OnUpdate() {
    for (;;) {
        std::unique_lock lock(_mutex);
        if (_actions.empty()) return;
        const auto action = std::move(_actions.front());
        _actions.pop_front();
        // Unlocked before the call, so other threads can queue while the action runs; what they
        // add is still run in this loop.
        lock.unlock();
        action();
    }
}

}  // namespace Quarn::Utils::Threading
