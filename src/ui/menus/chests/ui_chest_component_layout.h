#pragma once

#include <string>

#include "data/rewards/chest_type.h"
#include "ui/kit/place.h"

namespace Quarn::UI {

class UIChestComponent;

/// A crate of the kind, drawn from its art and tuned for its show, standing with its base on the middle of the lower
/// edge of `at`. `AsIs` has no crate, and gets the small one.
UIChestComponent& AddCrate(Kit::Under parent, std::string name, const Kit::At& at, ChestType kind);

}  // namespace Quarn::UI
