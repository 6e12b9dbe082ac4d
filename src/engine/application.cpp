#include "engine/application.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <SDL_events.h>
#include <SDL_messagebox.h>
#include <pthread.h>

#include "engine/base/log.h"
#include "engine/draw/backend/window_events.h"
#include "engine/draw/sprite.h"
#include "engine/runtime.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> signalled = false;

void HandleEndSignals(void (*handler)(int)) {
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, handler);
}

void Signalled(int) {
    signalled = true;
}

/// Holds SIGTERM and SIGINT back in this thread and in every thread that it starts from now on, or lets them through.
void HoldEndSignals(bool held) {
    sigset_t ends;
    sigemptyset(&ends);
    for (const int signal : {SIGTERM, SIGINT}) sigaddset(&ends, signal);
    pthread_sigmask(held ? SIG_BLOCK : SIG_UNBLOCK, &ends, nullptr);
}

/// From here on a signal that was held back, or comes, ends the main loop. The handler is put in place again first,
/// as the libraries may have put their own in its place while they set themselves up.
void TakeEndSignals() {
    HandleEndSignals(&Signalled);
    HoldEndSignals(false);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // Not the event's own size, which a later event in the queue may have outdated.
            Pixels size;
            SDL_GetWindowSize(SDL_GetWindowFromID(event.windowID), &size.x, &size.y);
            return Display::SetSize(size);
        }
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Runtime::Current().SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Runtime::Current().SetFocused(false);
        default: return;  // The rest change nothing the game draws or counts on.
    }
}

void HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Log::Guard([&] {
            if (event.type == SDL_QUIT) Runtime::Current().RequestQuit();
            if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
            PerRun<WindowEvents>().Received.Raise(event);
        });
    }
}

}  // namespace

Application::Application(const WindowOptions& window) {
    Display::SetSize(window.size);
    Display::Open(window.title, window.fullscreen);
    if (const Sprite icon = Sprite::Find(window.icon)) Display::SetIcon(icon);
}

Application::~Application() {
    // Let through while the handler still only takes note, so that a signal held back since the start does not kill
    // the game on its way out.
    TakeEndSignals();
    HandleEndSignals(SIG_DFL);
    // A signal is for the loop that it ended; a later application starts unsignalled.
    signalled = false;
}

// Held back rather than only handled: while the start goes on, the libraries start threads, and may put handlers of
// their own in place or drop what is pending; a signal held back waits, whatever they do, for the loop's handler.
// The threads that they start keep it held back, so it comes to this thread alone.
void Application::CatchEndSignals() {
    HoldEndSignals(true);
    HandleEndSignals(&Signalled);
}

void Application::Run() {
    TakeEndSignals();
    Runtime& runtime = Runtime::Current();
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!runtime.IsQuitRequested() && !signalled) {
        HandleEvents();
        const Clock::time_point now = Clock::now();
        runtime.Frame(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
        if (std::optional<std::string> fault = Log::TakeFatal()) throw Stopped(*fault);

        // Counted from when the frame was due, so that oversleeping does not add up; but a stall is not made up for.
        const auto period = Clock::duration(std::chrono::seconds(1)) / Time::TargetFrameRate();
        due = std::max(due + period, Clock::now() - period);
        std::this_thread::sleep_until(due);
    }
}

void ShowError(const std::string& title, const std::string& message) {
    // The box may be another program, which must not start with the signals held back.
    HoldEndSignals(false);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0) return;
    Log::Warning(std::string("The message above could not be shown in a window: ") + SDL_GetError());
}

}  // namespace Engine
