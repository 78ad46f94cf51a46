// Contents:
//   text forms, guards and sorting helpers; JsonValue: paths, types, counts and removal
//   JsonValue: adding, inserting, setting and reading members and elements
//   JsonValue: values by type, keys and children, sorting and merging; JsonDocument: loading
#include "common/json/json_document.h"

#include <cmath>
#include <cstring>
#include <new>
#include <utility>

#include "common/json/json_parser.h"
#include "common/json/json_writer.h"
#include "common/text/text_convert.h"

namespace lumo {
namespace {

// Texts are taken up to their first zero character.
std::u16string_view CutW(std::u16string_view text) {
  // Cuts at the first zero character, for example u"a.b\0c" becomes u"a.b"; a text without one
  // stays whole.
  size_t zero = text.find(u'\0');
  return zero == std::u16string_view::npos ? text : text.substr(0, zero);
}

// Narrow texts are cut at their first zero too, then widened with TextToUtf16.
std::u16string W(std::string_view text) {
  size_t zero = text.find('\0');
  return TextToUtf16(zero == std::string_view::npos ? text : text.substr(0, zero));
}

// The reverse conversion makes no cut.
std::string A(std::u16string_view text) { return Utf16ToText(text); }

bool IsAsciiText(std::string_view text) {
  const char* at = text.data();
  const char* end = at + text.size();
  // Checks eight bytes per step: memcpy reads the word without an alignment requirement, and the
  // mask tests the high bit of every byte at once. A 10-byte text takes one word and then two
  // single bytes.
  for (; end - at >= 8; at += 8) {
    uint64_t word;
    std::memcpy(&word, at, 8);
    if (word & 0x8080808080808080ull) return false;
  }
  for (; at < end; ++at) {
    if (static_cast<unsigned char>(*at) >= 0x80) return false;
  }
  return true;
}

bool IsContainer(const JsonNode* node) {
  return node->type == JsonType::Array || node->type == JsonType::Object;
}

// Accepts JsonType values 0 through 6; the insert methods refuse any other value before allocating
// anything.
bool ValidType(JsonType type) {
  return static_cast<int32_t>(type) >= 0 && static_cast<int32_t>(type) <= 6;
}

// Runs an operation that allocates; memory exhaustion gives the operation's failure answer.
template <typename Result, typename Fn>
Result Guarded(Result failure, Fn&& fn) {
  // Only std::bad_alloc is caught and turned into `failure`; any other exception passes through.
  try {
    return fn();
  } catch (const std::bad_alloc&) {
    return failure;
  }
}

template <typename Compare>
void QuickSort(JsonNode** items, int32_t lo, int32_t hi, Compare& compare) {
  // The smaller side recurses and the larger one loops, so the depth stays logarithmic; the
  // order produced is that of the plain recursive form.
  while (lo < hi) {
    // Median of three: after these swaps items[lo] holds the median and items[hi] the largest. For
    // 3, 1, 2 at lo, mid, hi the first swap gives 2, 1, 3 and the pivot is 2.
    int32_t mid = lo + (hi - lo) / 2;
    if (compare(items[lo], items[hi]) > 0) std::swap(items[lo], items[hi]);
    if (compare(items[mid], items[hi]) > 0) std::swap(items[mid], items[hi]);
    if (compare(items[mid], items[lo]) > 0) std::swap(items[mid], items[lo]);
    JsonNode* pivot = items[lo];
    // The pivot's slot is a hole: j moves left past items not below the pivot and fills the hole
    // at i, then i moves right past items not above it and fills the hole at j. Items equal to the
    // pivot may end on either side, so the sort is not stable.
    int32_t i = lo, j = hi;
    while (i < j) {
      while (i < j && compare(items[j], pivot) >= 0) --j;
      if (i < j) items[i++] = items[j];
      while (i < j && compare(items[i], pivot) <= 0) ++i;
      if (i < j) items[j--] = items[i];
    }
    // i is where the pivot belongs; everything left of it compares at or below it and everything
    // right of it at or above.
    items[i] = pivot;
    if (i - lo < hi - i) {
      QuickSort(items, lo, i - 1, compare);
      lo = i + 1;
    } else {
      QuickSort(items, i + 1, hi, compare);
      hi = i - 1;
    }
  }
}

template <typename Compare>
void SortList(const JsonList* list, Compare compare) {
  // Lists of zero or one item are left as they are; hi is the last index, count - 1.
  if (list != nullptr && list->count > 1) QuickSort(list->items, 0, list->count - 1, compare);
}

// Object into object recurses by key. Any other pairing replaces `target` with a copy of `source`
// inside target's parent, which works only when that parent is an object. An object merge returns
// true only if at least one member matched or was added, so {"x":1} merged into {} with addMissing
// false gives false.
bool MergeNodes(JsonNode* target, const JsonNode* source, bool addMissing) {
  if (target->type == JsonType::Object && source->type == JsonType::Object) {
    bool result = false;
    const JsonList* members = ChildList(source);
    for (int32_t i = 0; members && i < members->count; ++i) {
      const JsonNode* member = members->items[i];
      if (JsonNode* existing = FindJsonMember(target, NodeKey(member))) {
        if (!MergeNodes(existing, member, addMissing)) return false;
        result = true;
      } else if (addMissing) {
        // Copies go into the target's heap so they live and die with the target tree.
        JsonNode* copy = CloneJsonNode(member, *target->heap);
        if (!PutJsonMember(target, NodeKey(member), copy)) return false;
        result = true;
      }
    }
    return result;
  }
  JsonNode* parent = target->parent;
  // A target that is a root or an array element has no key to be replaced under, so such a merge
  // fails.
  if (parent == nullptr || parent->type != JsonType::Object) return false;
  JsonNode* copy = CloneJsonNode(source, *target->heap);
  // The key is copied out of `target` before PutJsonMember replaces `target` in its parent, so the
  // key used does not depend on target's storage.
  std::u16string key(NodeKey(target));
  return PutJsonMember(parent, key, copy);
}

}  // namespace

// Find is the read-only lookup the getters use. Make resolves through ResolveJsonPath and is what
// every setter uses; callers copy any caller-supplied data before calling it, because the walk may
// free parts of the tree.
JsonNode* JsonValue::Find(std::u16string_view path) const {
  if (node_ == nullptr) return nullptr;
  return FindJsonNodeByPath(node_, ParseJsonPath(CutW(path)));
}

JsonNode* JsonValue::Make(std::u16string_view path) {
  if (node_ == nullptr) return nullptr;
  return ResolveJsonPath(node_, ParseJsonPath(CutW(path)));
}

std::u16string JsonValue::ToJsonTextW(std::u16string_view path, bool pretty, bool escape,
                                      int32_t bufferChars) const {
  const JsonNode* node = Find(path);
  if (node == nullptr) return {};
  return Guarded(std::u16string(), [&] {
    std::u16string out;
    // bufferChars only sizes the first reservation; zero or less reserves 1024 characters.
    out.reserve(static_cast<size_t>(bufferChars > 0 ? bufferChars : 1024));
    WriteJsonText(node, pretty, escape, out);
    return out;
  });
}

std::string JsonValue::ToJsonText(std::string_view path, bool pretty, bool escape,
                                  int32_t bufferChars) const {
  // Here the lookup sits inside Guarded as well, because widening the path also allocates; the
  // text is then written by WriteJsonText936.
  return Guarded(std::string(), [&] {
    const JsonNode* node = Find(W(path));
    if (node == nullptr) return std::string();
    std::string out;
    out.reserve(static_cast<size_t>(bufferChars > 0 ? bufferChars : 1024));
    WriteJsonText936(node, pretty, escape, out);
    return out;
  });
}

JsonType JsonValue::GetType(std::string_view path) const { return GetTypeW(W(path)); }
JsonType JsonValue::GetTypeW(std::u16string_view path) const {
  const JsonNode* node = Find(path);
  return node ? node->type : JsonType::None;
}

JsonValue JsonValue::GetParent(std::string_view path) const { return GetParentW(W(path)); }
JsonValue JsonValue::GetParentW(std::u16string_view path) const {
  const JsonNode* node = Find(path);
  return JsonValue(node ? node->parent : nullptr);
}

int32_t JsonValue::GetCount(std::string_view path) const { return GetCountW(W(path)); }
int32_t JsonValue::GetCountW(std::u16string_view path) const {
  const JsonNode* node = Find(path);
  const JsonList* list = node ? ChildList(node) : nullptr;
  // Scalars and missing paths both count 0.
  return list ? list->count : 0;
}

bool JsonValue::RemoveMemberW(std::u16string_view path, std::u16string_view key) {
  return Guarded(false, [&] {
    // Removal resolves through Make, the same walk the setters use, not through the read-only
    // Find.
    JsonNode* node = Make(path);
    return node != nullptr && RemoveJsonMember(node, CutW(key));
  });
}
bool JsonValue::RemoveMember(std::string_view path, std::string_view key) {
  return RemoveMemberW(W(path), W(key));
}

bool JsonValue::RemoveElement(std::string_view path, int32_t index) {
  return RemoveElementW(W(path), index);
}
bool JsonValue::RemoveElementW(std::u16string_view path, int32_t index) {
  return Guarded(false, [&] {
    JsonNode* node = Make(path);
    return node != nullptr && RemoveJsonElement(node, index);
  });
}

void JsonValue::ClearValue(std::string_view path) { ClearValueW(W(path)); }
void JsonValue::ClearValueW(std::u16string_view path) {
  // Guarded's answer is dropped, so running out of memory here leaves the node as it was, with
  // nothing reported.
  Guarded(false, [&] {
    if (JsonNode* node = Make(path)) ClearJsonNode(node);
    return true;
  });
}

JsonNode* JsonValue::NewNode(JsonType type) {
  // The node goes into the shared heap, not the heap of any document.
  return Guarded<JsonNode*>(nullptr, [&] { return NewJsonNode(JsonHeap::Shared(), type); });
}

JsonValue JsonValue::AddMember(std::string_view path, std::string_view key, JsonType type) {
  return AddMemberW(W(path), W(key), type);
}
JsonValue JsonValue::AddMemberW(std::u16string_view path, std::u16string_view key, JsonType type) {
  // Position -1 means appending at the end.
  return InsertMemberW(path, -1, key, type);
}

bool JsonValue::AddMemberFrom(std::string_view path, std::string_view key, const JsonValue& source) {
  return AddMemberFromW(W(path), W(key), source);
}
bool JsonValue::AddMemberFromW(std::u16string_view path, std::u16string_view key,
                               const JsonValue& source) {
  if (node_ == nullptr || source.node_ == nullptr) return false;
  return Guarded(false, [&] {
    // The copy comes first: the walk may free the container that holds the source.
    JsonNode* copy = CloneJsonNode(source.node_, *node_->heap);
    JsonNode* node = Make(path);
    if (node == nullptr || !PutJsonMember(node, CutW(key), copy)) {
      FreeJsonNode(copy);
      return false;
    }
    return true;
  });
}

JsonValue JsonValue::InsertMemberW(std::u16string_view path, int32_t position,
                                   std::u16string_view key, JsonType type) {
  if (!ValidType(type)) return JsonValue();
  return Guarded(JsonValue(), [&] {
    JsonNode* node = Make(path);
    if (node == nullptr) return JsonValue();
    std::u16string_view name = CutW(key);
    // The position is checked only for a key not yet present: 0 through the member count is
    // allowed, so with 3 members position 3 passes and 4 fails. A node that is not an object
    // counts as having no members, so only 0 passes. A key already present goes to PutJsonMember
    // with the position unchecked.
    if (position >= 0 && FindJsonMember(node, name) == nullptr) {
      const JsonList* members = node->type == JsonType::Object ? ChildList(node) : nullptr;
      if (position > (members ? members->count : 0)) return JsonValue();
    }
    JsonNode* member = NewJsonNode(*node->heap, type);
    if (!PutJsonMember(node, name, member, position)) {
      // The unused member is freed so it does not stay in the heap after PutJsonMember fails.
      FreeJsonNode(member);
      return JsonValue();
    }
    return JsonValue(member);
  });
}
JsonValue JsonValue::InsertMember(std::string_view path, int32_t position, std::string_view key,
                                  JsonType type) {
  return InsertMemberW(W(path), position, W(key), type);
}

bool JsonValue::SetMemberFrom(std::string_view path, std::string_view key, const JsonValue& source) {
  // Setting and adding share one body: both place the copy with PutJsonMember under the key.
  return AddMemberFromW(W(path), W(key), source);
}
bool JsonValue::SetMemberFromW(std::u16string_view path, std::u16string_view key,
                               const JsonValue& source) {
  return AddMemberFromW(path, key, source);
}

JsonValue JsonValue::GetMember(std::string_view path, std::string_view key) const {
  return GetMemberW(W(path), W(key));
}
JsonValue JsonValue::GetMemberW(std::u16string_view path, std::u16string_view key) const {
  const JsonNode* node = Find(path);
  return JsonValue(node ? FindJsonMember(node, CutW(key)) : nullptr);
}

std::u16string JsonValue::GetKeyW(std::u16string_view path) const {
  const JsonNode* node = Find(path);
  return node ? std::u16string(NodeKey(node)) : std::u16string();
}
std::string JsonValue::GetKey(std::string_view path) const { return A(GetKeyW(W(path))); }

JsonValue JsonValue::AppendNew(std::string_view path, JsonType type) {
  return InsertNewW(W(path), -1, type);
}
JsonValue JsonValue::AppendNewW(std::u16string_view path, JsonType type) {
  return InsertNewW(path, -1, type);
}

template <typename Place>
bool JsonValue::CopyAndPlace(std::u16string_view path, const JsonValue& source, Place&& place) {
  if (node_ == nullptr || source.node_ == nullptr) return false;
  return Guarded(false, [&] {
    // Copy first, so that a source inside the target (or the target itself) is read whole.
    JsonNode* copy = CloneJsonNode(source.node_, *node_->heap);
    JsonNode* node = Make(path);
    if (node == nullptr) {
      FreeJsonNode(copy);
      return false;
    }
    place(node, copy);
    return true;
  });
}

bool JsonValue::AppendFrom(std::string_view path, const JsonValue& source) {
  return AppendFromW(W(path), source);
}
bool JsonValue::AppendFromW(std::u16string_view path, const JsonValue& source) {
  return CopyAndPlace(path, source, [](JsonNode* node, JsonNode* copy) {
    // A node of any other type is made an array before the element is appended.
    if (node->type != JsonType::Array) MakeJsonArray(node);
    AppendJsonElement(node, copy);
  });
}

JsonValue JsonValue::InsertNew(std::string_view path, int32_t index, JsonType type) {
  return InsertNewW(W(path), index, type);
}
JsonValue JsonValue::InsertNewW(std::u16string_view path, int32_t index, JsonType type) {
  if (!ValidType(type)) return JsonValue();
  return Guarded(JsonValue(), [&] {
    JsonNode* node = Make(path);
    if (node == nullptr) return JsonValue();
    // An index of -1 appends; otherwise 0 through the element count is allowed, and a node that is
    // not yet an array counts as empty, so only 0 passes.
    if (index >= 0) {
      const JsonList* list = node->type == JsonType::Array ? ChildList(node) : nullptr;
      if (index > (list ? list->count : 0)) return JsonValue();
    }
    if (node->type != JsonType::Array) MakeJsonArray(node);
    JsonNode* element = NewJsonNode(*node->heap, type);
    if (!InsertJsonElement(node, index, element)) {
      FreeJsonNode(element);
      return JsonValue();
    }
    return JsonValue(element);
  });
}

JsonValue JsonValue::GetChild(std::string_view path, int32_t index) const {
  return GetChildW(W(path), index);
}
JsonValue JsonValue::GetChildW(std::u16string_view path, int32_t index) const {
  const JsonNode* node = Find(path);
  const JsonList* list = node ? ChildList(node) : nullptr;
  if (list == nullptr || index < 0 || index >= list->count) return JsonValue();
  return JsonValue(list->items[index]);
}

bool JsonValue::SetElementFrom(std::string_view path, int32_t index, const JsonValue& source) {
  return SetElementFromW(W(path), index, source);
}
bool JsonValue::SetElementFromW(std::u16string_view path, int32_t index, const JsonValue& source) {
  if (index < 0) return false;
  return CopyAndPlace(path, source, [index](JsonNode* node, JsonNode* copy) {
    if (node->type != JsonType::Array || node->value.list == nullptr) MakeJsonArray(node);
    JsonList* list = node->value.list;
    while (list->count < index) AppendJsonElement(node, NewJsonNode(*node->heap, JsonType::Null));
    if (index < list->count) {
      // The old element is freed only after the copy has taken its slot and its parent is set.
      JsonNode* old = list->items[index];
      list->items[index] = copy;
      copy->parent = node;
      FreeJsonNode(old);
    } else {
      AppendJsonElement(node, copy);
    }
  });
}

bool JsonValue::ExistsW(std::u16string_view path) const {
  // A path that parses to no segments counts as absent, so Exists never answers for the value
  // itself.
  if (ParseJsonPath(CutW(path)).empty()) return false;
  return Find(path) != nullptr;
}
bool JsonValue::Exists(std::string_view path) const { return ExistsW(W(path)); }

JsonValue JsonValue::Locate(std::string_view path) { return LocateW(W(path)); }
JsonValue JsonValue::LocateW(std::u16string_view path) {
  // Locate uses Make, so it takes the same walk the setters take.
  return Guarded(JsonValue(), [&] { return JsonValue(Make(path)); });
}

bool JsonValue::SetObject(std::string_view path, int32_t bucketCount) {
  return SetObjectW(W(path), bucketCount);
}

template <typename Set>
bool JsonValue::MakeAndSet(std::u16string_view path, Set&& set) {
  return Guarded(false, [&] {
    JsonNode* node = Make(path);
    if (node == nullptr) return false;
    set(node);
    return true;
  });
}

bool JsonValue::SetObjectW(std::u16string_view path, int32_t bucketCount) {
  return MakeAndSet(path, [&](JsonNode* node) { MakeJsonObject(node, bucketCount); });
}

bool JsonValue::SetArray(std::string_view path, int32_t capacity) {
  return SetArrayW(W(path), capacity);
}
bool JsonValue::SetArrayW(std::u16string_view path, int32_t capacity) {
  return MakeAndSet(path, [&](JsonNode* node) { MakeJsonArray(node, capacity); });
}

bool JsonValue::SetText(std::string_view path, std::string_view text) {
  return SetTextW(W(path), W(text));
}
bool JsonValue::SetTextW(std::u16string_view path, std::u16string_view text) {
  return Guarded(false, [&] {
    // The text is copied before Make, which may free the node that holds it.
    std::u16string copy(CutW(text));  // the walk may free the tree's own text
    JsonNode* node = Make(path);
    if (node == nullptr) return false;
    SetJsonString(node, copy);
    return true;
  });
}

bool JsonValue::SetNullW(std::u16string_view path) {
  return MakeAndSet(path, [&](JsonNode* node) { SetJsonNull(node); });
}
bool JsonValue::SetNull(std::string_view path) { return SetNullW(W(path)); }

bool JsonValue::SetBoolW(std::u16string_view path, bool value) {
  return MakeAndSet(path, [&](JsonNode* node) { SetJsonBool(node, value); });
}
bool JsonValue::SetBool(std::string_view path, bool value) { return SetBoolW(W(path), value); }

bool JsonValue::SetRealW(std::u16string_view path, double value) {
  return MakeAndSet(path, [&](JsonNode* node) { SetJsonReal(node, value); });
}
bool JsonValue::SetReal(std::string_view path, double value) { return SetRealW(W(path), value); }

bool JsonValue::SetInt64W(std::u16string_view path, int64_t value) {
  return MakeAndSet(path, [&](JsonNode* node) { SetJsonInteger(node, value); });
}
bool JsonValue::SetInt64(std::string_view path, int64_t value) { return SetInt64W(W(path), value); }
// Both 32-bit setters widen to int64 and store an Integer node.
bool JsonValue::SetIntW(std::u16string_view path, int32_t value) { return SetInt64W(path, value); }
bool JsonValue::SetInt(std::string_view path, int32_t value) { return SetInt64W(W(path), value); }

bool JsonValue::ParseInto(std::string_view path, std::string_view text, int32_t options) {
  return ParseIntoW(W(path), W(text), options);
}
bool JsonValue::ParseIntoW(std::u16string_view path, std::u16string_view text, int32_t options) {
  return Guarded(false, [&] {
    std::u16string copy(text);  // the parse clears the node first; the text may live in it
    JsonNode* node = Make(path);
    if (node == nullptr) return false;
    return ParseJsonText(node, copy.c_str(), copy.size(), options).error == kJsonParseOk;
  });
}

bool JsonValue::SetFrom(std::string_view path, const JsonValue& source) {
  return SetFromW(W(path), source);
}
bool JsonValue::SetFromW(std::u16string_view path, const JsonValue& source) {
  return CopyAndPlace(path, source, [](JsonNode* node, JsonNode* copy) { MoveJsonValue(node, copy); });
}

std::string JsonValue::GetValueText(std::string_view path) const { return A(GetValueTextW(W(path))); }
std::u16string JsonValue::GetValueTextW(std::u16string_view path) const {
  const JsonNode* node = Find(path);
  if (node == nullptr) return {};
  // Only numbers and booleans have a text form here; strings, nulls and containers give an empty
  // text.
  if (node->type == JsonType::Real || node->type == JsonType::Integer ||
      node->type == JsonType::Boolean) {
    return std::u16string(NodeTextForm(node));
  }
  return {};
}

std::string JsonValue::GetText(std::string_view path) const { return A(GetTextW(W(path))); }
std::u16string JsonValue::GetTextW(std::u16string_view path) const {
  const JsonNode* node = Find(path);
  if (node == nullptr) return {};
  if (node->type == JsonType::String) return std::u16string(NodeText(node));
  // For anything other than a string, the path is looked up a second time by GetValueTextW.
  return GetValueTextW(path);
}

bool JsonValue::GetBoolW(std::u16string_view path) const {
  const JsonNode* node = Find(path);
  if (node == nullptr) return false;
  switch (node->type) {
    // A real counts as true only beyond 1e-7 in size: 1e-8 is false, -0.5 is true.
    case JsonType::Real: return std::fabs(node->value.real) > 1e-7;
    // Only the low 32 bits are tested, so 4294967296 (2^32) reads as false.
    case JsonType::Integer: return static_cast<uint32_t>(node->value.integer) != 0;
    case JsonType::Boolean: return node->value.integer != 0;
    default: return false;
  }
}
bool JsonValue::GetBool(std::string_view path) const { return GetBoolW(W(path)); }

double JsonValue::GetRealW(std::u16string_view path) const {
  const JsonNode* node = Find(path);
  if (node == nullptr) return 0;
  switch (node->type) {
    case JsonType::Real: return node->value.real;
    case JsonType::Integer: return static_cast<double>(node->value.integer);
    case JsonType::Boolean: return node->value.integer ? 1 : 0;
    // Strings are narrowed first and then read by ReadRealLikeAtof.
    case JsonType::String: return ReadRealLikeAtof(A(NodeText(node)));
    default: return 0;
  }
}
double JsonValue::GetReal(std::string_view path) const { return GetRealW(W(path)); }

int64_t JsonValue::GetInt64W(std::u16string_view path) const {
  const JsonNode* node = Find(path);
  if (node == nullptr) return 0;
  switch (node->type) {
    case JsonType::Real: return TruncateRealToInt64(node->value.real);
    case JsonType::Integer: return node->value.integer;
    case JsonType::Boolean: return node->value.integer ? 1 : 0;
    case JsonType::String: return ReadInt64LikeWtoi64(NodeText(node));
    default: return 0;
  }
}
int64_t JsonValue::GetInt64(std::string_view path) const { return GetInt64W(W(path)); }

int32_t JsonValue::GetIntW(std::u16string_view path) const {
  const JsonNode* node = Find(path);
  if (node == nullptr) return 0;
  // Keeps the low 32 bits as a signed value: 4294967297 gives 1 and 2147483648 gives -2147483648.
  auto low32 = [](int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); };
  switch (node->type) {
    case JsonType::Real: return low32(TruncateRealToInt64(node->value.real));
    case JsonType::Integer: return low32(node->value.integer);
    case JsonType::Boolean: return node->value.integer ? 1 : 0;
    case JsonType::String: return ReadInt32LikeStrToInt(NodeText(node));
    default: return 0;
  }
}
int32_t JsonValue::GetInt(std::string_view path) const { return GetIntW(W(path)); }

// Keys are gathered in a local vector and moved into `keys` only on success; a missing or
// non-object path leaves `keys` untouched and returns 0.
int32_t JsonValue::GetKeysW(std::u16string_view path, std::vector<std::u16string>& keys) const {
  const JsonNode* node = Find(path);
  if (node == nullptr || node->type != JsonType::Object) return 0;
  std::vector<std::u16string> result;
  if (const JsonList* members = ChildList(node)) {
    for (int32_t i = 0; i < members->count; ++i) result.emplace_back(NodeKey(members->items[i]));
  }
  keys = std::move(result);
  return static_cast<int32_t>(keys.size());
}
int32_t JsonValue::GetKeys(std::string_view path, std::vector<std::string>& keys) const {
  std::vector<std::u16string> wide;
  int32_t count = GetKeysW(W(path), wide);
  // The type is checked after the wide call, so a path that is not an object returns 0 and leaves
  // `keys` as it was.
  if (GetTypeW(W(path)) != JsonType::Object) return 0;
  keys.clear();
  for (const auto& key : wide) keys.push_back(A(key));
  return count;
}

int32_t JsonValue::GetChildrenW(std::u16string_view path, std::vector<JsonValue>& children) const {
  const JsonNode* node = Find(path);
  // The output is cleared only once the node is known to be a container; otherwise `children` is
  // kept.
  if (node == nullptr || !IsContainer(node)) return 0;
  children.clear();
  if (const JsonList* list = ChildList(node)) {
    for (int32_t i = 0; i < list->count; ++i) children.emplace_back(list->items[i]);
  }
  return static_cast<int32_t>(children.size());
}
int32_t JsonValue::GetChildren(std::string_view path, std::vector<JsonValue>& children) const {
  return GetChildrenW(W(path), children);
}

JsonValue JsonValue::CloneW(std::u16string_view path) {
  return Guarded(JsonValue(), [&] {
    JsonNode* node = Make(path);
    // The clone lives in the shared heap, detached from this document and its lifetime.
    return JsonValue(node ? CloneJsonNode(node, JsonHeap::Shared()) : nullptr);
  });
}
JsonValue JsonValue::Clone(std::string_view path) { return CloneW(W(path)); }

bool JsonValue::SortMembersW(std::u16string_view path, bool descending, bool ignoreCase) {
  JsonNode* node = Find(path);
  // Only objects with a member table can be sorted; descending order comes from swapping the
  // arguments to CompareJsonKeys.
  if (node == nullptr || node->type != JsonType::Object || node->value.table == nullptr) return false;
  SortList(ChildList(node), [&](const JsonNode* a, const JsonNode* b) {
    return descending ? CompareJsonKeys(NodeKey(b), NodeKey(a), ignoreCase)
                      : CompareJsonKeys(NodeKey(a), NodeKey(b), ignoreCase);
  });
  return true;
}
bool JsonValue::SortMembers(std::string_view path, bool descending, bool ignoreCase) {
  return SortMembersW(W(path), descending, ignoreCase);
}

void JsonValue::SortW(std::u16string_view path, CompareRoutine compare, intptr_t user) {
  JsonNode* node = Find(path);
  // Nothing happens without a comparison routine or on a scalar; `user` is passed through to every
  // call.
  if (node == nullptr || compare == nullptr || !IsContainer(node)) return;
  SortList(ChildList(node), [&](JsonNode* a, JsonNode* b) {
    return compare(JsonValue(a), JsonValue(b), user);
  });
}
void JsonValue::Sort(std::string_view path, CompareRoutine compare, intptr_t user) {
  SortW(W(path), compare, user);
}

bool JsonValue::MergeTextW(std::u16string_view path, std::u16string_view text, int32_t options,
                           bool addMissing) {
  if (node_ == nullptr) return false;
  return Guarded(false, [&] {
    // The text is read into an object of its own first, so a failed parse changes nothing.
    JsonHeap scratch;
    JsonNode* source = NewJsonNode(scratch, JsonType::Object);
    std::u16string copy(text);
    if (ParseJsonText(source, copy.c_str(), copy.size(), options).error != kJsonParseOk) return false;
    JsonNode* target = Make(path);
    // A text that parses but has nothing to match or add still gives false, through MergeNodes.
    return target != nullptr && MergeNodes(target, source, addMissing);
  });
}
bool JsonValue::MergeText(std::string_view path, std::string_view text, int32_t options,
                          bool addMissing) {
  return MergeTextW(W(path), W(text), options, addMissing);
}

bool JsonValue::CopyMembersFrom(std::string_view path, const JsonValue& source) {
  // The source must be an object that has a member table; otherwise nothing is copied.
  if (node_ == nullptr || source.node_ == nullptr || source.node_->type != JsonType::Object ||
      source.node_->value.table == nullptr) {
    return false;
  }
  return Guarded(false, [&] {
    JsonNode* copy = CloneJsonNode(source.node_, *node_->heap);
    JsonNode* node = Make(W(path));
    bool ok = node != nullptr;
    if (ok && node->type != JsonType::Object) MakeJsonObject(node);
    if (ok && node->value.table == nullptr) ok = false;
    if (ok) {
      // Members are moved out of the clone one at a time and each slot is nulled, so freeing the
      // clone afterwards does not free members now owned by `node`. If a put fails, that member is
      // freed and the loop stops, and members already moved stay in place.
      JsonList& members = copy->value.table->order;
      for (int32_t i = 0; i < members.count; ++i) {
        JsonNode* member = members.items[i];
        members.items[i] = nullptr;
        if (!PutJsonMember(node, NodeKey(member), member)) {
          FreeJsonNode(member);
          ok = false;
        }
        if (!ok) break;
      }
      // With its count at zero, the clone is freed as an empty shell.
      members.count = 0;
    }
    FreeJsonNode(copy);
    return ok;
  });
}

bool JsonValue::AppendElementsFrom(std::string_view path, const JsonValue& source) {
  if (node_ == nullptr || source.node_ == nullptr || source.node_->type != JsonType::Array ||
      source.node_->value.list == nullptr) {
    return false;
  }
  return Guarded(false, [&] {
    // A snapshot of the source: appending to the source array itself stays well-defined.
    JsonNode* copy = CloneJsonNode(source.node_, *node_->heap);
    JsonNode* node = Make(W(path));
    if (node == nullptr) {
      FreeJsonNode(copy);
      return false;
    }
    if (node->type != JsonType::Array) MakeJsonArray(node);
    // The same move-out pattern: each element is appended, then its slot is nulled before the
    // clone shell is freed.
    JsonList* elements = copy->value.list;
    for (int32_t i = 0; i < elements->count; ++i) {
      AppendJsonElement(node, elements->items[i]);
      elements->items[i] = nullptr;
    }
    elements->count = 0;
    FreeJsonNode(copy);
    return true;
  });
}

// Each document owns its heap from the start; node_ stays null until a load or parse.
JsonDocument::JsonDocument() : heap_(std::make_unique<JsonHeap>()) {}

JsonDocument::~JsonDocument() = default;

// With asciiText set, the bytes are parsed as they stand and `length` counts bytes. Otherwise
// `text` is parsed, and a null text of length 0 leaves just the empty root object. A parse error
// still installs the new root; only running out of memory keeps the old tree.
bool JsonDocument::LoadFrom(const char16_t* text, size_t length, int32_t options, int32_t* error,
                            int32_t* stopPosition, const char* asciiText) {
  JsonParseResult result;
  try {
    // The new tree gets a heap of its own; the old one goes only after the parse, so a text that
    // lives in the old tree is still there to be read.
    auto heap = std::make_unique<JsonHeap>();
    JsonNode* root = NewJsonNode(*heap, JsonType::Object);
    if (asciiText != nullptr) result = ParseJsonAsciiText(root, asciiText, length, options);
    else if (text != nullptr || length != 0) result = ParseJsonText(root, text, length, options);
    // The old heap, and with it the old tree, is released only here, after parsing.
    heap_ = std::move(heap);
    node_ = root;
  } catch (const std::bad_alloc&) {
    result = {kJsonParseNoMemory, 0};
  }
  if (error) *error = result.error;
  if (stopPosition) *stopPosition = result.stopPosition;
  return result.error == kJsonParseOk;
}

// The empty object, with options 1.
bool JsonDocument::Load() { return LoadFrom(nullptr, 0, 1, nullptr, nullptr); }

bool JsonDocument::Load(std::string_view text, int32_t options, int32_t* error,
                        int32_t* stopPosition) {
  // ASCII text reads the same in both forms; it is parsed as it stands, without a UTF-16 copy.
  if (!text.empty() && IsAsciiText(text)) {
    return LoadFrom(nullptr, text.size(), options, error, stopPosition, text.data());
  }
  std::u16string wide = Guarded(std::u16string(), [&] { return TextToUtf16(text); });
  // The length includes the terminating zero; if conversion runs out of memory, the text is empty
  // and the parse sees only that zero.
  return LoadFrom(wide.c_str(), wide.size() + 1, options, error, stopPosition);
}

bool JsonDocument::LoadW() { return LoadFrom(nullptr, 0, 1, nullptr, nullptr); }

bool JsonDocument::LoadW(std::u16string_view text, int32_t options, int32_t* error,
                         int32_t* stopPosition) {
  // A default view with null data still loads the empty object, but reports kJsonParseNoText.
  if (text.data() == nullptr) {
    // A text of no bytes at all: the document still gets its empty object.
    LoadFrom(nullptr, 0, options, nullptr, nullptr);
    if (error) *error = kJsonParseNoText;
    if (stopPosition) *stopPosition = 0;
    return false;
  }
  return LoadFrom(text.data(), text.size(), options, error, stopPosition);
}

void JsonDocument::Clear() {
  // node_ is nulled before the heap is reset, so it never points into freed memory; the next
  // ParseW makes a fresh root.
  node_ = nullptr;
  heap_->Reset();
}

bool JsonDocument::ParseW(std::u16string_view text, int32_t options, int32_t* error,
                          int32_t* stopPosition) {
  JsonParseResult result;
  try {
    std::u16string copy(text);  // the root is cleared before reading; the text may live in it
    // Unlike the loads, ParseW parses into the existing root and heap, and makes a root only after
    // Clear.
    if (node_ == nullptr) node_ = NewJsonNode(*heap_, JsonType::Object);
    result = ParseJsonText(node_, copy.c_str(), copy.size(), options);
  } catch (const std::bad_alloc&) {
    result = {kJsonParseNoMemory, 0};
  }
  if (error) *error = result.error;
  if (stopPosition) *stopPosition = result.stopPosition;
  return result.error == kJsonParseOk;
}

bool JsonDocument::Parse(std::string_view text, int32_t options, int32_t* error,
                         int32_t* stopPosition) {
  // If conversion runs out of memory, an empty text is parsed.
  return ParseW(Guarded(std::u16string(), [&] { return TextToUtf16(text); }), options, error,
                stopPosition);
}

}  // namespace lumo
