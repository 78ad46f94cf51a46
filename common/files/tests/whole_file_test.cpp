#include "common/files/whole_file.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "testing/file_holder.h"
#include "testing/symbolic_link.h"
#include "testing/temp_folder_test.h"

namespace lumo {
namespace {

using testing::kShareAll;

// A fresh folder in the temporary folder for each test.
class WholeFileTest : public testing::TempFolderTest {
 protected:
  WholeFileTest() : TempFolderTest(L"whole-file-") {}
};

const std::vector<uint8_t> kOld{'o', 'l', 'd', 0, 0xFF};
const std::vector<uint8_t> kNew{'n', 'e', 'w', ' ', 'b', 'y', 't', 'e', 's'};

TEST_F(WholeFileTest, WritesNewFilesAndReplacesOldOnesLeavingNoTemporaryFile) {
  const std::wstring target = folder_ + L"值.txt";
  ASSERT_TRUE(ReplaceWholeFile(target, kOld));
  EXPECT_EQ(ReadWholeFile(target).bytes, kOld);
  ASSERT_TRUE(ReplaceWholeFile(target, kNew));
  EXPECT_EQ(ReadWholeFile(target).bytes, kNew);
  ASSERT_TRUE(ReplaceWholeFile(target, {}));
  const WholeFileRead empty = ReadWholeFile(target);
  EXPECT_TRUE(empty.ok());
  EXPECT_TRUE(empty.bytes.empty());
  EXPECT_EQ(Names(), std::vector<std::wstring>{L"值.txt"});
}

// A reader that shares everything (an editor, a viewer, the designer reading the data file) does
// not stop a write; MoveFileExW would fail here under Wine.
TEST_F(WholeFileTest, ReplacesATargetAnotherProcessReadsWithAllSharing) {
  const std::wstring target = folder_ + L"data.ListDataEx";
  ASSERT_TRUE(ReplaceWholeFile(target, kOld));
  {
    testing::FileHolder reader(target, kShareAll);
    EXPECT_TRUE(ReplaceWholeFile(target, kNew));
  }
  EXPECT_EQ(ReadWholeFile(target).bytes, kNew);
  EXPECT_EQ(Names(), std::vector<std::wstring>{L"data.ListDataEx"});
}

// A holder that lets others read but not write or delete: the write fails, the old bytes stay
// and the temporary file is gone.
TEST_F(WholeFileTest, AFailedWriteKeepsTheOldFileAndRemovesItsTemporaryFile) {
  const std::wstring target = folder_ + L"data.SkinEx";
  ASSERT_TRUE(ReplaceWholeFile(target, kOld));
  for (const DWORD share : {DWORD{FILE_SHARE_READ}, DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE}, DWORD{0}}) {
    SCOPED_TRACE(share);
    testing::FileHolder holder(target, share);
    EXPECT_FALSE(ReplaceWholeFile(target, kNew));
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"data.SkinEx"});
  }
  EXPECT_EQ(ReadWholeFile(target).bytes, kOld);
  // A folder that does not exist: nothing is made.
  EXPECT_FALSE(ReplaceWholeFile(folder_ + L"missing\\a.txt", kNew));
  EXPECT_FALSE(ReplaceWholeFile(L"", kNew));
}

TEST_F(WholeFileTest, ReadsSayWhyAFileCannotBeRead) {
  const std::wstring target = folder_ + L"a.txt";
  ASSERT_TRUE(ReplaceWholeFile(target, kNew));
  EXPECT_EQ(ReadWholeFile(folder_ + L"none.txt").fault, FileReadFault::kMissing);
  EXPECT_EQ(ReadWholeFile(folder_ + L"none\\a.txt").fault, FileReadFault::kMissing);
  EXPECT_EQ(ReadWholeFile(target, kNew.size() - 1).fault, FileReadFault::kTooLarge);
  EXPECT_EQ(ReadWholeFile(target, kNew.size()).bytes, kNew);
  {
    // A writer that shares reading and writing is read through; one that shares nothing is not.
    testing::FileHolder sharing(target, kShareAll);
    EXPECT_EQ(ReadWholeFile(target).bytes, kNew);
  }
  testing::FileHolder exclusive(target, 0);
  const WholeFileRead locked = ReadWholeFile(target);
  EXPECT_EQ(locked.fault, FileReadFault::kLocked);
  EXPECT_TRUE(locked.bytes.empty());
}

// A folder under the file's name is not a file: read as such, never renamed or replaced, and its
// files stay.
TEST_F(WholeFileTest, AFolderIsNotAFileAndIsNeverReplaced) {
  const std::wstring target = folder_ + L"v.txt";
  ASSERT_TRUE(CreateDirectoryW(target.c_str(), nullptr));
  ASSERT_TRUE(ReplaceWholeFile(target + L"\\inside.txt", kOld));
  EXPECT_EQ(ReadWholeFile(target).fault, FileReadFault::kFolder);
  EXPECT_FALSE(ReplaceWholeFile(target, kNew));
  EXPECT_TRUE(StampOfFile(target).folder);
  EXPECT_TRUE(Names().empty()) << "nothing beside it";
  EXPECT_EQ(ReadWholeFile(target + L"\\inside.txt").bytes, kOld);
}

// What was read is compared with the file before a write replaces it: another write, a file made
// where none was, or one removed, all tell; the same bytes written again with a new time too.
TEST_F(WholeFileTest, TellsWhetherAFileIsStillWhatWasRead) {
  const std::wstring target = folder_ + L"a.txt";
  ASSERT_TRUE(ReplaceWholeFile(target, kOld));
  const WholeFileRead read = ReadWholeFile(target);
  EXPECT_TRUE(FileStillAsRead(target, read.stamp, &read.bytes));
  ASSERT_TRUE(ReplaceWholeFile(target, kNew));
  EXPECT_FALSE(FileStillAsRead(target, read.stamp, &read.bytes));
  const WholeFileRead missing = ReadWholeFile(folder_ + L"b.txt");
  EXPECT_TRUE(FileStillAsRead(folder_ + L"b.txt", missing.stamp));
  ASSERT_TRUE(ReplaceWholeFile(folder_ + L"b.txt", kOld));
  EXPECT_FALSE(FileStillAsRead(folder_ + L"b.txt", missing.stamp));
  // Bytes of the same length written back under the old time: only the bytes tell.
  const WholeFileRead same_time = ReadWholeFile(target);
  std::vector<uint8_t> other = kNew;
  other[0] = 'N';
  {
    HANDLE file = CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    const FILETIME time{static_cast<DWORD>(same_time.stamp.last_write),
                        static_cast<DWORD>(same_time.stamp.last_write >> 32)};
    EXPECT_TRUE(WriteFile(file, other.data(), static_cast<DWORD>(other.size()), &written, nullptr));
    EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &time));
    CloseHandle(file);
  }
  EXPECT_TRUE(FileStillAsRead(target, same_time.stamp));
  EXPECT_FALSE(FileStillAsRead(target, same_time.stamp, &same_time.bytes));
  const WholeFileRead again = ReadWholeFile(target);
  ASSERT_TRUE(DeleteFileW(target.c_str()));
  EXPECT_FALSE(FileStillAsRead(target, again.stamp));
}

// Writes `bytes` over the file as another program would (not through the one safe write, which
// notes what this program wrote), keeping its last-write time when `keep_time` is set.
void WriteAsAnotherProgram(const std::wstring& path, const std::vector<uint8_t>& bytes, bool keep_time = false) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  FILETIME time{};
  GetFileTime(file, nullptr, nullptr, &time);
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  EXPECT_TRUE(SetEndOfFile(file));
  if (keep_time) {
    EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &time));
  }
  CloseHandle(file);
}

// A symbolic link is written through, whether its text is relative, full or a name in its own
// folder: the file it names holds the new bytes, the link stays a link, and nothing is left beside
// either. A link whose target is gone is not replaced by a file.
TEST_F(WholeFileTest, ASymbolicLinkIsWrittenThroughAndStaysALink) {
  const std::wstring a = folder_ + L"a\\", b = folder_ + L"b\\";
  ASSERT_TRUE(CreateDirectoryW(a.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW(b.c_str(), nullptr));
  const std::wstring real = b + L"real.txt";
  ASSERT_TRUE(ReplaceWholeFile(real, kOld));
  struct Link {
    std::wstring link, text;
  };
  const Link links[] = {{a + L"v.txt", L"..\\b\\real.txt"}, {a + L"abs.txt", real}, {b + L"same.txt", L"real.txt"}};
  uint8_t round = 0;
  for (const Link& link : links) {
    SCOPED_TRACE(link.text);
    ASSERT_TRUE(testing::MakeSymbolicLink(link.link, link.text));
    const std::vector<uint8_t> bytes{'e', 'd', 'i', 't', ++round};
    ASSERT_TRUE(ReplaceWholeFile(link.link, bytes));
    EXPECT_EQ(ReadWholeFile(real).bytes, bytes) << "the file the link names holds the write";
    EXPECT_TRUE(IsLinkToElsewhere(link.link)) << "still a link";
    EXPECT_EQ(StampOfFile(link.link), StampOfFile(real));
    EXPECT_EQ(ReplaceWholeFileIfUnchanged(link.link, kNew, {StampOfFile(real), &bytes}), FileWrite::kWritten);
    EXPECT_EQ(ReadWholeFile(real).bytes, kNew);
    EXPECT_TRUE(IsLinkToElsewhere(link.link));
  }
  EXPECT_FALSE(IsLinkToElsewhere(real));
  EXPECT_FALSE(IsLinkToElsewhere(a + L"none.txt"));
  // The target gone: nothing is written, neither a file under the link's name nor the target.
  ASSERT_TRUE(DeleteFileW(real.c_str()));
  EXPECT_FALSE(ReplaceWholeFile(a + L"v.txt", kOld));
  EXPECT_EQ(ReadWholeFile(real).fault, FileReadFault::kMissing);
  EXPECT_EQ(ReadWholeFile(a + L"v.txt").fault, FileReadFault::kMissing);
}

// The write that expects the file as it was read checks it right before the replace: another
// program's rewrite (also at the same size under the old time) or delete leaves the file as that
// program left it, with no temporary file; what this program wrote itself is expected too.
TEST_F(WholeFileTest, AWriteThatExpectsTheReadFileLeavesAnotherProgramsChange) {
  const std::wstring target = folder_ + L"v.txt";
  ASSERT_TRUE(ReplaceWholeFile(target, kOld));
  const WholeFileRead read = ReadWholeFile(target);
  const ExpectedFile expected{read.stamp, &read.bytes};
  std::vector<uint8_t> other = kOld;
  other[0] = 'O';
  WriteAsAnotherProgram(target, other, true);
  EXPECT_EQ(ReplaceWholeFileIfUnchanged(target, kNew, expected), FileWrite::kChangedMeanwhile);
  EXPECT_EQ(ReadWholeFile(target).bytes, other);
  EXPECT_EQ(Names(), std::vector<std::wstring>{L"v.txt"});
  ASSERT_TRUE(DeleteFileW(target.c_str()));
  EXPECT_EQ(ReplaceWholeFileIfUnchanged(target, kNew, expected), FileWrite::kChangedMeanwhile);
  EXPECT_TRUE(Names().empty());

  // This program's own write since the read (a save onto the file) is no other program's change,
  // until another program changes the file after it.
  ASSERT_TRUE(ReplaceWholeFile(target, kOld));
  EXPECT_TRUE(FileAsThisProgramWroteIt(target));
  EXPECT_EQ(ReplaceWholeFileIfUnchanged(target, kNew, expected), FileWrite::kWritten);
  EXPECT_EQ(ReadWholeFile(target).bytes, kNew);
  std::vector<uint8_t> same_size = kNew;
  same_size[0] = 'N';
  WriteAsAnotherProgram(target, same_size, true);
  EXPECT_FALSE(FileAsThisProgramWroteIt(target));
  EXPECT_EQ(ReplaceWholeFileIfUnchanged(target, kOld, expected), FileWrite::kChangedMeanwhile);
  EXPECT_EQ(ReadWholeFile(target).bytes, same_size);
}

}  // namespace
}  // namespace lumo
