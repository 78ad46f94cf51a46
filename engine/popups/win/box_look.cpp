/*
 * Builds a BoxLook from skin bytes and answers its size and colour parameters. LoadBoxLook decodes
 * the bytes. A dialog skin fills each part from its element slots through SlotBytes and keeps its
 * extra parameters. Anything else yields built-in parts and default fonts, using the whole bytes
 * as the frame only when they decode as a window skin. Param, Colour, TitleBar and FrameMargins
 * then read those parameters, or the frame's own, with fallbacks.
 */
#include "engine/popups/win/box_look.h"

#include <algorithm>

#include "engine/abi/control_kinds.h"
#include "engine/popups/win/popup_looks.h"
#include "engine/skininfo/skin_info_record.h"

namespace lumo::engine {
namespace {

// Dialog skin slots that carry a part's skin or font.
enum BoxSlot : size_t {
  kWindowSkin = 0,
  kTitleFont = 1,
  kButtonSkin = 4,
  kButtonFont = 5,
  kTextFont = 8,
  kEditSkin = 9,
  kEditFont = 10,
  kCalendarSkin = 16,
  // The first of three consecutive font slots (17, 18, 19), read by the loop in LoadBoxLook.
  kCalendarTitleFont = 17,
};

// The value bytes of a slot of a decoded dialog skin; empty when the slot holds none.
std::span<const uint8_t> SlotBytes(const SkinContent& skin, size_t slot) {
  // An element's first field indexes the skin's pictures. A missing slot or an out-of-range index
  // gives the same empty span the fallback path passes.
  if (slot >= skin.elements.size()) return {};
  const int32_t index = skin.elements[slot][0];
  if (index < 0 || static_cast<size_t>(index) >= skin.pictures.size()) return {};
  return skin.pictures[static_cast<size_t>(index)];
}

}  // namespace

int32_t BoxLook::Param(size_t index, int32_t fallback) const {
  // Zero and negative values count as not given. Example: params[7] = 0 gives the fallback button
  // height.
  return index < params.size() && params[index] > 0 ? params[index] : fallback;
}

int32_t BoxLook::Colour(size_t index) const {
  // The top byte is alpha: 0x00FF0000 gives 0, while 0xFFFF0000 comes back unchanged (negative as
  // int32).
  return index < params.size() && (static_cast<uint32_t>(params[index]) >> 24) != 0 ? params[index] : 0;
}

// Reads the frame's own parameter 13 (default 32), held to 0..200. `frame` is set on both paths of
// LoadBoxLook.
int32_t BoxLook::TitleBar() const { return std::clamp(frame->Param(13, 32), 0, 200); }

RECT BoxLook::FrameMargins() const {
  auto margin = [&](size_t i, int32_t fallback) { return std::clamp(frame->Param(i, fallback), 0, 200); };
  // The top margin is at least the title bar, so content never starts under it: a margin of 20
  // with a 32-high bar gives 32.
  return {margin(0, 2), std::max(margin(1, 32), TitleBar()), margin(2, 2), margin(3, 2)};
}

BoxLook LoadBoxLook(std::span<const uint8_t> skin) {
  BoxLook look;
  SkinContent content;
  // False for empty bytes or any decode result other than a packed skin.
  const bool read = !skin.empty() && DecodeSkinBytes(skin, content) == SkinDecodeResult::kPackedSkin;
  if (read && content.kind == kKindDialog) {
    look.frame = PopupSkinLook(kKindWindow, SlotBytes(content, kWindowSkin));
    look.button = PopupSkinLook(kKindButton, SlotBytes(content, kButtonSkin));
    look.edit = PopupSkinLook(kKindEditBox, SlotBytes(content, kEditSkin));
    look.title_font = PopupFontFromBlob(SlotBytes(content, kTitleFont));
    look.button_font = PopupFontFromBlob(SlotBytes(content, kButtonFont));
    look.text_font = PopupFontFromBlob(SlotBytes(content, kTextFont));
    look.edit_font = PopupFontFromBlob(SlotBytes(content, kEditFont));
    const auto calendar = SlotBytes(content, kCalendarSkin);
    // The spans point into the local `content`, so their bytes are copied before it goes away.
    look.calendar_skin.assign(calendar.begin(), calendar.end());
    for (size_t i = 0; i < 3; ++i) {
      const auto font = SlotBytes(content, kCalendarTitleFont + i);
      look.calendar_fonts[i].assign(font.begin(), font.end());
    }
    look.params = std::move(content.params);
    return look;
  }
  look.title_font = PopupFontFromBlob({});
  look.button_font = PopupFontFromBlob({});
  look.text_font = PopupFontFromBlob({});
  look.edit_font = PopupFontFromBlob({});
  // A window skin supplies only the frame, from the whole bytes rather than a slot. `params` stays
  // empty, so every Param takes its fallback.
  look.frame = PopupSkinLook(kKindWindow, read && content.kind == kKindWindow ? skin : std::span<const uint8_t>());
  look.button = PopupSkinLook(kKindButton, {});
  look.edit = PopupSkinLook(kKindEditBox, {});
  return look;
}

}  // namespace lumo::engine
