#pragma once
// What the skin editor's timing programs share: the framework and the built engine module started
// in this process, the skin editor opened through its entry point and measured from inside its
// modal loop, and skins of distinct pictures of a chosen size. Programs under wine64,
// not tests.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "dispatch/edit_types.h"
#include "dispatch/editor_launchers.h"
#include "dispatch/webview/tests/png_writer.h"
#include "forms/skin_editor_window.h"
#include "platform/framework/framework.h"
#include "skin/skin_info.h"
#include "skineditor/skin_editor_windows.h"
#include "testing/win_bench_window.h"

namespace lumo::skineditor::timing {

using testing::Median;
using testing::TimeOf;

// The table kind: 88 element slots, each a picture.
constexpr int32_t kTableKind = 3800;
constexpr int kDistinctPictures = 88;

// The framework running with the control hosts, the engine module beside the program and the
// skin editor plugged into its launcher; false without the engine module.
inline SkinEditorWindows skin_editors;  // owned here as the program's registry owns them

inline bool StartSkinEditorProgram() {
  testing::StartBenchFramework();
  PlugSkinEditorWindows(&skin_editors);
  RegisterEditorWindow(EditorKind::kSkin, MainSkinEditor().Plug());
  return testing::EngineBound();
}

// A PNG of random pixels of about `bytes` bytes (stored, not compressed), 4:3; the seed makes each
// picture distinct.
inline std::vector<uint8_t> NoisePng(size_t bytes, uint32_t seed) {
  const double pixels = static_cast<double>(bytes) / 3.0;
  const int width = std::max(1, static_cast<int>(std::sqrt(pixels * 4.0 / 3.0)));
  const int height = std::max(1, static_cast<int>(pixels / width));
  std::mt19937 random(seed);
  std::vector<uint32_t> bgra(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (uint32_t& pixel : bgra) pixel = static_cast<uint32_t>(random()) | 0xFF000000u;
  return test::EncodePng(bgra.data(), width, height);
}

// A packed skin of the kind with `elements` picture elements over 88 distinct pictures of about
// `picture_bytes` each (element i holds picture i mod 88).
inline std::vector<uint8_t> PackedSkinOfPictures(int32_t kind, int elements, size_t picture_bytes) {
  std::vector<std::vector<uint8_t>> pictures;
  for (int i = 0; i < kDistinctPictures; ++i) pictures.push_back(NoisePng(picture_bytes, static_cast<uint32_t>(i + 1)));
  skin::SkinInfo skin;
  skin.LoadSkinInfo({});
  skin.SetSkinKind(kind);
  for (int i = 0; i < elements; ++i)
    skin.InsertElement(-1, skin::ElementRecord{}, pictures[static_cast<size_t>(i % kDistinctPictures)]);
  return skin.PackSkinInfo();
}

// The body waiting for the skin editor window, run by the timer below.
inline std::function<void()>& PendingBody() {
  static std::function<void()> body;
  return body;
}

inline void CALLBACK RunPendingBody(HWND, UINT, UINT_PTR timer, DWORD) {
  if (!PendingBody() || !MainSkinEditor().Loaded()) return;
  KillTimer(nullptr, timer);
  const std::function<void()> body = std::move(PendingBody());
  PendingBody() = nullptr;
  body();
  framework::DestroyFormWindow(forms::kSkinEditorIds.window);
}

// Opens the skin editor on `bytes` through its entry point (modally, as a nested edit would) and
// runs `body` inside its modal loop once the window is loaded; then closes the window.
inline void RunInSkinEditor(const std::vector<uint8_t>& bytes, std::function<void()> body) {
  PendingBody() = std::move(body);
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, &RunPendingBody);
  (void)OpenSkinEditor(bytes, /*in_frame=*/false, kEditTypeSkin, nullptr);
  KillTimer(nullptr, timer);
  PendingBody() = nullptr;
}

}  // namespace lumo::skineditor::timing
