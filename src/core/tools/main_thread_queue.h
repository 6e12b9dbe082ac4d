#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/scene/component.h"

namespace Quarn::Utils::Threading {

/// Lets other threads hand actions to the main thread.
class MainThreadQueue : public Engine::Component {
public:
    /// Throws `std::logic_error` when there is a queue already.
    MainThreadQueue();

    /// Creates the queue for the rest of the run, unless it exists.
    static void Init();
    /// Null before `Init`. Ask on the main thread, and give the other thread the pointer.
    static MainThreadQueue* Instance();

    /// On the main thread the action runs at once; from any other it runs in the next update.
    void BeginInvokeOnMainThread(std::function<void()> action);

private:
    void OnUpdate() override;

    std::thread::id _mainThreadId = std::this_thread::get_id();
    std::mutex _mutex;
    std::deque<std::function<void()>> _actions;
};

}  // namespace Quarn::Utils::Threading
