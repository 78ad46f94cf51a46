// Start-up benchmark driver: starts a bare Win32 window program and the property editor in turn,
// N times each, and measures for every start the time until the process shows its first visible
// top-level window, and until that window and its children have nothing left to paint. Prints
// each start and the medians. Not a test: the figures are for people to compare.
//
// Usage: startup_bench.exe <runs> <bare program> <program> [program arguments ...]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Start {
  double visible_ms = 0;
  double drawn_ms = 0;
};

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Search {
  DWORD process = 0;
  HWND found = nullptr;
};

BOOL CALLBACK FindVisible(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<Search*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->process || !IsWindowVisible(window)) return TRUE;
  search->found = window;
  return FALSE;
}

BOOL CALLBACK AnyUpdatePending(HWND window, LPARAM context) {
  if (IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE)) {
    *reinterpret_cast<bool*>(context) = true;
    return FALSE;
  }
  return TRUE;
}

// True once the window and every visible child have painted what they have to paint.
bool Drawn(HWND window) {
  if (GetUpdateRect(window, nullptr, FALSE)) return false;
  bool pending = false;
  EnumChildWindows(window, AnyUpdatePending, reinterpret_cast<LPARAM>(&pending));
  return !pending;
}

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

// Starts the command line, waits for its first visible window and its first full paint, then
// ends the process. False when the program showed no window within a minute.
bool TimeOneStart(const std::wstring& command_line, Start* start) {
  std::vector<wchar_t> line(command_line.begin(), command_line.end());
  line.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  LARGE_INTEGER began, now;
  QueryPerformanceCounter(&began);
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    std::fwprintf(stderr, L"cannot start %ls\n", command_line.c_str());
    return false;
  }
  Search search{process.dwProcessId, nullptr};
  bool ok = false;
  const ULONGLONG deadline = GetTickCount64() + 60000;
  while (GetTickCount64() < deadline) {
    if (!search.found) {
      EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&search));
      if (search.found) {
        QueryPerformanceCounter(&now);
        start->visible_ms = Milliseconds(began, now);
      }
    }
    if (search.found && Drawn(search.found)) {
      QueryPerformanceCounter(&now);
      start->drawn_ms = Milliseconds(began, now);
      ok = true;
      break;
    }
    if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) break;
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 60000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return ok;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 4) {
    std::fwprintf(stderr, L"usage: startup_bench <runs> <bare program> <program> [arguments ...]\n");
    return 2;
  }
  const int runs = std::max(1, _wtoi(argv[1]));
  const std::wstring bare = Quoted(argv[2]);
  std::wstring program = Quoted(argv[3]);
  for (int i = 4; i < argc; ++i) program += L" " + Quoted(argv[i]);

  // One start of each first, untimed: the prefix, the font cache and the engine's temporary copy
  // are warm for every measured start.
  Start warm;
  if (!TimeOneStart(bare, &warm) || !TimeOneStart(program, &warm)) return 1;

  std::vector<double> bare_visible, bare_drawn, program_visible, program_drawn;
  for (int run = 0; run < runs; ++run) {
    Start b, p;
    // Alternating which one goes first spreads any drift of the machine over both.
    const bool bare_first = run % 2 == 0;
    if (bare_first && !TimeOneStart(bare, &b)) return 1;
    if (!TimeOneStart(program, &p)) return 1;
    if (!bare_first && !TimeOneStart(bare, &b)) return 1;
    bare_visible.push_back(b.visible_ms);
    bare_drawn.push_back(b.drawn_ms);
    program_visible.push_back(p.visible_ms);
    program_drawn.push_back(p.drawn_ms);
    std::printf("run %2d  bare %7.1f ms visible %7.1f ms drawn   program %7.1f ms visible %7.1f ms drawn\n", run + 1,
                b.visible_ms, b.drawn_ms, p.visible_ms, p.drawn_ms);
  }
  const double bv = Median(bare_visible), bd = Median(bare_drawn);
  const double pv = Median(program_visible), pd = Median(program_drawn);
  std::printf("median  bare %7.1f ms visible %7.1f ms drawn   program %7.1f ms visible %7.1f ms drawn\n", bv, bd, pv,
              pd);
  std::printf("ratio   visible %.2fx   drawn %.2fx\n", bv > 0 ? pv / bv : 0.0, bd > 0 ? pd / bd : 0.0);
  return 0;
}
