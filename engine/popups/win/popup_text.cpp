/*
 * Builds the fonts pop-ups draw with, and lays out, measures and paints their text. A font comes
 * from a blob, a record or a LabelFont, and falls back to a fixed engine face when its face is
 * empty or its size is outside 1 to 400. Text is laid out on a screen DC the way the DrawText
 * flags ask: prefixes stripped, line breaks split or flattened, words wrapped, and a single line
 * cut with an ellipsis. Measuring and drawing share that layout. Drawing then renders the joined
 * lines into a layer through the label drawer and alpha-blends the layer's top rows into the
 * target box.
 */
#include "engine/popups/win/popup_text.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/abi/label_drawing.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/label_text.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/record_store.h"

namespace lumo::engine {
namespace {

constexpr int32_t kLargestSize = 400;

LabelFont EngineFont() {
  LabelFont font;
  font.face = u"SimSun";
  font.size = 9;
  return font;
}

PopupFont MakePopupFont(const LabelFont& font) {
  // Out-of-range fonts are replaced whole, not clamped. A size of 0 or 401 gives the engine font.
  // The measuring font is always made at scale 1.0.
  const bool usable = !font.face.empty() && font.size >= 1 && font.size <= kLargestSize;
  PopupFont made;
  made.font = usable ? font : EngineFont();
  made.measure = MakeLabelFont(made.font, 1.0f);
  return made;
}

// "&x" draws x, "&&" draws "&", as DrawText shows a prefix without its underline.
std::wstring WithoutPrefixes(std::wstring_view text) {
  std::wstring shown;
  for (size_t i = 0; i < text.size(); ++i) {
    // A trailing lone "&" is dropped, and the character after any other "&" is kept. So "&File"
    // gives "File" and "A&&B" gives "A&B".
    if (text[i] == L'&' && ++i == text.size()) break;
    shown.push_back(text[i]);
  }
  return shown;
}

int ExtentOf(HDC dc, std::wstring_view text) {
  SIZE size{};
  if (!text.empty()) GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// The lines of `text`: one per line break, or one for all when `single`; each wrapped at `wrap`
// pixels when it is above 0, after the last space that fits, else after the last character.
std::vector<std::wstring> LinesOf(HDC dc, std::wstring_view text, bool single, int wrap) {
  // There is always at least one paragraph, even for empty text, which LaidOutLines relies on when
  // it reads lines[0].
  std::vector<std::wstring> paragraphs(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'\r' && text[i] != L'\n') {
      paragraphs.back().push_back(text[i]);
    } else if (single) {
      paragraphs.back().push_back(L' ');
    } else {
      // "\r\n" counts as one break when splitting. In single-line mode each of its two characters
      // becomes its own space.
      if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
      paragraphs.emplace_back();
    }
  }
  if (wrap <= 0) return paragraphs;
  std::vector<std::wstring> lines;
  for (std::wstring_view rest : paragraphs) {
    do {
      int fit = 0;
      SIZE size{};
      GetTextExtentExPointW(dc, rest.data(), static_cast<int>(rest.size()), wrap, &fit, nullptr, &size);
      // At least one character is taken each round so the loop always advances. Example: for "ab
      // cd" where four characters fit, rest[4] is 'd', so the cut moves back to the space at 2,
      // giving "ab"; the leading space is then trimmed, leaving "cd". A space at position 0 is
      // ignored, so a long first word is split by characters instead.
      size_t take = std::clamp<size_t>(static_cast<size_t>(std::max(fit, 0)), 1, std::max<size_t>(rest.size(), 1));
      if (take < rest.size() && rest[take] != L' ') {
        const size_t space = rest.substr(0, take).find_last_of(L' ');
        if (space != std::wstring_view::npos && space > 0) take = space;
      }
      // An empty paragraph still yields one empty line, so blank lines between breaks are kept.
      lines.emplace_back(rest.substr(0, std::min(take, rest.size())));
      rest.remove_prefix(std::min(take, rest.size()));
      while (!rest.empty() && rest.front() == L' ') rest.remove_prefix(1);
    } while (!rest.empty());
  }
  return lines;
}

// A single line that is wider than `width` cut to end in "...".
std::wstring WithEllipsis(HDC dc, std::wstring line, int width) {
  if (ExtentOf(dc, line) <= width) return line;
  const std::wstring dots = L"...";
  while (!line.empty() && ExtentOf(dc, line) + ExtentOf(dc, dots) > width) line.pop_back();
  // Characters are dropped one at a time until the text plus "..." fits. If nothing fits, the
  // result is "..." alone, which may still be wider than `width`.
  return line + dots;
}

std::vector<std::wstring> LaidOutLines(HDC dc, std::wstring_view text, UINT format, int width) {
  const std::wstring shown = (format & DT_NOPREFIX) ? std::wstring(text) : WithoutPrefixes(text);
  const bool single = (format & DT_SINGLELINE) != 0;
  // Wrapping happens only for multi-line text with DT_WORDBREAK, and the ellipsis only for
  // single-line text.
  std::vector<std::wstring> lines = LinesOf(dc, shown, single, !single && (format & DT_WORDBREAK) ? width : 0);
  if (single && (format & DT_END_ELLIPSIS)) lines[0] = WithEllipsis(dc, lines[0], width);
  return lines;
}

uint32_t Argb(COLORREF colour) {
  // COLORREF holds red in its low byte, so the channels are repacked into the 0xAARRGGBB order the
  // label drawer takes, with full alpha.
  return 0xFF000000u | uint32_t(GetRValue(colour)) << 16 | uint32_t(GetGValue(colour)) << 8 | GetBValue(colour);
}

// Lays the top `height` rows of the layer over the DC at (x, y).
void LayOver(HDC dc, const TextLayer& layer, int x, int y, int height) {
  if (layer.width <= 0 || height <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = layer.width;
  // A negative height makes the DIB top-down, so the layer's first rows are the top of the text.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  gdi::MemoryDc source(CreateCompatibleDC(dc));
  gdi::Bitmap picture(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!source || !picture || !bits) return;
  // Exactly width × height pixels are copied, so the layer must hold at least `height` full rows.
  // DrawPopupText never passes more rows than the layer has.
  std::copy_n(layer.pixels.begin(), static_cast<size_t>(layer.width) * static_cast<size_t>(height),
              static_cast<uint32_t*>(bits));
  gdi::SelectGuard selected(source.get(), picture.get());
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  // AC_SRC_ALPHA blends with each pixel's own alpha. The layer's transparent pixels therefore
  // leave the pop-up's background showing.
  GdiAlphaBlend(dc, x, y, layer.width, height, source.get(), 0, 0, layer.width, height, blend);
}

}  // namespace

// If the measuring font could not be created, the control font stands in, so selecting the result
// always has a font.
HFONT PopupFont::get() const { return measure ? measure.get() : ControlFont(); }

PopupFont PopupFontFromBlob(std::span<const uint8_t> blob) {
  return MakePopupFont(ReadFontBlob(blob).value_or(LabelFont{}));
}

PopupFont PopupFontFromRecord(int32_t record) {
  const RecordNode* node = record ? FindRecordNode(record) : nullptr;
  LabelFont font;
  // The face must be a text member, and at least two further members must follow. Otherwise the
  // LabelFont stays default, and its empty face falls back to the engine font.
  if (node && node->members.size() >= 3 && node->members[0]->kind == kTextMember && node->members[0]->block) {
    const std::span<const uint8_t> face = BlockData(node->members[0]->block);
    // The face block is read as little-endian UTF-16 and stops at the first zero unit. An odd
    // final byte is ignored.
    for (size_t i = 0; i + 1 < face.size(); i += 2) {
      const auto unit = static_cast<char16_t>(face[i] | face[i + 1] << 8);
      if (unit == 0) break;
      font.face.push_back(unit);
    }
    int32_t* values[] = {&font.size, &font.style, &font.render_mode, &font.render_param1, &font.render_param2};
    // Members 1 to 5 fill size, style, render mode and the two render parameters in that order. A
    // member that isn't an integer leaves that value at its default.
    for (size_t i = 0; i < std::size(values) && i + 1 < node->members.size(); ++i)
      if (node->members[i + 1]->kind == kIntMember) *values[i] = static_cast<int32_t>(node->members[i + 1]->bits);
  }
  return MakePopupFont(font);
}

PopupFont PopupFontOf(const LabelFont& font) { return MakePopupFont(font); }

SIZE MeasurePopupText(const PopupFont& font, std::wstring_view text, UINT format, int wrap_width) {
  gdi::WindowDc screen(nullptr);
  gdi::SelectGuard selected(screen.get(), font.get());
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen.get(), &metrics);
  // The ellipsis is removed so the measure reports the full width of the text.
  const std::vector<std::wstring> lines = LaidOutLines(screen.get(), text, format & ~DT_END_ELLIPSIS, wrap_width);
  SIZE size{0, metrics.tmHeight * static_cast<LONG>(lines.size())};
  for (const std::wstring& line : lines) size.cx = std::max<LONG>(size.cx, ExtentOf(screen.get(), line));
  // Empty text still lays out as one empty line, so its height is forced to 0 here.
  if (text.empty()) size.cy = 0;
  return size;
}

void DrawPopupText(HDC dc, const RECT& box, std::wstring_view text, const PopupFont& font, COLORREF colour,
                   UINT format) {
  const int width = box.right - box.left, height = box.bottom - box.top;
  if (width <= 0 || height <= 0 || text.empty()) return;
  LabelTextRequest request;
  int line_height = 0;
  {
    gdi::WindowDc screen(nullptr);
    gdi::SelectGuard selected(screen.get(), font.get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.get(), &metrics);
    line_height = metrics.tmHeight;
    const std::vector<std::wstring> lines = LaidOutLines(screen.get(), text, format, width);
    // Lines are joined with "\n" so the label drawer breaks at the same places this layout chose.
    for (size_t i = 0; i < lines.size(); ++i) request.text += (i ? L"\n" : L"") + lines[i];
  }
  if (request.text.empty()) return;
  // The count is taken after layout because text of only prefixes, such as "&", lays out to
  // nothing and has already returned above.
  const int lines = 1 + static_cast<int>(std::count(request.text.begin(), request.text.end(), L'\n'));
  // Centred down (DrawLabelText centres its block in the layer), else from the top.
  const bool centred = (format & DT_SINGLELINE) && (format & DT_VCENTER);
  // Uncentred text gets a layer exactly as tall as its lines. For example, three lines of height
  // 16 make 48 rows, and a box 40 high then shows only the top 40.
  const int layer_height = centred ? height : std::max(line_height * lines, 1);
  request.font = font.font;
  request.colour = Argb(colour);
  request.effect = ResolveLabelEffect(request.font, request.colour);
  request.alignment = (format & DT_CENTER) ? label::kAlignCentre : (format & DT_RIGHT) ? label::kAlignRight
                                                                                     : label::kAlignLeft;
  LayOver(dc, DrawLabelText(request, width, layer_height), box.left, box.top, std::min(layer_height, height));
}

}  // namespace lumo::engine
