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
  const int32_t width = std::max(places->width, 0), height = std::max(places->height, 0);
  const int32_t bar = std::clamp(places->title_bar, 0, height);
  // Skin parameters are outside input: each is held to the window's size.
  const auto across = [&](size_t index, int32_t fallback) { return std::clamp(look->Param(index, fallback), 0, width); };
  const auto down = [&](size_t index, int32_t fallback, int32_t most) {
    return std::clamp(look->Param(index, fallback), 0, most);
  };
  places->edge = look ? across(kResizeWidth, kPlainResizeEdge) : kPlainResizeEdge;
  if (look) {
    places->shape_margins = {across(kShapeLeft, 0), down(kShapeLeft + 1, 0, height), across(kShapeLeft + 2, 0),
                             down(kShapeLeft + 3, 0, height)};
  }
  if (!PropertyBytes(window.handle, kPictureIndex).empty()) {
    const int32_t size = look ? down(kIconSize, kPlainIcon, bar) : std::min(kPlainIcon, bar);
    const int32_t x = look ? across(kIconX, 0) : kPlainIconInset, y = look ? down(kIconY, 0, bar) : kPlainIconInset;
    places->icon = {x, y, x + size, std::min(y + size, bar)};
  }
  const int32_t left = look ? kSkinTitleLeft : kPlainTitleLeft;
  const int32_t text = TextWidth(TextToWide(ControlTitle(window.handle)));
  if (text > 0) places->title = {left, 0, std::min(left + text, width - (look ? kSkinTitleLeft : 0)), bar};
  if (const int32_t count = ControlButtonCount(PropertyBytes(window.handle, kControlButtonsIndex)); count > 0) {
    // Square buttons side by side at the right end of the title bar.
    const int32_t side = look ? down(kButtonHeight, bar, bar) : bar;
    const int32_t right = width - (look ? across(kButtonsRight, 0) : 0);
    const int32_t top = look ? down(kButtonsTop, 0, bar) : 0;
    places->control_buttons = {std::max(right - count * side, 0), top, right, top + side};
  }
}

}  // namespace lumo::engine
