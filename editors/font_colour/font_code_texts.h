// The texts the font controls put on the clipboard, and the number read from their edit boxes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lumo::editors {

// The font controls' fields for the command code: the face, size and parameter texts exactly as
// typed, style bits and render mode as numbers.
struct StructCodeFields {
  std::string_view face;
  std::string_view size;
  int32_t style = 0;
  int32_t render_mode = 0;
  std::string_view param1;
  std::string_view param2;
};

// 结构体创建自参数 (, "face",size,style,mode,param1,param2)
std::string BuildStructCode(const StructCodeFields& fields);
// "{" + the bytes as unsigned decimals joined by "," + "}"; "{}" for no bytes.
std::string BytesAsListText(std::span<const uint8_t> bytes);
// A size or render parameter box's text as a number cut toward zero: "12.9" 12, "-3" -3, "abc" 0.
int32_t FontNumberOfText(std::string_view text);

}  // namespace lumo::editors
