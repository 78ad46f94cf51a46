// Times LoadSkinIntoEditor in the skin editor window (opened through its entry point, the built
// engine module drawing the icons) on three kind-3800 skins: 88 elements over 88 distinct pictures
// of 20 KB and of 200 KB each, and 880 elements over the same 88 pictures of 20 KB (the window
// shows 88 of them). The live preview is not plugged in, so only the load is timed. Runs alternate
// between the skins after one untimed load of each. Prints every run, the medians and the two
// ratios (goals: 200 KB at most 12x 20 KB; 880 elements at most 2x 88). For a view of where the
// time goes, the model's part alone (PrepareSkinForEditor into a skin record of its own) is timed
// beside each load. A measuring program under wine64, not a test.
//
// Usage: skin_editor_load_timing.exe [runs]   (default 7)
#include <string>

#include "skineditor/bench/skin_editor_timing_support.h"
#include "skineditor/skin_editor_load.h"

namespace {
using namespace lumo;
using namespace lumo::skineditor;
using namespace lumo::skineditor::timing;

struct Case {
  const char* name;
  std::vector<uint8_t> bytes;
  std::vector<double> times;
  std::vector<double> model_times;
};

void PrintRatio(const char* what, double large, double small, double limit) {
  std::printf("%s costs %.2fx the time (limit %gx)%s\n", what, large / small, limit,
              large / small <= limit ? "" : "  OVER");
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = testing::RunsFromCommandLine(argc, argv);
  if (!StartSkinEditorProgram()) {
    std::printf("no engine module\n");
    return 1;
  }
  std::vector<Case> cases;
  cases.push_back({"88 x 20 KB", PackedSkinOfPictures(kTableKind, 88, 20 * 1024), {}});
  cases.push_back({"88 x 200 KB", PackedSkinOfPictures(kTableKind, 88, 200 * 1024), {}});
  cases.push_back({"880 x 20 KB", PackedSkinOfPictures(kTableKind, 880, 20 * 1024), {}});
  for (const Case& c : cases) std::printf("%-12s skin of %zu bytes\n", c.name, c.bytes.size());

  bool whole = true;
  RunInSkinEditor(cases[0].bytes, [&] {
    SkinEditorWindow& editor = MainSkinEditor();
    for (const Case& c : cases) whole = editor.LoadSkinIntoEditor(c.bytes) == skin::SkinBytesForm::kSkin && whole;
    for (int run = 0; run < runs; ++run) {
      std::printf("run %2d", run + 1);
      for (Case& c : cases) {
        c.times.push_back(TimeOf([&] { whole = editor.LoadSkinIntoEditor(c.bytes) == skin::SkinBytesForm::kSkin && whole; }));
        skin::SkinInfo model;
        skin::SkinCatalogue catalogue;
        c.model_times.push_back(TimeOf([&] { (void)PrepareSkinForEditor(model, c.bytes, catalogue); }));
        std::printf("  %s %8.1f ms (model %6.1f)", c.name, c.times.back(), c.model_times.back());
      }
      std::printf("\n");
    }
  });
  if (!whole || cases[0].times.size() != static_cast<size_t>(runs)) {
    std::printf("the skin editor did not load every skin\n");
    return 1;
  }
  const double small = Median(cases[0].times), large = Median(cases[1].times), many = Median(cases[2].times);
  std::printf("median  %s %8.1f ms  %s %8.1f ms  %s %8.1f ms (%d runs)\n", cases[0].name, small, cases[1].name, large,
              cases[2].name, many, runs);
  PrintRatio("10x the picture bytes", large, small, 12.0);
  PrintRatio("10x the elements (88 shown)", many, small, 2.0);
  const double model_small = Median(cases[0].model_times), model_large = Median(cases[1].model_times);
  std::printf("model part alone: %s %.1f ms, %s %.1f ms: 10x the picture bytes costs %.2fx\n", cases[0].name,
              model_small, cases[1].name, model_large, model_large / model_small);
  return 0;
}
