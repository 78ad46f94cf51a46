/*
 * Turns a node tree into JSON text without recursion. WriteTree keeps a stack of frames, one per
 * open container, and each turn does one of two things: it writes the pending node (a scalar at
 * once, a container as its opening bracket plus a new frame), or it moves the top frame to its
 * next child, closing and popping the frame when its children run out. Output goes through a sink:
 * WideSink appends UTF-16 units, while TextSink appends code page 936 bytes and ends the walk once
 * it meets a zero unit. Pretty mode breaks and indents object members only; arrays stay on one
 * line.
 */
#include "common/json/json_writer.h"

#include <vector>

#include "common/text/text_convert.h"

namespace lumo {
namespace {

// Characters that are escaped: backslash, double quote, BS, TAB, LF, FF, CR; "/" in keys only.
inline bool NeedsEscape(char16_t c, bool isKey) {
  // "/" is escaped only in keys, so the string value "a/b" is written as it is while the key "a/b"
  // becomes "a\/b".
  return c == u'\\' || c == u'"' || c == 8 || c == 9 || c == 10 || c == 12 || c == 13 ||
         (isKey && c == u'/');
}

// Control characters map to their escape letter; backslash, quote and "/" come back unchanged, so
// they are written as backslash-backslash, backslash-quote and backslash-slash.
inline char16_t EscapeLetter(char16_t c) {
  switch (c) {
    case 8: return u'b';
    case 9: return u't';
    case 10: return u'n';
    case 12: return u'f';
    case 13: return u'r';
    default: return c;
  }
}

// UTF-16 output.
class WideSink {
 public:
  explicit WideSink(std::u16string& out) : out_(out) {}
  bool stopped() const { return false; }
  void Char(char16_t c) { out_.push_back(c); }
  void Literal(std::u16string_view text) { out_.append(text); }
  void Tabs(int32_t count) { out_.append(static_cast<size_t>(count), u'\t'); }
  void Text(std::u16string_view text) { out_.append(text); }
  // Each run between escaped characters is copied in one append, e.g. "a<TAB>b" appends "a", then
  // a backslash and "t", then "b". A zero unit is copied like any other, which is why this sink
  // never stops.
  void Escaped(std::u16string_view text, bool isKey) {
    size_t runStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      char16_t c = text[i];
      if (!NeedsEscape(c, isKey)) continue;
      out_.append(text.data() + runStart, i - runStart);
      runStart = i + 1;
      out_.push_back(u'\\');
      out_.push_back(EscapeLetter(c));
    }
    out_.append(text.data() + runStart, text.size() - runStart);
  }

 private:
  std::u16string& out_;
};

// Code page 936 output, the same bytes as converting the whole UTF-16 text at once: ASCII units
// are written as they are, each run of other units is converted on its own (code page 936 keeps
// no state between characters, and a surrogate pair never straddles a run), and a zero unit ends
// the text as it would end the whole conversion.
class TextSink {
 public:
  explicit TextSink(std::string& out) : out_(out) {}
  bool stopped() const { return stopped_; }
  void Char(char16_t c) {
    if (!stopped_) out_.push_back(static_cast<char>(c));
  }
  void Literal(std::u16string_view text) {
    if (stopped_) return;
    for (char16_t c : text) out_.push_back(static_cast<char>(c));
  }
  void Tabs(int32_t count) {
    if (!stopped_) out_.append(static_cast<size_t>(count), '\t');
  }
  void Text(std::u16string_view text) { Escaped(text, false, false); }
  void Escaped(std::u16string_view text, bool isKey) { Escaped(text, isKey, true); }

 private:
  // With escape false this serves Text (numbers and strings written unescaped): non-ASCII runs are
  // still converted and a zero unit still stops the output.
  void Escaped(std::u16string_view text, bool isKey, bool escape) {
    if (stopped_) return;
    const char16_t* at = text.data();
    const char16_t* end = at + text.size();
    while (at < end) {
      char16_t c = *at;
      if (c >= 0x80) {
        const char16_t* run = at;
        while (at < end && *at >= 0x80) ++at;
        // The whole run of units at or above 0x80 goes to one conversion, so both halves of a
        // surrogate pair are converted together.
        out_.append(Utf16ToText(std::u16string_view(run, static_cast<size_t>(at - run))));
        continue;
      }
      // From here on every call writes nothing, and WriteTree returns at its next turn, so the
      // bytes end where a conversion of the whole text would end.
      if (c == 0) {
        stopped_ = true;
        return;
      }
      if (escape && NeedsEscape(c, isKey)) {
        out_.push_back('\\');
        out_.push_back(static_cast<char>(EscapeLetter(c)));
      } else {
        out_.push_back(static_cast<char>(c));
      }
      ++at;
    }
  }

  std::string& out_;
  bool stopped_ = false;
};

// One open container: node is the container and list its children (a null list counts as empty).
// index is the next child to write, and depth is its nesting level, 0 for the root, used for
// pretty indents.
struct Frame {
  const JsonNode* node;
  const JsonList* list;
  int32_t index;
  int32_t depth;
};

template <typename Sink>
void WriteTree(const JsonNode* root, bool pretty, bool escape, Sink& out) {
  std::vector<Frame> stack;
  const JsonNode* node = root;
  for (;;) {
    if (out.stopped()) return;
    // Write `node`: scalars at once, containers open a frame.
    if (node != nullptr) {
      // The top frame is the parent of node, so a container directly under the root gets depth 1.
      int32_t depth = stack.empty() ? 0 : stack.back().depth + 1;
      switch (node->type) {
        case JsonType::Null:
          out.Literal(u"null");
          break;
        case JsonType::Boolean:
          out.Literal(node->value.integer ? u"true" : u"false");
          break;
        case JsonType::Real:
        case JsonType::Integer:
          // A number without a text form is written as "0".
          if (node->textForm) out.Text(NodeTextForm(node));
          else out.Char(u'0');
          break;
        case JsonType::String:
          out.Char(u'"');
          if (escape) out.Escaped(NodeText(node), false);
          else out.Text(NodeText(node));
          out.Char(u'"');
          break;
        case JsonType::Array:
          out.Char(u'[');
          stack.push_back({node, ChildList(node), 0, depth});
          break;
        case JsonType::Object:
          out.Char(u'{');
          // Only an object opening breaks the line in pretty mode; its members get their indents
          // and separators below.
          if (pretty) out.Literal(u"\r\n");
          stack.push_back({node, ChildList(node), 0, depth});
          break;
        default:
          break;
      }
      // Clearing node sends the next turn to the top frame instead of writing the same node again.
      node = nullptr;
    }
    if (stack.empty()) return;
    Frame& frame = stack.back();
    // Read before any push: frame is a reference into the vector, and the push_back made when a
    // container child is written may move it.
    int32_t count = frame.list ? frame.list->count : 0;
    bool isObject = frame.node->type == JsonType::Object;
    if (frame.index < count) {
      const JsonNode* child = frame.list->items[frame.index];
      // A comma goes before every child except the first; in a pretty object each member then
      // starts on its own line.
      if (frame.index > 0) {
        out.Char(u',');
        if (isObject && pretty) out.Literal(u"\r\n");
      }
      if (isObject) {
        // Members are indented one tab deeper than their object: a root object with member a gives
        // "{", CR LF, TAB, "\"a\":1", CR LF, "}".
        if (pretty) out.Tabs(frame.depth + 1);
        out.Char(u'"');
        if (escape) out.Escaped(NodeKey(child), true);
        else out.Text(NodeKey(child));
        out.Literal(u"\":");
      }
      // The index is advanced now, because the child is only written on the next turn, after which
      // this reference may no longer be valid.
      ++frame.index;
      node = child;
      continue;
    }
    if (isObject) {
      if (pretty) {
        // An empty pretty object gets no second line break, e.g. "{", CR LF, "}" at the root.
        if (count > 0) out.Literal(u"\r\n");
        out.Tabs(frame.depth);
      }
      out.Char(u'}');
    } else {
      out.Char(u']');
    }
    stack.pop_back();
  }
}

}  // namespace

void WriteJsonText(const JsonNode* root, bool pretty, bool escape, std::u16string& out) {
  WideSink sink(out);
  WriteTree(root, pretty, escape, sink);
}

void WriteJsonText936(const JsonNode* root, bool pretty, bool escape, std::string& out) {
  TextSink sink(out);
  WriteTree(root, pretty, escape, sink);
}

}  // namespace lumo
