// JsonDocument owns a JSON tree; JsonValue is a handle on one node of a tree. Both offer the same
// operations, each addressing its value by a dotted path ("a.b[2].c") relative to the node held.
// Every operation comes as an ANSI form (code page 936 texts) and a W form (UTF-16 texts).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/json/json_heap.h"
#include "common/json/json_node.h"

namespace lumo {

class JsonValue {
 public:
  // A caller's order for Sort: negative, 0 or positive.
  using CompareRoutine = int32_t (*)(JsonValue first, JsonValue second, intptr_t user);

  JsonValue() = default;
  explicit JsonValue(JsonNode* node) : node_(node) {}

  bool IsValid() const { return node_ != nullptr; }
  JsonNode* GetNode() const { return node_; }
  // The handle designates `node` from now on. On a document the tree it held stays on the
  // document's heap until Clear or destruction; a node of another heap is never freed by it.
  void SetNode(JsonNode* node) { node_ = node; }

  std::u16string ToJsonTextW(std::u16string_view path = {}, bool pretty = false, bool escape = true,
                             int32_t bufferChars = 1024) const;
  std::string ToJsonText(std::string_view path = {}, bool pretty = false, bool escape = true,
                         int32_t bufferChars = 1024) const;
  JsonType GetType(std::string_view path = {}) const;
  JsonType GetTypeW(std::u16string_view path = {}) const;
  JsonValue GetParent(std::string_view path = {}) const;
  JsonValue GetParentW(std::u16string_view path = {}) const;
  int32_t GetCount(std::string_view path = {}) const;
  int32_t GetCountW(std::u16string_view path = {}) const;
  bool RemoveMemberW(std::u16string_view path, std::u16string_view key);
  bool RemoveMember(std::string_view path, std::string_view key);
  bool RemoveElement(std::string_view path, int32_t index);
  bool RemoveElementW(std::u16string_view path, int32_t index);
  void ClearValue(std::string_view path = {});
  void ClearValueW(std::u16string_view path = {});
  static JsonNode* NewNode(JsonType type);
  JsonValue AddMember(std::string_view path, std::string_view key, JsonType type);
  JsonValue AddMemberW(std::u16string_view path, std::u16string_view key, JsonType type);
  bool AddMemberFrom(std::string_view path, std::string_view key, const JsonValue& source);
  bool AddMemberFromW(std::u16string_view path, std::u16string_view key, const JsonValue& source);
  JsonValue InsertMemberW(std::u16string_view path, int32_t position, std::u16string_view key,
                          JsonType type);
  JsonValue InsertMember(std::string_view path, int32_t position, std::string_view key,
                         JsonType type);
  bool SetMemberFrom(std::string_view path, std::string_view key, const JsonValue& source);
  bool SetMemberFromW(std::u16string_view path, std::u16string_view key, const JsonValue& source);
  JsonValue GetMember(std::string_view path, std::string_view key) const;
  JsonValue GetMemberW(std::u16string_view path, std::u16string_view key) const;
  std::u16string GetKeyW(std::u16string_view path = {}) const;
  std::string GetKey(std::string_view path = {}) const;
  JsonValue AppendNew(std::string_view path, JsonType type);
  JsonValue AppendNewW(std::u16string_view path, JsonType type);
  bool AppendFrom(std::string_view path, const JsonValue& source);
  bool AppendFromW(std::u16string_view path, const JsonValue& source);
  JsonValue InsertNew(std::string_view path, int32_t index, JsonType type);
  JsonValue InsertNewW(std::u16string_view path, int32_t index, JsonType type);
  JsonValue GetChild(std::string_view path, int32_t index) const;
  JsonValue GetChildW(std::u16string_view path, int32_t index) const;
  bool SetElementFrom(std::string_view path, int32_t index, const JsonValue& source);
  bool SetElementFromW(std::u16string_view path, int32_t index, const JsonValue& source);
  bool ExistsW(std::u16string_view path) const;
  bool Exists(std::string_view path) const;
  JsonValue Locate(std::string_view path);
  JsonValue LocateW(std::u16string_view path);
  bool SetObject(std::string_view path, int32_t bucketCount = 11);
  bool SetObjectW(std::u16string_view path, int32_t bucketCount = 11);
  bool SetArray(std::string_view path, int32_t capacity = 8);
  bool SetArrayW(std::u16string_view path, int32_t capacity = 8);
  bool SetText(std::string_view path, std::string_view text);
  bool SetTextW(std::u16string_view path, std::u16string_view text);
  bool SetNullW(std::u16string_view path);
  bool SetNull(std::string_view path);
  bool SetBoolW(std::u16string_view path, bool value);
  bool SetBool(std::string_view path, bool value);
  bool SetRealW(std::u16string_view path, double value);
  bool SetReal(std::string_view path, double value);
  bool SetInt64W(std::u16string_view path, int64_t value);
  bool SetInt64(std::string_view path, int64_t value);
  bool SetIntW(std::u16string_view path, int32_t value);
  bool SetInt(std::string_view path, int32_t value);
  [[nodiscard]] bool ParseInto(std::string_view path, std::string_view text, int32_t options = 1);
  [[nodiscard]] bool ParseIntoW(std::u16string_view path, std::u16string_view text, int32_t options = 1);
  bool SetFrom(std::string_view path, const JsonValue& source);
  bool SetFromW(std::u16string_view path, const JsonValue& source);
  std::string GetValueText(std::string_view path = {}) const;
  std::u16string GetValueTextW(std::u16string_view path = {}) const;
  std::string GetText(std::string_view path = {}) const;
  std::u16string GetTextW(std::u16string_view path = {}) const;
  bool GetBoolW(std::u16string_view path = {}) const;
  bool GetBool(std::string_view path = {}) const;
  double GetRealW(std::u16string_view path = {}) const;
  double GetReal(std::string_view path = {}) const;
  int64_t GetInt64W(std::u16string_view path = {}) const;
  int64_t GetInt64(std::string_view path = {}) const;
  int32_t GetIntW(std::u16string_view path = {}) const;
  int32_t GetInt(std::string_view path = {}) const;
  int32_t GetKeysW(std::u16string_view path, std::vector<std::u16string>& keys) const;
  int32_t GetKeys(std::string_view path, std::vector<std::string>& keys) const;
  int32_t GetChildrenW(std::u16string_view path, std::vector<JsonValue>& children) const;
  int32_t GetChildren(std::string_view path, std::vector<JsonValue>& children) const;
  JsonValue CloneW(std::u16string_view path = {});
  JsonValue Clone(std::string_view path = {});
  bool SortMembersW(std::u16string_view path = {}, bool descending = false, bool ignoreCase = false);
  bool SortMembers(std::string_view path = {}, bool descending = false, bool ignoreCase = false);
  void SortW(std::u16string_view path, CompareRoutine compare, intptr_t user);
  void Sort(std::string_view path, CompareRoutine compare, intptr_t user);
  [[nodiscard]] bool MergeTextW(std::u16string_view path, std::u16string_view text, int32_t options = 1,
                  bool addMissing = false);
  [[nodiscard]] bool MergeText(std::string_view path, std::string_view text, int32_t options = 1,
                 bool addMissing = false);
  bool CopyMembersFrom(std::string_view path, const JsonValue& source);
  bool AppendElementsFrom(std::string_view path, const JsonValue& source);

 protected:
  JsonNode* Find(std::u16string_view path) const;
  JsonNode* Make(std::u16string_view path);
  // Finds or creates the node at path and gives it a new value with `set`.
  template <typename Set>
  bool MakeAndSet(std::u16string_view path, Set&& set);
  // Copies `source`, then finds or creates the node at path and hands it the copy with `place`.
  template <typename Place>
  bool CopyAndPlace(std::u16string_view path, const JsonValue& source, Place&& place);

  JsonNode* node_ = nullptr;
};

class JsonDocument : public JsonValue {
 public:
  JsonDocument();
  ~JsonDocument();
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  // A fresh empty object; with a text, the text parsed into it. True when the parse succeeded;
  // error code and stop position are handed out when asked for.
  bool Load();
  [[nodiscard]] bool Load(std::string_view text, int32_t options = 1, int32_t* error = nullptr,
            int32_t* stopPosition = nullptr);
  bool LoadW();
  [[nodiscard]] bool LoadW(std::u16string_view text, int32_t options = 1, int32_t* error = nullptr,
             int32_t* stopPosition = nullptr);
  void Clear();
  [[nodiscard]] bool ParseW(std::u16string_view text, int32_t options = 1, int32_t* error = nullptr,
              int32_t* stopPosition = nullptr);
  [[nodiscard]] bool Parse(std::string_view text, int32_t options = 1, int32_t* error = nullptr,
             int32_t* stopPosition = nullptr);

 private:
  // Reads `text`, or `asciiText` when that is given (a text of ASCII bytes only).
  bool LoadFrom(const char16_t* text, size_t length, int32_t options, int32_t* error,
                int32_t* stopPosition, const char* asciiText = nullptr);

  std::unique_ptr<JsonHeap> heap_;
};

}  // namespace lumo
