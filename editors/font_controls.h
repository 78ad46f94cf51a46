// The font controls a window shows one font with: face, size, style, render mode and the two
// render parameters, each with its toolbar, and a preview label drawn in the font. The font
// editor and the text-to-picture generator both carry this set.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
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

class FontControls {
 public:
  explicit FontControls(FontControlIds ids) : ids_(ids) {}

  // The handlers the window's layout binds the font controls' events to.
  void AddHandlers(framework::HandlerMap& handlers);
  // Fills the toolbars of the just created window.
  void PrepareControls(int32_t window_id);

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
  std::string BoxText(int32_t box) const;
  void SetBoxText(int32_t box, const std::string& text) const;
  void OnNameButton(int32_t index);
  void OnSizeButton(int32_t index);
  void OnStyleButton(int32_t index);
  void OnRenderButton(int32_t toolbar, int32_t index);
  void OnColourButton();
  void ChooseFont();

  FontControlIds ids_;
  int32_t window_id_ = 0;
  std::function<void()> on_change_;
};

}  // namespace lumo::editors
