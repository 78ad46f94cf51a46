/*
 * Opens and closes a time box's pop-up calendar: a pop-up window under the box's field, holding a
 * child window in which the engine's calendar control is created. Open calendars live in the
 * shared map keyed by box. ToggleTimeBoxCalendar adds an entry, and the pop-up's WM_NCDESTROY
 * removes it and returns focus to the field. The control's events write a picked day into the
 * field and post a close message, so the window is destroyed only after the control has handled
 * its own input.
 */
#include "engine/popups/win/time_box_calendar.h"

#include <map>
#include <string>

#include "engine/abi/control_messages.h"
#include "engine/abi/control_properties.h"
#include "engine/abi/page_events.h"
#include "engine/controls/control_kinds.h"
#include "engine/controls/control_tree.h"
#include "engine/popups/time_text.h"
#include "engine/popups/win/popups_win.h"
#include "engine/popups/win/popups_win_state.h"

namespace lumo::engine {
namespace {

constexpr wchar_t kCalendarClass[] = L"LumoTimeBoxCalendar";
constexpr int kCalendarWidth = 240, kCalendarHeight = 210;
// Posted to the calendar window to close it once the calendar's own input has been handled.
constexpr UINT kCloseCalendar = WM_APP + 31;

using Props = props::CalendarBoxEx;
constexpr int32_t Own(int32_t number) { return number - props::kFirstOwnNumber; }

// The open calendars by their box.
std::map<HWND, OpenCalendar>& Calendars() { return PopupsWinArea().calendars; }

// Linear search by engine control id; null when the control belongs to no open calendar.
OpenCalendar* CalendarOfControl(int32_t control) {
  for (auto& [box, open] : Calendars())
    if (open.control == control) return &open;
  return nullptr;
}

std::u16string FieldText(HWND field) {
  const int length = GetWindowTextLengthW(field);
  // One extra character for the terminator GetWindowTextW writes, dropped again by the resize.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(field, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return std::u16string(text.begin(), text.end());
}

// The field's time, or now when the field holds none.
TimeFields FieldTime(HWND field) {
  TimeFields time{};
  if (ParseTimeText(FieldText(field), &time)) return time;
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

// The calendar's chosen day into the field, the field's time of day kept.
void TakeDay(const OpenCalendar& open) {
  TimeFields time = FieldTime(open.field);
  // Only the date is replaced: hour, minute and second come from the field, or from now when it
  // does not parse.
  time.year = PropertyInt(open.control, Own(Props::kYear));
  time.month = PropertyInt(open.control, Own(Props::kMonth));
  time.day = PropertyInt(open.control, Own(Props::kDay));
  const std::u16string text = FormatTimeText(time);
  SetWindowTextW(open.field, std::wstring(text.begin(), text.end()).c_str());
}

int32_t LUMO_ENGINE_CALL CalendarEvents(int32_t control, int32_t code, int32_t, int32_t, int32_t a3, int32_t) {
  OpenCalendar* open = CalendarOfControl(control);
  if (!open) return 0;
  const EngineControl* calendar = FindControl(control);
  if (!calendar) return 0;
  // Left-down clears the mark, a day picked sets the field and marks it, and the click ending that
  // press closes the calendar; a press that hits no day leaves it open.
  if (code == EventCodeOf(calendar->kind->event_offset, kItemEventClick)) {
    TakeDay(*open);
    open->picked = true;
  } else if (code == kEventClick && open->picked) {
    PostMessageW(open->window, kCloseCalendar, 0, 0);  // a day clicked
  } else if (code == kEventKey && (a3 == VK_RETURN || a3 == VK_ESCAPE)) {
    PostMessageW(open->window, kCloseCalendar, 0, 0);
  } else if (code == kEventLeftDown) {
    open->picked = false;
  }
  return 0;
}

LRESULT CALLBACK CalendarWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kCloseCalendar) {
    DestroyWindow(window);
    return 0;
  }
  // The pop-up passes the focus it is given (on activation too, when it comes back from behind
  // another window) on to the calendar inside it, which takes the keys.
  if (message == WM_SETFOCUS && !(GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) {
    if (HWND holder = GetWindow(window, GW_CHILD)) SetFocus(holder);
    return 0;
  }
  if (message == WM_NCDESTROY) {
    // Both the pop-up and its holder child use this procedure, but only the pop-up is in the map;
    // the loop stops right after the erase, so the invalidated iterator is never advanced.
    for (auto it = Calendars().begin(); it != Calendars().end(); ++it) {
      if (it->second.window != window) continue;
      HWND field = it->second.field;
      Calendars().erase(it);
      if (IsWindow(field)) SetFocus(field);
      break;
    }
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

bool RegisterCalendarClass() {
  static const bool registered = [] {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = &CalendarWindowProc;
    window_class.hInstance = PopupsModule();
    window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    window_class.lpszClassName = kCalendarClass;
    // A class that is already registered also counts as success; the result is cached, so
    // registration is tried once per process.
    return RegisterClassW(&window_class) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  }();
  return registered;
}

void SetBytes(int32_t control, int32_t number, const std::vector<uint8_t>& bytes) {
  if (!bytes.empty()) SetPropertyBytes(control, Own(number), bytes.data(), bytes.size());
}

}  // namespace

void ToggleTimeBoxCalendar(HWND box, HWND field, const BoxLook& look) {
  // Destroying the open pop-up runs its WM_NCDESTROY, which drops the map entry.
  if (HWND open = TimeBoxCalendarOf(box)) {
    DestroyWindow(open);
    return;
  }
  if (!field || !RegisterCalendarClass()) return;
  RECT under{};
  GetWindowRect(field, &under);
  // Placed 4 pixels below the field's bottom-left corner in screen coordinates, and owned by the
  // box.
  HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, kCalendarClass, L"", WS_POPUP | WS_BORDER, under.left,
                                under.bottom + 4, kCalendarWidth, kCalendarHeight, box, nullptr, PopupsModule(),
                                nullptr);
  if (!window) return;
  OpenCalendar& open = Calendars()[box];
  open = {window, field, 0, false};
  // The control takes a child window of its own: the pop-up stays where it was placed.
  RECT client{};
  GetClientRect(window, &client);
  HWND holder = CreateWindowExW(0, kCalendarClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, client.right, client.bottom,
                                window, nullptr, PopupsModule(), nullptr);
  ControlCreation creation;
  creation.kind = FindEngineKindByCode(kKindCalendar);
  creation.window = reinterpret_cast<EngineAddress>(holder);
  creation.width = client.right;
  creation.height = client.bottom;
  creation.callback = &CalendarEvents;
  open.control = holder ? CreateEngineControl(creation) : 0;
  // When the holder or the control cannot be made, destroying the pop-up also removes the entry
  // through WM_NCDESTROY.
  if (!open.control) {
    DestroyWindow(window);
    return;
  }
  SetBytes(open.control, Props::kSkin, look.calendar_skin);
  SetBytes(open.control, Props::kTitleFont, look.calendar_fonts[0]);
  SetBytes(open.control, Props::kWeekFont, look.calendar_fonts[1]);
  SetBytes(open.control, Props::kDayFont, look.calendar_fonts[2]);
  // The calendar opens on the field's date, or on today when the field holds no time.
  const TimeFields time = FieldTime(field);
  SetPropertyInt(open.control, Own(Props::kYear), time.year);
  SetPropertyInt(open.control, Own(Props::kMonth), time.month);
  SetPropertyInt(open.control, Own(Props::kDay), time.day);
  // Kept in a local, which stays valid even if the map entry behind `open` is erased while the
  // calls below run.
  const int32_t control = open.control;
  // Shown without activation; the keys go to the holder and, inside the engine, to the calendar
  // control.
  ShowWindow(window, SW_SHOWNOACTIVATE);
  SetFocus(holder);
  SetFocusControl(control);
}

HWND TimeBoxCalendarOf(HWND box) {
  auto it = Calendars().find(box);
  return it == Calendars().end() ? nullptr : it->second.window;
}

// Searches by pop-up window; a holder child or any other window gives 0.
int32_t TimeBoxCalendarControl(HWND calendar) {
  for (const auto& [box, open] : Calendars())
    if (open.window == calendar) return open.control;
  return 0;
}

}  // namespace lumo::engine
