#pragma once

#include <SDL2/SDL_events.h>

#include "engine/reactive/event.h"

namespace Engine {

/// What the window system reports, for the input service: `PerRun<WindowEvents>().Received`. The main loop raises it
/// for each event just before a frame. Positions in it are the display's pixels, but from the upper left corner.
struct WindowEvents {
    Event<const SDL_Event&> Received;
};

}  // namespace Engine
