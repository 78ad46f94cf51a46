/*
 * Wires a window's font controls: the face, size and parameter edit boxes, toolbars for face
 * names, sizes, style bits and render modes, and colour buttons that open the colour picker. The
 * owner calls AddHandlers before the form runs and PrepareControls with the window id once the
 * window exists. ShowFontDescription fills the controls from a font blob, and ReadFontControls and
 * BuildStructCode read them back. The handlers call RefreshPreview after changing a control, and
 * the two render toolbars together hold one checked mode.
 */
#include "editors/font_colour/font_controls.h"

#include <string_view>

#include "binding/commands.h"
#include "common/dialogs/common_dialogs.h"
#include "common/text/text_convert.h"
#include "editors/font_colour/colour_picker_window.h"
#include "editors/common/engine_toolbar.h"
#include "editors/font_colour/font_code_texts.h"
#include "engine/abi/control_properties.h"
#include "itemdata/font_description.h"
#include "platform/framework/framework.h"

namespace lumo::editors {
namespace {

// One toolbar button: its title, the data value stored on it, and the width passed to the engine,
// -2 unless given.
struct FontButton {
  std::string_view title;
  int32_t data = 0;
  int32_t width = -2;
};

constexpr std::string_view kFaceMicrosoftYaHei = "微软雅黑";
constexpr std::string_view kFaceSimSun = "宋体";
constexpr FontButton kNameButtons[] = {{kFaceMicrosoftYaHei}, {kFaceSimSun}, {"选择"}};
// The index of 选择 in kNameButtons; the indices below it are face names copied into the name box.
constexpr int32_t kChooseFontButton = 2;
// Each button's data is its style bit, so bold and italic together make 3.
constexpr FontButton kStyleButtons[] = {{"加粗", 1}, {"倾斜", 2}, {"下划线", 4}, {"删除线", 8}};
// Render modes 0 to 10 are split over two toolbars, and each button's data is its mode number.
constexpr FontButton kRenderButtonsA[] = {
    {"系统默认", 0}, {"符号位图和hinting技术", 1}, {"符号位图", 2}, {"抗锯齿和hinting技术", 3}, {"抗锯齿", 4}};
constexpr FontButton kRenderButtonsB[] = {{"ClearType文本和hinting技术", 5}, {"发光字", 6}, {"描边", 7},
                                          {"阴影", 8},  {"渐变", 9},   {"镂空", 10}};
constexpr FontButton kColourButtons[] = {{"选择颜色", 0, 125}};
// Sizes 8 to 24 make 17 buttons; button index i means size 8 + i.
constexpr int32_t kSmallestSizeButton = 8;
constexpr int32_t kLargestSizeButton = 24;
// The style buttons in the font dialog's terms.
constexpr int32_t kBoldButton = 0, kItalicButton = 1, kUnderlineButton = 2, kStrikeoutButton = 3;

void FillToolbar(ControlRef toolbar, std::span<const FontButton> buttons) {
  DeleteButton_ToolbarEx(toolbar, -1);
  for (const auto& button : buttons) {
    InsertButton_ToolbarEx(toolbar, -1, button.data, 0, std::string(button.title), 0, button.width, 0, 1, 0, 0);
  }
}

}  // namespace

// Parameter 2's starting colour is the box's number cut toward zero, as the other number boxes.
FontControls::FontControls(FontControlIds ids)
    : ids_(ids), colour_boxes_{{ids.param2_bar, ids.param2_box}}, read_colour_(&FontNumberOfText) {}

// The added boxes follow param 2's box, and the new reader replaces the previous one for every
// box, param 2's included.
void FontControls::AddColourBoxes(std::span<const ColourBox> boxes, int32_t (*read)(std::string_view)) {
  colour_boxes_.insert(colour_boxes_.end(), boxes.begin(), boxes.end());
  read_colour_ = read;
}

void FontControls::AddHandlers(framework::HandlerMap& handlers) {
  // Turns a member function that takes one index into a handler fed with the event's first
  // argument.
  auto on_index = [this](auto action) {
    return [this, action](const framework::EventArgs& args) -> std::optional<int32_t> {
      (this->*action)(args.args[0]);
      return std::nullopt;
    };
  };
  handlers.emplace("OnFaceButton", on_index(&FontControls::OnNameButton));
  handlers.emplace("OnSizeButton", on_index(&FontControls::OnSizeButton));
  handlers.emplace("OnStyleButton", on_index(&FontControls::OnStyleButton));
  // Render and colour events also pass the toolbar's id, because both render bars and all colour
  // bars share one event name.
  handlers.emplace("OnRenderButton", [this](const framework::EventArgs& args) -> std::optional<int32_t> {
    OnRenderButton(args.control_id, args.args[0]);
    return std::nullopt;
  });
  handlers.emplace("OnColourButton", [this](const framework::EventArgs& args) -> std::optional<int32_t> {
    OnColourButton(args.control_id);
    return std::nullopt;
  });
  handlers.emplace("OnFontBoxChanged", [this](const framework::EventArgs&) -> std::optional<int32_t> {
    RefreshPreview();
    return std::nullopt;
  });
}

// This must run before the other methods, which address controls through window_id_.
void FontControls::PrepareControls(int32_t window_id) {
  window_id_ = window_id;
  FillToolbar(At(ids_.name_bar), kNameButtons);
  const ControlRef size_bar = At(ids_.size_bar);
  DeleteButton_ToolbarEx(size_bar, -1);
  // Button data equals the size; index 0 is size 8.
  for (int32_t size = kSmallestSizeButton; size <= kLargestSizeButton; ++size) {
    InsertButton_ToolbarEx(size_bar, -1, size, 0, std::to_string(size), 0, -2, 0, 1, 0, 0);
  }
  FillToolbar(At(ids_.style_bar), kStyleButtons);
  FillToolbar(At(ids_.render_bar_a), kRenderButtonsA);
  FillToolbar(At(ids_.render_bar_b), kRenderButtonsB);
  // Each colour toolbar gets the single 选择颜色 button.
  for (const ColourBox& colour : colour_boxes_) FillToolbar(At(colour.toolbar), kColourButtons);
  EngineToolbar style(At(ids_.style_bar));
  // The controls start with no style bits and render mode 0.
  SelectButtonsByBits(style, 0);
  EngineToolbar render_a(At(ids_.render_bar_a));
  EngineToolbar render_b(At(ids_.render_bar_b));
  SelectButtonByValue(render_a, render_b, 0);
}

std::string FontControls::BoxText(int32_t box) const {
  // The box text is read in code page 936; a value that does not hold a string reads as empty.
  framework::PropertyValue value = framework::GetProperty(window_id_, box, props::EditboxEx::kContentCp936);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return {};
}

void FontControls::SetBoxText(int32_t box, const std::string& text) const {
  framework::SetProperty(window_id_, box, props::EditboxEx::kContentCp936, text);
}

void FontControls::ShowFontDescription(std::span<const uint8_t> value) {
  itemdata::FontDescription font;
  font.LoadFontBlob(value);
  const itemdata::FontRecord record = font.CloneFontRecord();
  // The face is written as UTF-16 bytes; the numbers go as decimal text into the code-page boxes.
  framework::SetProperty(window_id_, ids_.name_box, props::EditboxEx::kContent, Utf16ToBytes(font.FaceName()));
  SetBoxText(ids_.size_box, std::to_string(record.size));
  SetBoxText(ids_.param1_box, std::to_string(record.render_param1));
  SetBoxText(ids_.param2_box, std::to_string(record.render_param2));
  EngineToolbar style(At(ids_.style_bar));
  SelectButtonsByBits(style, record.style);
  EngineToolbar render_a(At(ids_.render_bar_a));
  EngineToolbar render_b(At(ids_.render_bar_b));
  SelectButtonByValue(render_a, render_b, record.render_mode);
}

std::vector<uint8_t> FontControls::ReadFontControls() const {
  // The face is read in the engine's own UTF-16 form, the form it was shown in, so a face the
  // code page lacks comes back unchanged.
  framework::PropertyValue face = framework::GetProperty(window_id_, ids_.name_box, props::EditboxEx::kContent);
  // A face value that does not hold bytes gives an empty face name.
  const auto* face_bytes = std::get_if<framework::Bytes>(&face);
  itemdata::FontDescription font;
  // The number boxes are cut toward zero, so "12.9" gives size 12.
  font.SetFontDescription(face_bytes ? BytesToUtf16(*face_bytes) : std::u16string(),
                          FontNumberOfText(BoxText(ids_.size_box)), FontStyleBits(EngineToolbar(At(ids_.style_bar))),
                          FirstCheckedButtonValue(EngineToolbar(At(ids_.render_bar_a)), EngineToolbar(At(ids_.render_bar_b))),
                          FontNumberOfText(BoxText(ids_.param1_box)), FontNumberOfText(BoxText(ids_.param2_box)));
  const auto blob = font.PackFontBlob();
  return {blob.begin(), blob.end()};
}

std::string FontControls::BuildStructCode() const {
  // Unlike ReadFontControls, the boxes are copied as typed ("12.9" stays "12.9"). The strings must
  // live until the call returns, because the fields are views of them.
  const std::string face = BoxText(ids_.name_box);
  const std::string size = BoxText(ids_.size_box);
  const std::string param1 = BoxText(ids_.param1_box);
  const std::string param2 = BoxText(ids_.param2_box);
  return editors::BuildStructCode(
      {.face = face,
       .size = size,
       .style = FontStyleBits(EngineToolbar(At(ids_.style_bar))),
       .render_mode = FirstCheckedButtonValue(EngineToolbar(At(ids_.render_bar_a)), EngineToolbar(At(ids_.render_bar_b))),
       .param1 = param1,
       .param2 = param2});
}

void FontControls::ShowPreview(std::span<const uint8_t> font) const {
  framework::SetProperty(window_id_, ids_.preview, props::LabelEx::kFont, framework::Bytes(font.begin(), font.end()));
}

void FontControls::OnNameButton(int32_t index) {
  // Index 2 opens the font dialog, 0 and 1 copy their face names, and any other index only
  // refreshes.
  if (index == kChooseFontButton) {
    ChooseFont();
  } else if (index >= 0 && index < kChooseFontButton) {
    SetBoxText(ids_.name_box, std::string(kNameButtons[index].title));
  }
  RefreshPreview();
}

void FontControls::OnSizeButton(int32_t index) {
  // A negative index or one above 16 (size 24) is ignored.
  if (index < 0 || index > kLargestSizeButton - kSmallestSizeButton) return;
  SetBoxText(ids_.size_box, std::to_string(kSmallestSizeButton + index));
  RefreshPreview();
}

void FontControls::OnStyleButton(int32_t index) {
  const ControlRef bar = At(ids_.style_bar);
  // This toggles one style button; the others keep their state.
  SetButtonSelected_ToolbarEx(bar, index, GetButtonSelected_ToolbarEx(bar, index) == 0);
  RefreshPreview();
}

void FontControls::OnRenderButton(int32_t toolbar, int32_t index) {
  EngineToolbar render_a(At(ids_.render_bar_a));
  EngineToolbar render_b(At(ids_.render_bar_b));
  // The pressed bar checks index, and the other bar is given -1, which matches none of its
  // buttons.
  CheckButtonByIndex(render_a, toolbar == ids_.render_bar_a ? index : -1);
  CheckButtonByIndex(render_b, toolbar == ids_.render_bar_b ? index : -1);
  RefreshPreview();
}

void FontControls::OnColourButton(int32_t toolbar) {
  for (const ColourBox& colour_box : colour_boxes_) {
    if (colour_box.toolbar != toolbar) continue;
    // The picker starts from the box's number as read by read_colour_, stays on top (1) and does
    // not close on focus loss (0). Its answer, which is the starting colour when the picker is
    // cancelled, is written back as signed decimal.
    const int32_t colour =
        OpenColourPicker(read_colour_(BoxText(colour_box.box)), 1, 0, framework::WindowHandle(window_id_));
    // The box is written even after a cancel, which turns the param 2 text "12.9" into "12".
    SetBoxText(colour_box.box, std::to_string(colour));
    RefreshPreview();
    return;
  }
}

// A cancelled dialog leaves the controls as they were.
void FontControls::ChooseFont() {
  const ControlRef style = At(ids_.style_bar);
  // Any nonzero button state counts as selected.
  auto selected = [&](int32_t button) { return GetButtonSelected_ToolbarEx(style, button) != 0; };
  const auto choice = CommonDialogs().ChooseFontDialog({.face = BoxText(ids_.name_box),
                                                        .point_size = FontNumberOfText(BoxText(ids_.size_box)),
                                                        .bold = selected(kBoldButton),
                                                        .italic = selected(kItalicButton),
                                                        .strikeout = selected(kStrikeoutButton),
                                                        .underline = selected(kUnderlineButton)});
  if (!choice) return;
  SetButtonSelected_ToolbarEx(style, kBoldButton, choice->bold);
  SetButtonSelected_ToolbarEx(style, kItalicButton, choice->italic);
  SetButtonSelected_ToolbarEx(style, kStrikeoutButton, choice->strikeout);
  SetButtonSelected_ToolbarEx(style, kUnderlineButton, choice->underline);
  SetBoxText(ids_.name_box, choice->face);
  // The size is written as the dialog's whole number, and the face as the dialog returned it.
  SetBoxText(ids_.size_box, std::to_string(choice->size));
}

}  // namespace lumo::editors
