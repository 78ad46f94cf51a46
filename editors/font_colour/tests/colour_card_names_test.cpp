// The colour cards' names under wine64: each one, in the font the card list draws them in
// (微软雅黑 at 13 points), fits the width the list gives a name, so none is cut.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "common/gdi/gdi_owners.h"
#include "common/text/wide_text.h"
#include "editors/font_colour/colour_values.h"
#include "forms/colour_picker_window.h"

namespace lumo::editors {
namespace {

TEST(ColourCardNames, EveryBuiltInNameFitsItsEntry) {
  gdi::WindowDc screen(nullptr);
  const int height = -MulDiv(13, GetDeviceCaps(screen.get(), LOGPIXELSY), 72);
  gdi::Font font(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"微软雅黑"));
  ASSERT_TRUE(font);
  gdi::SelectGuard selected(screen.get(), font.get());
  // The name's element is the entry's width less 4.
  const int room = forms::kColourCardItemWidth - 4;
  for (int32_t card = 1; card < kColourCardCount; ++card) {
    const std::vector<ColourEntry> entries = BuiltInColourCard(card);
    EXPECT_FALSE(entries.empty()) << card;
    for (const ColourEntry& entry : entries) {
      const std::wstring name = TextToWide(entry.name);
      SIZE size{};
      ASSERT_TRUE(GetTextExtentPoint32W(screen.get(), name.c_str(), static_cast<int>(name.size()), &size));
      EXPECT_LE(size.cx, room) << "card " << card << ": " << entry.name << " is " << size.cx << " pixels wide";
    }
  }
}

}  // namespace
}  // namespace lumo::editors
