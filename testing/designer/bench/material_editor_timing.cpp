// Times the skin editor and the material editor on a large picture in the real program under
// wine64, driven through its automation channel as the end-to-end tests drive it. A file-mode
// skin edit of a button skin (kind 1600) whose element 1 is a 1000 x 1000 or a 4000 x 4000 PNG
// (made here, compressed, the same pattern at both sizes). Per run and size, one program:
//   appears      from the start of the program until the skin editor answers and is idle
//   load         "从文件选择" of the same skin file in the open skin editor, until idle
//   open         Enter on the element's icon until the material editor's board answers and is idle
//   click        a board click (the nine-slice corner), until idle
//   grid change  a value typed into the grid's "九宫左", until idle
//   close        "取消" of the material editor, until its window has gone and the program is idle
// "idle" is the channel's sync: the press and everything it raised, the live preview's refresh
// and the painting included, have run. Prints every run, the medians and the ratios of the large
// picture to the small one (goal: every step but closing at most 3x; closing at most 300 ms on
// either picture). A measuring program, not a test.
//
// Usage: material_editor_timing.exe [runs]   (default 5)
#include <objidl.h>
#include <windows.h>

#include <gdiplus.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/abi/control_properties.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "skin/skin_catalogue.h"
#include "skin/skin_info.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/scripted_dialogs.h"
#include "testing/engine_module_beside.h"
#include "testing/win_bench_window.h"

namespace {
using namespace lumo;
using namespace lumo::designer;
using Clock = testing::BenchClock;
using testing::Median;
using testing::Milliseconds;

constexpr int kSizes[] = {1000, 4000};
constexpr int kStepsPerRun = 3;
constexpr DWORD kWaitMs = 600000;
const std::string kSkinWindow = "369180690";
const std::string kMaterialWindow = "1375802380";
constexpr int kSkinChooseFile = 1, kSkinCancel = 9, kMaterialCancel = 11;
constexpr int kSliceLeftRow = 5;  // "九宫左" of a picture element

enum Measure { kAppears, kLoad, kOpen, kClick, kGrid, kClose, kMeasures };
constexpr const char* kMeasureNames[kMeasures] = {"appears", "load", "open", "click", "grid change", "close"};
constexpr double kCloseGoalMs = 300;

// A size x size PNG, compressed by GDI+'s encoder: colour ramps across and down with a sparse
// grain; at 4000 x 4000 about as many bytes as the 629 KB picture users reported.
std::vector<uint8_t> Picture(int size) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * static_cast<size_t>(size));
  uint32_t grain = 12345;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      grain = grain * 1103515245u + 12345u;
      const uint32_t n = (grain >> 8 & 0xFF) == 0 ? (grain >> 16) & 0x7 : 0;  // one pixel in 256
      pixels[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] =
          0xFF000000u | ((x / 4 + n) & 0xFF) << 16 | ((y / 4 + n) & 0xFF) << 8 | (((x + y) / 8) & 0xFF);
    }
  }
  using namespace Gdiplus;
  using namespace Gdiplus::DllExports;
  static const bool started = [] {
    ULONG_PTR token = 0;
    GdiplusStartupInput input;
    return GdiplusStartup(&token, &input, nullptr) == Ok;
  }();
  std::vector<uint8_t> png;
  GpBitmap* bitmap = nullptr;
  if (!started || GdipCreateBitmapFromScan0(size, size, size * 4, PixelFormat32bppARGB,
                                            reinterpret_cast<BYTE*>(pixels.data()), &bitmap) != Ok)
    return png;
  static const CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
  IStream* stream = nullptr;
  if (CreateStreamOnHGlobal(nullptr, TRUE, &stream) == S_OK) {
    if (GdipSaveImageToStream(bitmap, stream, &kPngEncoder, nullptr) == Ok) {
      HGLOBAL memory = nullptr;
      STATSTG stat{};
      if (GetHGlobalFromStream(stream, &memory) == S_OK && stream->Stat(&stat, STATFLAG_NONAME) == S_OK) {
        const auto* data = static_cast<const uint8_t*>(GlobalLock(memory));
        if (data) png.assign(data, data + stat.cbSize.QuadPart);
        GlobalUnlock(memory);
      }
    }
    stream->Release();
  }
  GdipDisposeImage(bitmap);
  return png;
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

using Times = std::array<std::vector<double>, kMeasures>;

// One program editing the skin file; every step throws when the program does not do it.
class Session {
 public:
  explicit Session(const std::string& path) : dialogs_(path + "\n") {
    const auto start = Clock::now();
    if (!host_.StartProgram(Program(), {path})) throw std::runtime_error("the program did not start");
    client_.emplace(Connect(host_.process_id()));
    Expect(Eventually({"get", kSkinWindow, "图标列表框EX1", "2"}) && Idle(), "the skin editor did not appear");
    appeared_ = Milliseconds(start, Clock::now());
  }
  ~Session() {
    if (client_ && client_->Connected()) {
      (void)Ok({"press", kMaterialWindow, "辅助功能工具条EX7", "0", std::to_string(kMaterialCancel)});
      (void)DesignerHost::PumpUntil([&] { return !Ok({"get", kMaterialWindow, "画板EX1", "2"}); }, kWaitMs);
      (void)Ok({"press", kSkinWindow, "辅助功能工具条EX7", "0", std::to_string(kSkinCancel)});
    }
    (void)host_.WaitForExit(kWaitMs);
  }

  double appeared() const { return appeared_; }

  double Load() {
    return Timed([&] { return Press(kSkinWindow, "辅助功能工具条EX7", {"0", std::to_string(kSkinChooseFile)}); },
                 "the skin was not loaded from its file");
  }
  double Open() {
    return Timed(
        [&] {
          return Press(kSkinWindow, "图标列表框EX1", {"21", "256", "0", "13", "0"}) &&
                 Eventually({"get", kMaterialWindow, "画板EX1", "2"});
        },
        "the material editor did not open");
  }
  // Left clicks inside the picture, each at a new place so that every click changes the lines.
  double Click(int step) {
    const std::string at = std::to_string(200 + 20 * step);
    return Timed([&] { return Press(kMaterialWindow, "画板EX1", {"1", at, at}); }, "the board click was not taken");
  }
  double Close() {
    return Timed(
        [&] {
          return Press(kMaterialWindow, "辅助功能工具条EX7", {"0", std::to_string(kMaterialCancel)}) &&
                 DesignerHost::PumpUntil([&] { return !Ok({"get", kMaterialWindow, "画板EX1", "2"}); }, kWaitMs);
        },
        "the material editor did not close");
  }
  double GridChange(int step) {
    if (slice_left_box_.empty()) slice_left_box_ = RowEditBox(kSliceLeftRow);
    Expect(!slice_left_box_.empty(), "the grid has no edit box for its nine-slice left");
    return Timed(
        [&] {
          return Ok({"set", kMaterialWindow, slice_left_box_, std::to_string(props::EditboxEx::kContentCp936), "text",
                     std::to_string(10 + step)});
        },
        "the grid change was not taken");
  }

 private:
  static void Expect(bool holds, const char* what) {
    if (!holds) throw std::runtime_error(what);
  }
  bool Ok(const std::vector<std::string>& request) {
    auto answer = client_->Request(request, kWaitMs);
    return answer && !answer->empty() && (*answer)[0] == "ok";
  }
  bool Eventually(const std::vector<std::string>& request) {
    return DesignerHost::PumpUntil([&] { return Ok(request); }, kWaitMs);
  }
  bool Idle() { return client_->Sync(kWaitMs); }
  bool Press(const std::string& window, const std::string& control, const std::vector<std::string>& args) {
    std::vector<std::string> request{"press", window, control};
    request.insert(request.end(), args.begin(), args.end());
    return Ok(request);
  }
  // The milliseconds from the request until the program is idle again.
  double Timed(const std::function<bool()>& request, const char* what) {
    Expect(Idle(), "the program is not idle");
    const auto start = Clock::now();
    Expect(request() && Idle(), what);
    return Milliseconds(start, Clock::now());
  }
  // The number of the grid's edit box in the row (its tag "row|1"), "" when there is none.
  std::string RowEditBox(int row) {
    const auto listed = client_->Request({"list"}, kWaitMs);
    if (!listed) return "";
    const std::vector<std::string>& f = *listed;
    for (size_t i = 1; i + 4 < f.size(); ++i) {
      if (f[i] != "control" || f[i + 1] != kMaterialWindow || f[i + 3] != "EditboxEx") continue;
      if (client_->GetProperty(std::stoi(kMaterialWindow), f[i + 2], 4) == std::to_string(row) + "|1") return f[i + 2];
    }
    return "";
  }

  ScriptedDialogs dialogs_;
  DesignerHost host_;
  std::optional<framework::AutomationClient> client_;
  double appeared_ = 0;
  std::string slice_left_box_;
};

void MeasureOnce(const std::string& path, Times& times) {
  Session session(path);
  times[kAppears].push_back(session.appeared());
  times[kLoad].push_back(session.Load());
  times[kOpen].push_back(session.Open());
  for (int step = 0; step < kStepsPerRun; ++step) times[kClick].push_back(session.Click(step));
  for (int step = 0; step < kStepsPerRun; ++step) times[kGrid].push_back(session.GridChange(step));
  times[kClose].push_back(session.Close());
}

void PrintLast(const Times& times, size_t from_steps, size_t from_once) {
  for (int m = 0; m < kMeasures; ++m) {
    const bool stepped = m == kClick || m == kGrid;
    std::printf("  %s", kMeasureNames[m]);
    for (size_t i = stepped ? from_steps : from_once; i < times[static_cast<size_t>(m)].size(); ++i)
      std::printf(" %.0f", times[static_cast<size_t>(m)][i]);
    std::printf(" ms;");
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = testing::RunsFromCommandLine(argc, argv, 5);
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  testing::BindEngineModuleBesideProgram();
  if (!testing::EngineBound()) {
    std::printf("no engine module beside the program\n");
    return 1;
  }
  std::vector<std::string> paths;
  for (const int size : kSizes) {
    const std::vector<uint8_t> picture = Picture(size);
    if (picture.empty()) {
      std::printf("no %d x %d picture was made\n", size, size);
      return 1;
    }
    const std::string path = framework::NewTemporaryFileName("big") + ".SkinEx";
    if (!framework::WriteFileBytes(path, ButtonSkin(picture))) {
      std::printf("%s could not be written\n", path.c_str());
      return 1;
    }
    std::printf("%d x %d picture: %zu bytes of PNG\n", size, size, picture.size());
    paths.push_back(path);
  }
  std::array<Times, std::size(kSizes)> times;
  int failed = 0;
  for (int run = 1; run <= runs && !failed; ++run) {
    for (size_t s = 0; s < std::size(kSizes); ++s) {
      const size_t steps_before = times[s][kClick].size(), once_before = times[s][kAppears].size();
      try {
        MeasureOnce(paths[s], times[s]);
      } catch (const std::exception& e) {
        std::printf("run %d, %d px: %s\n", run, kSizes[s], e.what());
        failed = 1;
        break;
      }
      std::printf("run %d, %d px:", run, kSizes[s]);
      PrintLast(times[s], steps_before, once_before);
    }
  }
  for (const std::string& path : paths) framework::DeleteFileAt(path);
  if (failed) return 1;
  std::printf("medians over %d runs (%d clicks and grid changes each):\n", runs, kStepsPerRun);
  for (int m = 0; m < kMeasures; ++m) {
    const auto i = static_cast<size_t>(m);
    const double small = Median(times[0][i]), large = Median(times[1][i]);
    const bool within = m == kClose ? std::max(small, large) <= kCloseGoalMs : large / small <= 3.0;
    std::printf("  %-12s %d px %8.1f ms  %d px %8.1f ms  %5.2fx%s\n", kMeasureNames[m], kSizes[0], small, kSizes[1],
                large, large / small,
                m == kClose ? (within ? "  (limit 300 ms)" : "  OVER 300 ms") : within ? "  (limit 3x)" : "  OVER 3x");
  }
  return 0;
}
