#pragma once

#include "engine/base/log.h"
#include "engine/physics/contact.h"
#include "engine/scene/object.h"

namespace Engine {

/// Calls `tell` on each running component of the object that is a `Listener`.
template <class Listener, class Tell>
void TellListeners(const Object& object, Tell tell) {
    // Listed first, because a listener may add and remove components.
    for (Listener* listener : object.GetAll<Listener>()) {
        if (dynamic_cast<Component*>(listener)->IsRunning()) Log::Guard([&] { tell(*listener); });
    }
}

}  // namespace Engine
