// The demo pop-ups of the gallery: a message, input, colour and time box, a menu and a drop list,
// each drawn in the skin being previewed. The menu and the drop list are made once and get the
// current skin on every showing; they outlive the window.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

namespace lumo::skinpreview {

class DemoPopups {
 public:
  void ShowMessageBox(HWND owner, std::span<const uint8_t> skin);
  void ShowInputBox(HWND owner, std::span<const uint8_t> skin);
  void ShowColourBox(HWND owner, std::span<const uint8_t> skin);
  void ShowTimeBox(HWND owner, std::span<const uint8_t> skin);
  void ShowMenu(HWND owner, std::span<const uint8_t> skin);
  void ShowDropList(HWND owner, std::span<const uint8_t> skin);

 private:
  int32_t menu_ = 0;
  int32_t drop_list_ = 0;
};

}  // namespace lumo::skinpreview
