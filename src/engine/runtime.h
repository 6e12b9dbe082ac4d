#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/reactive/event.h"

namespace Engine {

/// What a run takes from outside. Tests pass their own clock, zone and seed.
struct RuntimeOptions {
    /// The shipped documents and sounds.
    std::filesystem::path contentFolder;
    /// The atlases that the build bakes from the art.
    std::filesystem::path bakedFolder;
    /// Where the player's saves live. Empty keeps the preferences in memory.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
    std::function<std::chrono::system_clock::time_point()> wallClock = std::chrono::system_clock::now;
    /// Local time minus UTC; the system's own when unset.
    std::optional<std::chrono::seconds> zoneOffset;
};

/// The moments of a frame at which the engine's services do their work, in order. The comments say where the
/// components' own callbacks fall between them.
enum class Phase {
    Input,
    /// Finished loads and network answers are handed over.
    Deliveries,
    // From here to `FixedTweens` once for each fixed step.
    BeforeFixedUpdate,
    // OnFixedUpdate
    Physics,
    // Routines that wait for a fixed step
    FixedTweens,
    Interpolation,
    // OnUpdate, then the waiting routines
    Timers,
    Tweens,
    Animation,
    // OnLateUpdate
    Cameras,
    Layout,
    Effects,
    Draw,
    // Routines that wait for the end of the frame, then destruction
    EndOfFrame,
    /// Not part of a frame: once, after the components' `OnQuit`.
    Quit,
};

/// One run of the engine, from start to quit. It owns the scenes and every `PerRun` value, so a process can run the
/// game several times, though only once at a time. All of it belongs to the main thread.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Tells everything that the game quits, destroys the objects, then the `PerRun` values, newest first.
    ~Runtime();

    /// Throws when nothing runs.
    static Runtime& Current();
    static bool Exists();

    const RuntimeOptions& Options() const { return _options; }

    /// Runs one frame that lasts `realSeconds`.
    void Frame(double realSeconds);
    /// An exception that leaves `callback` is logged.
    Subscription On(Phase phase, std::function<void()> callback);

    /// Tells the components when the window loses or regains the focus.
    void SetFocused(bool focused);
    /// Asks the main loop to end after this frame, unless the quit guard holds it back.
    void RequestQuit() {
        if (!_mayQuit || _mayQuit()) _quitRequested = true;
    }
    /// Ends the main loop after this frame, whatever the guard would say: the player has heard what it had to say, and
    /// chose to quit all the same.
    void QuitAnyway() { _quitRequested = true; }
    /// Answers each `RequestQuit`: false holds the quit back, as while the player must first hear that their progress
    /// would be lost. The guard does the telling. A signal to end is no request, and passes it by.
    void SetQuitGuard(std::function<bool()> mayQuit) { _mayQuit = std::move(mayQuit); }
    bool IsQuitRequested() const { return _quitRequested; }
    /// True from the components' `OnQuit` on.
    bool IsQuitting() const { return _quitting; }

private:
    template <class T>
    friend T& PerRun();

    static std::size_t NewValueSlot();
    void* FindValue(std::size_t slot) const { return slot < _slots.size() ? _slots[slot] : nullptr; }
    void AddValue(std::size_t slot, std::shared_ptr<void> value);
    void Run(Phase phase) { _phases[static_cast<std::size_t>(phase)].Raise(); }

    RuntimeOptions _options;
    std::array<Event<>, static_cast<std::size_t>(Phase::Quit) + 1> _phases;
    std::vector<void*> _slots;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _values;
    bool _focused = true;
    std::function<bool()> _mayQuit;
    bool _quitRequested = false;
    bool _quitting = false;
};

/// The run's one `T`, made on first use. Use it in place of every mutable static, so that a new run starts clean:
///
///     struct Counters { int backToMenu = 0; };
///     PerRun<Counters>().backToMenu++;
///
/// The constructor of `T` must not ask for `T`, and its destructor should not use other parts of the engine.
template <class T>
T& PerRun() {
    static const std::size_t slot = Runtime::NewValueSlot();
    Runtime& runtime = Runtime::Current();
    if (!runtime.FindValue(slot)) runtime.AddValue(slot, std::make_shared<T>());
    return *static_cast<T*>(runtime.FindValue(slot));
}

}  // namespace Engine
