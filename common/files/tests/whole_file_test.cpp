#include "common/files/whole_file.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "testing/file_holder.h"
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

}  // namespace
}  // namespace lumo
