#pragma once

#include <string>

namespace Lumo::SdkToast {

/// Short for the facade's `ShowToast`.
int Toast(const std::string& text, bool blocksRaycasts = false, float duration = 1.5f);

}  // namespace Lumo::SdkToast
