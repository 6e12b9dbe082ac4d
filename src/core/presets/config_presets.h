#pragma once

/// How the configuration documents are written.
namespace Quarn::Presets::ConfigPresets {

/// Between the items of a list inside a text.
inline constexpr char ListSeparator = ';';

}  // namespace Quarn::Presets::ConfigPresets
