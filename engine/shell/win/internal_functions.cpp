// CallInternalFunction_Ex: the engine's door for services without an entry point of their own.
#include <objidl.h>
#include <windows.h>

#include <gdiplus.h>

#include <algorithm>
#include <memory>
#include <type_traits>
#include <mutex>
#include <string>
#include <vector>

#include "common/files/whole_file.h"
#include "common/gdi/gdi_owners.h"
#include "engine/abi/internal_function_codes.h"
#include "engine/controls/control_tree.h"
#include "engine/abi/controls_exports.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/web_view_paths.h"
#include "engine/shell/win/engine_shell.h"
#include "engine/shell/win/shell_state.h"
#include "engine/abi/shell_exports.h"
#include "engine/skininfo/md5_digest.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace lumo::engine {
namespace {

DesignState& Design() { return ShellArea().design; }

// A process whose manifest declares it DPI aware starts DPI aware; that is what "the manifest
// asks for scaling" means here.
bool ManifestAsksForScaling() {
  static const bool asks = IsProcessDPIAware() != FALSE;
  return asks;
}

bool& DpiScaling() {
  ShellState& state = ShellArea();
  if (!state.dpi_scaling_set) {
    state.dpi_scaling = ManifestAsksForScaling();
    state.dpi_scaling_set = true;
  }
  return state.dpi_scaling;
}

void ShowEngineMessage(const wchar_t* text, const wchar_t* caption) {
  if (EngineMessageBoxHook hook = ShellArea().message_box_hook.load()) {
    hook(text, caption);
    return;
  }
  MessageBoxW(nullptr, text, caption, MB_OK);
}

void CALLBACK OnMismatchTimer(void* parameter, BOOLEAN) {
  const auto armed_date = static_cast<int64_t>(reinterpret_cast<intptr_t>(parameter));
  ShellState& state = ShellArea();
  HANDLE timer;
  {
    std::lock_guard<std::mutex> lock(state.timer_mutex);
    timer = state.mismatch_timer;
    state.mismatch_timer = nullptr;
  }
  if (armed_date == state.latest_handshake_date.load()) {
    ShowEngineMessage(
        L"当前运行程序加载的Lumo库核心为 20230415 版本的 LumoCore_win32.lib 与编译程序支持库要求的最低版本不匹配! "
        L"请使用编译程序所使用的Lumo支持库内携带的 LumoCore_win32.lib 文件,",
        L"Lumo核心与支持库版本不匹配!");
  }
  // Deleting a timer from its own callback must not wait for the callback to end.
  if (timer) DeleteTimerQueueTimer(nullptr, timer, nullptr);
}

// Code 2008: the binding's version date against ours. A later date answers 0 and shows the
// mismatch box 10 seconds later from the timer thread.
EngineAddress VersionHandshake(EngineAddress module, int64_t date) {
  ShellState& state = ShellArea();
  state.latest_handshake_date.store(date);
  if (date <= kEngineVersionDate) return module;
  std::lock_guard<std::mutex> lock(state.timer_mutex);
  if (state.mismatch_timer) {
    // An earlier box is still due: it will see the newer date and stay silent.
    DeleteTimerQueueTimer(nullptr, state.mismatch_timer, nullptr);
    state.mismatch_timer = nullptr;
  }
  HANDLE timer = nullptr;
  if (CreateTimerQueueTimer(&timer, nullptr, &OnMismatchTimer, reinterpret_cast<void*>(static_cast<intptr_t>(date)),
                            10000, 0, WT_EXECUTEONLYONCE))
    state.mismatch_timer = timer;
  return 0;
}

// Code 3: a copy of the built-in resource in a temporary block of the byte ring.
EngineAddress BuiltinDataBlock(EngineAddress id) {
  std::span<const uint8_t> bytes;
  if (!FindBuiltinData(static_cast<int32_t>(id), &bytes)) return 0;
  uint8_t* block = NewCountedBlock(bytes.data(), bytes.size());
  if (!block) return 0;
  return GiveToRing(RingKind::kByte, block);
}

// The UTF-16 characters of an engine text block, up to its terminator (or its end).
std::u16string TextOfBlock(EngineAddress address) {
  BlockView view(reinterpret_cast<const void*>(address));
  std::u16string text;
  auto bytes = view.bytes();
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    if (unit == 0) break;
    text.push_back(unit);
  }
  return text;
}

// Code 2020: design mode on or off.
EngineAddress SetDesignMode(EngineAddress on, EngineAddress second_flag) {
  Design().design_mode = on != 0;
  if (Design().design_mode) {
    DpiScaling() = false;
    Design().second_flag = second_flag != 0;
    if (!Design().logo) Design().logo = LoadBuiltinImage(1002);
    if (!Design().grey_brush) Design().grey_brush = CreateSolidBrush(RGB(96, 96, 96));
  } else {
    DpiScaling() = ManifestAsksForScaling();
    Design().second_flag = false;
  }
  return Design().design_mode ? 1 : 0;
}

// Code 2: the logo in a 24 by 24 square at the window's top-left corner, painted only into the
// part of the window that is waiting to be painted.
EngineAddress PaintLogo(EngineAddress window_address) {
  auto window = reinterpret_cast<HWND>(window_address);
  if (!Design().logo || !window || !IsWindow(window)) return 0;
  gdi::Region pending(CreateRectRgn(0, 0, 0, 0));
  if (!pending) return 0;
  const int region = GetUpdateRgn(window, pending.get(), FALSE);
  if (region == ERROR || region == NULLREGION) return 0;
  gdi::WindowDc dc(window);
  if (dc.get()) {
    SelectClipRgn(dc.get(), pending.get());
    DrawImageToDc(dc.get(), Design().logo, 0, 0, 24, 24);
  }
  return 0;
}

// Code 2025, as ControlSetWinScale: a new scale factor for the control and the controls inside
// it, keeping their positions and sizes in unscaled units.
EngineAddress SetWindowScale(EngineAddress control_handle, EngineAddress percent) {
  if (Design().design_mode || !DpiScaling() || percent < 1) return 0;
  const auto handle = static_cast<int32_t>(control_handle);
  if (!FindControl(handle)) return 0;
  std::vector<int32_t> controls{handle};
  for (int32_t child : EnumerateChildren(handle, false)) controls.push_back(child);
  for (int32_t each : controls) {
    EngineControl* control = FindControl(each);
    if (!control) continue;
    const int32_t left = ControlLeft(each), top = ControlTop(each);
    const int32_t width = ControlWidth(each), height = ControlHeight(each);
    control->scale = static_cast<float>(percent) / 100.0f;
    SetControlRect(each, left, top, width, height);
  }
  return 0;
}

// Code 2026.
EngineAddress WindowScalePercent(EngineAddress control_handle) {
  const EngineControl* control = FindControl(static_cast<int32_t>(control_handle));
  // Without a control the factor is the default 1.0.
  return control ? static_cast<EngineAddress>(control->scale * 100.0f) : 100;
}

// Code 3001: fonts registered with the engine (a GDI+ private collection) and the system.
FontRegistry& Fonts() { return ShellArea().fonts; }

GpFontCollection* PrivateFonts() {
  FontRegistry& fonts = Fonts();
  if (!fonts.collection && StartGdiplus()) GdipNewPrivateFontCollection(&fonts.collection);
  return fonts.collection;
}

std::wstring HexDigest(std::span<const uint8_t> bytes) {
  static const wchar_t kDigits[] = L"0123456789abcdef";
  std::wstring out;
  for (uint8_t b : Md5Digest(bytes)) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

// Writes the bytes to `path` unless the file already holds exactly them (a font file the system
// has open cannot be rewritten).
bool WriteFontFile(const std::wstring& path, std::span<const uint8_t> bytes) {
  if (UniqueFile existing = OwnFile(CreateFileW(path.c_str(), GENERIC_READ,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))) {
    LARGE_INTEGER size{};
    if (GetFileSizeEx(existing.get(), &size) && static_cast<uint64_t>(size.QuadPart) == bytes.size()) {
      std::vector<uint8_t> held(bytes.size());
      DWORD read = 0;
      if (ReadFile(existing.get(), held.data(), static_cast<DWORD>(held.size()), &read, nullptr) &&
          read == held.size() && std::equal(held.begin(), held.end(), bytes.begin()))
        return true;
    }
  }
  // Whole or not at all: a file cut short would register a broken font.
  return ReplaceWholeFile(path, bytes);
}

EngineAddress RegisterFont(EngineAddress path_block, EngineAddress bytes_block) {
  if (BlockLength(reinterpret_cast<const void*>(path_block)) > 3) {
    const std::u16string path = TextOfBlock(path_block);
    if (path.empty()) return 0;
    const auto* wide = reinterpret_cast<const wchar_t*>(path.c_str());
    if (GpFontCollection* collection = PrivateFonts()) GdipPrivateAddFontFile(collection, wide);
    // Private: the font serves this process only, never the other programs of the session.
    AddFontResourceExW(wide, FR_PRIVATE, nullptr);
    return 0;
  }
  BlockView view(reinterpret_cast<const void*>(bytes_block));
  if (view.bytes().empty() || view.bytes().size() > INT32_MAX) return 0;
  FontRegistry& fonts = Fonts();
  auto& kept = fonts.memory_fonts.emplace_back(view.bytes().begin(), view.bytes().end());
  if (GpFontCollection* collection = PrivateFonts())
    GdipPrivateAddMemoryFont(collection, kept.data(), static_cast<INT>(kept.size()));
  wchar_t folder[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) return 0;
  const std::wstring path = std::wstring(folder, length) + HexDigest(kept) + L".Font";
  // A file that cannot be written leaves the memory font registered and skips the system step.
  if (WriteFontFile(path, kept) && AddFontResourceExW(path.c_str(), FR_PRIVATE, nullptr) > 0 &&
      std::find(fonts.temporary_files.begin(), fonts.temporary_files.end(), path) == fonts.temporary_files.end()) {
    fonts.temporary_files.push_back(path);
  }
  return 0;
}

// ---- services for other hosts (codes 66693 and 6666xx) ----

// A control named by its handle, or by a window that carries one.
int32_t ControlOf(EngineAddress control_or_window) {
  const auto handle = static_cast<int32_t>(control_or_window);
  if (static_cast<EngineAddress>(handle) == control_or_window && FindControl(handle)) return handle;
  return ControlGetBindControl(control_or_window);
}

// Code 666690: the innermost visible child control under the point (x, y), given in the control's
// unscaled units; children drawn later lie on top. 0 when no child is there.
int32_t ChildAtPoint(int32_t handle, int32_t x, int32_t y) {
  const EngineControl* control = FindControl(handle);
  if (!control) return 0;
  // Child rectangles are kept scaled; bring the point into the same units.
  auto px = static_cast<int64_t>(x * static_cast<double>(control->scale));
  auto py = static_cast<int64_t>(y * static_cast<double>(control->scale));
  int32_t found = 0;
  for (int depth = 0; depth < 256; ++depth) {
    const std::vector<int32_t> children = EnumerateChildren(handle, true);
    int32_t hit = 0;
    for (auto it = children.rbegin(); it != children.rend() && !hit; ++it) {
      const EngineControl* child = FindControl(*it);
      if (!child || !child->visible) continue;
      if (px >= child->left && px < int64_t{child->left} + child->width && py >= child->top &&
          py < int64_t{child->top} + child->height) {
        hit = *it;
        px -= child->left;
        py -= child->top;
      }
    }
    if (!hit) break;
    found = handle = hit;
  }
  return found;
}

EngineAddress HostService(int32_t code, EngineAddress a1, EngineAddress a2, EngineAddress a3) {
  switch (code) {
    case kInternalWindowControl:  // the control a window carries
      return ControlGetBindControl(a1);
    case kInternalControlWindow: {  // the window a control draws into
      const EngineControl* control = FindControl(ControlOf(a1));
      return control ? control->own_window : 0;
    }
    case kInternalChildAtPoint:
      return ChildAtPoint(ControlOf(a1), static_cast<int32_t>(a2), static_cast<int32_t>(a3));
    case kInternalTopLevelControl: {  // the control's top-level ancestor (itself at level 1)
      int32_t handle = ControlOf(a1);
      for (const EngineControl* control = FindControl(handle); control && control->parent;
           control = FindControl(handle))
        handle = control->parent;
      return handle;
    }
    case kInternalChildCount:  // the number of the control's direct children
      return ControlOf(a1) ? static_cast<EngineAddress>(EnumerateChildren(ControlOf(a1), true).size()) : 0;
    case kInternalRedrawControl: {  // asks the control for a redraw
      const int32_t handle = ControlOf(a1);
      if (!handle) return 0;
      RequestRedraw(handle);
      return 1;
    }
    default:
      return 0;
  }
}

}  // namespace

bool AlternativeMessageHandling() { return ShellArea().alternative_handling; }
EngineAddress AlternativeMessageValue() { return ShellArea().alternative_value; }

void RemoveDataFontFiles(bool process_ending) {
  for (const std::wstring& path : Fonts().temporary_files) {
    // At process end the system lets go of private fonts itself (no GDI call from DllMain then).
    if (!process_ending) RemoveFontResourceExW(path.c_str(), FR_PRIVATE, nullptr);
    DeleteFileW(path.c_str());
  }
  Fonts().temporary_files.clear();
}

void StopEngineTimers() {
  ShellState& state = ShellArea();
  std::lock_guard<std::mutex> lock(state.timer_mutex);
  if (state.mismatch_timer) {
    DeleteTimerQueueTimer(nullptr, state.mismatch_timer, nullptr);
    state.mismatch_timer = nullptr;
  }
}

}  // namespace lumo::engine

using namespace lumo::engine;

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL CallInternalFunction_Ex(int32_t code, EngineAddress a1,
                                                                       EngineAddress a2, EngineAddress a3,
                                                                       EngineAddress a4) {
  switch (code) {
    case kInternalEntryAddress:
      return reinterpret_cast<EngineAddress>(&CallInternalFunction_Ex);
    case kInternalDesignMode:
      return Design().design_mode ? 1 : 0;
    case kInternalPaintLogo:
      return PaintLogo(a1);
    case kInternalBuiltinData:
      return BuiltinDataBlock(a1);
    case kInternalVersionHandshake:
      return VersionHandshake(a1, static_cast<int64_t>(a4));
    case kInternalWebViewPaths:
      SetWebViewLibraryPaths(TextOfBlock(a1), TextOfBlock(a2));
      return 0;
    case kInternalSetDesignMode:
      return SetDesignMode(a1, a3);
    case kInternalAlternativeValue: {
      ShellState& state = ShellArea();
      state.alternative_value = a1;
      if (a4 == 9) state.alternative_handling = true;
      return 0;
    }
    case kInternalSetDpiScaling: {
      if (!ManifestAsksForScaling()) return 0;
      DpiScaling() = a1 != 0;
      return a1 != 0 ? 1 : 0;
    }
    case kInternalDpiScaling:
      return ManifestAsksForScaling() && DpiScaling() ? 1 : 0;
    case kInternalSetWindowScale:
      return SetWindowScale(a1, a2);
    case kInternalScalePercent:
      return WindowScalePercent(a1);
    case kInternalRegisterFont:
      return RegisterFont(a1, a2);
    case kInternalRedrawControl:
    case kInternalWindowControl:
    case kInternalControlWindow:
    case kInternalChildAtPoint:
    case kInternalTopLevelControl:
    case kInternalChildCount:
      return HostService(code, a1, a2, a3);
    default:
      return 0;
  }
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetEngineMessageBoxHook(EngineMessageBoxHook hook) {
  ShellArea().message_box_hook.store(hook);
}
