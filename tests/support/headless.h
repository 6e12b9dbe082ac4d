#pragma once

namespace Testing {

/// Makes the process draw to an offscreen window and play to no sound card, as every test program and the bench do.
/// Call it first in `main`.
void RunHeadless();

}  // namespace Testing
