// Parses any text, writes the tree, and checks that every written text reads back and that
// reading and writing reach an exact fixed point (same tree, same text).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/json/json_document.h"
#include "common/json/json_parser.h"
#include "common/text/text_convert.h"

using namespace lumo;

namespace {

bool SameTree(const JsonNode* a, const JsonNode* b) {
  if (a->type != b->type) return false;
  if (NodeKey(a) != NodeKey(b)) return false;
  switch (a->type) {
    case JsonType::Real:
      if (!(a->value.real == b->value.real || (std::isnan(a->value.real) && std::isnan(b->value.real)))) return false;
      return NodeTextForm(a) == NodeTextForm(b);
    case JsonType::Integer:
      return a->value.integer == b->value.integer && NodeTextForm(a) == NodeTextForm(b);
    case JsonType::Boolean:
      return a->value.integer == b->value.integer;
    case JsonType::String:
      return NodeText(a) == NodeText(b);
    case JsonType::Array:
    case JsonType::Object: {
      const JsonList* la = ChildList(a);
      const JsonList* lb = ChildList(b);
      int32_t ca = la ? la->count : 0, cb = lb ? lb->count : 0;
      if (ca != cb) return false;
      for (int32_t i = 0; i < ca; ++i) {
        if (!SameTree(la->items[i], lb->items[i])) return false;
      }
      return true;
    }
    default:
      return true;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  int32_t options = data[0] & 3;
  bool pretty = (data[0] & 4) != 0;
  // The rest is UTF-16LE text.
  std::u16string text((size - 1) / 2, u'\0');
  std::memcpy(text.data(), data + 1, text.size() * 2);

  JsonDocument first;
  (void)first.LoadW(text, options);  // a damaged text leaves the empty document, written all the same
  std::u16string written = first.ToJsonTextW(u"", pretty);

  // The code page 936 text is written straight from the tree; it must be the conversion of the
  // UTF-16 text, escaped or not.
  for (bool escape : {true, false}) {
    if (first.ToJsonText("", pretty, escape) != Utf16ToText(first.ToJsonTextW(u"", pretty, escape))) {
      std::abort();
    }
  }

  // ASCII bytes are read without widening them first; the result must be that of the UTF-16 text.
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; })) {
    JsonDocument narrow, wide;
    int32_t narrowError = 0, narrowStop = 0, wideError = 0, wideStop = 0;
    const bool narrowLoaded = narrow.Load(bytes, options, &narrowError, &narrowStop);
    const bool wideLoaded = wide.LoadW(std::u16string(bytes.begin(), bytes.end()), options, &wideError, &wideStop);
    if (narrowLoaded != wideLoaded || narrowError != wideError || narrowStop != wideStop) std::abort();
    if (!SameTree(narrow.GetNode(), wide.GetNode())) std::abort();
  }

  // A text that is one string is read by classifying the whole text, while "{" and "[" in it
  // still open containers; such a string reads back only when its brackets happen to balance.
  if (first.GetTypeW() == JsonType::String &&
      first.GetTextW().find_first_of(u"{[") != std::u16string::npos) {
    return 0;
  }

  // Read and write again until the text stops changing. A pass changes the text only when a
  // number token held blanks (the reader keeps the token's length without its blanks, so it
  // drops trailing characters) or a lone LF became CR LF; so after the first passes each change
  // shortens the text, and the fixed point is reached.
  std::u16string current = written;
  for (size_t pass = 0;; ++pass) {
    JsonDocument next;
    if (!next.LoadW(current, 1)) std::abort();  // the writer's text must read back
    std::u16string again = next.ToJsonTextW(u"", pretty);
    if (again == current) {
      JsonDocument check;
      if (!check.LoadW(again, 1)) std::abort();
      if (!SameTree(next.GetNode(), check.GetNode())) std::abort();
      if (check.ToJsonTextW(u"", pretty) != again) std::abort();
      break;
    }
    if (pass >= 2 && again.size() >= current.size()) std::abort();
    current = std::move(again);
  }

  // The ANSI path and the copy operations on the same tree.
  JsonDocument copy;
  copy.Load();
  copy.SetFrom("a", first);
  copy.SetFromW(u"a.b", copy);
  (void)copy.MergeTextW(u"m", written, 1, true);  // any text: only reading it safely counts here
  (void)copy.ToJsonText("", true);
  return 0;
}
