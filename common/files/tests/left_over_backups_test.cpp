// The replaced originals that writes leave beside a target ("<name>.<pid>-<n>.tmp.old" while
// another program holds them, or from a program that ended before its delete was done) are
// removed at the next write of the target or the start of its edit (RemoveLeftOverBackups), unless
// their writer still runs or the target is missing; a read leaves them.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/files/whole_file.h"
#include "testing/file_holder.h"
#include "testing/symbolic_link.h"
#include "testing/temp_folder_test.h"

namespace lumo {
namespace {

using testing::kShareAll;
const std::vector<uint8_t> kBackupBytes{'o', 'l', 'd'};
const std::vector<uint8_t> kWrittenBytes{'n', 'e', 'w'};

class LeftOverBackupsTest : public testing::TempFolderTest {
 protected:
  LeftOverBackupsTest() : TempFolderTest(L"left-over-") {}

  void SetUp() override {
    TempFolderTest::SetUp();
    ended_ = testing::FileHolder::EndedProcessId();
    ASSERT_NE(ended_, 0u);
  }

  void Plant(const std::wstring& name) { ASSERT_TRUE(ReplaceWholeFile(folder_ + name, kBackupBytes)); }
  std::wstring Backup(const std::wstring& target, DWORD writer) const {
    return target + L"." + std::to_wstring(writer) + L"-7.tmp.old";
  }

  DWORD ended_ = 0;
};

TEST_F(LeftOverBackupsTest, ABackupOfAnEndedWriteGoesAtTheNextWriteOrStart) {
  Plant(L"值.ListDataEx");
  Plant(Backup(L"值.ListDataEx", ended_));
  Plant(Backup(L"值.ListDataEx", GetCurrentProcessId()));
  ASSERT_TRUE(ReplaceWholeFile(folder_ + L"值.ListDataEx", kWrittenBytes));
  EXPECT_EQ(Names(), std::vector<std::wstring>{L"值.ListDataEx"});

  // A read (a skin's pictures are many) leaves the folder as it is; the start of an edit sweeps.
  Plant(Backup(L"值.ListDataEx", ended_));
  EXPECT_EQ(ReadWholeFile(folder_ + L"值.ListDataEx").bytes, kWrittenBytes);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"值.ListDataEx", Backup(L"值.ListDataEx", ended_)}));
  RemoveLeftOverBackups(folder_ + L"值.ListDataEx");
  EXPECT_EQ(Names(), std::vector<std::wstring>{L"值.ListDataEx"});
}

// What may still be needed stays: the backup of a program that still runs (its write may be under
// way), any backup of a missing target (it may be the only copy), and names that are not a backup
// of this target.
TEST_F(LeftOverBackupsTest, WhatMayStillBeNeededStays) {
  Plant(L"a.txt");
  Plant(L"other.txt");
  testing::FileHolder running(folder_ + L"other.txt", kShareAll);  // a program that runs
  const DWORD runs = GetProcessId(running.process());
  const std::vector<std::wstring> kept = {
      Backup(L"a.txt", runs), Backup(L"missing.txt", ended_), L"a.txt.x-1.tmp.old", L"a.txt.1-1.tmp",
      L"a.txt." + std::to_wstring(ended_) + L".tmp.old", Backup(L"b.txt", ended_), Backup(L"a.txt2", ended_)};
  for (const std::wstring& name : kept) Plant(name);
  std::vector<std::wstring> expected = kept;
  expected.insert(expected.end(), {L"a.txt", L"other.txt"});
  std::sort(expected.begin(), expected.end());

  ASSERT_TRUE(ReplaceWholeFile(folder_ + L"a.txt", kWrittenBytes));
  RemoveLeftOverBackups(folder_ + L"a.txt");
  RemoveLeftOverBackups(folder_ + L"missing.txt");
  EXPECT_EQ(Names(), expected);
}

// A link under a backup's name is no backup: the file it names stays (under Wine, deleting the
// link would delete that file).
TEST_F(LeftOverBackupsTest, ALinkUnderABackupsNameIsLeft) {
  Plant(L"a.txt");
  Plant(L"user.txt");
  ASSERT_TRUE(testing::MakeSymbolicLink(folder_ + Backup(L"a.txt", ended_), L"user.txt"));
  RemoveLeftOverBackups(folder_ + L"a.txt");
  ASSERT_TRUE(ReplaceWholeFile(folder_ + L"a.txt", kWrittenBytes));
  EXPECT_EQ(ReadWholeFile(folder_ + L"user.txt").bytes, kBackupBytes);
  EXPECT_TRUE(IsLinkToElsewhere(folder_ + Backup(L"a.txt", ended_)));
}

}  // namespace
}  // namespace lumo
