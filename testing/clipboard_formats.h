#pragma once
// The clipboard as a peer program sees it, one format at a time (Windows only): tests read what
// the program offers as CF_TEXT and as CF_UNICODETEXT, and place formats of their own.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace lumo::peer {

// Another process may hold the clipboard for a while on a busy machine.
class OpenedClipboard {
 public:
  OpenedClipboard() {
    const ULONGLONG give_up = GetTickCount64() + 30000;
    while (!(open_ = OpenClipboard(nullptr) != 0) && GetTickCount64() < give_up) Sleep(20);
  }
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  bool is_open() const { return open_; }

 private:
  bool open_ = false;
};

// The units of one text format up to its terminator; nothing when the format is not there.
template <typename Unit>
std::optional<std::basic_string<Unit>> ClipboardTextIn(UINT format) {
  OpenedClipboard clipboard;
  if (!clipboard.is_open()) return std::nullopt;
  HANDLE data = GetClipboardData(format);
  if (data == nullptr) return std::nullopt;
  const auto* units = static_cast<const Unit*>(GlobalLock(data));
  if (units == nullptr) return std::nullopt;
  std::basic_string<Unit> text(units, GlobalSize(data) / sizeof(Unit));
  GlobalUnlock(data);
  text.resize(std::min(text.size(), text.find(Unit{0})));
  return text;
}

inline std::optional<std::string> ClipboardAnsiText() { return ClipboardTextIn<char>(CF_TEXT); }
inline std::optional<std::u16string> ClipboardUnicodeText() { return ClipboardTextIn<char16_t>(CF_UNICODETEXT); }

// Replaces the clipboard's content with the given formats, each block taken as it is.
inline bool PlaceClipboardFormats(std::initializer_list<std::pair<UINT, std::string_view>> formats) {
  OpenedClipboard clipboard;
  if (!clipboard.is_open() || !EmptyClipboard()) return false;
  for (const auto& [format, bytes] : formats) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (memory == nullptr) return false;
    std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
    GlobalUnlock(memory);
    if (SetClipboardData(format, memory) == nullptr) {
      GlobalFree(memory);
      return false;
    }
  }
  return true;
}

}  // namespace lumo::peer
