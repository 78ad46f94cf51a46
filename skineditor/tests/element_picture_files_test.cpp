// The skin editors read a picture that an older element list names by path through the program's
// file reader, wherever it lies (wine64).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/special_folders.h"
#include "common/text/text_helpers.h"
#include "common/text/wide_text.h"
#include "dispatch/dispatch_state.h"
#include "dispatch/library_folder.h"
#include "platform/framework/services.h"
#include "skineditor/element_picture_files.h"

namespace lumo::skineditor {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The picture of an older material file that names it by path (stored as \uXXXX escapes).
skin::ByteBlock PictureNamed(const std::string& path) {
  std::string escaped;
  for (char c : EscapeToUnicodeText(path)) {
    if (c == '\\') escaped += '\\';
    escaped += c;
  }
  std::vector<skin::ByteBlock> pictures;
  std::vector<skin::ElementRecord> records;
  skin::UnpackElementList(Bytes(R"({"type":0,"path":")" + escaped + R"("})"), pictures, records, 1,
                          ElementPictureFiles());
  return pictures.size() == 1 ? pictures[0] : skin::ByteBlock{Bytes("no element")};
}

TEST(ElementPictureFiles, PicturesAreReadWhereverTheyLie) {
  const std::string temp = GetTempFolder();
  ASSERT_FALSE(temp.empty());
  // The library folder and a folder outside both sit beside the temporary folder.
  const std::string beside = temp.substr(0, temp.find_last_of('\\', temp.size() - 2) + 1);
  const std::string tag = std::to_string(GetCurrentProcessId());
  const std::string library = beside + "lumo_library_" + tag;
  const std::string outside = beside + "lumo_outside_" + tag;
  ASSERT_TRUE(CreateDirectoryW(TextToWide(library).c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW(TextToWide(outside).c_str(), nullptr));
  SetLibraryFolderProbe({.run_folder = library,
                         .file_exists = [](const std::string&) { return false; },
                         .read_text = [](const std::string&) { return std::string(); }});
  const std::string in_temp = temp + "lumo_picture_" + tag + ".png";
  const std::string in_library = library + "\\picture.png";
  const std::string elsewhere = outside + "\\picture.png";
  ASSERT_TRUE(framework::WriteFileBytes(in_temp, Bytes("temporary picture")));
  ASSERT_TRUE(framework::WriteFileBytes(in_library, Bytes("library picture")));
  ASSERT_TRUE(framework::WriteFileBytes(elsewhere, Bytes("outside picture")));

  EXPECT_EQ(PictureNamed(in_temp), Bytes("temporary picture"));
  EXPECT_EQ(PictureNamed(in_library), Bytes("library picture"));
  EXPECT_EQ(PictureNamed(elsewhere), Bytes("outside picture"));
  EXPECT_TRUE(PictureNamed(library + "\\missing.png").empty());
  const std::string folder = library + "\\folder.png";
  ASSERT_TRUE(CreateDirectoryW(TextToWide(folder).c_str(), nullptr));
  EXPECT_TRUE(PictureNamed(folder).empty());

  for (const std::string& file : {in_temp, in_library, elsewhere}) DeleteFileW(TextToWide(file).c_str());
  RemoveDirectoryW(TextToWide(folder).c_str());
  RemoveDirectoryW(TextToWide(library).c_str());
  RemoveDirectoryW(TextToWide(outside).c_str());
  ResetDispatchState();
}

}  // namespace
}  // namespace lumo::skineditor
