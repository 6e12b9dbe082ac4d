#pragma once

namespace Quarn {

/// Registers the channel SDKs of this build, and puts the local manager behind the default one. Call it before the
/// facade's first use.
void WireSdk();

}  // namespace Quarn
