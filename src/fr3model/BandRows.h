/*
 * Property rows that more than one band class publishes. Each is an inline constexpr PropInfo, so
 * every band source shares one definition that reads and writes the TfrxBand fields and accessors
 * directly.
 */
#pragma once
// Property rows that several band classes publish, each written once. Only the
// band sources include this.
#include "fr3model/Bands.h"
#include "fr3model/PropTable.h"

namespace frx::band_rows {

inline constexpr PropInfo AllowSplit = Bool<&TfrxBand::AllowSplit>("AllowSplit", false);
// Goes through SetChild, so a value that would close a loop of children throws.
inline constexpr PropInfo Child = Ref<&TfrxBand::Child, &TfrxBand::SetChild>("Child");
inline constexpr PropInfo KeepChild = Bool<&TfrxBand::KeepChild>("KeepChild", false);
inline constexpr PropInfo KeepTogether = Bool<&TfrxBand::KeepTogether>("KeepTogether", false);
inline constexpr PropInfo OutlineText = Str<&TfrxBand::OutlineText>("OutlineText");
inline constexpr PropInfo PrintChildIfInvisible =
    Bool<&TfrxBand::PrintChildIfInvisible>("PrintChildIfInvisible", false);
// Declares true although the TfrxBand field starts false; the page header and footer constructors
// set the field to true to match.
inline constexpr PropInfo PrintOnFirstPage = Bool<&TfrxBand::PrintOnFirstPage>("PrintOnFirstPage", true);
inline constexpr PropInfo ReprintOnNewPage = Bool<&TfrxBand::ReprintOnNewPage>("ReprintOnNewPage", false);
inline constexpr PropInfo StartNewPage = Bool<&TfrxBand::StartNewPage>("StartNewPage", false);
inline constexpr PropInfo Stretched = Bool<&TfrxBand::Stretched>("Stretched", false);

}  // namespace frx::band_rows
