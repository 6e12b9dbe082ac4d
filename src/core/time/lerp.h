#pragma once

#include <memory>
#include <vector>

#include "core/singletons/mb_singleton.h"
#include "engine/reactive/event.h"

namespace CoreToolkit {

/// A number that goes from one value to another in scaled time. It runs to its end whether or not anybody keeps it.
class CoreToolkitLerp {
public:
    /// With a `time` of 0 it ends on its first step.
    static std::shared_ptr<CoreToolkitLerp> Start(float from, float to, float time);

    /// In 0..1.
    float Progress() const { return _progress; }
    float Value() const { return _value; }
    /// Ends it without `OnLerpEnd`.
    void Stop();

    float From = 0;
    float To = 0;
    /// The duration in seconds.
    float Time = 0;
    Engine::Event<const CoreToolkitLerp&> OnLerpUpdate;
    Engine::Event<const CoreToolkitLerp&> OnLerpEnd;

private:
    friend class CoreToolkitLerpManager;

    void Step();

    float _progress = 0;
    float _value = 0;
    double _startTime = 0;
};

/// Advances the live interpolations once a frame, in the order they were started.
class CoreToolkitLerpManager : public MBSingletonDD<CoreToolkitLerpManager> {
public:
    void AddLerpTask(std::shared_ptr<CoreToolkitLerp> lerp) { _tasksList.push_back(std::move(lerp)); }
    void RemoveLerpTask(const CoreToolkitLerp& lerp);

private:
    void OnUpdate() override;

    /// A removed task leaves a null until the walk is over.
    std::vector<std::shared_ptr<CoreToolkitLerp>> _tasksList;
};

}  // namespace CoreToolkit
