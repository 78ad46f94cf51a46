// The tree behind JsonDocument and JsonValue: typed nodes, element lists, member tables with
// hashed lookup and a visible member order, path walks and deep copies. Everything a tree holds
// lives on the tree's JsonHeap.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/json/json_heap.h"

namespace lumo {

enum class JsonType : int32_t {
  None = -1,  // only as an answer: nothing found
  Null = 0,
  Real = 1,
  Integer = 2,
  Boolean = 3,
  String = 4,
  Array = 5,
  Object = 6,
};

// Nesting cap of parsed text. Deeper text is refused with -3, so that copying, merging and
// writing such a tree never exhaust the stack.
inline constexpr int32_t kJsonMaxDepth = 4096;

struct JsonNode;

struct JsonList {
  JsonHeap* heap;
  int32_t count;
  JsonNode** items;
  int32_t capacity;
};

struct JsonMemberTable {
  JsonHeap* heap;
  JsonNode** buckets;
  int32_t bucketCount;
  int32_t memberCount;
  int32_t growThreshold;
  float loadFactor;
  JsonList order;
};

struct JsonNode {
  JsonHeap* heap;
  int32_t keyHash;
  uint32_t keyLength;
  char16_t* key;  // zero-terminated; none for elements, roots and detached nodes
  union {
    double real;
    int64_t integer;  // also the boolean, 0 or 1
    char16_t* text;   // string value, zero-terminated; none for an empty string
    JsonList* list;
    JsonMemberTable* table;
  } value;
  JsonNode* next;  // bucket chain of the parent's member table
  JsonType type;
  uint32_t textLength;
  JsonNode* parent;
  char16_t* textForm;  // numbers and booleans: the text they are written with
  uint32_t textFormLength;
};

inline std::u16string_view NodeKey(const JsonNode* node) {
  return node->key ? std::u16string_view(node->key, node->keyLength) : std::u16string_view();
}
inline std::u16string_view NodeText(const JsonNode* node) {
  return node->value.text ? std::u16string_view(node->value.text, node->textLength)
                          : std::u16string_view();
}
inline std::u16string_view NodeTextForm(const JsonNode* node) {
  return node->textForm ? std::u16string_view(node->textForm, node->textFormLength)
                        : std::u16string_view();
}
// Members in member order, or elements; null when the container has no table or list.
const JsonList* ChildList(const JsonNode* node);

int32_t JsonKeyHash(std::u16string_view key);
// Key order for sorting: ASCII letters compare without case first, then a lower-case letter sorts
// before its upper-case form (unless ignoreCase); other units by value.
int CompareJsonKeys(std::u16string_view a, std::u16string_view b, bool ignoreCase);

// Node life.
JsonNode* NewJsonNode(JsonHeap& heap, JsonType type);  // null for a code outside 0 to 6
void ClearJsonNode(JsonNode* node);                    // frees contents, keeps the type
void FreeJsonNode(JsonNode* node);                     // frees the subtree; no unlinking
void MakeJsonObject(JsonNode* node, int32_t bucketCount = 11);
void MakeJsonArray(JsonNode* node, int32_t capacity = 8);
// Gives `to` the value of `from` (type, contents, text form) and frees `from`'s shell.
void MoveJsonValue(JsonNode* to, JsonNode* from);

// Scalar setters; the node's old contents are freed first.
void SetJsonNull(JsonNode* node);
void SetJsonString(JsonNode* node, std::u16string_view text);
void SetJsonBool(JsonNode* node, bool value);
void SetJsonReal(JsonNode* node, double value);
void SetJsonInteger(JsonNode* node, int64_t value);
void SetJsonTextForm(JsonNode* node, std::u16string_view text);

// Text forms made from a value: "%.13g" with a three-digit exponent, and decimal digits.
std::u16string RealTextForm(double value);
std::u16string IntegerTextForm(int64_t value);

// Members. PutJsonMember adds or replaces (a replaced member keeps its position and is freed);
// with position >= 0 a new key goes in at that position and fails outside 0..count.
JsonNode* FindJsonMember(const JsonNode* object, std::u16string_view key);
bool PutJsonMember(JsonNode* object, std::u16string_view key, JsonNode* member,
                   int32_t position = -1);
bool RemoveJsonMember(JsonNode* object, std::u16string_view key);

// Elements.
void AppendJsonElement(JsonNode* array, JsonNode* element);
bool InsertJsonElement(JsonNode* array, int32_t index, JsonNode* element);
bool RemoveJsonElement(JsonNode* array, int32_t index);

// Deep copy onto `heap`; numbers get a fresh text form from their value.
JsonNode* CloneJsonNode(const JsonNode* source, JsonHeap& heap);

// Paths.
struct JsonPathSegment {
  bool isIndex;
  int32_t index;
  std::u16string key;
};
std::vector<JsonPathSegment> ParseJsonPath(std::u16string_view path);
JsonNode* FindJsonNodeByPath(JsonNode* node, const std::vector<JsonPathSegment>& path);
JsonNode* ResolveJsonPath(JsonNode* node, const std::vector<JsonPathSegment>& path);

// Number reading as the C library does it, with one defined rule where it has none: integers
// saturate at the type's range, and a real converts to an integer by truncation toward zero,
// saturating outside the int64 range (NaN gives 0).
double ReadRealLikeAtof(std::string_view text);
int64_t ReadInt64LikeWtoi64(std::u16string_view text);
int32_t ReadInt32LikeStrToInt(std::u16string_view text);
int64_t TruncateRealToInt64(double value);

}  // namespace lumo
