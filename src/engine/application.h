#pragma once

#include <string>

#include "engine/base/log.h"
#include "engine/draw/display.h"

namespace Engine {

struct WindowOptions {
    std::string title;
    /// The name of a sprite, or empty.
    std::string icon;
    Pixels size = Display::kDefaultSize;
    bool fullscreen = false;
};

/// Plays the current run in a real window, by the real clock. While it lives, SIGTERM and SIGINT end the main loop
/// instead of the process.
class Application {
public:
    /// From now on SIGTERM and SIGINT are held back for the main loop, which then ends before its first frame: call it
    /// first thing, in the main thread before any other starts, as a start takes long enough for a signal to come
    /// before the window is open. `Run` and `ShowError` let them through again.
    static void CatchEndSignals();
    /// Lets an end signal stop a start that never reaches `Run`, as one stuck on a screen that does not answer: 10 s
    /// after the signal, or at a second one. Call it once, after `CatchEndSignals` and before `Run`.
    static void WatchEndSignals();

    /// Opens the window. Throws, with a message for the player, when there is no screen or no OpenGL ES 3.
    explicit Application(const WindowOptions& window);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Runs frames at `Time::TargetFrameRate` until the window is closed, a signal comes or the game asks to quit.
    /// Closing the window asks, as the game does, so the quit guard may hold it back. After a signal, saves that could
    /// not be written are tried again for a few seconds. Throws `Stopped` at the end of a frame in which a callback met
    /// a `Log::Fatal`.
    void Run();

    /// A `Log::Fatal` that the log has already.
    struct Stopped : Log::Fatal {
        using Log::Fatal::Fatal;
    };
};

/// Tells the player in a window of the system's own, and returns once it is closed. Where none can be shown, as with no
/// screen, it logs why, and the message must be in the log already: the terminal and the log are then all there is.
void ShowError(const std::string& title, const std::string& message);

}  // namespace Engine
