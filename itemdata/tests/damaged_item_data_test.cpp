// Damaged and foreign values of every item edit type: the editor tells them from a value read
// whole, shows what it could read, and hands the original bytes back until the user changes
// something.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "common/bytes/kept_original.h"
#include "itemdata/tests/hex.h"
#include "itemdata/tests/item_editor_fixtures.h"
#include "testing/designer/samples/item_window_samples.h"

namespace lumo::itemdata::test {
namespace {

using ::lumo::designer::ItemWindowSample;
using ::lumo::designer::kItemWindowSamples;
using ::lumo::golden::Hex;
using ::lumo::golden::ToHex;

struct Damage {
  const char* name;
  Bytes bytes;
};

// A value of another family than `s`: a super list for the others, a list for a super list.
const ItemWindowSample& ForeignSample(const ItemWindowSample& s) {
  const int32_t other = s.edit_type == 16 ? 9 : 16;
  return *std::find_if(std::begin(kItemWindowSamples), std::end(kItemWindowSamples),
                       [other](const auto& x) { return x.edit_type == other; });
}

std::vector<Damage> DamagesOf(const ItemWindowSample& s) {
  const Bytes sample = Hex(s.sample);
  std::mt19937 random(static_cast<uint32_t>(s.edit_type));
  Bytes noise(sample.size());
  for (auto& b : noise) b = static_cast<uint8_t>(random());
  return {
      {"cut by one byte", Bytes(sample.begin(), sample.end() - 1)},
      {"cut by half", Bytes(sample.begin(), sample.begin() + static_cast<ptrdiff_t>(sample.size() / 2))},
      {"random bytes", noise},
      {"foreign value", Hex(ForeignSample(s).sample)},
  };
}

// Integer arrays hold any number of int32 and ignore the bytes past the last whole one: only a
// value too short for one shows. Nothing else can be told from damage. Menus take
// the items of the value's own kind and drop-down lists those of every kind: another kind's value
// is one of theirs.
bool TellsDamage(const ItemWindowSample& s, const Damage& d) {
  const int32_t kind = EditorFor(s.edit_type).DataKindCode;
  if (kind == 888888) return d.bytes.size() < 4;
  if (kind == 0 || kind == 900) return std::string_view(d.name) != "foreign value";
  return true;
}

TEST(DamagedItemDataTest, EveryTypeTellsDamagedAndForeignValuesFromWholeOnes) {
  for (const ItemWindowSample& s : kItemWindowSamples) {
    SCOPED_TRACE(s.edit_type);
    const ItemDataEditor e = EditorFor(s.edit_type);
    EXPECT_EQ(e.CheckItemData(Hex(s.sample)).reason, ReadError::kNone);
    EXPECT_EQ(e.CheckItemData({}).reason, ReadError::kNone) << "an empty value";
    for (const Damage& d : DamagesOf(s)) {
      SCOPED_TRACE(d.name);
      const ReadFailure failure = e.CheckItemData(d.bytes);
      if (TellsDamage(s, d)) {
        EXPECT_NE(failure.reason, ReadError::kNone);
        EXPECT_LE(failure.offset, d.bytes.size());
      } else {
        EXPECT_EQ(failure.reason, ReadError::kNone);
      }
    }
  }
}

// The window reads a value once, as it shows it: the load answers what the check answers.
TEST(DamagedItemDataTest, LoadingAnswersWhatTheCheckAnswers) {
  for (const ItemWindowSample& s : kItemWindowSamples) {
    SCOPED_TRACE(s.edit_type);
    std::vector<Damage> values = DamagesOf(s);
    values.push_back({"whole value", Hex(s.sample)});
    values.push_back({"empty value", Bytes()});
    for (const Damage& d : values) {
      SCOPED_TRACE(d.name);
      ItemDataEditor checked = EditorFor(s.edit_type);
      checked.LoadItemData(d.bytes);
      const ReadFailure expected = checked.CheckItemData(d.bytes);
      ItemDataEditor e = EditorFor(s.edit_type);
      const ReadFailure loaded = e.LoadCheckedItemData(d.bytes);
      EXPECT_EQ(loaded.reason, expected.reason);
      EXPECT_EQ(loaded.offset, expected.offset);
    }
  }
}

// The window's rule on a damaged value: what it builds right after showing it is kept as the mark
// of "no change"; committing again without a change hands back the original bytes, and one change
// hands back a value the editor reads whole.
TEST(DamagedItemDataTest, OriginalBytesAreKeptUntilTheUserChangesSomething) {
  for (const ItemWindowSample& s : kItemWindowSamples) {
    SCOPED_TRACE(s.edit_type);
    for (const Damage& d : DamagesOf(s)) {
      SCOPED_TRACE(d.name);
      ItemDataEditor e = EditorFor(s.edit_type);
      e.LoadItemData(d.bytes);
      KeptOriginal kept;
      kept.Keep(d.bytes, e.CommitItemData().value_or(Bytes()));
      EXPECT_EQ(ToHex(kept.Answer(e.CommitItemData().value_or(Bytes()))), ToHex(d.bytes));

      e.RunToolbarButton(0);  // "新增" on the group selected after loading
      const Bytes changed = kept.Answer(e.CommitItemData().value_or(Bytes()));
      EXPECT_NE(ToHex(changed), ToHex(d.bytes));
      EXPECT_EQ(e.CheckItemData(changed).reason, ReadError::kNone);
    }
  }
}

}  // namespace
}  // namespace lumo::itemdata::test
