/*
 * Turns the panel's plain rules into values. PlanPanelGeometry sizes the content box and decides
 * on the scroll bar, and the layout builders place each row's controls. The tag, choice and font
 * helpers convert between row data and the text the controls carry. None of the functions keeps
 * state; each works from its arguments, the header's constants and the font description it builds.
 */
#include "editors/params/param_panel_layout.h"

#include <array>

#include "common/text/decimal_numbers.h"
#include "common/text/text_convert.h"
#include "itemdata/font_description.h"

namespace lumo::editors {

PanelGeometry PlanPanelGeometry(int32_t rowCount, int32_t viewportHeight, int32_t scrollBarWidth) {
  PanelGeometry g;
  // Three rows give 30*3 + 5*2 + 16 = 116; with zero rows the gap term goes negative and the
  // height is 11.
  g.contentHeight = kRowHeight * rowCount + kRowGap * (rowCount - 1) + 16;
  g.scrollShown = g.contentHeight > viewportHeight;
  g.contentLayout.positionMode = kLayoutWidthParent;
  g.contentLayout.height = g.contentHeight;
  if (g.scrollShown) {
    // For example, 116 of content in a 100-pixel viewport scrolls by at most 16.
    g.scrollMaximum = g.contentHeight - viewportHeight;
    // Under the parent-width mode a negative width, as with kValueWidthParameter, narrows the box,
    // here by the scroll bar's width.
    g.contentLayout.width = -scrollBarWidth;
  }
  return g;
}

LayoutRecord ValueLayout(int32_t top) {
  LayoutRecord r;
  r.positionMode = kLayoutWidthParent;
  r.left = kValueLeft;
  r.top = top;
  r.width = kValueWidthParameter;
  r.height = kRowHeight;
  return r;
}

LayoutRecord PickerLayout() {
  LayoutRecord r;
  r.positionMode = kLayoutHeightParent | kLayoutTopCentre | kLayoutLeftRight;  // 266
  r.width = kPickerWidth;
  return r;
}

LayoutRecord SwatchLayout() {
  LayoutRecord r;
  r.positionMode = kLayoutHeightParent | kLayoutTopCentre | kLayoutLeftRight | kLayoutWidthSmallerSide;  // 2314
  r.left = -kPickerWidth;
  return r;
}

std::vector<uint8_t> CaptionFontBlob() {
  itemdata::FontDescription font;
  font.SetFontDescription(TextToUtf16("宋体"), kCaptionFontPoints, 0, kCaptionRenderMode, 0, 0);
  const auto blob = font.PackFontBlob();
  return {blob.begin(), blob.end()};
}

std::string RowTag(int32_t row, int32_t column) { return std::to_string(row) + "|" + std::to_string(column); }

RowCell ReadRowTag(std::string_view tag) {
  const size_t bar = tag.find('|');
  RowCell cell;
  cell.row = LeadingInt32(tag.substr(0, bar));
  // A tag without a bar reads as its row alone, and the column stays 0.
  if (bar != std::string_view::npos) cell.column = LeadingInt32(tag.substr(bar + 1));
  return cell;
}

// A title with no "." is read as a whole.
int32_t ChoiceNumber(std::string_view title) { return LeadingInt32(title.substr(0, title.find('.'))); }

std::vector<DropDownEntry> SplitChoices(std::string_view choices) {
  std::vector<DropDownEntry> entries;
  while (!choices.empty()) {
    // "1.Left||2.Right" yields {1, "1.Left"} and {2, "2.Right"}; a trailing "||" empties the text
    // and ends the loop without adding an empty entry.
    const size_t bars = choices.find("||");
    const std::string_view entry = choices.substr(0, bars);
    entries.push_back({ChoiceNumber(entry), std::string(entry)});
    if (bars == std::string_view::npos) break;
    choices.remove_prefix(bars + 2);
  }
  return entries;
}

DropDownPlan PlanDropDown(std::string_view choices, int32_t value, int32_t screenHeight) {
  DropDownPlan plan;
  plan.entries = SplitChoices(choices);
  plan.shown = kNothingChosen;
  bool matched = false;
  // The loop does not stop at a match, so when two entries share a number the later title is
  // shown.
  for (const DropDownEntry& e : plan.entries) {
    if (e.number != value) continue;
    plan.shown = e.title;
    matched = true;
  }
  // A value that is none of the choices is shown as its number and kept until the user picks one.
  if (!matched && !plan.entries.empty()) plan.shown = std::to_string(value);
  // Four entries need 30*4 + 15 = 135 pixels; on a 1080-pixel screen the cap is 360.
  plan.listHeight = kRowHeight * static_cast<int32_t>(plan.entries.size()) + 15;
  if (plan.listHeight > screenHeight / 3) plan.listHeight = screenHeight / 3;
  return plan;
}

std::string DataLengthText(size_t byteCount, bool afterPick) {
  return std::string(afterPick ? "数据长度:" : "数据长度") + std::to_string(byteCount);
}

std::string FontBlobToText(std::span<const uint8_t> value) {
  itemdata::FontDescription font;
  font.LoadFontBlob(value);
  const itemdata::FontRecord& r = font.GetFontDescription();
  std::string text = Utf16ToText(font.FaceName());
  for (int32_t n : {r.size, r.style, r.render_mode, r.render_param1, r.render_param2}) text += "," + std::to_string(n);
  return text;
}

std::vector<uint8_t> FontTextToBlob(std::string_view text) {
  std::array<std::string_view, 6> parts{};
  size_t start = 0;
  // At most six comma-separated fields are taken, the sixth stopping at the next comma; missing
  // fields stay empty views, and setting start past the end stops the loop after the last field.
  for (size_t i = 0; i < parts.size() && start <= text.size(); ++i) {
    const size_t comma = text.find(',', start);
    parts[i] = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
    start = comma == std::string_view::npos ? text.size() + 1 : comma + 1;
  }
  itemdata::FontDescription font;
  font.SetFontDescription(TextToUtf16(parts[0]), LeadingInt32(parts[1]), LeadingInt32(parts[2]),
                          LeadingInt32(parts[3]), LeadingInt32(parts[4]), LeadingInt32(parts[5]));
  const auto blob = font.PackFontBlob();
  return {blob.begin(), blob.end()};
}

}  // namespace lumo::editors
