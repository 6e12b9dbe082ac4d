/*
 * Keeps the binding listed with the run's pointer router while the component is enabled.
 */
#include "engine/ui/key_binding.h"

#include "engine/runtime.h"
#include "engine/ui/pointer_router.h"

namespace Engine {

void KeyBinding::OnEnable() {
    PerRun<PointerRouter>().Add(*this);
}

void KeyBinding::OnDisable() {
    PerRun<PointerRouter>().Remove(*this);
}

}  // namespace Engine
