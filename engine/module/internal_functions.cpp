// CallInternalFunction_Ex: the engine's door for services without an entry point of their own.
#include <windows.h>

#include <atomic>
#include <mutex>

#include "engine/module/core/engine_blocks.h"
#include "engine/module/engine_shell.h"
#include "engine/module/shell_exports.h"

namespace lumo::engine {
namespace {

std::atomic<EngineMessageBoxHook> g_message_box_hook{nullptr};

// The date of the latest handshake; a mismatch box shows only while its own date is still it.
std::atomic<int64_t> g_latest_handshake_date{0};

// The one-shot timer of the mismatch box. Guarded because it is cleared from the timer thread.
std::mutex g_timer_mutex;
HANDLE g_mismatch_timer = nullptr;

bool g_design_mode = false;
bool g_design_second_flag = false;

void ShowEngineMessage(const wchar_t* text, const wchar_t* caption) {
  if (EngineMessageBoxHook hook = g_message_box_hook.load()) {
    hook(text, caption);
    return;
  }
  MessageBoxW(nullptr, text, caption, MB_OK);
}

void CALLBACK OnMismatchTimer(void* parameter, BOOLEAN) {
  const auto armed_date = static_cast<int64_t>(reinterpret_cast<intptr_t>(parameter));
  HANDLE timer;
  {
    std::lock_guard<std::mutex> lock(g_timer_mutex);
    timer = g_mismatch_timer;
    g_mismatch_timer = nullptr;
  }
  if (armed_date == g_latest_handshake_date.load()) {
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
  g_latest_handshake_date.store(date);
  if (date <= kEngineVersionDate) return module;
  std::lock_guard<std::mutex> lock(g_timer_mutex);
  if (g_mismatch_timer) {
    // An earlier box is still due: it will see the newer date and stay silent.
    DeleteTimerQueueTimer(nullptr, g_mismatch_timer, nullptr);
    g_mismatch_timer = nullptr;
  }
  HANDLE timer = nullptr;
  if (CreateTimerQueueTimer(&timer, nullptr, &OnMismatchTimer, reinterpret_cast<void*>(static_cast<intptr_t>(date)),
                            10000, 0, WT_EXECUTEONLYONCE))
    g_mismatch_timer = timer;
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

}  // namespace

void StopEngineTimers() {
  std::lock_guard<std::mutex> lock(g_timer_mutex);
  if (g_mismatch_timer) {
    DeleteTimerQueueTimer(nullptr, g_mismatch_timer, nullptr);
    g_mismatch_timer = nullptr;
  }
}

}  // namespace lumo::engine

using namespace lumo::engine;

LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL CallInternalFunction_Ex(int32_t code, EngineAddress a1,
                                                                       EngineAddress a2, EngineAddress a3,
                                                                       EngineAddress a4) {
  switch (code) {
    case 0:
      return reinterpret_cast<EngineAddress>(&CallInternalFunction_Ex);
    case 1:
      return g_design_mode ? 1 : 0;
    case 3:
      return BuiltinDataBlock(a1);
    case 2008:
      return VersionHandshake(a1, static_cast<int64_t>(a4));
    case 2020:
      // Design mode: DPI scaling stays off in this module either way.
      g_design_mode = a1 != 0;
      g_design_second_flag = g_design_mode && a3 != 0;
      return g_design_mode ? 1 : 0;
    case 2023:
    case 2024:
      // The host's manifest does not ask for DPI scaling, so scaling is never on.
      return 0;
    case 2026:
      // With DPI scaling off every window's scale factor is 1.0.
      return 100;
    default:
      return 0;
  }
}

LUMO_ENGINE_API void LUMO_ENGINE_CALL SetEngineMessageBoxHook(EngineMessageBoxHook hook) {
  g_message_box_hook.store(hook);
}
