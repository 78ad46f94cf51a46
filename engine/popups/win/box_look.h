#pragma once
// The look of the modal boxes. A box's skin is a dialog skin (kind 700): a composite whose element
// slots carry, as their value bytes, the skins and fonts of the parts a box shows (slot 0 the
// window skin, 1 the title font, 4 the button skin, 5 the button font, 8 the text font, 9 the edit
// box skin, 10 its font, 16 to 19 the time box calendar's skin and fonts) and whose extra
// parameters give sizes and colours. A window skin (kind 1000) given instead changes only the
// box's frame. Whatever is missing, damaged or not given takes the built-in skin of its kind (a
// font: the engine's font).
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "engine/controls/win/skin_look.h"
#include "engine/popups/win/popup_text.h"

namespace lumo::engine {

struct BoxLook {
  std::shared_ptr<const SkinLook> frame;   // window skin: slot 0 the frame with its title bar
  std::shared_ptr<const SkinLook> button;  // button skin: normal, hot, pressed, disabled
  std::shared_ptr<const SkinLook> edit;    // edit box skin: slot 0 the field's frame
  PopupFont title_font, button_font, text_font, edit_font;  // not given: the engine's font
  std::vector<int32_t> params;                                // the dialog skin's extra parameters
  // The time box's calendar: its skin (kind 3300) and its title, week-row and day fonts, as the
  // dialog skin's slots 16 to 19 hold them; empty: the calendar's built-in look.
  std::vector<uint8_t> calendar_skin;
  std::vector<uint8_t> calendar_fonts[3];

  // Dialog parameter i (0-based) when the skin gives it and it is above 0, else `fallback`.
  int32_t Param(size_t index, int32_t fallback) const;
  // A colour parameter (ArgbColour) when the skin gives one with alpha, else 0.
  int32_t Colour(size_t index) const;
  // The title bar's height and the frame's client margins (left, top, right, bottom) from the
  // window skin.
  int32_t TitleBar() const;
  RECT FrameMargins() const;
};

BoxLook LoadBoxLook(std::span<const uint8_t> skin);

// Dialog skin parameters the boxes read (0-based).
enum BoxParam : size_t {
  kBoxMinWidth = 0,
  kBoxMinHeight = 1,
  kBoxContentLeft = 2,
  kBoxContentTop = 3,
  kBoxContentRight = 4,
  kBoxContentBottom = 5,
  kBoxButtonBottom = 6,
  kBoxButtonHeight = 7,
  kBoxButtonMinWidth = 9,
  kBoxButtonGap = 10,
  kBoxTitleColour = 12,
  kBoxButtonColour = 13,
  kBoxTextGap = 14,
  kBoxTextColour = 15,
  kBoxIconSize = 16,
  kBoxEditHeight = 19,
  kBoxEditColour = 21,
  kBoxEditCaretColour = 23,
};

}  // namespace lumo::engine
