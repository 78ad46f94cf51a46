// The colour picker's four built-in cards, in their stored forms:
//   cards 1 to 3  entries "signed decimal ARGB|name" joined by ","
//   card 4        four CR LF separated lines per colour: English name, Chinese name, #RRGGBB, "r,g,b"
// Card 1: 526 traditional Chinese colours (the chinese-colors project's public palette, MIT).
// Card 2: Open Color 1.9.1 (MIT), 130 entries "Gray 0" ... "Orange 9".
// Card 3: the Material Design palette (material-colors 1.2.6, ISC), 287 entries named "#RRGGBB",
//         the 14 red shades repeated at the end.
// Card 4: 132 named web colours (CSS values) under their common Chinese names.
#pragma once

namespace lumo::editors {

extern const char kTraditionalColourCard[];
extern const char kOpenColorCard[];
extern const char kMaterialColourCard[];
extern const char kWebColourCard[];

}  // namespace lumo::editors
