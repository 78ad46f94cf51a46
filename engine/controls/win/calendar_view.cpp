// The calendar: a title bar with the shown month between its year and month buttons, a row of
// weekday names and the month's day grid (calendar_grid.h), drawn from the skin's slots (0 the
// ground, 4 the title bar, 6 the weekday row, 8/12/16/20 the year-back, year-forward, month-back
// and month-forward buttons, 24 a day, 28 a day of another month, 32 today; each day part as
// normal, hot, chosen, chosen hot) or plainly without a skin, with the texts and fonts of its
// properties (engine/abi/control_properties.h) and its weeks starting on property 26's day.
// Clicking a day chooses it (the date properties 23 to 25) and raises the item events with the
// cell's index; the buttons page through months and years. With the focus, the arrows move the
// chosen day by a day or a week, PageUp and PageDown by a month, Home and End to the ends of its
// week, each raising the click's day event.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "common/text/text_convert.h"
#include "common/text/wide_text.h"
#include "engine/abi/control_kinds.h"
#include "engine/abi/control_properties.h"
#include "engine/abi/page_events.h"
#include "engine/controls/calendar_grid.h"
#include "engine/controls/win/calendar_cells.h"
#include "engine/controls/label_style.h"
#include "engine/controls/win/label_text.h"
#include "engine/controls/win/kind_view.h"
#include "engine/controls/win/own_views.h"
#include "engine/controls/win/plain_palette.h"
#include "engine/controls/win/skin_look.h"
#include "engine/controls/win/skin_kinds.h"

namespace lumo::engine {
namespace {

constexpr int32_t kYearIndex = kCalendarYearIndex, kMonthIndex = kCalendarMonthIndex, kDayIndex = kCalendarDayIndex;
using Props = props::CalendarBoxEx;
constexpr int32_t Own(int32_t number) { return number - props::kFirstOwnNumber; }
static_assert(Own(Props::kYear) == kYearIndex && Own(Props::kDay) == kDayIndex);

int32_t WeekStart(const EngineControl& control) {
  const int32_t start = control.properties[Own(Props::kWeekStart)].number;
  return start >= 0 && start <= 6 ? start : 0;
}

// One of the calendar's three texts: its engine text, else its code page 936 form.
std::wstring CalendarText(const EngineControl& control, int32_t engine_text, int32_t text) {
  const auto& bytes = control.properties[Own(engine_text)].bytes;
  if (!bytes.empty()) {
    std::u16string utf16 = BytesToUtf16(bytes);
    while (!utf16.empty() && utf16.back() == u'\0') utf16.pop_back();
    return std::wstring(utf16.begin(), utf16.end());
  }
  return TextToWide(control.properties[Own(text)].text);
}

// `count` names separated by "|", or the built-in ones when the text holds fewer.
std::vector<std::wstring> Names(const std::wstring& text, size_t count, const std::vector<std::wstring>& builtin) {
  std::vector<std::wstring> names;
  size_t start = 0;
  while (names.size() < count && start <= text.size()) {
    const size_t bar = text.find(L'|', start);
    names.push_back(text.substr(start, bar == std::wstring::npos ? std::wstring::npos : bar - start));
    if (bar == std::wstring::npos) break;
    start = bar + 1;
  }
  return names.size() == count ? names : builtin;
}

const std::vector<std::wstring>& BuiltinWeekdays() {
  static const std::vector<std::wstring> names = {L"\x65E5", L"\x4E00", L"\x4E8C", L"\x4E09",
                                                  L"\x56DB", L"\x4E94", L"\x516D"};
  return names;
}

const std::vector<std::wstring>& BuiltinMonths() {
  static const std::vector<std::wstring> names = [] {
    std::vector<std::wstring> made;
    for (int month = 1; month <= 12; ++month) made.push_back(std::to_wstring(month) + L"\x6708");
    return made;
  }();
  return names;
}

// The title bar's heading of a month.
std::wstring Heading(const EngineControl& control, const CalendarDate& shown) {
  std::wstring format = CalendarText(control, Props::kHeadingText, Props::kTitle);
  if (control.properties[Own(Props::kHeadingText)].bytes.empty() &&
      control.properties[Own(Props::kTitle)].text == control.kind->title)
    format.clear();  // the kind's default title: the built-in heading
  if (format.empty()) format = L"%Y\x5E74%M\x6708";
  const auto months = Names(CalendarText(control, Props::kMonthNamesText, Props::kMonthNames), 12, BuiltinMonths());
  std::wstring out;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == L'%' && i + 1 < format.size()) {
      const wchar_t code = format[i + 1];
      if (code == L'Y') out += std::to_wstring(shown.year);
      else if (code == L'M') out += std::to_wstring(shown.month);
      else if (code == L'N') out += months[static_cast<size_t>(std::clamp(shown.month, 1, 12) - 1)];
      else out += format.substr(i, 2);
      ++i;
      continue;
    }
    out += format[i];
  }
  return out;
}

// The weekday names in the order of the week row.
std::vector<std::wstring> WeekRow(const EngineControl& control) {
  const auto names = Names(CalendarText(control, Props::kWeekdayNamesText, Props::kWeekdayNames), 7, BuiltinWeekdays());
  std::vector<std::wstring> row(7);
  for (int32_t day = 0; day < 7; ++day)
    row[static_cast<size_t>(ColumnOfWeekday(day, WeekStart(control)))] = names[static_cast<size_t>(day)];
  return row;
}

// The calendar's font of one part, selected into a DC while it lives; its own font property, or
// the controls' font when that holds no font.
class PartFont {
 public:
  PartFont(HDC dc, const EngineControl& control, int32_t font_number) {
    if (const auto font = ReadFontBlob(control.properties[Own(font_number)].bytes); font && font->size > 0)
      font_ = MakeLabelFont(*font, control.scale);
    guard_.emplace(dc, font_ ? static_cast<HGDIOBJ>(font_.get()) : static_cast<HGDIOBJ>(ControlFont()));
  }

 private:
  gdi::Font font_;
  std::optional<gdi::SelectGuard> guard_;
};

// Hit parts besides the cells 0 to 41.
enum CalendarPart : int32_t {
  kNoPart = -1,
  kYearBack = 100,
  kYearForward,
  kMonthBack,
  kMonthForward,
};

struct CalendarViewState {
  CalendarDate shown;  // the month shown (day unused); year 0 until first drawn
  CalendarDate seen;   // the chosen date when last looked at, to follow a date the program sets
  int32_t hot = kNoPart;
  int32_t pressed = kNoPart;
  int32_t right_pressed = kNoPart;
};

CalendarDate Today() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay};
}

CalendarDate ChosenDate(const EngineControl& control) {
  const CalendarDate date{control.properties[kYearIndex].number, control.properties[kMonthIndex].number,
                          control.properties[kDayIndex].number};
  return IsValidDate(date) ? date : CalendarDate{};
}

// Brings the shown month to a date the program chose since the last look.
void Follow(const EngineControl& control, CalendarViewState& state) {
  const CalendarDate chosen = ChosenDate(control);
  if (chosen != state.seen) {
    state.seen = chosen;
    if (chosen.year != 0) state.shown = {chosen.year, chosen.month, 1};
  }
  if (state.shown.year == 0) state.shown = {Today().year, Today().month, 1};
}

struct CalendarGeometry {
  RECT title{}, week{}, grid{};
  RECT parts[4]{};  // year back, year forward, month back, month forward
  RECT Cell(int32_t index) const {
    const int w = grid.right - grid.left, h = grid.bottom - grid.top;
    const int row = index / 7, column = index % 7;
    return {grid.left + w * column / 7, grid.top + h * row / 6, grid.left + w * (column + 1) / 7,
            grid.top + h * (row + 1) / 6};
  }
};

CalendarGeometry GeometryOf(const SkinLook* look, int width, int height) {
  CalendarGeometry g;
  // Skin parameters: 0 to 3 the client margins, 4 and 5 the year buttons' size, 6 and 7 the month buttons'.
  RECT client{1, 1, width - 1, height - 1};
  int year_w = 16, year_h = 16, month_w = 16, month_h = 16;
  if (look) {
    client = {look->Param(0), look->Param(1), width - look->Param(2), height - look->Param(3)};
    year_w = std::max(look->Param(4, 16), 1), year_h = std::max(look->Param(5, 16), 1);
    month_w = std::max(look->Param(6, 16), 1), month_h = std::max(look->Param(7, 16), 1);
  }
  client.right = std::max(client.right, client.left);
  client.bottom = std::max(client.bottom, client.top);
  const int bar = std::min<int>(std::max({24, year_h + 6, month_h + 6}), client.bottom - client.top);
  g.title = {client.left, client.top, client.right, client.top + bar};
  g.week = {client.left, g.title.bottom, client.right, std::min<LONG>(client.bottom, g.title.bottom + 20)};
  g.grid = {client.left, g.week.bottom, client.right, client.bottom};
  auto centred = [&](int left, int w, int h) {
    const int top = g.title.top + (bar - h) / 2;
    return RECT{left, top, left + w, top + h};
  };
  g.parts[0] = centred(g.title.left + 4, year_w, year_h);
  g.parts[2] = centred(g.parts[0].right + 2, month_w, month_h);
  g.parts[1] = centred(g.title.right - 4 - year_w, year_w, year_h);
  g.parts[3] = centred(g.parts[1].left - 2 - month_w, month_w, month_h);
  return g;
}

int32_t PartAt(const CalendarGeometry& g, int x, int y) {
  const POINT point{x, y};
  static constexpr int32_t kParts[4] = {kYearBack, kYearForward, kMonthBack, kMonthForward};
  for (int i = 0; i < 4; ++i)
    if (PtInRect(&g.parts[i], point)) return kParts[i];
  if (!PtInRect(&g.grid, point)) return kNoPart;
  for (int32_t cell = 0; cell < kCalendarCells; ++cell) {
    const RECT r = g.Cell(cell);
    if (PtInRect(&r, point)) return cell;
  }
  return kNoPart;
}

void Text(HDC dc, const std::wstring& text, RECT r, COLORREF colour) {
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// The slot of a day part: base + (chosen 2) + (hot 1), falling back to chosen, then the base.
size_t DaySlot(const SkinLook& look, size_t base, bool chosen, bool hot) {
  const size_t wanted = base + (chosen ? 2 : 0) + (hot ? 1 : 0);
  if (look.Draws(wanted)) return wanted;
  if (chosen && look.Draws(base + 2)) return base + 2;
  return base;
}

void PaintCalendar(const EngineControl& control, HDC dc, int width, int height) {
  CalendarViewState* state = KindState<CalendarViewState>(control.handle);
  if (!state) return;
  Follow(control, *state);
  const auto look = ControlSkinLook(control);
  const CalendarGeometry g = GeometryOf(look.get(), width, height);
  const bool disabled = control.properties[kPropIndexDisabled].number != 0;
  const CalendarDate chosen = ChosenDate(control);
  const CalendarDate today = Today();
  const auto cells = MonthGrid(state->shown.year, state->shown.month, WeekStart(control));
  const std::vector<std::wstring> kWeekdays = WeekRow(control);
  const std::wstring month = Heading(control, state->shown);
  using namespace plain;

  if (look) {
    SkinCanvas canvas(dc);
    canvas.Paint(*look, disabled && look->Draws(1) ? 1 : 0, {0, 0, width, height});
    canvas.Paint(*look, disabled && look->Draws(5) ? 5 : 4, g.title);
    canvas.Paint(*look, disabled && look->Draws(7) ? 7 : 6, g.week);
    static constexpr size_t kPartSlots[4] = {8, 12, 16, 20};
    static constexpr int32_t kParts[4] = {kYearBack, kYearForward, kMonthBack, kMonthForward};
    for (int i = 0; i < 4; ++i) {
      const bool hot = !disabled && state->hot == kParts[i];
      canvas.Paint(*look, hot && look->Draws(kPartSlots[i] + 1) ? kPartSlots[i] + 1 : kPartSlots[i], g.parts[i]);
    }
    for (int32_t i = 0; i < kCalendarCells; ++i) {
      const CalendarCell& cell = cells[static_cast<size_t>(i)];
      const size_t base = cell.date == today && look->Draws(32) ? 32 : !cell.in_month && look->Draws(28) ? 28 : 24;
      RECT r = g.Cell(i);
      InflateRect(&r, -1, -1);
      canvas.Paint(*look, DaySlot(*look, base, cell.date == chosen, !disabled && state->hot == i), r);
    }
    canvas.Close();
    {
      PartFont font(dc, control, Props::kTitleFont);
      Text(dc, month, g.title, InkOver(control, ToneOf(*look, 4)));
    }
    const COLORREF week_ink = InkOver(control, ToneOf(*look, 6));
    {
      PartFont font(dc, control, Props::kWeekFont);
      for (int day = 0; day < 7; ++day)
        Text(dc, kWeekdays[static_cast<size_t>(day)], {g.Cell(day).left, g.week.top, g.Cell(day).right, g.week.bottom}, week_ink);
    }
    PartFont day_font(dc, control, Props::kDayFont);
    for (int32_t i = 0; i < kCalendarCells; ++i) {
      const CalendarCell& cell = cells[static_cast<size_t>(i)];
      const bool is_chosen = cell.date == chosen;
      const size_t base = cell.date == today && look->Draws(32) ? 32 : !cell.in_month && look->Draws(28) ? 28 : 24;
      COLORREF ink = InkOver(control, ToneOf(*look, DaySlot(*look, base, is_chosen, !disabled && state->hot == i)));
      if (!is_chosen && !disabled && !cell.in_month) ink = kMuted;
      if (!is_chosen && !disabled && cell.date == today && !look->Draws(32)) ink = kAccent;
      Text(dc, std::to_wstring(cell.date.day), g.Cell(i), ink);
    }
    return;
  }

  Fill(dc, {0, 0, width, height}, disabled ? kFace : kWhite);
  Frame(dc, {0, 0, width, height}, kBorder);
  Fill(dc, g.title, kHeader);
  const COLORREF ink = disabled ? kDisabledInk : kInk;
  static const wchar_t* kArrows[4] = {L"\x00AB", L"\x00BB", L"\x2039", L"\x203A"};
  for (int i = 0; i < 4; ++i) Text(dc, kArrows[i], g.parts[i], ink);
  {
    PartFont font(dc, control, Props::kTitleFont);
    Text(dc, month, g.title, ink);
  }
  {
    PartFont font(dc, control, Props::kWeekFont);
    for (int day = 0; day < 7; ++day)
      Text(dc, kWeekdays[static_cast<size_t>(day)], {g.Cell(day).left, g.week.top, g.Cell(day).right, g.week.bottom}, kMuted);
  }
  PartFont day_font(dc, control, Props::kDayFont);
  for (int32_t i = 0; i < kCalendarCells; ++i) {
    const CalendarCell& cell = cells[static_cast<size_t>(i)];
    RECT r = g.Cell(i);
    InflateRect(&r, -1, -1);
    const bool is_chosen = cell.date == chosen;
    if (is_chosen) Fill(dc, r, disabled ? kThumb : kAccent);
    else if (!disabled && state->hot == i) Fill(dc, r, kHover);
    if (cell.date == today) Frame(dc, r, kAccent);
    const COLORREF day_ink = is_chosen ? kWhite : disabled ? kDisabledInk : cell.in_month ? kInk : kMuted;
    Text(dc, std::to_wstring(cell.date.day), g.Cell(i), day_ink);
  }
}

int32_t Raise(int32_t handle, int32_t event, int32_t a1) {
  const EngineControl* control = FindControl(handle);
  return control ? RaiseControlEvent(handle, EventCodeOf(control->kind->event_offset, event), a1) : 0;
}

void Choose(int32_t handle, CalendarViewState& state, const CalendarDate& date) {
  state.seen = date;  // the view moves itself below
  state.shown = {date.year, date.month, 1};
  SetPropertyInt(handle, kYearIndex, date.year);
  SetPropertyInt(handle, kMonthIndex, date.month);
  SetPropertyInt(handle, kDayIndex, date.day);
}

void Page(int32_t handle, CalendarViewState& state, int32_t part) {
  const int32_t months = part == kYearBack ? -12 : part == kYearForward ? 12 : part == kMonthBack ? -1 : 1;
  state.shown = AddMonths(state.shown, months);
  RequestRedraw(handle);
}

// The day a key moves the chosen day to, or nothing for a key that moves none.
std::optional<CalendarDate> DayForKey(WPARAM key, const CalendarDate& from, int32_t week_start) {
  switch (key) {
    case VK_LEFT: return AddDays(from, -1);
    case VK_RIGHT: return AddDays(from, 1);
    case VK_UP: return AddDays(from, -7);
    case VK_DOWN: return AddDays(from, 7);
    case VK_PRIOR: return AddMonths(from, -1);
    case VK_NEXT: return AddMonths(from, 1);
    case VK_HOME: return WeekStartOf(from, week_start);
    case VK_END: return WeekEndOf(from, week_start);
    default: return std::nullopt;
  }
}

bool CalendarMessage(int32_t handle, HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT*) {
  EngineControl* control = FindControl(handle);
  CalendarViewState* state = KindState<CalendarViewState>(handle);
  if (!control || !state) return false;
  Follow(*control, *state);
  const bool enabled = control->properties[kPropIndexDisabled].number == 0;
  const int x = static_cast<short>(LOWORD(lparam)), y = static_cast<short>(HIWORD(lparam));
  auto under = [&] {
    RECT client{};
    GetClientRect(window, &client);
    const auto look = ControlSkinLook(*control);
    return PartAt(GeometryOf(look.get(), client.right, client.bottom), x, y);
  };
  switch (message) {
    case WM_KEYDOWN: {
      if (!enabled) return false;
      const CalendarDate chosen = ChosenDate(*control);
      const CalendarDate from = chosen.year != 0 ? chosen : CalendarDate{state->shown.year, state->shown.month, 1};
      const auto day = DayForKey(wparam, from, WeekStart(*control));
      if (!day) return false;
      Choose(handle, *state, *day);
      RequestRedraw(handle);
      Raise(handle, kItemEventClick, CellOfDate(day->year, day->month, *day, WeekStart(*control)));
      return false;  // the key event follows as for every control
    }
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE: {
      const int32_t part = message == WM_MOUSELEAVE ? kNoPart : under();
      if (part == state->hot) return false;
      const bool was_cell = state->hot >= 0 && state->hot < kCalendarCells;
      state->hot = part;
      RequestRedraw(handle);
      const bool is_cell = part >= 0 && part < kCalendarCells;
      if (was_cell || is_cell) Raise(handle, kItemEventHotChanged, is_cell ? part : -1);
      return false;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
      if (!enabled) return false;
      const int32_t part = under();
      const bool left = message == WM_LBUTTONDOWN;
      (left ? state->pressed : state->right_pressed) = part;
      if (part >= 0 && part < kCalendarCells) Raise(handle, left ? kItemEventPress : kItemEventRightPress, part);
      return false;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      if (!enabled) return false;
      const bool left = message == WM_LBUTTONUP;
      const int32_t part = under();
      const int32_t pressed = left ? state->pressed : state->right_pressed;
      (left ? state->pressed : state->right_pressed) = kNoPart;
      if (part == kNoPart || part != pressed) return false;
      if (part >= kCalendarCells) {
        if (left) Page(handle, *state, part);
        return false;
      }
      if (left) {
        const auto cells = MonthGrid(state->shown.year, state->shown.month, WeekStart(*control));
        Choose(handle, *state, cells[static_cast<size_t>(part)].date);
      }
      Raise(handle, left ? kItemEventClick : kItemEventRightClick, part);
      return false;
    }
    default:
      return false;
  }
}

}  // namespace

RECT CalendarCellRect(const EngineControl& calendar, int width, int height, int32_t cell) {
  const auto look = ControlSkinLook(calendar);
  RECT r = GeometryOf(look.get(), width, height).Cell(cell);
  InflateRect(&r, -1, -1);
  return r;
}

void InstallCalendarView() { RegisterKindView(kKindCalendar, {&PaintCalendar, &CalendarMessage}); }

}  // namespace lumo::engine
