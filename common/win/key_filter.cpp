#include "common/win/key_filter.h"

#include <cstdint>
#include <string>

namespace lumo {
namespace {

// Where each key that is down went down: the top-level window of the message's window, 0 for a key
// that is up. One table for the process: the program and the engine module (each with its own copy
// of this code) see each other's keys, so a key that went down in a box of the engine and comes up
// in a window of the program is seen as another window's. A module that cannot map it keeps its own.
struct KeyTable {
  uint64_t top[256];
};

KeyTable& Keys() {
  static KeyTable* table = [] {
    const std::wstring name = L"Local\\LumoKeysDown." + std::to_wstring(GetCurrentProcessId());
    HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(KeyTable), name.c_str());
    // Kept for the life of the process: every module's loops use it to the end.
    void* view = mapping ? MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(KeyTable)) : nullptr;
    static KeyTable own{};
    return view ? static_cast<KeyTable*>(view) : &own;
  }();
  return *table;
}

uint64_t Word(HWND window) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(window)); }

DialogKeyTaker& Taker() {
  static DialogKeyTaker taker = nullptr;
  return taker;
}

bool IsModifier(WPARAM key) {
  switch (key) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_LMENU:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN: return true;
    default: return false;
  }
}

HWND TopLevelOf(HWND window) { return window ? GetAncestor(window, GA_ROOT) : nullptr; }

bool BelongsElsewhere(const MSG& message) {
  const bool down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  const bool up = message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
  if ((!down && !up) || IsModifier(message.wParam) || message.wParam >= 256) return false;
  uint64_t& went_down = Keys().top[message.wParam];
  const uint64_t top = Word(TopLevelOf(message.hwnd));
  if (down) {
    // A key held down repeats where it went down; a repeat anywhere else is not delivered.
    const bool repeat = (message.lParam & (LPARAM{1} << 30)) != 0;
    if (repeat) return went_down == 0 || went_down != top;
    went_down = top;
    return false;
  }
  const bool here = went_down != 0 && went_down == top;
  went_down = 0;
  return !here;
}

}  // namespace

DialogKeyTaker SetDialogKeyTaker(DialogKeyTaker taker) {
  const DialogKeyTaker former = Taker();
  Taker() = taker;
  return former;
}

bool FilterKeyMessage(const MSG& message) {
  if (BelongsElsewhere(message)) return true;
  const DialogKeyTaker taker = Taker();
  return taker != nullptr && taker(message);
}

bool IsPushButtonWindow(HWND window) {
  if (!window || !IsWindow(window)) return false;
  // Asked without the message, so that a system edit field does not switch to its dialog ways.
  const LRESULT code = SendMessageW(window, WM_GETDLGCODE, 0, 0);
  return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

bool IsSystemButton(HWND window) {
  wchar_t name[16] = {};
  return window && GetClassNameW(window, name, 16) > 0 && lstrcmpiW(name, L"Button") == 0;
}

}  // namespace lumo
