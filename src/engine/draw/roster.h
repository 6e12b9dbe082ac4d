#pragma once

#include <vector>

#include "engine/base/log.h"
#include "engine/runtime.h"
#include "engine/scene/ref.h"

namespace Engine {

/// The running components of one type, in the order they were enabled. Each joins in `OnEnable` and leaves in
/// `OnDisable`.
template <class T>
class Roster {
public:
    static void Join(T& member) { PerRun<Roster>()._members.push_back(&member); }
    static void Leave(T& member) { std::erase(PerRun<Roster>()._members, &member); }
    static const std::vector<T*>& Members() { return PerRun<Roster>()._members; }

    /// Also has `step` called on every member in that phase of each frame.
    static void Join(T& member, Phase phase, void (T::*step)()) {
        Join(member);
        Subscription& stepping = PerRun<Roster>()._stepping;
        if (!stepping) stepping = Runtime::Current().On(phase, [step] { StepAll(step); });
    }

private:
    static void StepAll(void (T::*step)()) {
        // A step may make others join or leave.
        for (const Ref<T>& member : std::vector<Ref<T>>(Members().begin(), Members().end())) {
            if (member && member->IsRunning()) Log::Guard([&] { (member.Get()->*step)(); });
        }
    }

    std::vector<T*> _members;
    Subscription _stepping;
};

}  // namespace Engine
