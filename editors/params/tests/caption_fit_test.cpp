// The parameter panel's texts measured under wine64 in the fonts the engine draws them in: every
// member label of every data type and every material row as its caption, and every picker
// button's title, shows whole in its place, on no more lines than the row's height holds, with
// room on either side.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "common/layout/text_lines.h"
#include "common/text/wide_text.h"
#include "editors/params/param_panel_layout.h"
#include "itemdata/type_catalog.h"
#include "skin/material_fields.h"

namespace lumo::editors {
namespace {

// Room a text leaves free on either side of its box.
constexpr int kMargin = 2;

// A screen DC with the font selected, as the engine makes it: labels from their font's points at
// 96 pixels per inch, buttons in 宋体 at 12 pixels.
class Measure {
 public:
  Measure(int pixels, const wchar_t* face, BYTE charset, BYTE precision)
      : font_(CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset, precision, CLIP_DEFAULT_PRECIS,
                          DEFAULT_QUALITY, DEFAULT_PITCH, face)),
        screen_(nullptr),
        selected_(screen_.get(), font_.get()) {
    GetTextMetricsW(screen_.get(), &metrics_);
  }
  bool ok() const { return font_ && metrics_.tmHeight > 0; }
  int line_height() const { return metrics_.tmHeight; }
  // The extent up to and including each character.
  std::vector<int> Ends(const std::string& text) const {
    const std::wstring wide = TextToWide(text);
    std::vector<int> ends(wide.size());
    SIZE extent{};
    GetTextExtentExPointW(screen_.get(), wide.c_str(), static_cast<int>(wide.size()), 0, nullptr, ends.data(), &extent);
    return ends;
  }

 private:
  gdi::Font font_;
  gdi::WindowDc screen_;
  gdi::SelectGuard selected_;
  TEXTMETRICW metrics_{};
};

// Every caption text the panel shows: the catalogue's member labels and the material rows' labels.
std::set<std::string> Captions() {
  std::set<std::string> captions;
  for (const itemdata::TypeShape& type : itemdata::TypeCatalog())
    for (const itemdata::MemberShape& member : type.members) captions.insert(std::string(member.label) + ":");
  for (int32_t kind = 0; kind <= 200; ++kind)
    for (const skin::MaterialRowShape& row : skin::MaterialRowShapes(kind)) captions.insert(std::string(row.label) + ":");
  return captions;
}

// The caption lays its text out as the engine's label does: lines broken where they pass the
// label's width, each placed across by the alignment, the block centred down.
TEST(CaptionFit, EveryCaptionShowsWholeInTheCaptionColumn) {
  const Measure measure(static_cast<int>(std::lround(kCaptionFontPoints * 96.0 / 72.0)), L"宋体", DEFAULT_CHARSET,
                        OUT_TT_PRECIS);
  ASSERT_TRUE(measure.ok());
  const std::set<std::string> captions = Captions();
  EXPECT_GT(captions.size(), 100u);
  for (const std::string& caption : captions) {
    const std::vector<int> ends = measure.Ends(caption);
    const std::vector<size_t> breaks = BreakTextLines(ends, kCaptionWidth);
    EXPECT_LE(static_cast<int>(breaks.size()) * measure.line_height(), kRowHeight)
        << caption << ": " << breaks.size() << " lines of " << measure.line_height() << " pixels";
    int offset = 0;
    for (size_t end : breaks) {
      const int width = ends[end - 1] - offset;
      offset = ends[end - 1];
      const int left = kCaptionAlignment == 1 ? (kCaptionWidth - width) / 2 : kCaptionAlignment == 2 ? kCaptionWidth - width : 0;
      EXPECT_GE(left, kMargin) << caption << ": a line of " << width << " pixels starts at " << left;
      EXPECT_LE(left + width + kMargin, kCaptionWidth) << caption << ": a line of " << width << " pixels";
    }
  }
}

// A picker button's title: one line inside the button's one-pixel edge (as the engine draws it),
// or two split near the middle where the button is high enough. Titles of up to six characters
// ("编辑布局模式") take one line.
TEST(CaptionFit, EveryPickerTitleShowsWholeOnItsButton) {
  const Measure measure(12, L"SimSun", GB2312_CHARSET, OUT_DEFAULT_PRECIS);
  ASSERT_TRUE(measure.ok());
  const int room = kPickerWidth - 2 * kMargin;
  const int one_line_room = kPickerWidth - 2;
  for (const char* kind : {"鼠标指针素材", "字体", "颜色", "图标", "控制钮皮肤", "皮肤", "布局模式", "鼠标指针", "文本", "文件"}) {
    const std::string title = std::string("编辑") + kind;
    const std::vector<int> ends = measure.Ends(title);
    if (TextToWide(title).size() <= 6) {
      EXPECT_LE(ends.back(), one_line_room) << title << " takes two lines";
    }
    if (ends.back() <= one_line_room) continue;
    const size_t split = SplitTitleInTwo(ends, room);
    ASSERT_NE(split, 0u) << title << " needs more than two lines";
    EXPECT_LE(2 * measure.line_height(), kRowHeight) << title;
    EXPECT_LE(ends[split - 1], room) << title;
    EXPECT_LE(ends.back() - ends[split - 1], room) << title;
  }
}

}  // namespace
}  // namespace lumo::editors
