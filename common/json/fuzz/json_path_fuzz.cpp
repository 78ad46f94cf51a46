// Paths into a JSON document come from pages and files: ParseJsonPath must not misbehave on any
// text, its segments written back with escapes read as the same segments, and a lookup by the
// path in a document ends inside that document.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/json/json_heap.h"
#include "common/json/json_node.h"
#include "common/json/json_parser.h"

using namespace lumo;

namespace {

std::u16string WritePath(const std::vector<JsonPathSegment>& segments) {
  std::u16string path;
  for (const JsonPathSegment& segment : segments) {
    if (segment.isIndex) {
      for (char c : "[" + std::to_string(segment.index) + "]")
        if (c) path.push_back(static_cast<char16_t>(c));
      continue;
    }
    if (!path.empty()) path.push_back(u'.');
    for (char16_t c : segment.key) {
      if (c == u'.' || c == u'[' || c == u']' || c == u'\\') path.push_back(u'\\');
      path.push_back(c);
    }
  }
  return path;
}

bool SameSegments(const std::vector<JsonPathSegment>& a, const std::vector<JsonPathSegment>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].isIndex != b[i].isIndex) return false;
    if (a[i].isIndex ? a[i].index != b[i].index : a[i].key != b[i].key) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string path(size / 2, u'\0');
  for (size_t i = 0; i + 1 < size; i += 2) path[i / 2] = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  const std::vector<JsonPathSegment> segments = ParseJsonPath(path);
  for (const JsonPathSegment& segment : segments)
    if (!segment.isIndex && segment.key.empty()) __builtin_trap();
  if (!SameSegments(ParseJsonPath(WritePath(segments)), segments)) __builtin_trap();

  static JsonNode* root = [] {
    static JsonHeap heap;
    JsonNode* made = NewJsonNode(heap, JsonType::Object);
    const char text[] = R"({"a":{"b":[1,{"c":"x"},[true,null]]},"k.e[y]":2,"\\":[4]})";
    if (ParseJsonAsciiText(made, text, sizeof text - 1, 1).error != 0) __builtin_trap();
    return made;
  }();
  if (const JsonNode* found = FindJsonNodeByPath(root, segments)) {
    // Every node found lies in the document: its parents lead to the root.
    while (found->parent) found = found->parent;
    if (found != root) __builtin_trap();
  }
  return 0;
}
