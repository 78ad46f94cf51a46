// Damaged and foreign values of the single-value editors' typed forms (extended attributes, web
// content, rich-text formats, fonts, layouts): each reader tells a value it reads whole, and an
// empty one, from a cut, random or foreign one, and names where it stopped.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "common/layout/layout_record.h"
#include "editors/values/extended_attribute_record.h"
#include "editors/values/rich_format_record.h"
#include "editors/values/web_content_record.h"
#include "itemdata/engine_record.h"
#include "itemdata/font_description.h"

namespace lumo::editors {
namespace {

using Bytes = std::vector<uint8_t>;
using Check = std::function<ReadFailure(std::span<const uint8_t>)>;

struct Family {
  const char* name;
  Bytes whole;
  Check check;
  // Random bytes of the same length cannot be told from a value (fixed-size forms of plain
  // numbers; 40 random bytes often are UTF-16 text, the older web content form).
  bool random_is_a_value;
  // Neither can another form's value.
  bool foreign_is_a_value = false;
};

Bytes Random(size_t size, uint32_t seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (auto& b : bytes) b = static_cast<uint8_t>(random());
  return bytes;
}

std::vector<Family> Families() {
  itemdata::FontDescription font;
  font.SetFontDescription(u"宋体", 12, 1, 0, 0, 0);
  const auto blob = font.PackFontBlob();
  LayoutRecord layout;
  layout.positionMode = 3;
  layout.width = 40;
  return {
      {"extended attributes",
       PackExtendedAttributes({.mode = 2, .address = itemdata::EngineText(u"http://a/"), .base_url = {}, .parameters = {}}),
       [](std::span<const uint8_t> b) { return ReadExtendedAttributes(b).failure; },
       false},
      {"web content", PackWebContentRecord({.address = itemdata::EngineText(u"http://a/"), .base_url = {}, .mode = 0}),
       [](std::span<const uint8_t> b) { return UnpackWebContentRecord(b).failure; },
       true},
      {"character format", TextToRichFormat(u"{}", kEditTypeCharFormat),
       [](std::span<const uint8_t> b) { return CheckRichFormat(b, kEditTypeCharFormat); }, true},
      {"paragraph format", TextToRichFormat(u"{}", kEditTypeParaFormat),
       [](std::span<const uint8_t> b) { return CheckRichFormat(b, kEditTypeParaFormat); }, true},
      {"font", Bytes(blob.begin(), blob.end()), [](std::span<const uint8_t> b) { return itemdata::CheckFontBlob(b); },
       true},
      {"layout", PackLayoutRecord(layout), [](std::span<const uint8_t> b) { return CheckLayoutRecord(b); }, true},
  };
}

TEST(DamagedValuesTest, EveryFormTellsDamagedAndForeignValuesFromWholeOnes) {
  const std::vector<Family> families = Families();
  for (size_t i = 0; i < families.size(); ++i) {
    const Family& f = families[i];
    SCOPED_TRACE(f.name);
    EXPECT_EQ(f.check(f.whole).reason, ReadError::kNone);
    EXPECT_EQ(f.check({}).reason, ReadError::kNone) << "an empty value";
    const Bytes& w = f.whole;
    const Bytes& foreign = families[(i + 1) % families.size()].whole;
    const std::vector<std::pair<const char*, Bytes>> damaged{
        {"cut by one byte", Bytes(w.begin(), w.end() - 1)},
        {"cut by half", Bytes(w.begin(), w.begin() + static_cast<ptrdiff_t>(w.size() / 2))},
    };
    for (const auto& [name, bytes] : damaged) {
      SCOPED_TRACE(name);
      const ReadFailure failure = f.check(bytes);
      EXPECT_NE(failure.reason, ReadError::kNone);
      EXPECT_LE(failure.offset, bytes.size());
    }
    EXPECT_EQ(f.check(foreign).reason == ReadError::kNone, f.foreign_is_a_value) << "foreign value";
    const Bytes noise = Random(w.size(), static_cast<uint32_t>(i + 1));
    EXPECT_EQ(f.check(noise).reason == ReadError::kNone, f.random_is_a_value) << "random bytes";
  }
}

// Where the reader stopped: golden reasons and offsets for one cut of each kind of form.
TEST(DamagedValuesTest, FailuresNameTheReasonAndTheSpot) {
  const Bytes font(83, 0), long_layout(165, 0), short_layout(20, 0);
  EXPECT_EQ(itemdata::CheckFontBlob(font), (ReadFailure{ReadError::kTruncated, 83}));
  EXPECT_EQ(CheckLayoutRecord(long_layout), (ReadFailure{ReadError::kTrailingBytes, 164}));
  EXPECT_EQ(CheckLayoutRecord(short_layout), (ReadFailure{ReadError::kTruncated, 20}));
  EXPECT_EQ(CheckLayoutRecord(Bytes(24, 0)).reason, ReadError::kNone) << "the short form";
  const Bytes web = PackWebContentRecord({.address = itemdata::EngineText(u"a"), .base_url = {}, .mode = 0});
  EXPECT_EQ(UnpackWebContentRecord(std::span(web).first(web.size() - 1)).failure,
            (ReadFailure{ReadError::kTruncated, web.size() - 4}));
}

}  // namespace
}  // namespace lumo::editors
