// Contents:
//   texts and item lists on the heap; member tables (buckets, scan, rehash)
//   releasing subtrees; numbers; keys (hash, compare)
//   nodes: made, cleared, freed and set by type
#include "common/json/json_node.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace lumo {
namespace {

// The text forms of booleans are shared constants, never copied or freed.
constexpr char16_t kTrueForm[] = u"true";
constexpr char16_t kFalseForm[] = u"false";

// Declared ahead because NewJsonNode uses it before its definition below.
void SetBoolTextForm(JsonNode* node, bool value);

char16_t* CopyText(JsonHeap& heap, std::u16string_view text) {
  // One extra char is allocated and the heap zero-fills it, so the copy ends in a zero without
  // writing one: "abc" takes 8 bytes.
  auto* copy = static_cast<char16_t*>(heap.Allocate((text.size() + 1) * sizeof(char16_t)));
  if (!text.empty()) std::memcpy(copy, text.data(), text.size() * sizeof(char16_t));
  return copy;
}

void FreeText(JsonHeap& heap, char16_t* text, uint32_t length) {
  // The shared boolean forms were never allocated, so handing them to the heap would put static
  // memory on a free list.
  if (text == kTrueForm || text == kFalseForm) return;
  if (text != nullptr) heap.Free(text, (static_cast<size_t>(length) + 1) * sizeof(char16_t));
}

JsonNode** NewItems(JsonHeap& heap, int32_t capacity) {
  // Zero-filled, so every slot starts null.
  return static_cast<JsonNode**>(heap.Allocate(static_cast<size_t>(capacity) * sizeof(JsonNode*)));
}

void FreeItems(JsonHeap& heap, JsonNode** items, int32_t capacity) {
  if (items != nullptr) heap.Free(items, static_cast<size_t>(capacity) * sizeof(JsonNode*));
}

void InitList(JsonList& list, JsonHeap& heap, int32_t capacity) {
  list.heap = &heap;
  list.count = 0;
  list.capacity = capacity;
  list.items = NewItems(heap, capacity);
}

void GrowList(JsonList& list) {
  // Keeps capacity * 2 + 1 within int32.
  if (list.capacity > (std::numeric_limits<int32_t>::max() - 1) / 2) throw std::bad_alloc();
  // Growth runs 8, 17, 35, 71.
  int32_t capacity = list.capacity * 2 + 1;
  JsonNode** items = NewItems(*list.heap, capacity);
  if (list.count > 0) std::memcpy(items, list.items, static_cast<size_t>(list.count) * sizeof(JsonNode*));
  FreeItems(*list.heap, list.items, list.capacity);
  list.items = items;
  list.capacity = capacity;
}

void ListInsert(JsonList& list, int32_t index, JsonNode* node) {
  // Index must lie in 0..count; callers check it.
  if (list.count == list.capacity) GrowList(list);
  if (index < list.count) {
    std::memmove(list.items + index + 1, list.items + index,
                 static_cast<size_t>(list.count - index) * sizeof(JsonNode*));
  }
  list.items[index] = node;
  ++list.count;
}

void ListRemoveAt(JsonList& list, int32_t index) {
  // Index must be below count; the tail moves one slot left and the vacated last slot is cleared.
  std::memmove(list.items + index, list.items + index + 1,
               static_cast<size_t>(list.count - index - 1) * sizeof(JsonNode*));
  --list.count;
  list.items[list.count] = nullptr;
}

int32_t ListIndexOf(const JsonList& list, const JsonNode* node) {
  for (int32_t i = 0; i < list.count; ++i) {
    if (list.items[i] == node) return i;
  }
  return -1;
}

int32_t BucketOf(int32_t hash, int32_t bucketCount) {
  // Masking the sign bit keeps the remainder non-negative: hash -1 gives 0x7fffffff % 11 = 1.
  return static_cast<int32_t>((static_cast<uint32_t>(hash) & 0x7fffffffu) %
                              static_cast<uint32_t>(bucketCount));
}

bool KeysEqual(const JsonNode* node, int32_t hash, std::u16string_view key) {
  // Hash and length are compared before any bytes; an empty key matches without reading the node's
  // key pointer, which may be null.
  return node->keyHash == hash && node->keyLength == key.size() &&
         (key.empty() || std::memcmp(node->key, key.data(), key.size() * sizeof(char16_t)) == 0);
}

// Tables of the default size keep no buckets while they hold up to this many members: a short
// scan of the member order finds a key as fast, and most objects are that small.
constexpr int32_t kDefaultBucketCount = 11;
constexpr int32_t kScannedMembers = 8;

// A table of the default size gets its buckets once it outgrows a scan; a size asked for is
// allocated at once (so a size too large fails there).
JsonMemberTable* NewTable(JsonHeap& heap, int32_t bucketCount) {
  // The zero fill leaves memberCount at 0.
  auto* table = static_cast<JsonMemberTable*>(heap.Allocate(sizeof(JsonMemberTable)));
  table->heap = &heap;
  table->bucketCount = bucketCount;
  table->loadFactor = 0.75f;
  // For 11 buckets the threshold is 8.25 truncated to 8.
  table->growThreshold = static_cast<int32_t>(static_cast<float>(bucketCount) * table->loadFactor);
  table->buckets = bucketCount == kDefaultBucketCount ? nullptr : NewItems(heap, bucketCount);
  InitList(table->order, heap, 8);
  return table;
}

void AddToBucket(JsonMemberTable* table, JsonNode* member) {
  int32_t slot = BucketOf(member->keyHash, table->bucketCount);
  member->next = table->buckets[slot];
  table->buckets[slot] = member;
}

// Linear search in member order, used while a table has no buckets.
JsonNode* ScanMembers(const JsonMemberTable* table, int32_t hash, std::u16string_view key) {
  const JsonList& order = table->order;
  for (int32_t i = 0; i < order.count; ++i) {
    if (KeysEqual(order.items[i], hash, key)) return order.items[i];
  }
  return nullptr;
}

void Rehash(JsonMemberTable* table) {
  if (table->bucketCount > (std::numeric_limits<int32_t>::max() - 1) / 2) throw std::bad_alloc();
  int32_t newCount = table->bucketCount * 2 + 1;
  // A bucketless table only records the larger count and threshold; PutJsonMember allocates
  // buckets of that count later. 11 becomes 23 with threshold 17.
  if (table->buckets == nullptr) {
    table->bucketCount = newCount;
    table->growThreshold = static_cast<int32_t>(static_cast<float>(newCount) * table->loadFactor);
    return;
  }
  // Every chained node is rehashed into the new array; member order lives in the order list and is
  // untouched.
  JsonNode** buckets = NewItems(*table->heap, newCount);
  for (int32_t b = 0; b < table->bucketCount; ++b) {
    JsonNode* node = table->buckets[b];
    while (node != nullptr) {
      JsonNode* next = node->next;
      int32_t slot = BucketOf(node->keyHash, newCount);
      node->next = buckets[slot];
      buckets[slot] = node;
      node = next;
    }
  }
  FreeItems(*table->heap, table->buckets, table->bucketCount);
  table->buckets = buckets;
  table->bucketCount = newCount;
  table->growThreshold = static_cast<int32_t>(static_cast<float>(newCount) * table->loadFactor);
}

// Frees what a node holds directly (texts, list or table shells) and pushes its children.
void ReleaseContents(JsonNode* node, std::vector<JsonNode*>* children) {
  // Children are pushed rather than freed here, so deep trees are released by a loop instead of
  // recursion; they are pushed only when a vector is given.
  JsonHeap& heap = *node->heap;
  switch (node->type) {
    case JsonType::String:
      FreeText(heap, node->value.text, node->textLength);
      break;
    case JsonType::Array:
      if (JsonList* list = node->value.list) {
        if (children) children->insert(children->end(), list->items, list->items + list->count);
        FreeItems(heap, list->items, list->capacity);
        heap.Free(list, sizeof(JsonList));
      }
      break;
    case JsonType::Object:
      if (JsonMemberTable* table = node->value.table) {
        JsonList& order = table->order;
        if (children) children->insert(children->end(), order.items, order.items + order.count);
        FreeItems(heap, order.items, order.capacity);
        FreeItems(heap, table->buckets, table->bucketCount);
        heap.Free(table, sizeof(JsonMemberTable));
      }
      break;
    default:
      break;
  }
  // The type is left as it was; every caller either sets a new type or frees the node.
  node->value.integer = 0;
  node->textLength = 0;
  FreeText(heap, node->textForm, node->textFormLength);
  node->textForm = nullptr;
  node->textFormLength = 0;
}

void FreeSubtrees(std::vector<JsonNode*>& pending) {
  while (!pending.empty()) {
    // Works as a stack: each popped node's children go onto the same vector, so whole subtrees are
    // freed without recursion.
    JsonNode* node = pending.back();
    pending.pop_back();
    ReleaseContents(node, &pending);
    FreeText(*node->heap, node->key, node->keyLength);
    node->heap->Free(node, sizeof(JsonNode));
  }
}

void ReparentChildren(JsonNode* node) {
  // After MoveJsonValue the children still name the node they came from as parent; this repoints
  // them.
  if (const JsonList* list = ChildList(node)) {
    for (int32_t i = 0; i < list->count; ++i) list->items[i]->parent = node;
  }
}

template <typename Int>
Int SaturatingDecimal(const char16_t*& at, const char16_t* end, bool negative) {
  using Wide = unsigned long long;
  // The limit is max for positive and max + 1 for negative numbers, so the minimum is reachable:
  // "-2147483648" gives int32 min, "99999999999" gives 2147483647.
  const Wide limit = negative ? static_cast<Wide>(std::numeric_limits<Int>::max()) + 1
                              : static_cast<Wide>(std::numeric_limits<Int>::max());
  Wide value = 0;
  bool saturated = false;
  for (; at < end && *at >= u'0' && *at <= u'9'; ++at) {
    // Digits after saturation are still consumed, so `at` ends after the whole number.
    if (saturated) continue;
    value = value * 10 + static_cast<Wide>(*at - u'0');
    if (value > limit) {
      value = limit;
      saturated = true;
    }
  }
  // The value == limit case avoids negating max + 1, which does not fit in Int.
  if (negative) return value == limit ? std::numeric_limits<Int>::min() : -static_cast<Int>(value);
  return static_cast<Int>(value);
}

}  // namespace

const JsonList* ChildList(const JsonNode* node) {
  if (node->type == JsonType::Array) return node->value.list;
  // An object without a table has no child list.
  if (node->type == JsonType::Object && node->value.table) return &node->value.table->order;
  return nullptr;
}

int32_t JsonKeyHash(std::u16string_view key) {
  uint32_t hash = 0;
  // Walks from the last unit to the first, feeding the high byte and then the low byte of each
  // UTF-16 unit; "a" (0x61) gives 0 * 31 + 0, then 0 * 31 + 97 = 97. The unsigned arithmetic
  // wraps.
  for (size_t i = key.size(); i-- > 0;) {
    hash = hash * 31 + static_cast<uint32_t>(key[i] >> 8);
    hash = hash * 31 + static_cast<uint32_t>(key[i] & 0xFF);
  }
  return static_cast<int32_t>(hash);
}

int CompareJsonKeys(std::u16string_view a, std::u16string_view b, bool ignoreCase) {
  // Only ASCII letters are folded.
  auto fold = [](char16_t c) -> char16_t {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
  };
  size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    char16_t x = fold(a[i]), y = fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // When one key is a prefix of the other, the shorter sorts first.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  if (ignoreCase) return 0;
  for (size_t i = 0; i < common; ++i) {
    // Keys equal apart from ASCII case are ordered by the first differing position, lowercase
    // first: "a" against "A" gives -1, "A" against "a" gives 1.
    if (a[i] != b[i]) return (a[i] >= u'a' && a[i] <= u'z') ? -1 : 1;
  }
  return 0;
}

JsonNode* NewJsonNode(JsonHeap& heap, JsonType type) {
  // A type outside 0..6 yields null with nothing allocated.
  if (static_cast<int32_t>(type) < 0 || static_cast<int32_t>(type) > 6) return nullptr;
  auto* node = static_cast<JsonNode*>(heap.Allocate(sizeof(JsonNode)));
  node->heap = &heap;
  // Null is set before MakeJsonArray or MakeJsonObject run ClearJsonNode, which switches on the
  // type, so nothing is released from the fresh block.
  node->type = JsonType::Null;
  switch (type) {
    case JsonType::Real:
    case JsonType::Integer:
      node->type = type;
      // The zero fill already holds the value 0; only its text form is set.
      SetJsonTextForm(node, u"0");
      break;
    case JsonType::Boolean:
      node->type = type;
      SetBoolTextForm(node, false);
      break;
    case JsonType::String:
      node->type = type;
      // A new string has a null text pointer and length 0.
      break;
    case JsonType::Array:
      MakeJsonArray(node);
      break;
    case JsonType::Object:
      MakeJsonObject(node);
      break;
    default:
      break;
  }
  return node;
}

void ClearJsonNode(JsonNode* node) {
  std::vector<JsonNode*> children;
  // The node itself stays allocated with its key and parent; only what it holds is freed.
  ReleaseContents(node, &children);
  FreeSubtrees(children);
}

void FreeJsonNode(JsonNode* node) {
  if (node == nullptr) return;
  std::vector<JsonNode*> pending{node};
  FreeSubtrees(pending);
}

void MakeJsonObject(JsonNode* node, int32_t bucketCount) {
  // The old value and any subtree are released first; a bucket count of 0 or less falls back to
  // 11.
  ClearJsonNode(node);
  node->type = JsonType::Object;
  node->value.table = NewTable(*node->heap, bucketCount > 0 ? bucketCount : 11);
}

void MakeJsonArray(JsonNode* node, int32_t capacity) {
  ClearJsonNode(node);
  node->type = JsonType::Array;
  auto* list = static_cast<JsonList*>(node->heap->Allocate(sizeof(JsonList)));
  // A capacity of 0 or less falls back to 8.
  InitList(*list, *node->heap, capacity > 0 ? capacity : 8);
  node->value.list = list;
}

void MoveJsonValue(JsonNode* to, JsonNode* from) {
  // `to` keeps its own key and parent and takes over `from`'s value pointers without copying them;
  // `from`'s shell and key are then freed, so `from` must not be used afterwards.
  ClearJsonNode(to);
  to->type = from->type;
  to->value = from->value;
  to->textLength = from->textLength;
  to->textForm = from->textForm;
  to->textFormLength = from->textFormLength;
  ReparentChildren(to);
  FreeText(*from->heap, from->key, from->keyLength);
  from->heap->Free(from, sizeof(JsonNode));
}

void SetJsonNull(JsonNode* node) {
  ClearJsonNode(node);
  node->type = JsonType::Null;
}

void SetJsonString(JsonNode* node, std::u16string_view text) {
  char16_t* copy = CopyText(*node->heap, text);  // before clearing: the text may be the node's own
  ClearJsonNode(node);
  node->type = JsonType::String;
  node->value.text = copy;
  node->textLength = static_cast<uint32_t>(text.size());
}

void SetJsonBool(JsonNode* node, bool value) {
  ClearJsonNode(node);
  node->type = JsonType::Boolean;
  // The value is stored as integer 1 or 0, which is what CloneJsonNode reads back.
  node->value.integer = value ? 1 : 0;
  SetBoolTextForm(node, value);
}

void SetJsonReal(JsonNode* node, double value) {
  ClearJsonNode(node);
  node->type = JsonType::Real;
  node->value.real = value;
  SetJsonTextForm(node, RealTextForm(value));
}

void SetJsonInteger(JsonNode* node, int64_t value) {
  ClearJsonNode(node);
  node->type = JsonType::Integer;
  node->value.integer = value;
  SetJsonTextForm(node, IntegerTextForm(value));
}

namespace {

void SetBoolTextForm(JsonNode* node, bool value) {
  FreeText(*node->heap, node->textForm, node->textFormLength);
  node->textForm = const_cast<char16_t*>(value ? kTrueForm : kFalseForm);
  node->textFormLength = value ? 4 : 5;
}

}  // namespace

void SetJsonTextForm(JsonNode* node, std::u16string_view text) {
  FreeText(*node->heap, node->textForm, node->textFormLength);
  node->textForm = CopyText(*node->heap, text);
  node->textFormLength = static_cast<uint32_t>(text.size());
}

std::u16string RealTextForm(double value) {
  char buffer[64];
  // Thirteen significant digits: 0.1 prints as "0.1", 1e-5 as "1e-05" before padding.
  int length = std::snprintf(buffer, sizeof buffer, "%.13g", value);
  std::string text(buffer, length > 0 ? static_cast<size_t>(length) : 0);
  // The exponent is written with a sign and three digits (1e+020), as the program always did.
  size_t e = text.find('e');
  // Skips the 'e' and the sign before padding, so "1e-05" becomes "1e-005".
  if (e != std::string::npos && e + 2 <= text.size()) {
    std::string digits = text.substr(e + 2);
    while (digits.size() < 3) digits.insert(digits.begin(), '0');
    text = text.substr(0, e + 2) + digits;
  }
  return std::u16string(text.begin(), text.end());
}

std::u16string IntegerTextForm(int64_t value) {
  char buffer[24];
  // 24 chars hold any int64, whose longest form is 20 chars with the sign.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::u16string(buffer, result.ptr);
}

JsonNode* FindJsonMember(const JsonNode* object, std::u16string_view key) {
  // A non-object or an object without a table finds nothing.
  if (object->type != JsonType::Object || object->value.table == nullptr) return nullptr;
  const JsonMemberTable* table = object->value.table;
  int32_t hash = JsonKeyHash(key);
  if (table->buckets == nullptr) return ScanMembers(table, hash, key);
  for (JsonNode* node = table->buckets[BucketOf(hash, table->bucketCount)]; node; node = node->next) {
    if (KeysEqual(node, hash, key)) return node;
  }
  return nullptr;
}

bool PutJsonMember(JsonNode* object, std::u16string_view key, JsonNode* member, int32_t position) {
  // Any other value is discarded and replaced by an empty object.
  if (object->type != JsonType::Object) MakeJsonObject(object);
  if (object->value.table == nullptr) {
    object->value.table = NewTable(*object->heap, kDefaultBucketCount);
  }
  JsonMemberTable* table = object->value.table;
  int32_t hash = JsonKeyHash(key);
  // An existing member with the key, and the link that holds it in its bucket chain.
  JsonNode* old = nullptr;
  JsonNode** link = nullptr;
  if (table->buckets == nullptr) {
    old = ScanMembers(table, hash, key);
  } else {
    for (link = &table->buckets[BucketOf(hash, table->bucketCount)]; *link; link = &(*link)->next) {
      if (KeysEqual(*link, hash, key)) {
        old = *link;
        break;
      }
    }
  }
  // An existing key is replaced in place: the new member takes the old one's bucket link, key text
  // and slot in member order, `position` is ignored, memberCount is unchanged, and the old subtree
  // is freed.
  if (old != nullptr) {
    if (table->buckets != nullptr) {
      member->next = old->next;
      *link = member;
    }
    FreeText(*member->heap, member->key, member->keyLength);
    member->key = old->key;
    member->keyLength = old->keyLength;
    member->keyHash = old->keyHash;
    member->parent = object;
    // The old node's key pointer is cleared so that FreeJsonNode does not free text the new member
    // now holds.
    old->key = nullptr;
    old->keyLength = 0;
    JsonList& order = table->order;
    order.items[ListIndexOf(order, old)] = member;
    FreeJsonNode(old);
    return true;
  }
  // A position past the count returns false with the table and member untouched; a negative
  // position appends.
  if (position > table->memberCount) return false;
  // With 11 buckets the threshold is 8: the ninth member (memberCount 8) grows the count to 23,
  // and the buckets are then built below at that size.
  if (table->memberCount >= table->growThreshold) Rehash(table);
  // Buckets for a table that outgrows its scan are allocated before anything changes.
  JsonNode** buckets = table->buckets == nullptr && table->memberCount >= kScannedMembers
                           ? NewItems(*table->heap, table->bucketCount)
                           : nullptr;
  // The key text is copied onto the object's heap, so the caller's view need not outlive the call.
  char16_t* keyCopy = CopyText(*object->heap, key);
  JsonList& order = table->order;
  ListInsert(order, position < 0 ? order.count : position, member);
  // Any key the member brought with it is freed before the copy takes its place.
  FreeText(*member->heap, member->key, member->keyLength);
  member->key = keyCopy;
  member->keyLength = static_cast<uint32_t>(key.size());
  member->keyHash = hash;
  member->next = nullptr;
  member->parent = object;
  ++table->memberCount;
  // Newly built buckets chain every member, the new one included; existing buckets only need the
  // new member.
  if (buckets != nullptr) {
    table->buckets = buckets;
    for (int32_t i = 0; i < order.count; ++i) AddToBucket(table, order.items[i]);
  } else if (table->buckets != nullptr) {
    AddToBucket(table, member);
  }
  return true;
}

bool RemoveJsonMember(JsonNode* object, std::u16string_view key) {
  if (object->type != JsonType::Object || object->value.table == nullptr) return false;
  JsonMemberTable* table = object->value.table;
  int32_t hash = JsonKeyHash(key);
  if (table->buckets == nullptr) {
    JsonNode* node = ScanMembers(table, hash, key);
    if (node == nullptr) return false;
    --table->memberCount;
    ListRemoveAt(table->order, ListIndexOf(table->order, node));
    FreeJsonNode(node);
    return true;
  }
  for (JsonNode** link = &table->buckets[BucketOf(hash, table->bucketCount)]; *link;
       link = &(*link)->next) {
    JsonNode* node = *link;
    if (!KeysEqual(node, hash, key)) continue;
    *link = node->next;
    --table->memberCount;
    ListRemoveAt(table->order, ListIndexOf(table->order, node));
    FreeJsonNode(node);
    return true;
  }
  return false;
}

void AppendJsonElement(JsonNode* array, JsonNode* element) {
  // Index -1 means one past the last element.
  InsertJsonElement(array, -1, element);
}

bool InsertJsonElement(JsonNode* array, int32_t index, JsonNode* element) {
  if (array->type != JsonType::Array || array->value.list == nullptr) {
    // A non-array accepts only index 0 or a negative index, and is then replaced by an empty
    // array, discarding its old value.
    if (index > 0) return false;
    MakeJsonArray(array);
  }
  JsonList& list = *array->value.list;
  if (index < 0) index = list.count;
  // An index equal to the count appends; anything past it fails.
  if (index > list.count) return false;
  ListInsert(list, index, element);
  element->parent = array;
  return true;
}

bool RemoveJsonElement(JsonNode* array, int32_t index) {
  if (array->type != JsonType::Array || array->value.list == nullptr) return false;
  JsonList& list = *array->value.list;
  // Out-of-range indexes return false and leave the array unchanged.
  if (index < 0 || index >= list.count) return false;
  JsonNode* node = list.items[index];
  ListRemoveAt(list, index);
  FreeJsonNode(node);
  return true;
}

JsonNode* CloneJsonNode(const JsonNode* source, JsonHeap& heap) {
  // Sets the type and scalar value of `to`; arrays and objects become empty containers that the
  // loop below fills.
  auto copyScalar = [&heap](const JsonNode* from, JsonNode* to) {
    switch (from->type) {
      case JsonType::Real: SetJsonReal(to, from->value.real); break;
      case JsonType::Integer: SetJsonInteger(to, from->value.integer); break;
      case JsonType::Boolean: SetJsonBool(to, from->value.integer != 0); break;
      case JsonType::String:
        to->type = JsonType::String;
        // A string with a null text is copied as a string with null text.
        if (from->value.text) {
          to->value.text = CopyText(heap, NodeText(from));
          to->textLength = from->textLength;
        }
        break;
      case JsonType::Array: MakeJsonArray(to); break;
      case JsonType::Object: MakeJsonObject(to); break;
      default: to->type = JsonType::Null; break;
    }
  };
  // The copy is built on `heap`, which need not be the source's heap, using an explicit stack
  // instead of recursion.
  JsonNode* root = NewJsonNode(heap, JsonType::Null);
  // (source, copy) pairs whose children are still to be copied.
  std::vector<std::pair<const JsonNode*, JsonNode*>> pending;
  try {
    copyScalar(source, root);
    pending.emplace_back(source, root);
    while (!pending.empty()) {
      auto [from, to] = pending.back();
      pending.pop_back();
      const JsonList* list = ChildList(from);
      if (list == nullptr) continue;
      for (int32_t i = 0; i < list->count; ++i) {
        const JsonNode* child = list->items[i];
        JsonNode* copy = NewJsonNode(heap, JsonType::Null);
        copyScalar(child, copy);
        // Object members are added under the source child's key, arrays are appended, and both
        // follow the source's child order.
        if (from->type == JsonType::Object) PutJsonMember(to, NodeKey(child), copy);
        else AppendJsonElement(to, copy);
        if (child->type == JsonType::Array || child->type == JsonType::Object) {
          // Container copies are already linked into their parent, so their children can be filled
          // in later without changing order.
          pending.emplace_back(child, copy);
        }
      }
    }
  } catch (...) {
    // On any failure the partial copy is freed before the exception continues.
    FreeJsonNode(root);
    throw;
  }
  return root;
}

std::vector<JsonPathSegment> ParseJsonPath(std::u16string_view path) {
  std::vector<JsonPathSegment> segments;
  std::u16string current;
  bool sawOpen = false;
  auto addKey = [&] {
    if (!current.empty()) segments.push_back({false, 0, current});
    current.clear();
  };
  for (size_t i = 0; i < path.size(); ++i) {
    char16_t c = path[i];
    // A backslash before '.', '[', ']' or '\' takes that char literally, so "a\.b" is one key
    // "a.b"; before any other char both are kept.
    if (c == u'\\') {
      if (i + 1 < path.size() &&
          (path[i + 1] == u'.' || path[i + 1] == u'[' || path[i + 1] == u']' || path[i + 1] == u'\\')) {
        current.push_back(path[++i]);
      } else {
        current.push_back(c);
        if (i + 1 < path.size()) current.push_back(path[++i]);
      }
    } else if (c == u'.') {
      // Empty keys are dropped, so "a..b" gives the keys a and b.
      addKey();
    } else if (c == u'[') {
      addKey();
      sawOpen = true;
    } else if (c == u']') {
      // An index segment is produced only once a '[' has been seen; otherwise the collected text
      // is dropped.
      if (sawOpen) {
        // "[]" gives index -1; digits stop at the first non-digit, so "a[2x].c" gives key a, index
        // 2, key c.
        int32_t index = -1;
        if (!current.empty()) {
          const char16_t* at = current.data();
          const char16_t* end = at + current.size();
          bool negative = at < end && *at == u'-';
          if (negative) ++at;
          index = SaturatingDecimal<int32_t>(at, end, negative);
        }
        segments.push_back({true, index, {}});
      }
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  addKey();
  return segments;
}

JsonNode* FindJsonNodeByPath(JsonNode* node, const std::vector<JsonPathSegment>& path) {
  for (const JsonPathSegment& segment : path) {
    // A failed step ends the walk with null.
    if (node == nullptr) return nullptr;
    if (!segment.isIndex) {
      node = FindJsonMember(node, segment.key);
      continue;
    }
    const JsonList* list = ChildList(node);
    // An index step also works on an object, counting its members in order.
    if (list == nullptr || segment.index < 0 || segment.index >= list->count) return nullptr;
    node = list->items[segment.index];
  }
  return node;
}

JsonNode* ResolveJsonPath(JsonNode* node, const std::vector<JsonPathSegment>& path) {
  bool first = true;
  for (const JsonPathSegment& segment : path) {
    if (!segment.isIndex) {
      // A non-object on the way is replaced by an empty object and its old value is lost.
      if (node->type != JsonType::Object) MakeJsonObject(node);
      JsonNode* member = FindJsonMember(node, segment.key);
      if (member == nullptr) {
        member = NewJsonNode(*node->heap, JsonType::Null);
        PutJsonMember(node, segment.key, member);
      }
      node = member;
    } else {
      if (first && node->type != JsonType::Array) MakeJsonArray(node);
      int32_t index = segment.index;
      // A negative index, "[]" included, means one past the end: "list[]" on three elements
      // appends a fourth null element and returns it.
      if (index < 0) {
        const JsonList* list = ChildList(node);
        index = list ? list->count : 0;
      }
      if (node->type != JsonType::Array) MakeJsonArray(node);
      if (node->value.list == nullptr) MakeJsonArray(node);
      // Missing elements are filled with nulls: "[5]" on an empty array appends six and returns
      // the last.
      while (node->value.list->count <= index) {
        AppendJsonElement(node, NewJsonNode(*node->heap, JsonType::Null));
      }
      node = node->value.list->items[index];
    }
    first = false;
  }
  return node;
}

double ReadRealLikeAtof(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
  if (at < text.size() && text[at] == '+') {
    ++at;
    // from_chars accepts no '+', so it is skipped here; "++1" and "+-1" read as 0.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) return 0;
  }
  double value = 0;
  const char* begin = text.data() + at;
  auto result = std::from_chars(begin, text.data() + text.size(), value);
  // On overflow strtod gives HUGE_VAL with the sign, so "1e999" reads as infinity instead of 0.
  if (result.ec == std::errc::result_out_of_range) {
    std::string copy(begin, text.data() + text.size());
    return std::strtod(copy.c_str(), nullptr);
  }
  // Unparsable text reads as 0; text after the number is ignored.
  return result.ec == std::errc() ? value : 0;
}

int64_t ReadInt64LikeWtoi64(std::u16string_view text) {
  const char16_t* at = text.data();
  const char16_t* end = at + text.size();
  while (at < end && (*at == u' ' || (*at >= u'\t' && *at <= u'\r'))) ++at;
  bool negative = false;
  // One optional sign after the whitespace.
  if (at < end && (*at == u'+' || *at == u'-')) negative = *at++ == u'-';
  return SaturatingDecimal<int64_t>(at, end, negative);
}

int32_t ReadInt32LikeStrToInt(std::u16string_view text) {
  const char16_t* at = text.data();
  const char16_t* end = at + text.size();
  // Only a leading '-' is taken, with no whitespace skipping: " 5" and "+5" both read as 0.
  bool negative = at < end && *at == u'-';
  if (negative) ++at;
  return SaturatingDecimal<int32_t>(at, end, negative);
}

int64_t TruncateRealToInt64(double value) {
  // NaN and values outside int64 are handled before the cast, which is undefined for them;
  // 9223372036854775808.0 is 2^63.
  if (std::isnan(value)) return 0;
  if (value >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (value < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  // The cast truncates toward zero: -2.7 gives -2.
  return static_cast<int64_t>(value);
}

}  // namespace lumo
