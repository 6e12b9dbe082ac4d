#pragma once

namespace Quarn {

/// Wires the ports that this library implements, and teaches the content service its templates.
void WireWorld();

}  // namespace Quarn
