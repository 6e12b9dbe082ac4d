/*
 * Takes a component through its life by comparing the flags in `_life` with the state of its
 * owner. `Create` and `RefreshRunning` act only on a change, so they can be called again at any
 * time.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/runtime.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace Engine {

const std::string& Component::Name() const {
    return _owner->Name();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Without an owner, as in a constructor, only the flag is set.
    if (_owner) RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_life.dying) return {};
    if (!_owner->IsActive()) {
        Log::Error("A routine cannot start on the inactive object " + _owner->Path());
        return {};
    }
    // Drops the finished ones, so the list does not grow with every start.
    std::erase_if(_life.routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return PerRun<RoutineScheduler>().Start(std::move(routine),
                                            [this](const RoutineHandle& handle) { _life.routines.push_back(handle); });
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& handle : std::exchange(_life.routines, {})) handle.Stop();
}

void Component::DestroyComponent() {
    PerRun<World>().Doom(*this);
}

void Component::DestroyComponentNow() {
    if (_life.dying) return;
    BeginDestruction();
    EndIdentity();
    _owner->Detach(*this);
}

void Component::OnFixedUpdate() {
    _life.unused[static_cast<std::size_t>(World::Pass::FixedUpdate)] = true;
}
void Component::OnUpdate() {
    _life.unused[static_cast<std::size_t>(World::Pass::Update)] = true;
}
void Component::OnLateUpdate() {
    _life.unused[static_cast<std::size_t>(World::Pass::LateUpdate)] = true;
}

void Component::Create() {
    if (_life.creating || _life.dying || !_owner->IsActive()) return;
    // Set first to block a second `OnCreate`. `created` follows only afterwards, so a `SetEnabled`
    // inside the callback cannot bring `OnEnable` forward.
    _life.creating = true;
    Log::Guard([this] { OnCreate(); });
    _life.created = true;
}

void Component::RefreshRunning() {
    const bool running = _life.created && !_life.dying && _enabled && _owner->IsActive();
    // The flag changes before the callback, so a nested call sees the new state and returns.
    if (std::exchange(_life.running, running) == running) return;
    if (running) PerRun<World>().Enlist(*this);
    Log::Guard([&] { running ? OnEnable() : OnDisable(); });
}

void Component::BeginDestruction() {
    if (std::exchange(_life.dying, true)) return;
    StopAllRoutines();
    // `dying` now rules out running, so a running component gets `OnDisable` before `OnDestroy`.
    RefreshRunning();
    // Tests `creating`, not `created`, so a component destroyed within its own `OnCreate` still
    // gets `OnDestroy`.
    if (_life.creating) Log::Guard([this] { OnDestroy(); });
    _kept.Clear();
}

}  // namespace Engine
