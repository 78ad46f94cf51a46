// Writes a node and everything below it as JSON text, compact or pretty (TAB indents, CR LF).
#pragma once

#include <string>

#include "common/json/json_node.h"

namespace lumo {

// Appends the text of `node` to `out`. Numbers are written from their text form ("0" for a
// number whose contents were cleared). Throws std::bad_alloc when the text cannot grow; callers
// then hand out no text rather than a truncated one.
void WriteJsonText(const JsonNode* node, bool pretty, bool escape, std::u16string& out);
// The same text as code page 936 bytes, exactly what converting the UTF-16 text would give (up to
// its first zero unit), written straight into `out`.
void WriteJsonText936(const JsonNode* node, bool pretty, bool escape, std::string& out);

}  // namespace lumo
