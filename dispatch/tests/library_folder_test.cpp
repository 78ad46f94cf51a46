/*
 * Tests the library folder search and its cache, using FakeDisk, an in-memory disk that answers
 * the probe's two callbacks. FindLibraryFolder searches once with a given probe. LibraryFolder
 * uses the probe installed by SetLibraryFolderProbe and keeps its answer in the dispatch state
 * until ResetDispatchState clears both cache and probe. HasDesignerModule asks the disk on every
 * call.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "dispatch/dispatch_state.h"
#include "dispatch/library_folder.h"

namespace lumo {
namespace {

// files answers the existence callback. texts answers the read callback, and an unknown path reads
// as empty. touches counts every call of either callback, so a test can tell whether the disk was
// consulted at all.
struct FakeDisk {
  std::set<std::string> files;
  std::map<std::string, std::string> texts;
  int touches = 0;

  // The callbacks capture this rather than a copy, so later edits to files or texts are seen by a
  // probe already installed. The cache test inserts a file after installing the probe and relies
  // on this.
  LibraryFolderProbe Probe(const std::string& run) {
    return {run,
            [this](const std::string& p) {
              ++touches;
              return files.count(p) > 0;
            },
            [this](const std::string& p) {
              ++touches;
              auto it = texts.find(p);
              return it == texts.end() ? std::string() : it->second;
            }};
  }
};

// The cases fix the order: a designer module in the run folder, then a support module in run\lib,
// then the path file on C:, then on D:, then the run folder. The folder is cut from the module
// path by 19 bytes, the length of \LumoCore_Win32.lib. D:\UiLib\LumoCore_Win32.lib (27 bytes)
// gives D:\UiLib (8), and a 30-byte path of any name gives 11.
TEST(LibraryFolder, SearchOrder) {
  struct Case {
    const char* what;
    std::set<std::string> files;
    std::map<std::string, std::string> texts;
    std::string expected;
  } cases[] = {
      {"designer module in the run folder wins",
       {"E:\\run\\lumo_designer_win32.dll", "D:\\UiLib\\LumoCore_Win32.lib"},
       {{"C:\\LumoCore_win32.ini", "D:\\UiLib\\LumoCore_Win32.lib"}},
       "E:\\run"},
      {"support module in lib", {"E:\\run\\lib\\LumoCore.lib"}, {}, "E:\\run"},
      {"path file on C: names an existing module",
       {"D:\\UiLib\\LumoCore_Win32.lib"},
       {{"C:\\LumoCore_win32.ini", "D:\\UiLib\\LumoCore_Win32.lib"}},
       "D:\\UiLib"},
      {"a line break after the path: C: fails, D: is tried",
       {"F:\\A\\LumoCore_Win32.lib", "F:\\B\\LumoCore_Win32.lib"},
       {{"C:\\LumoCore_win32.ini", "F:\\A\\LumoCore_Win32.lib\r\n"},
        {"D:\\LumoCore_win32.ini", "F:\\B\\LumoCore_Win32.lib"}},
       "F:\\B"},
      {"another file name: the same number of bytes is cut",
       {"G:\\Somewhere\\engine_module.dll"},
       {{"C:\\LumoCore_win32.ini", "G:\\Somewhere\\engine_module.dll"}},
       "G:\\Somewher"},  // 30 bytes less 19
      {"nothing found: the run folder", {}, {{"C:\\LumoCore_win32.ini", "X:\\missing"}}, "E:\\run"},
  };
  for (auto& c : cases) {
    // Each case gets a fresh disk with its own copies of the sets and a touch count of zero.
    FakeDisk disk{c.files, c.texts};
    EXPECT_EQ(FindLibraryFolder(disk.Probe("E:\\run")), c.expected) << c.what;
  }
}

// The first LibraryFolder call searches. Clearing texts afterwards would make a second search
// fail, so an unchanged touch count proves the second answer came from the cache.
TEST(LibraryFolder, FoundOnceThenCached) {
  FakeDisk disk{{"D:\\UiLib\\LumoCore_Win32.lib"}, {{"C:\\LumoCore_win32.ini", "D:\\UiLib\\LumoCore_Win32.lib"}}};
  SetLibraryFolderProbe(disk.Probe("E:\\run"));
  EXPECT_EQ(LibraryFolder(), "D:\\UiLib");
  const int touches = disk.touches;
  disk.texts.clear();
  EXPECT_EQ(LibraryFolder(), "D:\\UiLib");
  EXPECT_EQ(disk.touches, touches);
  // HasDesignerModule looks in the cached folder but checks the disk again, so the inserted file
  // flips its answer without a reset.
  EXPECT_FALSE(HasDesignerModule());
  disk.files.insert("D:\\UiLib\\lumo_designer_win32.dll");
  EXPECT_TRUE(HasDesignerModule());
}

// The one reset forgets the cached folder and the probe: the next call searches again.
TEST(LibraryFolder, ResetDispatchStateForgetsTheCachedFolder) {
  FakeDisk disk{{}, {}};
  SetLibraryFolderProbe(disk.Probe("E:\\run"));
  EXPECT_EQ(LibraryFolder(), "E:\\run");
  // Without this reset the second probe would be ignored and RunFolder would still report the
  // first run folder.
  ResetDispatchState();
  FakeDisk other{{}, {}};
  SetLibraryFolderProbe(other.Probe("F:\\other"));
  EXPECT_EQ(RunFolder(), "F:\\other");
  ResetDispatchState();
  EXPECT_FALSE(CurrentDispatchState().library_folder.cache.has_value());
  EXPECT_FALSE(CurrentDispatchState().library_folder.probe.has_value());
}

}  // namespace
}  // namespace lumo
