#include "common/json/json_writer.h"

#include <vector>

namespace lumo {
namespace {

// Characters that are escaped: backslash, double quote, BS, TAB, LF, FF, CR; "/" in keys only.
inline bool NeedsEscape(char16_t c, bool isKey) {
  return c == u'\\' || c == u'"' || c == 8 || c == 9 || c == 10 || c == 12 || c == 13 ||
         (isKey && c == u'/');
}

void AppendEscaped(std::u16string& out, std::u16string_view text, bool isKey) {
  size_t runStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (!NeedsEscape(c, isKey)) continue;
    out.append(text.data() + runStart, i - runStart);
    runStart = i + 1;
    out.push_back(u'\\');
    switch (c) {
      case 8: out.push_back(u'b'); break;
      case 9: out.push_back(u't'); break;
      case 10: out.push_back(u'n'); break;
      case 12: out.push_back(u'f'); break;
      case 13: out.push_back(u'r'); break;
      default: out.push_back(c); break;
    }
  }
  out.append(text.data() + runStart, text.size() - runStart);
}

void AppendTabs(std::u16string& out, int32_t count) { out.append(static_cast<size_t>(count), u'\t'); }

struct Frame {
  const JsonNode* node;
  const JsonList* list;
  int32_t index;
  int32_t depth;
};

}  // namespace

void WriteJsonText(const JsonNode* root, bool pretty, bool escape, std::u16string& out) {
  std::vector<Frame> stack;
  const JsonNode* node = root;
  int32_t depth = 0;
  for (;;) {
    // Write `node` at `depth`: scalars at once, containers open a frame.
    if (node != nullptr) {
      switch (node->type) {
        case JsonType::Null:
          out.append(u"null");
          break;
        case JsonType::Boolean:
          out.append(node->value.integer ? u"true" : u"false");
          break;
        case JsonType::Real:
        case JsonType::Integer:
          if (node->textForm) out.append(node->textForm, node->textFormLength);
          else out.push_back(u'0');
          break;
        case JsonType::String:
          out.push_back(u'"');
          if (escape) AppendEscaped(out, NodeText(node), false);
          else out.append(NodeText(node));
          out.push_back(u'"');
          break;
        case JsonType::Array:
          out.push_back(u'[');
          stack.push_back({node, ChildList(node), 0, depth});
          break;
        case JsonType::Object:
          out.push_back(u'{');
          if (pretty) out.append(u"\r\n");
          stack.push_back({node, ChildList(node), 0, depth});
          break;
        default:
          break;
      }
      node = nullptr;
    }
    if (stack.empty()) return;
    Frame& frame = stack.back();
    int32_t count = frame.list ? frame.list->count : 0;
    bool isObject = frame.node->type == JsonType::Object;
    if (frame.index < count) {
      const JsonNode* child = frame.list->items[frame.index];
      if (frame.index > 0) {
        out.push_back(u',');
        if (isObject && pretty) out.append(u"\r\n");
      }
      if (isObject) {
        if (pretty) AppendTabs(out, frame.depth + 1);
        out.push_back(u'"');
        if (escape) AppendEscaped(out, NodeKey(child), true);
        else out.append(NodeKey(child));
        out.append(u"\":");
      }
      ++frame.index;
      node = child;
      depth = frame.depth + 1;
      continue;
    }
    if (isObject) {
      if (pretty) {
        if (count > 0) out.append(u"\r\n");
        AppendTabs(out, frame.depth);
      }
      out.push_back(u'}');
    } else {
      out.push_back(u']');
    }
    stack.pop_back();
  }
}

}  // namespace lumo
