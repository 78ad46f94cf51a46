#pragma once
// What the pop-ups' Windows side keeps between calls, in one place: the menu or drop list shown
// now, the open modal boxes, the open time-box calendars, the tip shown, the plain looks, and
// the timers armed on each thread's timer window.
#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/controls/win/skin_look.h"
#include "engine/popups/win/open_boxes.h"
#include "engine/popups/win/popup_text.h"

namespace lumo::engine {

struct PopupSession;  // popup_window.cpp: a menu or drop list being shown

// A time box's calendar while it is open.
struct OpenCalendar {
  HWND window = nullptr;
  HWND field = nullptr;
  int32_t control = 0;
  bool picked = false;  // a day was chosen since the last click
};

// The tip window and what it shows.
struct Tip {
  HWND window = nullptr;
  std::wstring text;
  std::shared_ptr<const SkinLook> look;  // the fill and border
  PopupFont font;
  COLORREF ink = RGB(0, 0, 0);
};

// A timer's system timer on its thread's timer window.
struct ArmedTimer {
  HWND window = nullptr;
  int32_t repeat_ms = 0;
  bool first = true;
};

struct PopupsWinState {
  PopupSession* session = nullptr;  // the innermost one shown now
  std::vector<OpenBox> open_boxes;
  std::map<HWND, OpenCalendar> calendars;  // by their box
  Tip tip;
  std::map<int32_t, std::shared_ptr<const SkinLook>> plain_looks;  // by kind code
  // The armed timers and the timer windows are reached from every thread that makes a timer.
  std::mutex timers_mutex;
  std::map<int32_t, ArmedTimer> armed_timers;  // by timer handle
  std::map<DWORD, HWND> timer_windows;         // by thread id
};

// The one state of the pop-ups' Windows side. Made on first use and never destroyed: a timer's
// tick may still arrive while the process ends.
PopupsWinState& PopupsWinArea();

}  // namespace lumo::engine
