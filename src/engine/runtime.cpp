/*
 * Holds the one running engine and drives it. `Frame` interleaves the callbacks registered through
 * `On` with the world's component passes and the waiting routines, in a fixed order. The `PerRun`
 * values are owned by `_values` in order of creation, while `_slots` finds them by number.
 */
#include "engine/runtime.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)) {
    // When this throws, the destructor does not run, so the engine that is already running keeps
    // `current`.
    if (current) throw std::logic_error("Runtime: the engine is already running");
    current = this;
    // A fault of an earlier run in this process is not this one's.
    Log::TakeFatal();
    // Made first, so that they outlive every other value.
    PerRun<FrameClock>();
    PerRun<RoutineScheduler>();
    PerRun<World>();
}

Runtime::~Runtime() {
    _quitting = true;
    PerRun<World>().AnnounceQuit();
    Run(Phase::Quit);
    PerRun<World>().DestroyEverything();
    // The entry is popped before its value dies. A value that a destructor adds through `PerRun`
    // thus lands at the back and goes next.
    while (!_values.empty()) {
        auto [slot, value] = std::move(_values.back());
        _values.pop_back();
        // Still reachable while it dies: what it owns may look for it.
        value.reset();
        _slots[slot] = nullptr;
    }
    // Cleared last, because `PerRun` goes through `Current`, which throws without it.
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("Runtime: the engine is not running");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::Frame(double realSeconds) {
    auto& clock = PerRun<FrameClock>();
    auto& world = PerRun<World>();
    auto& routines = PerRun<RoutineScheduler>();

    clock.BeginFrame(realSeconds);
    Run(Phase::Input);
    Run(Phase::Deliveries);
    while (clock.BeginFixedStep()) {
        Run(Phase::BeforeFixedUpdate);
        world.Run(World::Pass::FixedUpdate);
        Run(Phase::Physics);
        routines.Resume(Wait::Moment::FixedStep);
        Run(Phase::FixedTweens);
    }
    Run(Phase::Interpolation);
    world.Run(World::Pass::Update);
    routines.Resume(Wait::Moment::Update);
    for (const Phase phase : {Phase::Timers, Phase::Tweens, Phase::Animation}) Run(phase);
    world.Run(World::Pass::LateUpdate);
    for (const Phase phase : {Phase::Cameras, Phase::Layout, Phase::Effects, Phase::Draw}) Run(phase);
    routines.Resume(Wait::Moment::EndOfFrame);
    world.DestroyDoomed();
    Run(Phase::EndOfFrame);
}

Subscription Runtime::On(Phase phase, std::function<void()> callback) {
    return _phases[static_cast<std::size_t>(phase)].Subscribe(
        [callback = std::move(callback)] { Log::Guard(callback); });
}

void Runtime::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) PerRun<World>().AnnounceFocus(focused);
}

// Numbers belong to the process, not the run. `PerRun<T>` keeps its number in a static, and a
// later run starts with empty `_slots`, so it makes a new `T`.
std::size_t Runtime::NewValueSlot() {
    static std::size_t next = 0;
    return next++;
}

void Runtime::AddValue(std::size_t slot, std::shared_ptr<void> value) {
    // With 3 entries, slot 5 grows the list to 6, and 3 and 4 stay null until their types are
    // asked for.
    if (_slots.size() <= slot) _slots.resize(slot + 1);
    _slots[slot] = value.get();
    _values.emplace_back(slot, std::move(value));
}

}  // namespace Engine
