/*
 * Parses JSON text, either UTF-16 or ASCII, into a root JsonNode in one left-to-right pass without
 * recursion. Run walks the text and routes each non-blank unit. '{' and '[' go to Open. Anything
 * else goes to ReadOutside when no container is open, or to ReadInArray or ReadInObject for the
 * innermost open container. Those two move the shared position, cut out each scalar token and hand
 * it to Classify. The methods share the stack of open containers with their states and the key
 * waiting for the next member container. Any error throws ParseFailure, which Run turns into an
 * error code and position after clearing the root.
 */
#include "common/json/json_parser.h"

#include <algorithm>
#include <new>
#include <type_traits>
#include <vector>

#include "common/text/text_helpers.h"

namespace lumo {
namespace {

bool IsWhite(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Thrown by Fail and caught only in Run (Classify rethrows after freeing its node), so deep steps
// can abort without checking return values.
struct ParseFailure {
  int32_t error;
  int32_t position;
};

// Reads UTF-16 text, or ASCII bytes unit for unit (positions are then the same in both forms).
template <typename CharT>
class Parser {
 public:
  Parser(JsonNode* root, const CharT* text, int32_t length, int32_t options)
      : root_(root), text_(text), length_(length), options_(options) {}

  JsonParseResult Run();

 private:
  // One open container and what it expects next; the back of the stack is the innermost container.
  struct Entry {
    JsonNode* node;
    int32_t state;
  };
  // kWaitKey means an object before its next key; kWaitValue means after ':' or inside an array;
  // kChildClosed means a nested container just closed, so one optional ',' may follow.
  enum : int32_t { kWaitKey = 1, kWaitValue = 2, kChildClosed = 3 };

  [[noreturn]] static void Fail(int32_t error, int32_t position) { throw ParseFailure{error, position}; }

  // Length of the escape at p: 6 for a 'u' escape, else 2, capped at the units left. For example,
  // a 'u' escape with only 3 units left gives 3, so scanning never runs past length_.
  int32_t SkipLength(int32_t p) const {
    int32_t skip = (p + 1 < length_ && text_[p + 1] == u'u') ? 6 : 2;
    return std::min(skip, length_ - p);
  }

  void Open(int32_t p, JsonType kind);
  void ReadOutside();
  void ReadInArray(int32_t& p);
  void ReadInObject(int32_t& p);
  JsonNode* Classify(int32_t start, int32_t count, int32_t current);
  void ClassifyInto(JsonNode* node, int32_t start, int32_t count, int32_t current);
  std::u16string Key(int32_t start, int32_t count);

  JsonNode* root_;
  const CharT* text_;
  int32_t length_;
  int32_t options_;
  std::vector<Entry> stack_;
  // Key span waiting for the container that ReadInObject opens next; -1 when none, and Open
  // refuses an object child without one.
  int32_t pendingKeyStart_ = -1;
  int32_t pendingKeyLength_ = 0;
  std::u16string scratch_;
  std::u16string wide_;  // a token of ASCII text, widened for classifying
  // A text that is one scalar is classified once; the value waits here until the end, so a
  // long scalar costs one pass however many of its characters reach the outer loop.
  JsonNode* outsideValue_ = nullptr;
  // Set when the root should take outsideValue_ at the end; Open clears it when a top-level
  // container takes the root instead.
  bool outsidePending_ = false;
};

template <typename CharT>
JsonParseResult Parser<CharT>::Run() {
  // The root keeps its type but loses its contents, so Open can reuse a root that already is the
  // right container.
  ClearJsonNode(root_);
  stack_.reserve(1024);
  try {
    // The extra step at length_ reads as zero and is skipped. ReadInArray and ReadInObject leave p
    // on the unit where they stop, and the loop's ++p steps past that ',' or bracket.
    for (int32_t p = 0; p <= length_; ++p) {
      char16_t c = p < length_ ? text_[p] : u'\0';
      if (IsWhite(c) || c == u'\0') continue;
      if (c == u'{') {
        Open(p, JsonType::Object);
      } else if (c == u'[') {
        Open(p, JsonType::Array);
      } else if (stack_.empty()) {
        ReadOutside();
      } else if (stack_.back().node->type == JsonType::Array) {
        ReadInArray(p);
      } else {
        ReadInObject(p);
      }
    }
    // Position length_+1 marks a container still open at the end of the text.
    if (!stack_.empty()) Fail(kJsonParseUnclosed, length_ + 1);
    if (outsidePending_) {
      MoveJsonValue(root_, outsideValue_);
      outsideValue_ = nullptr;
    }
  } catch (const ParseFailure& failure) {
    // A pending scalar never reached the root, so it is freed here too.
    FreeJsonNode(outsideValue_);
    ClearJsonNode(root_);
    return {failure.error, failure.position};
  } catch (const std::bad_alloc&) {
    ClearJsonNode(root_);
    return {kJsonParseNoMemory, 0};
  }
  // Frees a scalar that was classified but then lost the root to a container.
  FreeJsonNode(outsideValue_);
  return {kJsonParseOk, 0};
}

template <typename CharT>
void Parser<CharT>::Open(int32_t p, JsonType kind) {
  int32_t state = kind == JsonType::Object ? kWaitKey : kWaitValue;
  if (stack_.empty()) {
    // A cleared root of the same kind is reused; otherwise, or when a scalar was recorded, it is
    // remade as an empty container.
    if (outsidePending_ || root_->type != kind) {
      outsidePending_ = false;
      if (kind == JsonType::Object) MakeJsonObject(root_);
      else MakeJsonArray(root_);
    }
    stack_.push_back({root_, state});
    return;
  }
  Entry& top = stack_.back();
  // A container may only start where a value is expected: after ':' in an object, or between
  // elements of an array.
  if (top.state != kWaitValue) Fail(kJsonParseMisplaced, p);
  // The kJsonMaxDepth cap is reported as the no-memory error.
  if (static_cast<int32_t>(stack_.size()) >= kJsonMaxDepth) Fail(kJsonParseNoMemory, p);
  JsonNode* child = NewJsonNode(*top.node->heap, kind);
  if (top.node->type == JsonType::Array) {
    AppendJsonElement(top.node, child);
  } else {
    // A member container needs the key that ReadInObject stored just before calling Open; the
    // child is freed because nothing links it yet.
    if (pendingKeyStart_ == -1 || pendingKeyLength_ == 0) {
      FreeJsonNode(child);
      Fail(kJsonParseMisplaced, p);
    }
    // For a duplicate key, PutJsonMember frees the earlier member, and the new one takes its
    // position.
    PutJsonMember(top.node, Key(pendingKeyStart_, pendingKeyLength_), child);
  }
  stack_.push_back({child, state});
}

template <typename CharT>
void Parser<CharT>::ReadOutside() {
  // With kJsonSkipOuterText, text outside every container is ignored.
  if (options_ & kJsonSkipOuterText) return;
  if (outsideValue_ == nullptr) {
    // The whole text, not only this unit, is classified as one scalar, so surrounding blanks are
    // part of the token. Later units reach here again but only mark it pending once more.
    outsideValue_ = Classify(0, length_, 0);
    if (outsideValue_ == nullptr) Fail(kJsonParseBadValue, 0);
  }
  outsidePending_ = true;
}

template <typename CharT>
void Parser<CharT>::ReadInArray(int32_t& p) {
  Entry& entry = stack_.back();
  JsonNode* array = entry.node;
  // After a nested container closed, one ',' is consumed; any other unit is read as the next
  // element.
  if (entry.state == kChildClosed) {
    entry.state = kWaitValue;
    if (text_[p] == u',') return;
  }
  if (entry.state != kWaitValue) Fail(kJsonParseBadValue, p);
  // g is the element's start and n its length. Blanks before the first unit move g; blanks outside
  // quotes are never counted.
  int32_t g = p;
  int32_t n = 0;
  char16_t quote = 0;
  while (p < length_) {
    char16_t c = text_[p];
    if (quote == 0 && IsWhite(c)) {
      ++p;
      if (n == 0) g = p;
      continue;
    }
    // An escape is taken whole, inside or outside quotes, so an escaped quote never ends a string.
    if (c == u'\\') {
      int32_t skip = SkipLength(p);
      n += skip;
      p += skip;
      continue;
    }
    if (quote != 0) {
      if (c == quote) quote = 0;
      ++n;
      ++p;
      continue;
    }
    if (c == u'{' || c == u'[') {
      // A container may only start an element, so '[1[' fails at the 1.
      if (n != 0) Fail(kJsonParseBadValue, g);
      Open(p, c == u'{' ? JsonType::Object : JsonType::Array);
      return;
    }
    if (c == u']') {
      stack_.pop_back();
      if (!stack_.empty()) stack_.back().state = kChildClosed;
      // With no token pending (an empty array, or after a trailing comma) nothing is appended.
      if (n == 0) return;
      break;
    }
    if (c == u',') break;
    if (c == u'"' || c == u'\'') quote = c;
    ++n;
    ++p;
  }
  if (quote != 0) Fail(kJsonParseOpenQuote, g);
  if (n == 0) return;
  // p is passed so that a lone quote is reported where scanning stopped.
  JsonNode* value = Classify(g, n, p);
  if (value == nullptr) Fail(kJsonParseBadValue, g);
  AppendJsonElement(array, value);
}

template <typename CharT>
void Parser<CharT>::ReadInObject(int32_t& p) {
  // Remembers the stack size to tell whether this call popped the object.
  size_t depth = stack_.size();
  JsonNode* object = stack_.back().node;
  if (stack_.back().state == kChildClosed) {
    stack_.back().state = kWaitKey;
    if (text_[p] == u',') return;
  }
  if (stack_.back().state != kWaitKey) Fail(kJsonParseMisplaced, p);
  // k and m are the key's start and length, g and n the value's. A quoted key starts after its
  // quote and its closing quote is not counted, while a value's quotes are counted so that
  // Classify sees a string.
  int32_t k = p, m = 0, g = 0, n = 0;
  bool keyClosed = false;
  bool valuePhase = false;
  bool closedByBrace = false;
  char16_t quote = 0;
  while (p < length_) {
    char16_t c = text_[p];
    if (quote == 0 && IsWhite(c)) {
      ++p;
      if (!valuePhase && m == 0) k = p;
      if (valuePhase && n == 0) g = p;
      continue;
    }
    if (c == u'\\') {
      int32_t skip = SkipLength(p);
      (valuePhase ? n : m) += skip;
      p += skip;
      continue;
    }
    if (quote != 0) {
      if (c == quote) {
        quote = 0;
        if (valuePhase) ++n;
        else keyClosed = true;
      } else {
        ++(valuePhase ? n : m);
      }
      ++p;
      continue;
    }
    if (c == u'"' || c == u'\'') {
      if (!valuePhase) {
        // A quote after unquoted key units, as in ab"c", is misplaced.
        if (m != 0) Fail(kJsonParseMisplaced, p + 1);
        k = p + 1;
      } else {
        ++n;
      }
      quote = c;
      ++p;
      continue;
    }
    if (c == u':' && !valuePhase) {
      // Keys must be non-empty, so {"":1} fails here; from now on the object expects a value.
      if (m == 0) Fail(kJsonParseMisplaced, k);
      valuePhase = true;
      g = p + 1;
      n = 0;
      stack_.back().state = kWaitValue;
      ++p;
      continue;
    }
    if (c == u'{' || c == u'[') {
      if (n != 0) Fail(kJsonParseBadValue, g);
      // The key span reaches Open through pendingKeyStart_ and pendingKeyLength_.
      pendingKeyStart_ = k;
      pendingKeyLength_ = m;
      Open(p, c == u'{' ? JsonType::Object : JsonType::Array);
      return;
    }
    if (c == u'}') {
      stack_.pop_back();
      if (!stack_.empty()) stack_.back().state = kChildClosed;
      closedByBrace = true;
      // With no key (an empty object, or after a trailing comma) nothing is stored; otherwise the
      // last member is stored below.
      if (m == 0) return;
      break;
    }
    if (c == u',') break;
    if (!valuePhase) {
      // Units between a closed quoted key and ':' are misplaced.
      if (keyClosed) Fail(kJsonParseMisplaced, k);
      ++m;
    } else {
      ++n;
    }
    ++p;
  }
  if (m == 0 && n != 0) Fail(kJsonParseMisplaced, k);
  // A key without a value, as in {"a"} or {"a":}, fails at the value's start, which is still 0 if
  // no ':' was seen.
  if (m != 0 && n == 0) Fail(kJsonParseBadValue, g);
  if (quote != 0) Fail(kJsonParseOpenQuote, m != 0 ? k : g);
  // After ',' or at the end of the text the object expects a key again; after '}' it is already
  // popped.
  if (!closedByBrace && stack_.size() == depth) stack_.back().state = kWaitKey;
  JsonNode* value = Classify(g, n, p);
  if (value == nullptr) Fail(kJsonParseBadValue, g);
  // object was read before any pop, so the last member still lands in the closed object.
  PutJsonMember(object, Key(k, m), value);
  pendingKeyStart_ = -1;
  pendingKeyLength_ = 0;
}

template <typename CharT>
std::u16string Parser<CharT>::Key(int32_t start, int32_t count) {
  // Copies the raw units, widening ASCII, and unescapes only when a backslash is present.
  std::u16string key(text_ + start, text_ + start + count);
  if (key.find(u'\\') != std::u16string::npos) {
    UnescapeJsonString(key, (options_ & kJsonDecodeUnicodeEscapes) != 0);
  }
  return key;
}

template <typename CharT>
JsonNode* Parser<CharT>::Classify(int32_t start, int32_t count, int32_t current) {
  // The node is made on the root's heap and freed if classifying fails, so a parse error leaves no
  // half-built node.
  JsonNode* node = NewJsonNode(*root_->heap, JsonType::Null);
  try {
    ClassifyInto(node, start, count, current);
  } catch (const ParseFailure&) {
    FreeJsonNode(node);
    throw;
  }
  return node;
}

template <typename CharT>
void Parser<CharT>::ClassifyInto(JsonNode* node, int32_t start, int32_t count, int32_t current) {
  const char16_t* token;
  if constexpr (std::is_same_v<CharT, char16_t>) {
    token = text_ + start;
  } else {
    wide_.assign(text_ + start, text_ + start + count);
    token = wide_.data();
  }
  std::u16string_view view(token, static_cast<size_t>(count));
  if (count > 0 && (token[0] == u'"' || token[0] == u'\'')) {
    // A one-unit token is a lone quote; the last unit must match the opening quote, single or
    // double.
    if (count < 2) Fail(kJsonParseBadValue, current);
    if (token[count - 1] != token[0]) Fail(kJsonParseBadValue, start);
    node->type = JsonType::String;
    std::u16string_view content;
    if (view.find(u'\\') == std::u16string_view::npos) {
      content = view.substr(1, view.size() - 2);
    } else {
      scratch_.assign(view);
      UnescapeJsonString(scratch_, (options_ & kJsonDecodeUnicodeEscapes) != 0);
      // Unescaping keeps the quotes, so they are stripped only afterwards.
      if (scratch_.size() >= 2) content = std::u16string_view(scratch_).substr(1, scratch_.size() - 2);
    }
    // Empty content leaves a String node with no text.
    if (!content.empty()) SetJsonString(node, content);
    return;
  }
  if (view == u"null") return;
  if (view == u"true" || view == u"false") {
    SetJsonBool(node, view[0] == u't');
    return;
  }
  // The number syntax: order of the parts does not matter, characters up to 32 are ignored.
  if (count == 0) Fail(kJsonParseBadValue, start);
  // For "-1.5e+3", the '-' at index 0 is not counted, giving dots 1, exponents 1 and signs 1, so
  // it is valid. "1.2.3" fails with dots 2.
  int dots = 0, exponents = 0, signs = 0;
  for (int32_t i = 0; i < count; ++i) {
    char16_t c = token[i];
    if (c <= 32) continue;
    if (c == u'.') {
      ++dots;
    } else if (c == u'e' || c == u'E') {
      if (i == 0) Fail(kJsonParseBadValue, start);
      ++exponents;
    } else if (c == u'+' || c == u'-') {
      if (i > 0) ++signs;
    } else if (!IsDigit(c)) {
      Fail(kJsonParseBadValue, start);
    }
  }
  if (dots > 1 || exponents > 1 || signs > 1) Fail(kJsonParseBadValue, start);
  // Any dot, exponent or inner sign makes a Real, so "1e5" is a Real while "-15" is an Integer.
  // The check above leaves only ASCII units, so narrowing keeps them.
  if (dots > 0 || exponents > 0 || signs > 0) {
    std::string narrow(view.begin(), view.end());
    node->type = JsonType::Real;
    node->value.real = ReadRealLikeAtof(narrow);
  } else {
    node->type = JsonType::Integer;
    node->value.integer = ReadInt64LikeWtoi64(view);
  }
  // The token as written becomes the text form, so "1.50" keeps its trailing zero.
  SetJsonTextForm(node, view);
}

}  // namespace

// Decodes in place: each escape consumes at least as many units as it writes, so write never
// passes read, and the string is cut to write at the end.
void UnescapeJsonString(std::u16string& text, bool decodeUnicode) {
  size_t read = 0, write = 0;
  const size_t length = text.size();
  while (read < length) {
    char16_t c = text[read];
    // A plain unit, or a backslash as the very last unit, is copied unchanged.
    if (c != u'\\' || read + 1 >= length) {
      text[write++] = text[read++];
      continue;
    }
    char16_t next = text[read + 1];
    switch (next) {
      case u'\\':
      case u'/':
      case u'"':
        text[write++] = next;
        read += 2;
        break;
      case u'b': text[write++] = 8; read += 2; break;
      case u't': text[write++] = 9; read += 2; break;
      case u'r': text[write++] = 13; read += 2; break;
      case u'f': text[write++] = 12; read += 2; break;
      case u'n':
        // A lone LF becomes CR LF unless a CR already stands before it.
        if (write > 0 && text[write - 1] != u'\r') text[write++] = u'\r';
        text[write++] = u'\n';
        read += 2;
        break;
      case u'u':
        // The two pairs combine as high*256+low, and a zero result writes nothing. Without
        // decoding, or with fewer than six units left, the escape falls through and is kept as
        // written.
        if (decodeUnicode && length - read >= 6) {
          int high = ReadHexPair(text[read + 2], text[read + 3]);
          int low = ReadHexPair(text[read + 4], text[read + 5]);
          if (high != 0 || low != 0) text[write++] = static_cast<char16_t>(high * 256 + low);
          read += 6;
          break;
        }
        [[fallthrough]];
      // Other escapes, such as a backslash before a single quote, keep both units.
      default:
        text[write++] = c;
        text[write++] = next;
        read += 2;
        break;
    }
  }
  text.resize(write);
}

namespace {

template <typename CharT>
JsonParseResult ParseText(JsonNode* node, const CharT* text, size_t length, int32_t options) {
  // A null node or null text reports no-text.
  if (node == nullptr || text == nullptr) return {kJsonParseNoText, 0};
  size_t end = 0;
  while (end < length && text[end] != 0) ++end;
  // Keeps lengths and positions such as length_+1 within int32.
  if (end > 0x7ffffff0) return {kJsonParseNoMemory, 0};
  Parser<CharT> parser(node, text, static_cast<int32_t>(end), options);
  return parser.Run();
}

}  // namespace

JsonParseResult ParseJsonText(JsonNode* node, const char16_t* text, size_t length, int32_t options) {
  return ParseText(node, text, length, options);
}

// ASCII bytes are read unit for unit, so error positions index the byte text.
JsonParseResult ParseJsonAsciiText(JsonNode* node, const char* text, size_t length, int32_t options) {
  return ParseText(node, text, length, options);
}

}  // namespace lumo
