#pragma once

#include <string>

/// Seconds, rounded up, as hours, minutes and seconds.
namespace Quarn::FloatExtension {

/// "01:01:02".
std::string FormatToHMS(float sec);
/// These two name their units, in the current language.
std::string FormatToHMSChinese(float sec);
std::string FormatToHMChinese(float sec);

}  // namespace Quarn::FloatExtension
