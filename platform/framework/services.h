// Small services the editor windows use: clipboard text, files, temporary names, starting a
// program, the screen size, and message boxes through one indirection that tests can answer.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumo::framework {

// Clipboard text in code page 936. A clipboard held by another program is retried briefly.
// Reading takes the UTF-16 text; writing offers the same characters as UTF-16 (CF_UNICODETEXT)
// and as code page 936 bytes (CF_TEXT), whatever the machine's ANSI code page.
[[nodiscard]] std::optional<std::string> GetClipboardText();
[[nodiscard]] bool SetClipboardText(std::string_view text);
[[nodiscard]] bool EmptyClipboardText();

// Files are read with read, write and delete sharing; nothing when the file cannot be read whole.
[[nodiscard]] std::optional<std::vector<uint8_t>> ReadFileBytes(std::string_view path);
// Written to a temporary file beside the target that then replaces it in one step: a write that
// fails leaves the old file whole. True only when every byte is in place.
[[nodiscard]] bool WriteFileBytes(std::string_view path, std::span<const uint8_t> bytes);
bool DeleteFileAt(std::string_view path);
bool FileExists(std::string_view path);

// A new, empty file in the temporary folder; answers its path, "" on failure.
std::string NewTemporaryFileName(std::string_view prefix = "lmo");

// Starts the program without waiting: the path is quoted and named as the application, the
// arguments quoted as needed.
[[nodiscard]] bool RunProgram(std::string_view program, std::span<const std::string> arguments);

struct ScreenSize {
  int32_t width = 0;
  int32_t height = 0;
};
ScreenSize GetScreenSize();

// The screen less the taskbar, where windows are placed. A test may stand a smaller screen in for
// the display: with the automation channel on (LUMO_TEST_AUTOMATION=1), LUMO_TEST_WORK_AREA set to
// "<width>x<height>" gives a work area of that size at the screen's top-left corner.
RECT GetWorkArea();

struct MessageBoxRequest {
  HWND owner = nullptr;
  std::string text;
  std::string title;
  uint32_t flags = MB_OK;
};
// Answers the button pressed (IDOK, IDCANCEL, IDYES ...).
using MessageBoxAnswerer = std::function<int(const MessageBoxRequest&)>;

// Handles everything the display has sent about the program's windows so far (one shown, placed or
// uncovered) and the messages other threads sent, taking no posted message from the queue.
void TakeDisplayEvents();

// Every message box of the program goes through here: to the answerer when one is set, else to
// the system's message box.
int ShowMessageBox(HWND owner, std::string_view text, std::string_view title, uint32_t flags = MB_OK);
// A box (titled "提示") about a file: the text, then the file's path on a line of its own.
int ShowFileMessage(HWND owner, std::string_view text, std::string_view path, uint32_t flags = MB_OK | MB_ICONWARNING);
int ShowFileMessage(HWND owner, std::string_view text, std::wstring_view path, uint32_t flags = MB_OK | MB_ICONWARNING);
// Sets the answerer (empty: the system's box again); answers the one it replaces.
MessageBoxAnswerer SetMessageBoxAnswerer(MessageBoxAnswerer answerer);

}  // namespace lumo::framework
