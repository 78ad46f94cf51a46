// The font controls a window shows one font with: face, size, style, render mode and the two
// render parameters, each with its toolbar, and a preview label drawn in the font. The font
// editor and the text-to-picture generator both carry this set.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "binding/command_frame.h"
#include "platform/framework/form_registry.h"

namespace lumo::editors {

struct FontControlIds {
  int32_t name_box = 0;
  int32_t name_bar = 0;
  int32_t size_box = 0;
  int32_t size_bar = 0;
  int32_t style_bar = 0;
  int32_t render_bar_a = 0;  // render modes 0 to 4
  int32_t render_bar_b = 0;  // render modes 5 to 10
  int32_t param1_box = 0;
  int32_t param2_box = 0;
  int32_t param2_bar = 0;
  int32_t preview = 0;       // a label whose font is the edited font
};

// The font controls of a window layout whose ids carry the font controls' names.
template <class Ids>
constexpr FontControlIds FontControlIdsOf() {
  return {.name_box = Ids::kNameBox,
          .name_bar = Ids::kNameBar,
          .size_box = Ids::kSizeBox,
          .size_bar = Ids::kSizeBar,
          .style_bar = Ids::kStyleBar,
          .render_bar_a = Ids::kRenderBarA,
          .render_bar_b = Ids::kRenderBarB,
          .param1_box = Ids::kParam1Box,
          .param2_box = Ids::kParam2Box,
          .param2_bar = Ids::kParam2Bar,
          .preview = Ids::kPreview};
}

// A toolbar whose one button "选择颜色" opens the colour picker over the colour of an edit box.
struct ColourBox {
  int32_t toolbar = 0;
  int32_t box = 0;
};

class FontControls {
 public:
  explicit FontControls(FontControlIds ids);

  // Colour boxes of the window besides render parameter 2, whose "选择颜色" goes through the
  // same handler; `read` turns a box's text into the picker's starting colour.
  void AddColourBoxes(std::span<const ColourBox> boxes, int32_t (*read)(std::string_view));

  // The handlers the window's layout binds the font controls' events to.
  void AddHandlers(framework::HandlerMap& handlers);
  // Fills the toolbars of the just created window; the style and render buttons start as the
  // empty font shows them (no style, "系统默认").
  void PrepareControls(int32_t window_id);

  // The code-page-936 text of an edit box of the window.
  std::string BoxText(int32_t box) const;
  void SetBoxText(int32_t box, const std::string& text) const;

  // A `FontBlob` into the controls; anything but 84 bytes shows the empty font.
  void ShowFontDescription(std::span<const uint8_t> value);
  // The controls as a new 84-byte `FontBlob`.
  std::vector<uint8_t> ReadFontControls() const;
  // The command code of the font as typed (复制命令代码).
  std::string BuildStructCode() const;
  // The preview label is drawn in `font`, or in what the controls hold.
  void ShowPreview(std::span<const uint8_t> font) const;
  // After each change of a font control: the window's own refresh when set, else the preview
  // label gets the font.
  void RefreshPreview() const {
    if (on_change_) {
      on_change_();
    } else {
      ShowPreview(ReadFontControls());
    }
  }
  void SetOnChange(std::function<void()> on_change) { on_change_ = std::move(on_change); }

 private:
  ControlRef At(int32_t control) const { return {window_id_, control}; }
  void OnNameButton(int32_t index);
  void OnSizeButton(int32_t index);
  void OnStyleButton(int32_t index);
  void OnRenderButton(int32_t toolbar, int32_t index);
  void OnColourButton(int32_t toolbar);
  void ChooseFont();

  FontControlIds ids_;
  std::vector<ColourBox> colour_boxes_;
  int32_t (*read_colour_)(std::string_view);
  int32_t window_id_ = 0;
  std::function<void()> on_change_;
};

}  // namespace lumo::editors
