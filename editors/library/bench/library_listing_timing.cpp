// Times the library tree panel listing a folder of 1,000 and of 10,000 files into a real tree list
// (the built engine module under Windows or wine64): "刷新" lists the root level again, through the
// file system's search, one insert call for the files, then their titles and paths item by item.
// Prints every run, the medians and how the time grows with 10x the files (goal: at most 12x).
// A measuring program, not a test.
//
// Usage: library_listing_timing.exe [runs]   (default 7)
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "binding/commands.h"
#include "common/text/wide_text.h"
#include "demos/forms/controls_demo_window.h"
#include "editors/library/material_tree_panel.h"
#include "platform/framework/framework.h"
#include "testing/win_bench_window.h"

namespace {
using namespace lumo;
namespace fs = std::filesystem;
using Ids = forms::ControlsDemoWindowIds;

// A fresh folder under the temporary folder holding `count` empty ".ListDataEx" files.
fs::path LibraryOf(int32_t count) {
  const fs::path folder = fs::temp_directory_path() / ("lumo_listing_" + std::to_string(count));
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  fs::create_directories(folder);
  for (int32_t i = 0; i < count; ++i) {
    const fs::path file = folder / (L"列表" + std::to_wstring(i) + L".ListDataEx");
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
  return folder;
}

// The times of `runs` listings of the folder, after one untimed listing that warms the file
// system's caches; nothing when the tree did not show every file.
std::vector<double> ListingTimes(int32_t window, const fs::path& folder, int32_t count, int runs) {
  const ControlRef tree{window, Ids::kTreeListEx};
  editors::MaterialTreePanel panel;
  panel.InitMaterialTree(tree, {.root_folder = WideToText(folder.wstring()), .wildcard_text = "*.ListDataEx"});
  if (GetItemCount_TreeListEx(tree) != count) {
    std::printf("the tree shows %d items of %d files\n", GetItemCount_TreeListEx(tree), count);
    return {};
  }
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) times.push_back(testing::TimeOf([&] { panel.RefreshMaterialTree(); }));
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = testing::RunsFromCommandLine(argc, argv);
  const int32_t window = testing::OpenBenchWindow();
  if (window == 0) return 1;
  const fs::path small_folder = LibraryOf(1000), large_folder = LibraryOf(10000);
  const std::vector<double> small = ListingTimes(window, small_folder, 1000, runs);
  const std::vector<double> large = ListingTimes(window, large_folder, 10000, runs);
  framework::DestroyFormWindow(window);
  std::error_code ignored;
  fs::remove_all(small_folder, ignored);
  fs::remove_all(large_folder, ignored);
  if (small.empty() || large.empty()) return 1;
  for (size_t run = 0; run < small.size(); ++run)
    std::printf("run %2zu  1000 files %8.2f ms  10000 files %8.2f ms\n", run + 1, small[run], large[run]);
  const double small_median = testing::Median(small), large_median = testing::Median(large);
  std::printf("library listing: 1000 files %.2f ms, 10000 files %.2f ms (medians of %d)\n", small_median,
              large_median, runs);
  std::printf("10x the files costs %.2fx the time (limit 12x)%s\n", large_median / small_median,
              large_median / small_median <= 12.0 ? "" : "  OVER");
  return 0;
}
