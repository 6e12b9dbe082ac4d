#pragma once

/// The garage's grid, in cells of one unit, centred on the constructor's origin. A stored rover is laid out on it, so
/// the stored profile is held to it as well as the garage that draws it.
namespace Quarn::GarageGrid {

/// The snapping needs an even width and an odd height.
inline constexpr int kColumns = 10;
inline constexpr int kRows = 7;
/// Each part takes a cell at least, and a dropped part sends home what it covers.
inline constexpr int kMostParts = kColumns * kRows;
/// Stored positions are hundredths of a cell, from the centre: a part stands on the grid when its own centre does.
inline constexpr int kHalfWidth = kColumns * 100 / 2;
inline constexpr int kHalfHeight = kRows * 100 / 2;

}  // namespace Quarn::GarageGrid
