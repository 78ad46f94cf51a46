// Times one refresh of the live preview from the skin editor window (opened through its entry
// point, the built engine module drawing): RefreshSkinPreview copies the edited skin with its
// parameter cells, packs it and hands it to ShowSkinPreview, which puts it on the sample control
// and draws the gallery before it returns. The skins: 88 elements over 88 distinct pictures
// weighing 1 MB and 10 MB together, once of kind 3800 (the table, whose 88 slots they fill; its
// sample draws without its skin) and once of kind 1600 (the button, whose sample reads every
// picture of its skin and draws from them). Each timed refresh follows a load of its skin made
// with the preview unplugged, so the gallery still shows the other skin and does the whole work.
// Prints every run, the medians and their ratio per kind (goal: at most 12x). A measuring program
// under wine64, not a test.
//
// Usage: preview_refresh_timing.exe [runs]   (default 7)

#include "skineditor/bench/skin_editor_timing_support.h"
#include "skineditor/skin_preview_hook.h"
#include "skinpreview/control_gallery_window.h"

namespace {
using namespace lumo;
using namespace lumo::skineditor;
using namespace lumo::skineditor::timing;

constexpr size_t kMegabyte = 1024 * 1024;

void PlugPreview(bool on) {
  static const skinpreview::OwnedControlGallery gallery = skinpreview::MakeControlGallery();
  skinpreview::PlugControlGallery(gallery.get());
  SkinPreview().show = on ? &skinpreview::ShowSkinPreview : nullptr;
  SkinPreview().close = &skinpreview::CloseSkinPreview;
}

// Alternates refreshes of the 1 MB and 10 MB skins of the kind; false when the gallery did not
// show them.
bool TimeRefreshes(int32_t kind, int runs) {
  const std::vector<uint8_t> small = PackedSkinOfPictures(kind, kDistinctPictures, kMegabyte / kDistinctPictures);
  const std::vector<uint8_t> large = PackedSkinOfPictures(kind, kDistinctPictures, 10 * kMegabyte / kDistinctPictures);
  std::printf("kind %d: 1 MB skin of %zu bytes, 10 MB skin of %zu bytes\n", kind, small.size(), large.size());
  std::vector<double> small_times, large_times;
  bool shown = true;
  RunInSkinEditor(small, [&] {
    SkinEditorWindow& editor = MainSkinEditor();
    const auto refresh_after_load = [&](const std::vector<uint8_t>& bytes) {
      PlugPreview(false);
      (void)editor.LoadSkinIntoEditor(bytes);
      PlugPreview(true);
      const double time = TimeOf([&] { editor.RefreshSkinPreview(); });
      shown = shown && skinpreview::SkinPreviewWindowId() != 0;
      return time;
    };
    // The first refresh opens the gallery window.
    (void)refresh_after_load(large);
    (void)refresh_after_load(small);
    for (int run = 0; run < runs; ++run) {
      small_times.push_back(refresh_after_load(small));
      large_times.push_back(refresh_after_load(large));
      std::printf("run %2d  1 MB %8.1f ms  10 MB %8.1f ms\n", run + 1, small_times.back(), large_times.back());
    }
    skinpreview::CloseSkinPreview();
  });
  if (!shown || small_times.size() != static_cast<size_t>(runs)) {
    std::printf("the preview did not show the kind-%d skins\n", kind);
    return false;
  }
  const double small_median = Median(small_times), large_median = Median(large_times);
  std::printf("median  1 MB %8.1f ms  10 MB %8.1f ms (%d runs)\n", small_median, large_median, runs);
  std::printf("kind %d refresh: 10x the picture bytes costs %.2fx the time (limit 12x)%s\n", kind,
              large_median / small_median, large_median / small_median <= 12.0 ? "" : "  OVER");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = testing::RunsFromCommandLine(argc, argv);
  if (!StartSkinEditorProgram()) {
    std::printf("no engine module\n");
    return 1;
  }
  constexpr int32_t kButtonKind = 1600;
  const bool table = TimeRefreshes(kTableKind, runs);
  const bool button = TimeRefreshes(kButtonKind, runs);
  return table && button ? 0 : 1;
}
