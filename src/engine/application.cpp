#include "engine/application.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <limits>
#include <optional>
#include <thread>

#include <SDL_events.h>
#include <SDL_messagebox.h>
#include <fmt/core.h>
#include <pthread.h>

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/draw/backend/window_events.h"
#include "engine/draw/painter.h"
#include "engine/draw/sprite.h"
#include "engine/fatal_window.h"
#include "engine/runtime.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/text/fonts.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> signalled = false;
/// Whether the main loop has begun, and takes the end signals itself.
std::atomic<bool> looping = false;

/// A start reaches the loop, which ends on a signal before its first frame, well within this; one that has not by
/// then waits on something that may never come, such as a screen that does not answer.
constexpr auto kStartPatience = std::chrono::seconds(10);

void HandleEndSignals(void (*handler)(int)) {
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, handler);
}

void Signalled(int) {
    signalled = true;
}

sigset_t EndSignals() {
    sigset_t ends;
    sigemptyset(&ends);
    for (const int signal : {SIGTERM, SIGINT}) sigaddset(&ends, signal);
    return ends;
}

/// Holds SIGTERM and SIGINT back in this thread and in every thread that it starts from now on, or lets them through.
void HoldEndSignals(bool held) {
    const sigset_t ends = EndSignals();
    pthread_sigmask(held ? SIG_BLOCK : SIG_UNBLOCK, &ends, nullptr);
}

/// The next end signal within `patience`, or 0.
int AwaitEndSignal(std::chrono::milliseconds patience) {
    const sigset_t ends = EndSignals();
    const timespec wait{.tv_sec = 0, .tv_nsec = std::chrono::nanoseconds(patience).count()};
    return std::max(sigtimedwait(&ends, nullptr, &wait), 0);
}

/// Takes the end signals held back while the start goes on, in a thread of its own, as the start may be stuck where
/// nothing else could. The first is left to the loop, which ends on it; if the loop has not begun within
/// `kStartPatience`, or a second signal comes, the start is ended as the signal ends a program. Nothing is lost by
/// that: every file the game writes is whole whenever it dies.
void WatchTheStart() {
    constexpr std::chrono::milliseconds kGlance(20);
    while (!looping) {
        const int signal = AwaitEndSignal(kGlance);
        if (signal == 0) continue;
        signalled = true;
        bool again = false;
        for (auto end = Clock::now() + kStartPatience; !looping && !again && Clock::now() < end;) {
            again = AwaitEndSignal(kGlance) != 0;
        }
        if (looping) return;
        // Let through before the log is written, as the log may be what the start is stuck on, such as a terminal
        // that takes no more: a further signal then ends the game all the same.
        HandleEndSignals(SIG_DFL);
        HoldEndSignals(false);
        Log::Warning(again ? std::string("A second signal came before the game had started, which ends it at once")
                           : fmt::format("The game had not started {} s after the signal, so the start is ended",
                                         std::chrono::seconds(kStartPatience).count()));
        raise(signal);
    }
}

/// From here on a signal that was held back, or comes, ends the main loop. The handler is put in place again first,
/// as the libraries may have put their own in its place while they set themselves up.
void TakeEndSignals() {
    HandleEndSignals(&Signalled);
    HoldEndSignals(false);
}

/// A signal to end leaves no one to ask, so the saves that could not be written, as while another program holds them
/// for a moment, get a few seconds to be written; the store names what it still could not write as it closes.
void SaveBeforeEnding() {
    constexpr auto kPatience = std::chrono::seconds(5);
    constexpr auto kPause = std::chrono::milliseconds(200);
    Preferences::Flush();
    if (Preferences::IsSaved()) return;
    Log::Warning(fmt::format("The game was asked to end with progress that could not be saved; it tries again for {} s",
                             kPatience.count()));
    for (const auto end = Clock::now() + kPatience; !Preferences::IsSaved() && Clock::now() < end;) {
        std::this_thread::sleep_for(kPause);
        Preferences::Flush();
    }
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

void Application::WatchEndSignals() {
    std::thread(&WatchTheStart).detach();
}

void Application::Run() {
    // Before the signals are let through, so that the watch gives up one that it takes from now on to the loop.
    looping = true;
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
    if (signalled) SaveBeforeEnding();
}

namespace {

/// A fatal message's own window is smaller than the game's, as a notice is.
constexpr Pixels kFatalWindowSize{960, 540};

bool IsAnswer(const SDL_Event& event, const FatalWindow& window) {
    switch (event.type) {
        case SDL_QUIT: return true;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
        }
        case SDL_MOUSEBUTTONUP: {
            // The window system counts rows from the top, the screen from the bottom.
            const Vec2 point(static_cast<float>(event.button.x),
                             Display::Size().y - static_cast<float>(event.button.y));
            return event.button.button == SDL_BUTTON_LEFT && window.ButtonArea(Display::Size()).Contains(point);
        }
        default: return false;
    }
}

/// False, with the reason in the log, when the game's own window cannot carry the message: without a screen, or
/// without the fonts to write it in.
bool ShowInOwnWindow(const std::string& title, const std::string& message) try {
    // The window that the run has, if any, turns into the message; a fault from before the run, or after it, needs one
    // of its own.
    std::optional<Runtime> bare;
    if (!Runtime::Exists()) bare.emplace();
    const FatalWindow window(message, Device::SystemLanguage());
    if (!Display::IsOpen()) {
        Display::SetSize(kFatalWindowSize);
        Display::Open(title, false);
    }
    const Subscription drawing = Display::AddOverlay(std::numeric_limits<int>::max(),
                                                     [&](Painter& painter) { window.Draw(painter, Display::Size()); });
    Display::Render();
    Log::Info("The message above is shown in the game's window until the player closes it");
    // A window out of sight, as tests draw into, can have no answer to wait for.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) return true;
    for (SDL_Event event; !signalled;) {
        if (SDL_WaitEventTimeout(&event, 250) == 0) continue;
        if (IsAnswer(event, window)) return true;
        if (event.type == SDL_WINDOWEVENT) {
            // The game's own answers to a new size may fail as well, now that it cannot go on.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                Log::Guard([&] { HandleWindowEvent(event.window); });
            Display::Render();
        }
    }
    // An end signal ends the game here as anywhere else.
    return true;
} catch (const std::exception& error) {
    // A missing font is often the fault itself, which the log has just said.
    const std::string reason = error.what() == message ? " for that reason" : std::string(": ") + error.what();
    Log::Warning("The message above cannot be shown in the game's own window" + reason);
    return false;
}

/// The system's box sets a message as one line, which a long one takes far beyond the screen.
std::string Wrapped(const std::string& message) {
    constexpr std::size_t kLine = 72;
    std::string wrapped = message;
    std::size_t lineStart = 0;
    for (std::size_t space = wrapped.find(' '); space != std::string::npos; space = wrapped.find(' ', space + 1)) {
        const std::size_t next = wrapped.find(' ', space + 1);
        if ((next == std::string::npos ? wrapped.size() : next) - lineStart > kLine) {
            wrapped[space] = '\n';
            lineStart = space + 1;
        }
    }
    return wrapped;
}

}  // namespace

void ShowError(const std::string& title, const std::string& message) {
    // The box may be another program, which must not start with the signals held back.
    HoldEndSignals(false);
    if (ShowInOwnWindow(title, message)) return;
    // The box may be a program that writes with the system's fonts: where the configuration in force has none, as
    // one made for the game alone, it would show nothing but empty boxes, so it is given the system's own.
    if (!Fonts::SystemHasAny()) {
        unsetenv("FONTCONFIG_FILE");
        unsetenv("FONTCONFIG_PATH");
    }
    // The box may be a program that answers as though it were shown when it had no screen to show it on.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        Log::Warning("The message above could not be shown in a window: there is no screen");
        return;
    }
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(message).c_str(), nullptr) == 0) return;
    Log::Warning(std::string("The message above could not be shown in a window: ") + SDL_GetError());
}

}  // namespace Engine
