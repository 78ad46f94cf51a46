#pragma once
// The engine's built-in data ("SKIN" resources), made at build time from a readable description
// (builtin_data.txt) so a designer can change the default look without touching code.
//
// Description format, one statement per line, '#' starts a comment:
//   cursor <id> <version> [kind=<kind>] <entry> ...   a cursor set; entry: a cursor id, or id:<bytes>
//                                                      for a wider entry (int32 id, then zeros)
//   hex <id> <byte> ...                                 the bytes as they stand
//   logo <id> size=<bytes>                              the engine's 20 by 20 logo picture
//   png <id> <picture name>                             a named picture (below) as it stands
//   picture <name> box <w> <h> <radius> <top> <bottom> <border> [glyph [glyph colour]]
//                                                      a named picture: a rounded box with a vertical
//                                                      gradient; glyph: none up down left right check
//                                                      dot cross min max knobleft knobright
//   picture <name> pixels <w> <h> <key>=<colour> ...  a named picture drawn pixel by pixel: <h> lines
//                                                      of <w> keys follow, then "end"; "." is transparent
//   pointer <id> <pixels picture> <hot x> <hot y>     a control's mouse pointer: a cursor set (version
//                                                      1, one entry) holding a cursor file of the picture
//   define <name> ... enddef                          element lines shared by several skins
//   skin <kind> version=<v> [size=<bytes>] [id=<id>]  a packed skin, then lines up to "end"; its
//                                                      resource id is id= when given, else the kind:
//     name <text> / author <text> / params <int> ...
//     rect <fill> <brush> <colour1> <colour2> <border style> <border width> <border colour>
//     round <radius> <fill> <brush> <colour1> <colour2> <border style> <border width> <border colour>
//     empty                                             an element that draws nothing
//     el <f0> [f1 .. f14]                               an element given field by field
//     img <picture name> [f1 .. f14]                    an element showing a named picture
//     pic <index> [f1 .. f14] / box ...                 the same with an unnamed picture of the skin
//     use <define>                                      the element lines of a define
//     any element line may end in *<n>: that element n times
//   chart <id> kind=<kind> [size=<bytes>]              chart data (a packed record), then up to "end":
//     item [label=<text>] <int> ...   an item record of int32 members (a legend, a slice, a candle)
//     row [label=<text>] <int> ...    a row (an entry of the horizontal axis), one value per item
//     a label is the name of the item's or row's entry in its list
//   ctrlbtn <id> [size=<bytes>]                        older-layout control-button data, then lines:
//     button <type> <extra> <visible> <disabled> <selected>, followed by a skin block (skin ... end)
//     end
// Colours are AARRGGBB in hex. A skin (or control-button block) whose natural size is below its
// size= is padded with a private ancillary chunk in its last PNG picture, so it has the size the
// engine's table gives; a skin without pictures must hit its size through its texts.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace lumo::builtin {

struct Resource {
  int id = 0;
  std::vector<uint8_t> bytes;
};

// Parses a description and builds every resource; on a fault `error` names the line.
bool BuildResources(const std::string& description, std::vector<Resource>& out, std::string& error);

// Pieces, exposed for tests.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint32_t>& argb);
// Appends a private ancillary chunk so the PNG has exactly `size` bytes (false when it cannot).
bool PadPng(std::vector<uint8_t>& png, size_t size);
// A cursor file (".cur") of one 32-bit image with its AND mask; empty for a size outside 1 to 256.
std::vector<uint8_t> EncodeCursorFile(int width, int height, const std::vector<uint32_t>& argb, int hot_x,
                                      int hot_y);
std::u16string Utf8ToUtf16(const std::string& text);

}  // namespace lumo::builtin
