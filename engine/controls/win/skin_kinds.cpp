// Each kind drawn from its skin. Element slots follow the kind's skin layout: most parts come as
// four slots (normal, hot, pressed, disabled), backgrounds as normal, reserved, reserved, disabled
// (or normal, disabled for the kinds listed in BackgroundPair). A slot that draws nothing falls
// back to the part's normal slot, so a one-element skin paints every state with its element.
#include "engine/controls/win/skin_kinds.h"

#include <algorithm>
#include <memory>
#include <string>

#include "common/text/wide_text.h"
#include "engine/abi/control_kinds.h"
#include "engine/controls/win/button_title.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/picture_box_picture.h"
#include "engine/controls/win/skin_look.h"
#include "engine/controls/win/window_places.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace lumo::engine {
namespace {

using Canvas = SkinCanvas;

// 0 normal, 1 hot, 2 pressed, 3 disabled.
int StateIndex(const EngineControl& control, const ControlLookState& state) {
  // Disabled wins over every other state. A press counts as pressed only while the pointer is
  // still over the control; pressed but off it, or merely hot, both give the hot slot.
  if (control.properties[kPropIndexDisabled].number != 0) return 3;
  if (state.pressed && state.hot) return 2;
  if (state.hot || state.pressed) return 1;
  return 0;
}

bool Disabled(const EngineControl& control) { return control.properties[kPropIndexDisabled].number != 0; }

bool Checked(const EngineControl& control) {
  const int32_t index = CheckedPropertyIndex(*control.kind);
  return index >= 0 && control.properties[static_cast<size_t>(index)].number != 0;
}

// The slot of a four-state part, or the part's normal slot when that one draws nothing.
size_t Pick(const SkinLook& look, size_t first, int state) {
  // For example, first 4 and state 2 pick slot 6, or slot 4 when the skin draws nothing at slot 6.
  const size_t slot = first + static_cast<size_t>(state);
  return look.Draws(slot) ? slot : first;
}

// Kinds whose background is a pair of slots: normal, disabled.
bool BackgroundPair(int32_t code) {
  switch (code) {
    case kKindGroupBox: case kKindPictureBox: case kKindCalendar: case kKindColourBoard:
    case kKindPieChart: case kKindBarChart: case kKindCurveChart: case kKindCandleChart:
      return true;
    default:
      return false;
  }
}

size_t BackgroundSlot(const EngineControl& control, const SkinLook& look) {
  // A disabled control uses slot 1 for the pair kinds and slot 3 for the others. It falls back to
  // slot 0 when that slot draws nothing.
  if (!Disabled(control)) return 0;
  const size_t slot = BackgroundPair(control.kind->code) ? 1 : 3;
  return look.Draws(slot) ? slot : 0;
}

}  // namespace

// The colour a part mostly shows, to pick a light or dark text over it.
uint32_t ToneOf(const SkinLook& look, size_t slot) { return SkinElementTone(look, slot); }

static bool IsDark(uint32_t argb) {
  // A tone with alpha under 96 counts as light, whatever its colour. Otherwise the luma weights
  // 299/587/114, summing to 1000, are compared with 140 out of 255. For example, 0xFF202020 gives
  // 32000, which is dark and so gets white ink, while 0xFFC0C0C0 gives 192000, which is light.
  if ((argb >> 24) < 96) return false;
  const uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  return r * 299 + g * 587 + b * 114 < 140 * 1000;
}

COLORREF InkOver(const EngineControl& control, uint32_t tone) {
  // A disabled control always gets the same grey ink, whatever lies under its text.
  if (Disabled(control)) return RGB(160, 166, 174);
  return IsDark(tone) ? RGB(255, 255, 255) : RGB(31, 35, 40);
}

namespace {

std::wstring TitleOf(const EngineControl& control) {
  // The title is read from the kind's title property; a kind without one has no title.
  const int32_t index = TitlePropertyIndex(*control.kind);
  return index < 0 ? std::wstring() : TextToWide(control.properties[static_cast<size_t>(index)].text);
}

void Text(HDC dc, const std::wstring& text, RECT r, UINT format, COLORREF colour) {
  // Empty text or a zero-width rectangle draws nothing. Otherwise the text uses the control font,
  // and text too long to fit is cut with an ellipsis.
  if (text.empty() || r.right <= r.left) return;
  gdi::SelectGuard font(dc, ControlFont());
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_NOPREFIX | DT_END_ELLIPSIS);
}

constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

// The client rectangle inside the margins of extra parameters first..first+3 (left, top, right, bottom).
RECT Client(const SkinLook& look, size_t first, int width, int height) {
  // Margins larger than the control give an empty rectangle rather than an inverted one. For
  // example, width 50 with left and right margins of 30 gives left 30 and right 20, so right is
  // raised to 30.
  RECT r{look.Param(first), look.Param(first + 1), width - look.Param(first + 2), height - look.Param(first + 3)};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

// ---- kinds ---------------------------------------------------------------------------------

void PaintWindow(const EngineControl& control, const SkinLook& look, HDC dc, int width, int height) {
  Canvas canvas(dc);
  const size_t slot = BackgroundSlot(control, look);
  canvas.Paint(look, slot, {0, 0, width, height});
  // Each skinned painter closes its canvas before drawing GDI text on the same DC, so the skin
  // drawing is finished before the text goes over it.
  canvas.Close();
  const WindowTitleParts parts = TitlePartsOf(control, &look, width, height);
  const SkinElement& element = look.elements[slot];
  const bool framed = element.fields[0] >= 12 && element.fields[0] <= 23;
  // For an element whose fields[0] is 12 to 23, the text tone is taken from its fields[4]; for any
  // other element it is measured from the slot.
  const uint32_t tone = framed ? static_cast<uint32_t>(element.fields[4]) : ToneOf(look, slot);
  // The title runs from its place to the buttons: the text's own width ends it only when it is cut.
  int right = width - 8;
  for (const ButtonBox& box : parts.boxes)
    if (box.right > box.left) right = std::min<int>(right, box.left - 4);
  Text(dc, TitleOf(control), {parts.title.left, 0, std::max<int>(right, parts.title.left), parts.bar}, kLeft,
       InkOver(control, tone));
}

void PaintGroupBox(const EngineControl& control, const SkinLook& look, HDC dc, int width, int height) {
  const std::wstring title = TitleOf(control);
  const bool disabled = Disabled(control);
  SIZE extent{};
  {
    // The scoped guard gives the measurement the control font and restores the DC's font before
    // painting.
    gdi::SelectGuard font(dc, ControlFont());
    GetTextExtentPoint32W(dc, title.c_str(), static_cast<int>(title.size()), &extent);
  }
  // Title margins: left, right, top, bottom around the title text.
  const int left = look.Param(0), right = look.Param(1), top = look.Param(2), bottom = look.Param(3);
  // The band is the title's height with its margins, or 0 without a title. For example, top 2,
  // text 16 and bottom 2 give a band of 20, so the background starts at y 10 and its top edge runs
  // through the title.
  const int band = title.empty() ? 0 : top + extent.cy + bottom;
  Canvas canvas(dc);
  // A skin of kind 0 is a lone material (the skin editors preview elements so): it fills the box.
  canvas.Paint(look, BackgroundSlot(control, look), {0, look.kind == 0 ? 0 : band / 2, width, height});
  RECT title_area{left, top, std::min(width, left + static_cast<int>(extent.cx) + right + 8), top + extent.cy + bottom};
  if (!title.empty()) {
    // Two title layers go one over the other: slot 2 (or 3) and then slot 6 (or 7). The disabled
    // slots are used only when the skin draws them.
    canvas.Paint(look, disabled && look.Draws(3) ? 3 : 2, {title_area.left, 0, title_area.right, band});
    canvas.Paint(look, disabled && look.Draws(7) ? 7 : 6, {title_area.left, 0, title_area.right, band});
  }
  canvas.Close();
  Text(dc, title, {title_area.left + 4, 0, title_area.right, band}, kLeft, InkOver(control, ToneOf(look, 2)));
}

// Background, the box's own picture, then the skin's mask over both.
void PaintPictureBox(const EngineControl& control, const SkinLook& look, HDC dc, int width, int height) {
  const bool disabled = Disabled(control);
  // Each temporary canvas ends with its statement, so the picture, drawn through its own graphics,
  // lies between the background and the skin's mask at slot 2 (or 3).
  Canvas(dc).Paint(look, BackgroundSlot(control, look), {0, 0, width, height});
  PaintPictureBoxPicture(control, dc, width, height);
  Canvas(dc).Paint(look, disabled && look.Draws(3) ? 3 : 2, {0, 0, width, height});
}

// Buttons of one face per state: the face fills the control, the title is centred in the client area.
void PaintButton(const EngineControl& control, const SkinLook& look, const ControlLookState& state, HDC dc, int width,
                 int height, size_t first) {
  Canvas canvas(dc);
  const size_t slot = Pick(look, first, StateIndex(control, state));
  canvas.Paint(look, slot, {0, 0, width, height});
  canvas.Close();
  RECT client = Client(look, 0, width, height);
  // While the press is held over the button, the title moves down one pixel.
  if (state.pressed && state.hot) OffsetRect(&client, 0, 1);
  gdi::SelectGuard font(dc, ControlFont());
  SetTextColor(dc, InkOver(control, ToneOf(look, slot)));
  SetBkMode(dc, TRANSPARENT);
  DrawButtonTitle(dc, TitleOf(control), client);
}

void PaintImageButton(const EngineControl& control, const SkinLook& look, const ControlLookState& state, HDC dc,
                      int width, int height) {
  Canvas canvas(dc);
  // A checked image button uses slots 4 to 7 when the skin has slot 4. It draws no title.
  const size_t first = Checked(control) && look.Draws(4) ? 4 : 0;
  canvas.Paint(look, Pick(look, first, StateIndex(control, state)), {0, 0, width, height});
}

void PaintMultifunctionButton(const EngineControl& control, const SkinLook& look, const ControlLookState& state, HDC dc,
                              int width, int height) {
  Canvas canvas(dc);
  canvas.Paint(look, BackgroundSlot(control, look), {0, 0, width, height});
  const RECT client = Client(look, 0, width, height);
  // The face comes from slots 8 to 11 by state and is drawn over the background, inside the client
  // margins.
  const size_t slot = Pick(look, 8, StateIndex(control, state));
  canvas.Paint(look, slot, client);
  canvas.Close();
  Text(dc, TitleOf(control), client, kCentred, InkOver(control, ToneOf(look, slot)));
}

// Radio buttons and check boxes: a mark of the skin's icon size at the left, the title after it.
void PaintMarkControl(const EngineControl& control, const SkinLook& look, const ControlLookState& state, HDC dc,
                      int width, int height) {
  // The mark's size comes from parameters 0 and 1. A missing or non-positive size falls back to
  // 16, and the result is kept within the control. With height 24 and size 16, the mark spans y 4
  // to 20.
  const int icon_w = std::clamp(look.Param(0, 16) > 0 ? look.Param(0, 16) : 16, 1, std::max(width, 1));
  const int icon_h = std::clamp(look.Param(1, 16) > 0 ? look.Param(1, 16) : 16, 1, std::max(height, 1));
  const RECT mark{1, (height - icon_h) / 2, 1 + icon_w, (height - icon_h) / 2 + icon_h};
  // Slots 8 to 11: the check box's third state.
  const bool third = control.kind->code == kKindCheckBox && control.properties[kCheckBoxThirdStateIndex].number != 0;
  // The third state uses slots 8 to 11 and takes precedence over checked, which uses 4 to 7. Each
  // falls back to the normal set when the skin lacks its first slot.
  const size_t first = third && look.Draws(8) ? 8 : Checked(control) && look.Draws(4) ? 4 : 0;
  Canvas canvas(dc);
  canvas.Paint(look, Pick(look, first, StateIndex(control, state)), mark);
  canvas.Close();
  // The title sits on what lies beside the mark, not on the mark, so its ink is chosen against
  // white; that gives dark ink unless the control is disabled.
  Text(dc, TitleOf(control), {mark.right + 6, 0, width, height}, kLeft, InkOver(control, 0xFFFFFFFF));
}

void PaintProgress(const EngineControl& control, const SkinLook& look, HDC dc, int width, int height) {
  const bool disabled = Disabled(control);
  Canvas canvas(dc);
  canvas.Paint(look, BackgroundSlot(control, look), {0, 0, width, height});
  const RECT groove = Client(look, 0, width, height);
  canvas.Paint(look, disabled && look.Draws(7) ? 7 : 4, groove);
  // Property 8: the position in percent.
  const int32_t position = std::clamp(control.properties[8].number, 0, 100);
  // With a groove from 10 to 110 and position 30, the done part spans 10 to 40.
  const RECT done{groove.left, groove.top, groove.left + (groove.right - groove.left) * position / 100, groove.bottom};
  canvas.Paint(look, disabled && look.Draws(11) ? 11 : 8, done);
}

void PaintSlider(const EngineControl& control, const SkinLook& look, const ControlLookState& state, HDC dc, int width,
                 int height) {
  const bool across = width >= height;
  const bool disabled = Disabled(control);
  // A horizontal slider uses slots from 20 and parameters from 7. Its parameters are four client
  // margins, the thumb's width and height, and the track's thickness.
  const size_t base = across ? 20 : 0;        // horizontal or vertical slots
  const size_t params = across ? 7 : 0;       // client margins, thumb width and height, track thickness
  Canvas canvas(dc);
  canvas.Paint(look, Pick(look, base, disabled ? 3 : 0), {0, 0, width, height});
  const RECT client = Client(look, params, width, height);
  const int thumb_w = std::max(look.Param(params + 4, 16), 1), thumb_h = std::max(look.Param(params + 5, 16), 1);
  const int track = std::max(look.Param(params + 6, 4), 1);
  RECT groove, thumb;
  if (across) {
    const int cy = (client.top + client.bottom) / 2;
    // The groove is inset by half the thumb at each end, so the thumb's centre stays on it. With a
    // client of 0 to 200 and a 16-wide thumb, the groove spans 8 to 192. The thumb is drawn at the
    // client's start.
    groove = {client.left + thumb_w / 2, cy - track / 2, client.right - thumb_w / 2, cy - track / 2 + track};
    thumb = {client.left, cy - thumb_h / 2, client.left + thumb_w, cy - thumb_h / 2 + thumb_h};
  } else {
    const int cx = (client.left + client.right) / 2;
    groove = {cx - track / 2, client.top + thumb_h / 2, cx - track / 2 + track, client.bottom - thumb_h / 2};
    thumb = {cx - thumb_w / 2, client.top, cx - thumb_w / 2 + thumb_w, client.top + thumb_h};
  }
  canvas.Paint(look, Pick(look, base + 4, disabled ? 3 : 0), groove);
  canvas.Paint(look, Pick(look, base + 16, StateIndex(control, state)), thumb);
}

void PaintScrollbar(const EngineControl& control, const SkinLook& look, const ControlLookState& state, HDC dc,
                    int width, int height) {
  // Unlike the slider, a square scroll bar counts as vertical. Horizontal bars use slots from 20
  // and parameters from 6.
  const bool across = width > height;
  const bool disabled = Disabled(control);
  const size_t base = across ? 20 : 0;
  const size_t params = across ? 6 : 0;  // client margins, thumb length, button length
  Canvas canvas(dc);
  canvas.Paint(look, Pick(look, base, disabled ? 3 : 0), {0, 0, width, height});
  const RECT client = Client(look, params, width, height);
  const int span = across ? client.right - client.left : client.bottom - client.top;
  // The buttons are at most half the span each, so both fit. The thumb is at least 4 and at most
  // what the buttons leave. With span 100, buttons 14 and thumb 24, the buttons take 0 to 14 and
  // 86 to 100, and the knob takes 14 to 38.
  const int button = std::clamp(look.Param(params + 5, 14), 0, span / 2);
  const int thumb = std::clamp(look.Param(params + 4, 24), 4, std::max(span - 2 * button, 4));
  const int state_index = disabled ? 3 : 0;
  RECT first, second, groove, knob;
  if (across) {
    first = {client.left, client.top, client.left + button, client.bottom};
    second = {client.right - button, client.top, client.right, client.bottom};
    groove = {first.right, client.top, second.left, client.bottom};
    knob = {groove.left, client.top, groove.left + thumb, client.bottom};
  } else {
    first = {client.left, client.top, client.right, client.top + button};
    second = {client.left, client.bottom - button, client.right, client.bottom};
    groove = {client.left, first.bottom, client.right, second.top};
    knob = {client.left, groove.top, client.right, groove.top + thumb};
  }
  // Only the knob follows hot and pressed; the groove and both buttons show just normal or
  // disabled.
  canvas.Paint(look, Pick(look, base + 4, state_index), groove);
  canvas.Paint(look, Pick(look, base + 8, StateIndex(control, state)), knob);
  canvas.Paint(look, Pick(look, base + 12, state_index), first);
  canvas.Paint(look, Pick(look, base + 16, state_index), second);
}

// Edit boxes, rich edit boxes and combo boxes: the frame by state, the focused set of four while
// the control has the focus; the combo box adds its drop button.
void PaintTextBox(const EngineControl& control, const SkinLook& look, const ControlLookState& state, HDC dc, int width,
                  int height) {
  const int state_index = StateIndex(control, state);
  // While focused, the box uses slots 4 to 7 when the skin has slot 4, and the usual four
  // otherwise.
  const size_t first = state.focused && look.Draws(4) ? 4 : 0;
  Canvas canvas(dc);
  const size_t slot = Pick(look, first, state_index);
  canvas.Paint(look, slot, {0, 0, width, height});
  RECT client = Client(look, 0, width, height);
  if (control.kind->code == kKindComboBox) {
    const RECT button = DropButtonArea(look, width, height);
    canvas.Paint(look, Pick(look, 8, state_index), button);
    // The combo box's title stops at the drop button's left edge.
    client.right = std::min<LONG>(client.right, button.left);
  }
  canvas.Close();
  if (!state.typing) Text(dc, TitleOf(control), client, kLeft, InkOver(control, ToneOf(look, slot)));
}

void PaintColourPicker(const EngineControl& control, const SkinLook& look, const ControlLookState& state, HDC dc,
                       int width, int height) {
  Canvas canvas(dc);
  canvas.Paint(look, BackgroundSlot(control, look), {0, 0, width, height});
  // The client part uses slot 6 when focused, 5 when hot, and 4 otherwise, including when
  // disabled. Each falls back to slot 4 when the skin draws nothing there.
  const int slot = Disabled(control) ? 0 : state.focused ? 2 : state.hot ? 1 : 0;
  canvas.Paint(look, Pick(look, 4, slot), Client(look, 0, width, height));
}

void PaintSlideButton(const EngineControl& control, const SkinLook& look, const ControlLookState& state, HDC dc,
                      int width, int height) {
  const size_t first = Checked(control) && look.Draws(4) ? 4 : 0;
  Canvas canvas(dc);
  canvas.Paint(look, Pick(look, first, StateIndex(control, state)), SlideButtonArea(look, width, height));
}

}  // namespace

RECT SlideButtonArea(const SkinLook& look, int width, int height) {
  // Unless parameter 1 is 1, the switch fills the whole control.
  if (look.Param(1) != 1) return {0, 0, width, height};
  // Centred at the skin's own size (extra parameters 3 and 4).
  const int w = std::clamp(look.Param(2, width), 1, std::max(width, 1));
  const int h = std::clamp(look.Param(3, height), 1, std::max(height, 1));
  // A 100x40 control with a 60x20 skin size gives {20, 10, 80, 30}. A size larger than the control
  // is clamped to it.
  return {(width - w) / 2, (height - h) / 2, (width - w) / 2 + w, (height - h) / 2 + h};
}

RECT DropButtonArea(const SkinLook& look, int width, int height) {
  // Extra parameters 8 and 9 give its size; it sits in the right margin.
  const int bw = std::clamp(look.Param(8, 18) > 0 ? look.Param(8, 18) : 18, 1, std::max(width, 1));
  const int bh = std::clamp(look.Param(9, 18) > 0 ? look.Param(9, 18) : 18, 1, std::max(height, 1));
  const int right_margin = look.Param(2);
  // When the right margin can hold the button, the button is centred in it. With width 200, margin
  // 24 and button 18, x is 179; otherwise the button keeps a 2-pixel gap from the right edge, so x
  // is 180. It is always centred vertically.
  const int x = right_margin >= bw ? width - right_margin + (right_margin - bw) / 2 : width - bw - 2;
  return {x, (height - bh) / 2, x + bw, (height - bh) / 2 + bh};
}

// Extra parameter 13 is the title bar's height.
int TitleBarHeight(const SkinLook& look, int height) { return std::clamp(look.Param(13, 28), 0, std::max(height, 0)); }

void PaintSkinnedBackground(const EngineControl& control, const SkinLook& look, HDC dc, int width, int height) {
  Canvas canvas(dc);
  const size_t slot = BackgroundSlot(control, look);
  canvas.Paint(look, slot, {0, 0, width, height});
  canvas.Close();
  // The title goes in a band at the top, at most 20 pixels tall and inset 4 pixels at each side.
  Text(dc, TitleOf(control), {4, 0, width - 4, std::min(height, 20)}, kLeft, InkOver(control, ToneOf(look, slot)));
}

void PaintSkinnedControl(const EngineControl& control, const SkinLook& look, const ControlLookState& state, HDC dc,
                         int width, int height) {
  switch (control.kind->code) {
    case kKindWindow: PaintWindow(control, look, dc, width, height); break;
    case kKindGroupBox: PaintGroupBox(control, look, dc, width, height); break;
    case kKindPictureBox: PaintPictureBox(control, look, dc, width, height); break;
    case kKindButton:
    case kKindSuperButton: PaintButton(control, look, state, dc, width, height, 0); break;
    // A label is given an empty state, so it shows only its normal or disabled face.
    case kKindLabel: PaintButton(control, look, ControlLookState{}, dc, width, height, 0); break;  // label: no states
    case kKindImageButton: PaintImageButton(control, look, state, dc, width, height); break;
    case kKindMultifunctionButton: PaintMultifunctionButton(control, look, state, dc, width, height); break;
    case kKindRadio:
    case kKindCheckBox: PaintMarkControl(control, look, state, dc, width, height); break;
    case kKindProgressBar: PaintProgress(control, look, dc, width, height); break;
    case kKindSliderBar: PaintSlider(control, look, state, dc, width, height); break;
    case kKindScrollBar: PaintScrollbar(control, look, state, dc, width, height); break;
    case kKindEditBox:
    case kKindComboBox:
    case kKindRichEdit: PaintTextBox(control, look, state, dc, width, height); break;
    case kKindColourBoard: PaintColourPicker(control, look, state, dc, width, height); break;
    case kKindSlideButton: PaintSlideButton(control, look, state, dc, width, height); break;
    // Any kind without its own painter gets the skinned background and title.
    default: PaintSkinnedBackground(control, look, dc, width, height); break;
  }
}

}  // namespace lumo::engine
