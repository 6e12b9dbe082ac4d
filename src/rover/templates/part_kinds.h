#pragma once

namespace Quarn {

class PartTemplate;

/// Adds a behaviour for each name under "kinds" in the part's document, in that order.
void AddPartKinds(const PartTemplate& part);

}  // namespace Quarn
