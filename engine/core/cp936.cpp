/*
 * Decodes code page 936 bytes to UTF-16 through the shared text conversion.
 */
#include "engine/core/cp936.h"

#include "common/text/text_convert.h"

namespace lumo::engine {

std::u16string DecodeCp936(std::string_view text) { return TextToUtf16(text, kCodePage936); }

}  // namespace lumo::engine
