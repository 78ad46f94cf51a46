// The plain looks: how each kind draws when it has no skin (its view's `plain`), and the common
// look every other kind falls back to.
#include <windows.h>

#include <algorithm>
#include <map>
#include <string>

#include "common/gdi/gdi_owners.h"
#include "common/text/wide_text.h"
#include "engine/controls/control_kinds.h"
#include "engine/controls/win/button_title.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/picture_box_picture.h"
#include "engine/controls/win/plain_palette.h"
#include "engine/controls/win/skin_kinds.h"

namespace lumo::engine {
namespace {

using namespace plain;

// The background is left as it is, and DT_NOPREFIX draws '&' as it stands rather than as an
// underline mark.
void Text(HDC dc, const std::wstring& text, RECT rect, UINT format, COLORREF colour) {
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_NOPREFIX);
}

// The DC brush and DC pen stock objects take the colours just set. They are selected only for this
// one ellipse, through the guards.
void Ellipse(HDC dc, const RECT& rect, COLORREF fill, COLORREF line) {
  SetDCBrushColor(dc, fill);
  SetDCPenColor(dc, line);
  gdi::SelectGuard brush(dc, GetStockObject(DC_BRUSH));
  gdi::SelectGuard pen(dc, GetStockObject(DC_PEN));
  ::Ellipse(dc, rect.left, rect.top, rect.right, rect.bottom);
}

std::wstring TitleOf(const EngineControl& control) { return TextToWide(ControlTitle(control.handle)); }

// A non-zero disabled property turns every plain-look text grey.
COLORREF InkOf(const EngineControl& control) {
  return control.properties[kPropIndexDisabled].number != 0 ? kDisabledInk : kInk;
}

bool Checked(const EngineControl& control) {
  // A negative index means the kind has no checked property, so it always reads as unchecked.
  const int32_t index = CheckedPropertyIndex(*control.kind);
  return index >= 0 && control.properties[static_cast<size_t>(index)].number != 0;
}

constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

void PlainButton(const EngineControl& control, const ControlLookState& state, HDC dc, int width, int height) {
  const RECT all{0, 0, width, height};
  // An image button also looks pressed while it is checked, so it works as a toggle.
  const bool down = state.pressed || (control.kind->code == kKindImageButton && Checked(control));
  Fill(dc, all, down ? kButtonDown : kButtonFace);
  // The upper half gets a lighter band, or a darker one when the button is down.
  Fill(dc, {0, 0, width, height / 2}, down ? kButtonDownBand : kButtonBand);
  Frame(dc, all, kBorder);
  SetTextColor(dc, InkOf(control));
  SetBkMode(dc, TRANSPARENT);
  DrawButtonTitle(dc, TitleOf(control), all);
}

void PlainMark(const EngineControl& control, const ControlLookState&, HDC dc, int width, int height) {
  Fill(dc, {0, 0, width, height}, kFace);
  const bool checked = Checked(control);
  const bool third = control.kind->code == kKindCheckBox && control.properties[kCheckBoxThirdStateIndex].number != 0;
  // The mark is 13 pixels square, or as tall as the control when it is shorter, and centred
  // vertically. With height 20 the mark is {1, 3, 14, 16}, the inner dot or fill is {4, 6, 11,
  // 13}, and the title starts at x = 18.
  const int box = std::min(13, height);
  const RECT mark{1, (height - box) / 2, 1 + box, (height - box) / 2 + box};
  const RECT inner{mark.left + 3, mark.top + 3, mark.right - 3, mark.bottom - 3};
  if (control.kind->code == kKindRadio) {
    Ellipse(dc, mark, kWhite, kBorder);
    if (checked) Ellipse(dc, inner, kAccent, kAccent);
  } else {
    Fill(dc, mark, kWhite);
    Frame(dc, mark, kBorder);
    if (checked) Fill(dc, inner, kAccent);
    // The third state: a bar across the box.
    if (third) Fill(dc, {inner.left, (mark.top + mark.bottom) / 2 - 1, inner.right, (mark.top + mark.bottom) / 2 + 1}, kAccent);
  }
  Text(dc, TitleOf(control), {box + 5, 0, width, height}, kLeft, InkOf(control));
}

void PlainSlideButton(const EngineControl& control, const ControlLookState&, HDC dc, int width, int height) {
  Fill(dc, {0, 0, width, height}, kFace);
  const bool checked = Checked(control);
  const int knob = height;
  // The thumb is a circle as wide as the control is tall, and the track is two of them long,
  // capped at the width. With height 20 the track runs 0 to 40, the checked thumb sits at 20 to
  // 40, and the title starts at 44.
  const RECT track{0, 0, std::min(width, knob * 2), height};
  Fill(dc, track, checked ? kAccent : kSwitchOff);
  const RECT thumb = checked ? RECT{track.right - knob, 0, track.right, height} : RECT{0, 0, knob, height};
  Ellipse(dc, thumb, kWhite, kBorder);
  Text(dc, TitleOf(control), {track.right + 4, 0, width, height}, kLeft, InkOf(control));
}

// Property 8 is the position in percent.
void PlainProgressBar(const EngineControl& control, const ControlLookState&, HDC dc, int width, int height) {
  const RECT all{0, 0, width, height};
  Fill(dc, all, kWhite);
  // The position is clamped to 0..100. The bar fills inside the 1-pixel frame, and the
  // multiplication comes before the division so small positions are not rounded away. With width
  // 102 and position 50, the fill spans x 1 to 51.
  const int32_t position = std::clamp(control.properties[8].number, 0, 100);
  Fill(dc, {1, 1, 1 + (width - 2) * position / 100, height - 1}, kAccent);
  Frame(dc, all, kBorder);
  Text(dc, TitleOf(control), all, kCentred, InkOf(control));
}

// The slider and the scroll bar: a track along the longer side and a thumb on it.
void PlainTrackBar(const EngineControl& control, const ControlLookState&, HDC dc, int width, int height) {
  const RECT all{0, 0, width, height};
  Fill(dc, all, kFace);
  // A square control counts as horizontal. A scroll bar's track covers the whole control, while a
  // slider's is 4 pixels thick through the middle.
  const bool across = width >= height;
  RECT track = across ? RECT{2, height / 2 - 2, width - 2, height / 2 + 2} : RECT{width / 2 - 2, 2, width / 2 + 2, height - 2};
  if (control.kind->code == kKindScrollBar) track = all;
  Fill(dc, track, kTrack);
  // The thumb is a quarter of the length, at most 40, and is always drawn at a third of the
  // length; no property is read for its place.
  const int thumb = across ? std::min(width / 4, 40) : std::min(height / 4, 40);
  const RECT knob =
      across ? RECT{width / 3, 1, width / 3 + thumb, height - 1} : RECT{1, height / 3, width - 1, height / 3 + thumb};
  Fill(dc, knob, kThumb);
  Frame(dc, all, kBorder);
}

// The edit kinds: a white field; while the typing child shows the text the title is not drawn.
void PlainField(const EngineControl& control, const ControlLookState& state, HDC dc, int width, int height) {
  const RECT all{0, 0, width, height};
  Fill(dc, all, kWhite);
  Frame(dc, all, kBorder);
  if (control.kind->code == kKindComboBox) {
    // The drop button is as wide as the control is tall, up to kDropButton, and shows a
    // down-pointing triangle.
    const int button = std::min(height, kDropButton);
    const RECT arrow{width - button, 0, width, height};
    Fill(dc, arrow, kButtonFace);
    Frame(dc, arrow, kBorder);
    Text(dc, L"\x25BC", arrow, kCentred, InkOf(control));
  }
  if (!state.typing) Text(dc, TitleOf(control), {4, 0, width, height}, kLeft, InkOf(control));
}

void PlainGroupBox(const EngineControl& control, const ControlLookState&, HDC dc, int width, int height) {
  const std::wstring title = TitleOf(control);
  Fill(dc, {0, 0, width, height}, kFace);
  // The frame starts 7 pixels down, half of the 14-pixel title line. The title's width plus a
  // margin is then filled with the face colour, so the frame's top line breaks under the text. The
  // width is measured with the font the DC currently holds.
  Frame(dc, {0, 7, width, height}, kBorder);
  SIZE extent{};
  GetTextExtentPoint32W(dc, title.c_str(), static_cast<int>(title.size()), &extent);
  Fill(dc, {6, 0, 10 + extent.cx, 14}, kFace);
  Text(dc, title, {8, 0, width, 14}, DT_LEFT | DT_TOP | DT_SINGLELINE, InkOf(control));
}

void PlainToolbar(const EngineControl& control, const ControlLookState&, HDC dc, int width, int height) {
  const RECT all{0, 0, width, height};
  Fill(dc, all, kBarFace);
  Frame(dc, all, kBorder);
  Text(dc, TitleOf(control), {6, 0, width, height}, kLeft, InkOf(control));
}

// The common look with the box's picture over it.
void PlainPictureBox(const EngineControl& control, const ControlLookState&, HDC dc, int width, int height) {
  PaintCommonLook(control, dc, width, height);
  PaintPictureBoxPicture(control, dc, width, height);
}

}  // namespace

// Builds one entry per kind code, setting only its plain look; all other view members keep their
// defaults. A code listed twice would keep the later look.
std::map<int32_t, KindView> PlainKindViews() {
  std::map<int32_t, KindView> views;
  auto plain = [&views](std::initializer_list<int32_t> codes, PlainLook look) {
    for (int32_t code : codes) views[code].plain = look;
  };
  plain({kKindButton, kKindImageButton, kKindSuperButton, kKindMultifunctionButton}, &PlainButton);
  plain({kKindRadio, kKindCheckBox}, &PlainMark);
  plain({kKindSlideButton}, &PlainSlideButton);
  plain({kKindProgressBar}, &PlainProgressBar);
  plain({kKindSliderBar, kKindScrollBar}, &PlainTrackBar);
  plain({kKindEditBox, kKindComboBox, kKindRichEdit}, &PlainField);
  plain({kKindGroupBox}, &PlainGroupBox);
  plain({kKindToolbar}, &PlainToolbar);
  plain({kKindPictureBox}, &PlainPictureBox);
  return views;
}

void PaintCommonLook(const EngineControl& control, HDC dc, int width, int height) {
  // A control with a skin look draws that skin's background and title instead.
  if (auto look = ControlSkinLook(control)) {
    PaintSkinnedBackground(control, *look, dc, width, height);
    return;
  }
  const RECT all{0, 0, width, height};
  // Kinds that hold controls get the face colour and the rest get white. The title band is
  // kTitleBand tall, or the whole control when it is shorter.
  Fill(dc, all, control.kind->holds_controls ? kFace : kWhite);
  const RECT header{0, 0, width, std::min(height, kTitleBand)};
  Fill(dc, header, kHeader);
  Frame(dc, all, kBorder);
  Text(dc, TitleOf(control), {4, 0, width, header.bottom}, kLeft, InkOf(control));
}

}  // namespace lumo::engine
