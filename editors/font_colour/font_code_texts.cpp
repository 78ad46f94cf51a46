/*
 * Builds the font controls' clipboard texts and reads their number boxes. The face, size and
 * parameter texts go into the command as given.
 */
#include "editors/font_colour/font_code_texts.h"

#include "common/text/decimal_numbers.h"

namespace lumo::editors {

std::string BuildStructCode(const StructCodeFields& fields) {
  std::string code = "结构体创建自参数 (, \"";
  code += fields.face;
  code += "\",";
  code += fields.size;
  // Face 宋体, size "12", style 1, mode 0 and parameters "0", "0" give 结构体创建自参数 (, "宋体",12,1,0,0,0).
  code += ',' + std::to_string(fields.style) + ',' + std::to_string(fields.render_mode) + ',';
  code += fields.param1;
  code += ',';
  code += fields.param2;
  code += ')';
  return code;
}

std::string BytesAsListText(std::span<const uint8_t> bytes) {
  std::string text = "{";
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i != 0) text += ',';
    text += std::to_string(bytes[i]);
  }
  return text + "}";
}

int32_t FontNumberOfText(std::string_view text) { return LeadingDecimalInt32(text); }

}  // namespace lumo::editors
