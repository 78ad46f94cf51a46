// The kind chooser's captions under wine64: each one, in the font the engine's lists draw their
// titles in (宋体 at 12 pixels), fits its cell with the list's two-pixel margins, so none is cut.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "common/gdi/gdi_owners.h"
#include "common/text/wide_text.h"
#include "engine/abi/control_properties.h"
#include "forms/skin_kind_chooser.h"
#include "skin/skin_catalogue.h"
#include "skineditor/chooser_kinds.h"

namespace lumo::skineditor {
namespace {

int32_t KindItemWidth() {
  for (const auto& control : forms::kSkinKindChooserLayout.controls) {
    if (control.id != forms::kSkinKindChooserIds.kind_list) continue;
    for (const auto& property : control.properties)
      if (property.number == props::IcoListboxEx::kItemWidth) return property.int_value;
  }
  return 0;
}

TEST(KindChooserCaptions, EveryCaptionFitsItsCell) {
  const int32_t cell = KindItemWidth();
  ASSERT_GT(cell, 0);
  // The engine's list font.
  gdi::Font font(CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"SimSun"));
  ASSERT_TRUE(font);
  gdi::WindowDc screen(nullptr);
  gdi::SelectGuard selected(screen.get(), font.get());
  HDC dc = screen.get();
  const auto kinds = ChooserKindsOffered(false);
  EXPECT_EQ(kinds.size(), 39u);
  for (const int32_t kind : kinds) {
    const std::wstring caption = TextToWide(skin::SkinKindCaption(kind));
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size));
    EXPECT_LE(size.cx + 4, cell) << kind << " is " << size.cx << " pixels wide";
  }
}

}  // namespace
}  // namespace lumo::skineditor
