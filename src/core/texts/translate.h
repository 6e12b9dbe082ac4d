#pragma once

#include <string>
#include <string_view>

#include "engine/base/format.h"

namespace Quarn {

/// A fixed text of the code, or a label of the design tables, in the current language. The language's document holds it
/// under the text itself. Without such an entry it comes back unchanged, and nothing is logged.
std::string Translate(std::string_view text);

/// Translates the pattern, then fills its places: `Translate("购买{0}金币？", count)`.
template <class... Arguments>
std::string Translate(std::string_view pattern, const Arguments&... arguments) {
    return Engine::Format(Translate(pattern), arguments...);
}

}  // namespace Quarn
