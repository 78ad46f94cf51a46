/*
 * Runs the modal position-mode dialog. It ticks boxes from the given word when the window is
 * created, records the ticks only when OK is pressed, and turns them into the answer with
 * ModeAfterDialog. Cancel, Escape or closing the window therefore return the word unchanged.
 */
#include "editors/values/layout_mode_dialog.h"

#include <optional>

#include "editors/values/position_box_controls.h"
#include "forms/layout_mode_dialog.h"
#include "platform/framework/framework.h"

namespace lumo::editors {
namespace {

using forms::kLayoutModeDialogPositionBoxes;

class LayoutModeDialog {
 public:
  explicit LayoutModeDialog(int32_t word) : word_(word) {}

  int32_t Run(HWND owner) {
    framework::HandlerMap handlers{
        {"OnOkPressed", [this](const framework::EventArgs&) { return OnOkPressed(); }},
        {"OnCancelPressed", [this](const framework::EventArgs&) { return OnCancelPressed(); }},
    };
    using Ids = forms::LayoutModeDialogIds;
    framework::OpenOptions options{.owner = owner,
                                   .on_created = [this](int32_t id) { OnCreated(id); },
                                   .on_escape = framework::PressOf(Ids::kWindow, Ids::kCancelButton),
                                   .on_enter = framework::PressOf(Ids::kWindow, Ids::kOkButton)};
    // When RunModal reports false, the input word comes back as it was.
    if (!framework::RunModal(forms::kLayoutModeDialogLayout, handlers, std::move(options))) return word_;
    return ModeAfterDialog(word_, confirmed_);
  }

 private:
  void OnCreated(int32_t window_id) {
    window_id_ = window_id;
    framework::SetProperty(window_id, 0, framework::kWindowPropAlwaysOnTop, true);
    ShowPositionMode(window_id, kLayoutModeDialogPositionBoxes, word_);
  }
  std::optional<int32_t> OnOkPressed() {
    // The ticks are read before the window is destroyed, while its boxes still exist.
    confirmed_ = ReadPositionTicks(window_id_, kLayoutModeDialogPositionBoxes);
    framework::DestroyFormWindow(window_id_);
    return std::nullopt;
  }
  std::optional<int32_t> OnCancelPressed() {
    framework::DestroyFormWindow(window_id_);
    return std::nullopt;
  }

  int32_t word_;
  int32_t window_id_ = 0;
  std::optional<PositionTicks> confirmed_;
};

}  // namespace

// A fresh dialog is made for each call, so no ticks carry over between calls.
int32_t PickLayoutMode(int32_t word, HWND owner) { return LayoutModeDialog(word).Run(owner); }

}  // namespace lumo::editors
