#include "engine/controls/win/window_places.h"

#include <algorithm>
#include <string>

#include "common/bytes/byte_reader.h"
#include "common/gdi/gdi_owners.h"
#include "common/text/wide_text.h"
#include "engine/abi/control_properties.h"
#include "engine/controls/win/kind_view.h"

namespace lumo::engine {
namespace {

constexpr int32_t kPictureIndex = props::WindowEx::kPicture - props::kFirstOwnNumber;
constexpr int32_t kControlButtonsIndex = props::WindowEx::kControlButtons - props::kFirstOwnNumber;

// The window skin's extra parameters: the shape area's margins (left, top, right, bottom), the
// resize edges' width, the icon's size and place, and the control buttons' height, right margin
// and top.
constexpr size_t kShapeLeft = 4, kResizeWidth = 12, kIconSize = 14, kIconX = 15, kIconY = 16;
constexpr size_t kButtonHeight = 17, kButtonsRight = 18, kButtonsTop = 19;

// The resize edges of a window without skin.
constexpr int32_t kPlainResizeEdge = 4;
// Where the title text starts: as PaintWindow (skin) and PaintCommonLook (plain) draw it.
constexpr int kSkinTitleLeft = 8, kPlainTitleLeft = 4;
// The plain look's icon: as large as its title band allows, one pixel from its corner.
constexpr int kPlainIcon = 16, kPlainIconInset = 1;
// The window's standard control buttons (close, maximise, minimise) when its data does not count them.
constexpr int32_t kStandardButtons = 3, kMostButtons = 16;

// The buttons the control-button data holds: its older layout counts them (int32 1, count);
// any other form holds the standard set.
int32_t ControlButtonCount(std::span<const uint8_t> data) {
  if (data.empty()) return 0;
  ByteReader in(data);
  const int32_t form = in.ReadInt32();
  const int32_t count = in.ReadInt32();
  if (in.ok() && form == 1) return std::clamp(count, 0, kMostButtons);
  return kStandardButtons;
}

int TextWidth(const std::wstring& text) {
  if (text.empty()) return 0;
  gdi::WindowDc screen(nullptr);
  gdi::SelectGuard font(screen.get(), ControlFont());
  SIZE extent{};
  GetTextExtentPoint32W(screen.get(), text.c_str(), static_cast<int>(text.size()), &extent);
  return extent.cx;
}

}  // namespace

void AddWindowPlaces(const EngineControl& window, const SkinLook* look, PointerPlaces* places) {
  const int32_t width = places->width, bar = places->title_bar;
  places->edge = look ? std::max(look->Param(kResizeWidth, kPlainResizeEdge), 0) : kPlainResizeEdge;
  if (look) {
    places->shape_margins = {look->Param(kShapeLeft), look->Param(kShapeLeft + 1), look->Param(kShapeLeft + 2),
                             look->Param(kShapeLeft + 3)};
  }
  if (!PropertyBytes(window.handle, kPictureIndex).empty()) {
    const int32_t size = look ? std::max(look->Param(kIconSize, kPlainIcon), 0) : std::min(kPlainIcon, bar);
    const int32_t x = look ? look->Param(kIconX) : kPlainIconInset, y = look ? look->Param(kIconY) : kPlainIconInset;
    places->icon = {x, y, x + size, std::min(y + size, bar)};
  }
  const int32_t left = look ? kSkinTitleLeft : kPlainTitleLeft;
  const int32_t text = TextWidth(TextToWide(ControlTitle(window.handle)));
  if (text > 0) places->title = {left, 0, std::min(left + text, width - (look ? kSkinTitleLeft : 0)), bar};
  if (const int32_t count = ControlButtonCount(PropertyBytes(window.handle, kControlButtonsIndex)); count > 0) {
    // Square buttons side by side at the right end of the title bar.
    const int32_t side = std::clamp(look ? look->Param(kButtonHeight, bar) : bar, 0, std::max(bar, 0));
    const int32_t right = width - (look ? std::max(look->Param(kButtonsRight), 0) : 0);
    const int32_t top = look ? look->Param(kButtonsTop) : 0;
    places->control_buttons = {std::max(right - count * side, 0), top, right, top + side};
  }
}

}  // namespace lumo::engine
