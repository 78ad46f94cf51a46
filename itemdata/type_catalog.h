#pragma once
// The type catalogue of the item editor: for every data type ("类型_..."), its members in record
// order with label, key, value kind, default, choice list and retitle flag. Member n of a type is
// member n-1 of an item record of that type.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "itemdata/engine_record.h"

namespace lumo::itemdata {

enum class DefaultForm { kNone, kInt, kText, kEmptyBytes, kNextPaletteColour, kNextSampleNumber };

// One member as the catalogue states it. Texts are the program's code page 936 texts.
struct MemberShape {
  const char* label;
  const char* key;
  const char* kind;  // `ValueKind`
  DefaultForm form;
  int32_t number;          // kInt
  const char16_t* text;    // kText
  const char* choices;     // `ChoiceList`, "" when none
  int32_t retitle;
};

struct TypeShape {
  const char* name;
  std::span<const MemberShape> members;
};

// All 46 types in lookup order.
std::span<const TypeShape> TypeCatalog();
// The first type whose name equals `name` byte for byte; null for any other name.
const TypeShape* FindType(std::string_view name);

// How a `ValueKind` is stored in a record.
enum class StorageGroup { kInteger, kText, kBytes, kOther };
StorageGroup StorageGroupOf(std::string_view kind);

// `MemberDescription`: a member with its default drawn.
struct MemberDescription {
  std::string label;
  std::string key;
  std::string kind;
  Bytes default_value;
  std::string choices;
  int32_t retitle = 0;
};

// `ParamRow`: one row of the parameter panel.
struct ParamRow {
  std::string label;
  std::string key;
  std::string kind;
  std::string fourth;  // a text of the panel's own; the catalogue leaves it empty
  std::string choices;
  Bytes value;
  int32_t retitle = 0;

  bool operator==(const ParamRow&) const = default;
};

struct Choice {
  int32_t value;
  std::string title;
};
// Entries joined by "||": a decimal value (blanks before it skipped, may be negative), a point,
// then the title (which may hold further points).
std::vector<Choice> ParseChoiceList(std::string_view list);

// The rotating defaults: process-wide counters that start at 0 and are never reset.
int32_t NextPaletteColour();
int32_t NextSampleNumber();

// Builds a member's description, drawing a rotating default now.
MemberDescription DescribeMember(const MemberShape& shape);

// Fills row `counter` (1-based; below 1 counts as 1) from record member counter-1 when the record
// has that member, else from the default (also for no record); grows the list as needed; advances
// the counter.
void SetRowFromMember(RecordRef record, std::vector<ParamRow>& rows, int32_t& counter,
                      const MemberDescription& member);

namespace testing_hooks {
// Tests only: puts both rotating counters back to their start.
void ResetRotatingCounters();
}  // namespace testing_hooks

}  // namespace lumo::itemdata
