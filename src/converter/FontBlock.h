#pragma once
// The FR2 font block of add-in objects and dialog controls.
namespace frx {

class Fr2Stream;
class TFont;

// Name (counted string), size in points, FR2 style word, colour, character set.
void ReadFont(Fr2Stream& stream, TFont& font);

}  // namespace frx
