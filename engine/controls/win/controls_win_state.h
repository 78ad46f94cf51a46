#pragma once
// What the controls' Windows side keeps between calls, in one place: the kinds' views, the control
// windows by host window, the cursors made from pointer values, the forms watched for size, the
// decoded skin pictures and the kinds' built-in looks, the typing font and the one-pixel source of
// opaque fills.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/skin_look.h"

namespace lumo::engine {

// What the Windows side keeps for a control that has a window.
struct ControlWindow {
  int32_t handle = 0;
  HWND window = nullptr;
  WNDPROC former = nullptr;
  HWND edit = nullptr;  // the typing child of the edit kinds
  bool updating_edit = false;
  // Keys typed into the typing child (typing_field_keys.cpp): how often it lost the keyboard
  // focus, and whether the control's handlers took the key that is down.
  int field_focus_losses = 0;
  bool field_key_taken = false;
  // Space or Enter went down on this window and is not up yet: only then does its letting go click.
  // A key that went down in another window (a box that Enter closed) is not this control's.
  bool click_key_down = false;
  bool placing = false;  // the engine itself shows or hides the window
  bool leaving = false;   // between a change that hides the window and its end
  RECT left_place{};      // where it was then, in its parent's client coordinates
  bool left_pressed = false;
  bool dragged = false;   // moved since the left button was pressed
  LPARAM pressed_at = 0;  // where it was pressed
  bool right_pressed = false;
  bool tracking = false;
  int32_t picture_width = 0, picture_height = 0;
  // ControlUpdateCache left the picture as it was while a window above waited to paint: it is
  // drawn when the control paints, or when its picture is asked for first.
  bool picture_owed = false;
  int renders = 0;  // how often the picture was drawn
  uint32_t* pixels = nullptr;  // the off-screen picture's bits, top-down rows
  // The bitmap is declared before the DC, so the DC (which holds it selected) goes first.
  gdi::Bitmap bitmap;
  gdi::MemoryDc dc;
  HGDIOBJ former_bitmap = nullptr;
  gdi::GdipGraphics graphics;
  // The decoded skin the control draws with (its own, else its kind's built-in one); null with
  // `look_known` set: the plain look. Dropped when the skin property changes.
  std::shared_ptr<const SkinLook> look;
  bool look_known = false;
};

// The cursor made from one entry of a pointer value; cursors of standard ids are shared and never
// destroyed.
struct MadePointer {
  std::vector<uint8_t> value;
  HCURSOR cursor = nullptr;
  bool owned = false;
};

// Owns the subclass of one form (form_size_watch.cpp): removed when the watch ends.
class FormSubclass {
 public:
  explicit FormSubclass(HWND form);
  ~FormSubclass();
  FormSubclass(const FormSubclass&) = delete;
  FormSubclass& operator=(const FormSubclass&) = delete;

 private:
  HWND form_;
};

struct FormWatch {
  std::unique_ptr<FormSubclass> subclass;
  std::set<int32_t> controls;  // the controls of level 1 in the form
};

struct OnePixel;  // solid_blend.cpp

// A typing field given a caret colour (coloured_caret.cpp).
struct CaretState {
  COLORREF colour = 0;
  // The system draws the caret from this bitmap for as long as the caret lives.
  gdi::Bitmap bitmap;
};

// An entry of the decoded pictures' cache: the bytes its key points into, and the picture while
// anything holds it.
struct CachedSkinPicture {
  std::shared_ptr<const std::vector<uint8_t>> bytes;
  std::weak_ptr<const SkinPicture> picture;
};

// Orders byte runs as memcmp does, shorter first on a common start.
struct ByteRunLess {
  bool operator()(std::span<const uint8_t> a, std::span<const uint8_t> b) const {
    const size_t common = std::min(a.size(), b.size());
    const int order = common == 0 ? 0 : std::memcmp(a.data(), b.data(), common);
    return order != 0 ? order < 0 : a.size() < b.size();
  }
};
using PictureCache = std::map<std::span<const uint8_t>, CachedSkinPicture, ByteRunLess>;

struct ControlsWinState {
  // How each kind draws and handles its window's messages, by kind code: the plain views first,
  // then the views the kinds register at install. Wiring, kept by a reset.
  std::map<int32_t, KindView> kind_views;
  std::map<HWND, std::unique_ptr<ControlWindow>> windows;
  // By control handle and entry of its pointer value.
  std::map<std::pair<int32_t, int32_t>, MadePointer> pointers;
  std::map<HWND, FormWatch> form_watches;
  std::map<HWND, CaretState> carets;  // the fields given a colour; each leaves when its window goes
  // Decoded pictures by their bytes, alive while a look or an image uses them; the recently used
  // ones are held a while longer.
  PictureCache pictures;
  std::deque<std::shared_ptr<const SkinPicture>> recent_pictures;  // latest first
  std::map<int32_t, std::shared_ptr<const SkinLook>> builtin_looks;  // by kind code
  HFONT typing_font = nullptr;      // made on first use, never deleted
  OnePixel* fill_source = nullptr;  // made on first use, never deleted
};

// The one state of the controls' Windows side. Made on first use and never destroyed: its entries
// are released by the controls' own destruction, and the process's end releases the rest.
ControlsWinState& ControlsWinArea();

// Lets go of the decoded pictures and built-in looks (the windows, cursors and form watches go
// with their controls).
void ResetControlsWinState();

}  // namespace lumo::engine
