#include "platform/framework/services.h"

#include <algorithm>
#include <cwchar>
#include <cstring>

#include "common/files/whole_file.h"
#include "common/text/wide_text.h"
#include "platform/framework/command_line.h"
#include "platform/framework/standin/win_handles.h"

namespace lumo::framework {

ClipboardSession::ClipboardSession() {
  // Another program may hold the clipboard for a moment (a clipboard viewer, a copy in progress,
  // Wine's clipboard manager passing a new text on); on a busy machine that moment can last well
  // over a tenth of a second (seconds when every core is busy), so the attempts go on for up to ten
  // seconds.
  const ULONGLONG give_up = GetTickCount64() + 10000;
  while (true) {
    if (OpenClipboard(nullptr)) {
      open_ = true;
      return;
    }
    if (GetTickCount64() >= give_up) return;
    Sleep(20);
  }
}

std::optional<std::string> GetClipboardText() {
  ClipboardSession session;
  if (!session.is_open()) return std::nullopt;
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (data == nullptr) return std::string();
  GlobalLockGuard lock(data);
  if (lock.data() == nullptr) return std::nullopt;
  // The text ends at its terminator or at the end of the block, whichever comes first.
  const size_t units = GlobalSize(data) / sizeof(wchar_t);
  const auto* text = static_cast<const wchar_t*>(lock.data());
  size_t length = 0;
  while (length < units && text[length] != L'\0') ++length;
  return WideToText(std::wstring_view(text, length));
}

namespace {

// A movable block holding a copy of the bytes, as the clipboard takes it.
UniqueGlobal GlobalCopy(const void* bytes, size_t size) {
  UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, size));
  if (!memory) return nullptr;
  GlobalLockGuard lock(memory.get());
  if (lock.data() == nullptr) return nullptr;
  std::memcpy(lock.data(), bytes, size);
  return memory;
}

// Hands the block to the clipboard, which owns it from then on.
bool PlaceOnClipboard(UINT format, UniqueGlobal& memory) {
  if (SetClipboardData(format, memory.get()) == nullptr) return false;
  memory.release();
  return true;
}

}  // namespace

bool SetClipboardText(std::string_view text) {
  // Offered as UTF-16 and as code page 936 text made from it, with the Chinese locale that names
  // that code page: left to itself the system would make CF_TEXT in the machine's ANSI code page,
  // and a peer reading code page 936 on another locale would get "?".
  const std::wstring wide = TextToWide(text);
  const std::string narrow = WideToText(wide);
  const LCID locale = MAKELCID(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), SORT_DEFAULT);
  UniqueGlobal unicode_text = GlobalCopy(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
  UniqueGlobal ansi_text = GlobalCopy(narrow.c_str(), narrow.size() + 1);
  UniqueGlobal text_locale = GlobalCopy(&locale, sizeof(locale));
  if (!unicode_text || !ansi_text || !text_locale) return false;
  ClipboardSession session;
  if (!session.is_open() || !EmptyClipboard()) return false;
  return PlaceOnClipboard(CF_UNICODETEXT, unicode_text) && PlaceOnClipboard(CF_TEXT, ansi_text) &&
         PlaceOnClipboard(CF_LOCALE, text_locale);
}

bool EmptyClipboardText() {
  ClipboardSession session;
  return session.is_open() && EmptyClipboard();
}

std::optional<std::vector<uint8_t>> ReadFileBytes(std::string_view path) {
  WholeFileRead read = ReadWholeFile(TextToWide(path));
  if (!read.ok()) return std::nullopt;
  return std::move(read.bytes);
}

bool WriteFileBytes(std::string_view path, std::span<const uint8_t> bytes) {
  return ReplaceWholeFile(TextToWide(path), bytes);
}

bool DeleteFileAt(std::string_view path) { return DeleteFileW(TextToWide(path).c_str()) != 0; }

bool FileExists(std::string_view path) {
  const DWORD attributes = GetFileAttributesW(TextToWide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string NewTemporaryFileName(std::string_view prefix) {
  wchar_t folder[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) return {};
  wchar_t name[MAX_PATH + 1] = {};
  if (GetTempFileNameW(folder, TextToWide(prefix).c_str(), 0, name) == 0) return {};
  return WideToText(name);
}

bool RunProgram(std::string_view program, std::span<const std::string> arguments) {
  std::vector<std::u16string> wide_arguments;
  for (const auto& argument : arguments) {
    std::wstring wide = TextToWide(argument);
    wide_arguments.emplace_back(wide.begin(), wide.end());
  }
  const std::wstring wide_program = TextToWide(program);
  const std::u16string line =
      BuildCommandLine(std::u16string(wide_program.begin(), wide_program.end()), wide_arguments);
  std::wstring mutable_line(line.begin(), line.end());
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(wide_program.c_str(), mutable_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  UniqueFile process_handle(process.hProcess);
  UniqueFile thread_handle(process.hThread);
  return true;
}

ScreenSize GetScreenSize() { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

namespace {
// The size a test stands in for the work area, when it gives one.
std::optional<SIZE> TestWorkArea() {
  wchar_t automation[8]{}, value[32]{};
  if (GetEnvironmentVariableW(L"LUMO_TEST_AUTOMATION", automation, 8) != 1 || automation[0] != L'1') return {};
  const DWORD length = GetEnvironmentVariableW(L"LUMO_TEST_WORK_AREA", value, 32);
  if (length == 0 || length >= 32) return {};
  int width = 0, height = 0;
  if (swscanf(value, L"%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) return {};
  return SIZE{width, height};
}
}  // namespace

RECT GetWorkArea() {
  if (const auto test = TestWorkArea()) return {0, 0, test->cx, test->cy};
  RECT area{};
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0) || IsRectEmpty(&area))
    area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return area;
}

namespace {
MessageBoxAnswerer& Answerer() {
  static MessageBoxAnswerer answerer;
  return answerer;
}
}  // namespace

void TakeDisplayEvents() {
  // A hidden window made and destroyed: under Wine's X11 driver making it waits for the display's
  // answer, so everything the display sent before (a window shown, placed or uncovered) has come.
  if (HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr)) {
    DestroyWindow(probe);
  }
  // A range no message uses: nothing is taken from the queue, and the wait the call makes when the
  // range is empty handles the display's events that came.
  MSG message{};
  PeekMessageW(&message, nullptr, WM_USER - 1, WM_USER - 1, PM_NOREMOVE);
}

int ShowMessageBox(HWND owner, std::string_view text, std::string_view title, uint32_t flags) {
  if (Answerer()) {
    // Copy first: the answerer may replace itself.
    MessageBoxAnswerer answerer = Answerer();
    return answerer(MessageBoxRequest{owner, std::string(text), std::string(title), flags});
  }
  // What the display sent about windows just shown or placed is handled before the box rises: read
  // in the box's own loop, a window's uncovering would bring it over the box (Wine's X11 driver
  // raises a window it is told is uncovered over those that cover it).
  TakeDisplayEvents();
  return MessageBoxW(owner, TextToWide(text).c_str(), TextToWide(title).c_str(), flags);
}

int ShowFileMessage(HWND owner, std::string_view text, std::string_view path, uint32_t flags) {
  return ShowFileMessage(owner, text, std::wstring_view(TextToWide(path)), flags);
}

int ShowFileMessage(HWND owner, std::string_view text, std::wstring_view path, uint32_t flags) {
  // The path goes to the system's box as it is: a name code page 936 cannot hold is still shown whole.
  if (Answerer()) return ShowMessageBox(owner, std::string(text) + "\r\n" + WideToText(path), "提示", flags);
  const std::wstring wide = TextToWide(text) + L"\r\n" + std::wstring(path);
  TakeDisplayEvents();
  return MessageBoxW(owner, wide.c_str(), TextToWide("提示").c_str(), flags);
}

MessageBoxAnswerer SetMessageBoxAnswerer(MessageBoxAnswerer answerer) {
  MessageBoxAnswerer previous = std::move(Answerer());
  Answerer() = std::move(answerer);
  return previous;
}

}  // namespace lumo::framework
