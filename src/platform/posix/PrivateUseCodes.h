#pragma once
// The two-byte codes of code pages 936, 949 and 950 that Windows maps to the
// Private Use Area (the user-defined rows, and for 936 the codes GBK leaves
// unassigned) and iconv rejects. Taking Windows' mapping keeps such text whole,
// and the same on both systems, instead of splitting each code into U+FFFD and a
// stray second byte.

namespace frx {

// The character of a two-byte code; 0 when the code is none of these.
char32_t PrivateUseCharacter(int codePage, unsigned char lead, unsigned char trail);
// The two bytes (lead * 256 + trail) of such a character; 0 for any other character.
unsigned PrivateUseBytes(int codePage, char32_t c);

}  // namespace frx
