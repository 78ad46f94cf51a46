#pragma once
// What the engine module's Win32 shell keeps between calls, in one place: the module, the engine
// images and the third image ring, the image handles' reserved range, the registered fonts,
// design mode and DPI scaling, the alternative message handling, and the version handshake with
// its mismatch box's timer.
#include <windows.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "common/win/handle_owners.h"
#include "engine/abi/engine_abi.h"
#include "engine/abi/shell_exports.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/handle_table.h"
#include "engine/core/image_handles.h"

namespace lumo::engine {

struct SkinPicture;

struct EngineImage {
  gdi::GdipImage picture;
  // In place of `picture`: a decoded picture shared with the skins that show the same bytes, which
  // keeps the bytes it was decoded from.
  std::shared_ptr<const SkinPicture> shared;
  UniqueGlobal source_memory;  // the encoded bytes the picture was decoded from
  int32_t width = 0;
  int32_t height = 0;
  int32_t kind = 0;      // 0 bitmap from bytes or made here, 1 copy of a control's picture
  int32_t holders = -1;  // -n: n holders
};

// The third ring: images placed there by GetImageAttributeEx(image, 3) stay alive until 1024 more
// have entered it, as blocks do in the block rings (engine_images.cpp).
class ImageRing {
 public:
  void Store(int32_t handle, EngineImage* image);

 private:
  std::array<int32_t, kRingSlots> slots_{};
  int insert_ = 0;
};

// The parts of the image handles' address range reserved at load (image_handle_range.cpp).
struct ImageHandleRange {
  bool done = false;
  std::vector<std::pair<uintptr_t, uintptr_t>> reserved;  // [begin, end) of our reservations
};

// Code 3001: fonts registered with the engine (a GDI+ private collection) and the system.
struct FontRegistry {
  Gdiplus::GpFontCollection* collection = nullptr;
  // Memory fonts must stay readable while the collection lives.
  std::list<std::vector<uint8_t>> memory_fonts;
  // The temporary font files this process registered, removed when the engine goes.
  std::vector<std::wstring> temporary_files;
};

// Design mode (code 2020). Used from the user-interface thread only.
struct DesignState {
  bool design_mode = false;
  bool second_flag = false;
  int32_t logo = 0;             // the built-in logo, loaded once when design mode first starts
  HBRUSH grey_brush = nullptr;  // made once with the logo
};

struct ShellState {
  HMODULE module = nullptr;  // the module the built-in resources are read from
  HandleTable<EngineImage> images{kImageHandleTag};
  ImageRing third_ring;
  ImageHandleRange handle_range;
  FontRegistry fonts;
  DesignState design;
  // DPI scaling (codes 2020 to 2025): as the manifest asks until a host or design mode sets it.
  bool dpi_scaling_set = false;
  bool dpi_scaling = false;
  // Code 2021.
  EngineAddress alternative_value = 0;
  bool alternative_handling = false;
  std::atomic<EngineMessageBoxHook> message_box_hook{nullptr};
  // The date of the latest handshake; a mismatch box shows only while its own date is still it.
  std::atomic<int64_t> latest_handshake_date{0};
  // The one-shot timer of the mismatch box. Guarded because it is cleared from the timer thread.
  std::mutex timer_mutex;
  HANDLE mismatch_timer = nullptr;
};

// The one state of the shell. Made on first use and never destroyed: the mismatch box's timer
// thread and the process's end may still reach it.
ShellState& ShellArea();

// Design mode off, DPI scaling back to what the manifest asks, no alternative message handling and
// no handshake yet. Images belong to their holders, and the fonts stay registered until the
// module goes (RemoveDataFontFiles); the module, the logo and the brush stay as made.
void ResetShellState();

}  // namespace lumo::engine
