#pragma once

#include "core/singletons/mono_singleton.h"

namespace Quarn {

/// The bells that pay for the prize wheel.
class BellPackManager : public Corvane::MonoSingleton<BellPackManager> {
public:
    static constexpr char WHEEL_OPEN_MISSION[] = "l1_m3";

    /// Once that mission is completed.
    static bool IsOpenWheel();
};

}  // namespace Quarn
