#pragma once

// The kit of shared looks, for layouts: `using namespace Kit`. docs/interface.md is its guide.
//
// Every function is `AddThing(parent, name, place, ...)`: it makes one child, above the earlier ones, and returns the
// component that code will want.

#include "engine/ui/canvas.h"
#include "ui/kit/controls.h"
#include "ui/kit/elements.h"
#include "ui/kit/frames.h"
#include "ui/kit/gauges.h"
#include "ui/kit/notices.h"
