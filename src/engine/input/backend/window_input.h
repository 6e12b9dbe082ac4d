#pragma once

#include "engine/reactive/subscription.h"

namespace Engine {

/// Posts the window's mouse, touch, key and focus events to `Input` for as long as the token is kept.
Subscription ForwardWindowInput();
/// While off, the system's input method leaves the keys alone, so that it does not open over a race.
void SetWindowTextInput(bool on);

}  // namespace Engine
