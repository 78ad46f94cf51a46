// Times one grid change of the material editor under wine64, in this process: the skin editor
// opened on a button skin with its live preview on, the material editor opened on element 1 by
// Enter on its icon, and a value typed into the grid ("九宫左"), from the edit box's change event
// until the board and the preview have painted: collecting the grid, redrawing the board and
// refreshing the live preview. Pictures of 1000 x 1000 and 3162 x 3162 pixels take turns in the
// one open editor. Prints every run, the medians, where the time goes (the live preview and the
// board timed apart) and how the time grows with 10x the pixels (goal: at most 12x). A measuring
// program, not a test.
//
// Usage: material_grid_change_timing.exe [runs]   (default 7)
#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "binding/commands.h"
#include "binding/engine_entries.h"
#include "binding/hosts/control_hosts.h"
#include "dispatch/edit_types.h"
#include "dispatch/editor_launchers.h"
#include "dispatch/webview/tests/png_writer.h"
#include "editors/params/param_panel_layout.h"
#include "engine/abi/control_properties.h"
#include "forms/material_editor_window.h"
#include "forms/skin_editor_window.h"
#include "platform/framework/framework.h"
#include "skin/element_list.h"
#include "skin/skin_catalogue.h"
#include "skin/skin_info.h"
#include "skineditor/skin_editor_windows.h"
#include "skineditor/skin_preview_hook.h"
#include "skinpreview/control_gallery_window.h"
#include "testing/win_bench_window.h"

namespace {
using namespace lumo;
using testing::Median;
using MaterialIds = forms::MaterialEditorIds;
constexpr forms::SkinEditorIds kSkinIds = forms::kSkinEditorIds;

constexpr int kSizes[] = {1000, 3162};
constexpr int kChangesPerRun = 3;
constexpr int32_t kSliceLeftRow = 5;  // "九宫左" of a picture element
constexpr int32_t kMaterialCancel = 11, kSkinCancel = 9;
constexpr std::array<int32_t, 4> kEnterOnIcon{256, 0, 13, 0};  // the icon list's key message
constexpr ULONGLONG kDeadlineMs = 600000;

// A picture whose colours run across and down, the same pattern at every size.
std::vector<uint8_t> Picture(int side) {
  std::vector<uint32_t> pixels(static_cast<size_t>(side) * static_cast<size_t>(side));
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      pixels[static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x)] =
          0xFF000000u | uint32_t(x & 0xFF) << 16 | uint32_t(y & 0xFF) << 8 | uint32_t((x + y) & 0xFF);
  return test::EncodePng(pixels.data(), side, side);
}

// A button skin with every slot of its layout; element 1 a picture element of `picture`.
std::vector<uint8_t> ButtonSkin(const std::vector<uint8_t>& picture) {
  skin::SkinCatalogue catalogue;
  skin::BuildSkinCatalogue(1600, catalogue);
  skin::SkinInfo skin;
  skin.LoadSkinInfo({});
  skin.SetSkinKind(1600);
  skin.InsertElement(-1, skin::ElementRecord{}, picture);
  skin::ElementRecord drawn{};
  drawn[0] = 1;
  for (int32_t e = 2; e <= catalogue.ElementCount; ++e) skin.InsertElement(-1, drawn, {});
  for (int32_t p = 1; p <= catalogue.ParamCount; ++p) skin.InsertParam(-1, 0);
  return skin.PackSkinInfo();
}

// Steps run one after another on a timer tick; a step answers false to be tried again. A step may
// open a modal window: the steps after it then run inside its loop.
using Step = std::function<bool()>;
std::deque<Step> g_steps;
bool g_measuring = false;  // the measuring step pumps messages itself: no step runs meanwhile
ULONGLONG g_deadline = 0;

void CALLBACK RunNextStep(HWND, UINT, UINT_PTR, DWORD) {
  if (g_measuring || g_steps.empty()) return;
  if (GetTickCount64() > g_deadline) {
    std::printf("a step waited past the deadline\n");
    g_steps.clear();
    framework::DestroyFormWindow(MaterialIds::kWindow);
    framework::DestroyFormWindow(kSkinIds.window);
    return;
  }
  Step step = std::move(g_steps.front());
  g_steps.pop_front();
  if (!step()) g_steps.push_front(std::move(step));
}

// Paints what the change left invalid in both windows, then handles what it queued.
void FinishPainting() {
  for (const int32_t window : {MaterialIds::kWindow, skinpreview::SkinPreviewWindowId()}) {
    if (HWND handle = framework::WindowHandle(window))
      RedrawWindow(handle, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  MSG message;
  for (int i = 0; i < 10000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The edit box of the grid row, 0 when the grid has none.
int32_t RowEditBox(int32_t row) {
  const std::string tag = editors::RowTag(row, 1);
  for (const auto& window : framework::Registry().Windows()) {
    if (window->id != MaterialIds::kWindow) continue;
    for (const auto& control : window->Controls())
      if (control->alive && control->id != MaterialIds::kEditTemplate && control->tag == tag) return control->id;
  }
  return 0;
}

// The time of the call until painted.
double TimePainted(const std::function<void()>& call) {
  FinishPainting();
  return testing::TimeOf([&] {
    call();
    FinishPainting();
  });
}

// Types the value into the row's edit box; answers the time of its change event until painted.
double TimeGridChange(int32_t box, int32_t value) {
  framework::SetProperty(MaterialIds::kWindow, box, props::EditboxEx::kContentCp936, std::to_string(value));
  return TimePainted([box] { framework::RaiseControlEvent(MaterialIds::kWindow, box, 0, {}); });
}

struct Timings {
  std::vector<double> by_size[std::size(kSizes)];
  // Where the time goes: the live preview's refresh alone, and the board's drawing alone.
  std::vector<double> preview[std::size(kSizes)], board[std::size(kSizes)];
  bool failed = false;
};

// In the open material editor: each run loads each picture (untimed, with one untimed change)
// and times its grid changes.
void Measure(int runs, const std::vector<std::vector<uint8_t>>& elements, Timings& timings) {
  int32_t value = 10;
  for (int run = 1; run <= runs; ++run) {
    std::printf("run %2d", run);
    for (size_t s = 0; s < std::size(kSizes); ++s) {
      skineditor::MaterialEditor().LoadMaterialFromBytes(elements[s]);
      const int32_t box = RowEditBox(kSliceLeftRow);
      if (box == 0) {
        std::printf("\nthe grid has no row %d\n", kSliceLeftRow);
        timings.failed = true;
        return;
      }
      (void)TimeGridChange(box, ++value);
      std::vector<double> times;
      for (int change = 0; change < kChangesPerRun; ++change) times.push_back(TimeGridChange(box, ++value));
      if (skineditor::MaterialEditor().record()[5] != value) {
        std::printf("\nthe change did not reach the element\n");
        timings.failed = true;
        return;
      }
      for (double t : times) std::printf("  %d px %8.1f ms", kSizes[s], t);
      timings.by_size[s].insert(timings.by_size[s].end(), times.begin(), times.end());
      timings.preview[s].push_back(TimePainted([] { skineditor::MainSkinEditor().RefreshSkinPreview(); }));
      // Without its hook the live preview stays as it is.
      const auto show = std::exchange(skineditor::SkinPreview().show, nullptr);
      timings.board[s].push_back(TimePainted([] { skineditor::MaterialEditor().DrawMaterialBoard(); }));
      skineditor::SkinPreview().show = show;
    }
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = testing::RunsFromCommandLine(argc, argv);
  testing::StartBenchFramework();
  if (!testing::EngineBound()) {
    std::printf("no engine module\n");
    return 1;
  }
  skineditor::SkinEditorWindows skin_editors;  // owned here as the program's registry owns them
  skineditor::PlugSkinEditorWindows(&skin_editors);
  RegisterEditorWindow(EditorKind::kSkin, skineditor::MainSkinEditor().Plug());
  skineditor::SkinPreview().show = &skinpreview::ShowSkinPreview;
  skineditor::SkinPreview().close = &skinpreview::CloseSkinPreview;

  std::vector<std::vector<uint8_t>> elements;
  std::vector<uint8_t> first_picture;
  for (const int side : kSizes) {
    std::vector<uint8_t> picture = Picture(side);
    std::printf("%d x %d picture: %zu bytes of PNG\n", side, side, picture.size());
    elements.push_back(skin::PackElementList({picture}, {skin::ElementRecord{}}, 0));
    if (first_picture.empty()) first_picture = std::move(picture);
  }

  Timings timings;
  bool measured = false;
  g_steps = {
      [] {
        if (!framework::IsWindowLoaded(kSkinIds.window) || skinpreview::SkinPreviewWindowId() == 0) return false;
        framework::RaiseControlEvent(kSkinIds.window, kSkinIds.icon_list, 21, kEnterOnIcon);
        return true;  // after the material editor has closed
      },
      [&] {
        if (!skineditor::MaterialEditor().Loaded() ||
            GetGraphicsData_DrawPanelEx(ControlRef{MaterialIds::kWindow, MaterialIds::kBoard}, 1) == 0)
          return false;
        g_measuring = true;
        Measure(runs, elements, timings);
        g_measuring = false;
        measured = true;
        framework::RaiseControlEvent(MaterialIds::kWindow, MaterialIds::kCommandBar, 0, {kMaterialCancel});
        return true;
      },
      [] {
        framework::RaiseControlEvent(kSkinIds.window, kSkinIds.command_bar, 0, {kSkinCancel});
        return true;
      },
  };
  g_deadline = GetTickCount64() + kDeadlineMs;
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, RunNextStep);
  (void)OpenSkinEditor(ButtonSkin(first_picture), false, kEditTypeSkin, nullptr);
  KillTimer(nullptr, timer);
  if (!measured || timings.failed) {
    std::printf("the material editor was not measured\n");
    return 1;
  }
  const double small = Median(timings.by_size[0]), large = Median(timings.by_size[1]);
  std::printf("one grid change: %d px %.1f ms, %d px %.1f ms (medians of %zu)\n", kSizes[0], small, kSizes[1], large,
              timings.by_size[0].size());
  for (size_t s = 0; s < std::size(kSizes); ++s) {
    std::printf("  %d px: the live preview alone %.1f ms, the board alone %.1f ms\n", kSizes[s],
                Median(timings.preview[s]), Median(timings.board[s]));
  }
  const double pixels = double(kSizes[1]) * kSizes[1] / (double(kSizes[0]) * kSizes[0]);
  std::printf("%.2fx the pixels costs %.2fx the time (limit 12x)%s\n", pixels, large / small,
              large / small <= 12.0 ? "" : "  OVER");
  return 0;
}
