// The real-input tour of a library tree's toolbar ("项目管理工具条EX1": "刷新", "导入到同级",
// "导入到子级", "建目录到同级", "建目录到子级", "删除"), the same in every window that has a library
// tree: each button clicked for real, the tree's item clicked for real where a button acts on it,
// and the change checked in the library folder and in the tree.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/text/wide_text.h"
#include "platform/framework/services.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/scripted_dialogs.h"
#include "testing/designer/tour_run.h"

namespace lumo::designer {

enum LibraryButton { kLibraryRefresh, kLibraryImportBeside, kLibraryImportInto, kLibraryFolderBeside,
                     kLibraryFolderInto, kLibraryDelete };

struct LibraryCase {
  const char* name;
  LibraryButton button;
};

inline constexpr LibraryCase kLibraryCases[] = {
    {"Refresh", kLibraryRefresh},         {"ImportBeside", kLibraryImportBeside},
    {"ImportInto", kLibraryImportInto},   {"FolderBeside", kLibraryFolderBeside},
    {"FolderInto", kLibraryFolderInto},   {"Delete", kLibraryDelete},
};

inline std::string LibraryCaseName(const ::testing::TestParamInfo<LibraryCase>& info) { return info.param.name; }

// A window with a library tree, and how a run gets to it and leaves it.
struct LibraryWindow {
  int32_t edit_type;
  std::vector<uint8_t> value;
  std::function<void(TourRun&)> open;  // brings the window up
  std::function<void(TourRun&)> end;   // ends the edit
  std::string window, tree, bar;       // the window and its tree and toolbar, by number
  std::string folder;                  // below the program's library folder
  std::string extension;               // of a file the tree lists and an import copies as it is
};

// The index of the tree's item titled `title`; -1 when there is none.
inline int LibraryItem(TourRun& run, const LibraryWindow& w, const std::string& title) {
  for (int i = 0;; ++i) {
    const auto answer = run.client().Request({"title", w.window, w.tree, std::to_string(i)});
    if (!AnsweredOk(answer) || answer->size() < 2) return -1;
    if ((*answer)[1] == title) return i;
  }
}

inline bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(TextToWide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// "刷新" lists a file made after the window opened; the two imports copy the file the dialog chose
// into the library folder and list it; the two folder buttons make the folder named in their input
// box; "删除" removes the file clicked in the tree once its box is confirmed. Names are the run's
// own, so runs beside it in the same folder do not meet them.
inline void RunLibraryCase(const LibraryWindow& w, LibraryButton button) {
  const std::string folder = ProgramFolder() + "lumo\\" + w.folder;
  CreateDirectoryW(TextToWide(folder).c_str(), nullptr);
  const std::string name = "tour-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount64());
  const std::string file_name = name + w.extension;
  const std::string in_library = folder + "\\" + file_name;
  const std::string source = framework::NewTemporaryFileName("tur") + "-" + file_name;
  const std::string source_name = source.substr(source.rfind('\\') + 1);
  ASSERT_TRUE(framework::WriteFileBytes(source, w.value));
  if (button == kLibraryDelete) {
    ASSERT_TRUE(framework::WriteFileBytes(in_library, w.value));
  }
  ScriptedDialogs dialogs(source + "\n");
  {
    TourRun run(w.edit_type, w.value);
    ASSERT_NO_FATAL_FAILURE(w.open(run));
    switch (button) {
      case kLibraryRefresh:
        ASSERT_TRUE(framework::WriteFileBytes(in_library, w.value));
        ASSERT_EQ(LibraryItem(run, w, file_name), -1);
        ASSERT_TRUE(run.ClickPart(w.window, w.bar, button));
        EXPECT_TRUE(run.Until([&] { return LibraryItem(run, w, file_name) >= 0; }));
        break;
      case kLibraryImportBeside:
      case kLibraryImportInto:
        ASSERT_TRUE(run.ClickPart(w.window, w.bar, button));
        EXPECT_TRUE(run.Until([&] { return LibraryItem(run, w, source_name) >= 0; }));
        EXPECT_EQ(framework::ReadFileBytes(folder + "\\" + source_name), w.value);
        framework::DeleteFileAt(folder + "\\" + source_name);
        break;
      case kLibraryFolderBeside:
      case kLibraryFolderInto:
        ASSERT_TRUE(run.ClickPart(w.window, w.bar, button));
        ASSERT_EQ(WaitForBoxes(run.client()).size(), 1u);
        ASSERT_TRUE(run.client().AnswerMessageBox("0", name));
        EXPECT_TRUE(run.Until([&] { return IsFolder(folder + "\\" + name); }));
        EXPECT_TRUE(run.Until([&] { return LibraryItem(run, w, name) >= 0; }));
        RemoveDirectoryW(TextToWide(folder + "\\" + name).c_str());
        break;
      case kLibraryDelete: {
        int item = -1;
        ASSERT_TRUE(run.Until([&] { return (item = LibraryItem(run, w, file_name)) >= 0; }));
        ASSERT_TRUE(run.ClickPart(w.window, w.tree, item));
        ASSERT_TRUE(run.ClickPart(w.window, w.bar, button));
        ASSERT_EQ(WaitForBoxes(run.client()).size(), 1u);
        ASSERT_TRUE(run.client().AnswerMessageBox("确定"));
        EXPECT_TRUE(run.Until([&] { return !framework::ReadFileBytes(in_library).has_value(); }));
        EXPECT_TRUE(run.Until([&] { return LibraryItem(run, w, file_name) < 0; }));
        break;
      }
    }
    ASSERT_NO_FATAL_FAILURE(w.end(run));
  }
  framework::DeleteFileAt(in_library);
  framework::DeleteFileAt(source);
}

}  // namespace lumo::designer
