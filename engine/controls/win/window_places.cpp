#include "engine/controls/win/window_places.h"

#include <algorithm>
#include <string>

#include "common/gdi/gdi_owners.h"
#include "common/text/wide_text.h"
#include "engine/abi/control_properties.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/plain_palette.h"
#include "engine/controls/win/skin_kinds.h"
#include "engine/core/engine_hooks.h"

namespace lumo::engine {
namespace {

constexpr int32_t kPictureIndex = props::WindowEx::kPicture - props::kFirstOwnNumber;
static_assert(kWindowControlButtonsIndex == props::WindowEx::kControlButtons - props::kFirstOwnNumber);

// The window skin's extra parameters: the shape area's margins (left, top, right, bottom), the
// resize edges' width, the icon's size and place, and the control buttons' side, right margin
// and top.
constexpr size_t kShapeLeft = 4, kResizeWidth = 12, kIconSize = 14, kIconX = 15, kIconY = 16;
constexpr size_t kButtonHeight = 17, kButtonsRight = 18, kButtonsTop = 19;

// The engine's logo, the icon of a window without a picture of its own.
constexpr int32_t kBuiltinLogo = 1002;

// The resize edges of a window without skin.
constexpr int32_t kPlainResizeEdge = 4;
// Where the title text starts without an icon; with one it starts this far right of the icon.
constexpr int kSkinTitleLeft = 8, kPlainTitleLeft = 4, kTitleAfterIcon = 4;
// The plain look's icon: as large as its title band allows, one pixel from its corner.
constexpr int kPlainIcon = 16, kPlainIconInset = 1;

int TextWidth(const std::wstring& text) {
  if (text.empty()) return 0;
  gdi::WindowDc screen(nullptr);
  gdi::SelectGuard font(screen.get(), ControlFont());
  SIZE extent{};
  GetTextExtentPoint32W(screen.get(), text.c_str(), static_cast<int>(text.size()), &extent);
  return extent.cx;
}

}  // namespace

std::shared_ptr<const SkinPicture> WindowIcon(const EngineControl& window) {
  std::span<const uint8_t> bytes;
  if (window.properties.size() > kPictureIndex) bytes = window.properties[kPictureIndex].bytes;
  if (bytes.empty() || bytes.size() == 4) {  // 4 bytes are another module's handle, never a picture
    const auto find = GetEngineCoreHooks().find_builtin_data;
    if (!find || !find(kBuiltinLogo, &bytes)) return nullptr;
  }
  return SharedSkinPicture(bytes);
}

WindowTitleParts TitlePartsOf(const EngineControl& window, const SkinLook* look, int32_t width, int32_t height) {
  WindowTitleParts parts;
  width = std::max(width, 0);
  height = std::max(height, 0);
  parts.bar = look ? TitleBarHeight(*look, height) : std::min(height, plain::kTitleBand);
  const int32_t bar = parts.bar;
  // Skin parameters are outside input: each is held to the window's size.
  const auto across = [&](size_t index, int32_t fallback) { return std::clamp(look->Param(index, fallback), 0, width); };
  const auto down = [&](size_t index, int32_t fallback, int32_t most) {
    return std::clamp(look->Param(index, fallback), 0, most);
  };
  if (WindowIcon(window)) {
    const int32_t size = look ? down(kIconSize, kPlainIcon, bar) : std::min(kPlainIcon, bar);
    const int32_t x = look ? across(kIconX, 0) : kPlainIconInset, y = look ? down(kIconY, 0, bar) : kPlainIconInset;
    if (size > 0) parts.icon = {x, y, std::min(x + size, width), std::min(y + size, bar)};
  }
  parts.buttons = ControlButtonsOf(window);
  const int32_t side = look ? down(kButtonHeight, bar, bar) : bar;
  const int32_t right = width - (look ? across(kButtonsRight, 0) : 0);
  const int32_t top = look ? down(kButtonsTop, 0, bar) : 0;
  parts.boxes = LayOutControlButtons(parts.buttons, right, top, side);
  int32_t buttons_left = right;
  for (const ButtonBox& box : parts.boxes)
    if (box.right > box.left) buttons_left = std::min(buttons_left, box.left);
  const int32_t left = parts.icon.right > parts.icon.left ? parts.icon.right + kTitleAfterIcon
                       : look                            ? kSkinTitleLeft
                                                         : kPlainTitleLeft;
  const int32_t text = TextWidth(TextToWide(ControlTitle(window.handle)));
  const int32_t end = std::max(left, std::min(buttons_left, width - (look ? kSkinTitleLeft : 0)));
  if (text > 0) parts.title = {left, 0, std::min(left + text, end), bar};
  return parts;
}

void AddWindowPlaces(const EngineControl& window, const SkinLook* look, PointerPlaces* places) {
  const int32_t width = std::max(places->width, 0), height = std::max(places->height, 0);
  places->edge = look ? std::clamp(look->Param(kResizeWidth, kPlainResizeEdge), 0, width) : kPlainResizeEdge;
  if (look) {
    const auto across = [&](size_t index) { return std::clamp(look->Param(index, 0), 0, width); };
    const auto down = [&](size_t index) { return std::clamp(look->Param(index, 0), 0, height); };
    places->shape_margins = {across(kShapeLeft), down(kShapeLeft + 1), across(kShapeLeft + 2), down(kShapeLeft + 3)};
  }
  const WindowTitleParts parts = TitlePartsOf(window, look, width, height);
  places->icon = parts.icon;
  places->title = parts.title;
  PlaceBox buttons{width, 0, 0, 0};
  for (const ButtonBox& box : parts.boxes) {
    if (box.right <= box.left) continue;
    buttons = {std::min(buttons.left, box.left), box.top, std::max(buttons.right, box.right), box.bottom};
  }
  if (buttons.right > buttons.left) places->control_buttons = buttons;
}

}  // namespace lumo::engine
