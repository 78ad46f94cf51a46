// The framework's start notice loads the carried engine and binds the commands to it.
#include <gtest/gtest.h>

#include "binding/binding_start.h"
#include "binding/commands.h"
#include "binding/value_conversions.h"

namespace lumo {
namespace {

intptr_t NoService(int32_t, intptr_t, intptr_t) { return 0; }

TEST(BindingStartTest, TheStartNoticeLoadsTheEngineAndBindsTheCommands) {
  binding::InstallBindingEngineStart();
  EXPECT_EQ(Create_StructEx(), 0) << "nothing bound before the start notice";
  ASSERT_EQ(binding::LibraryNotify(binding::kLibraryNoticeStart, &NoService), 0);

  int32_t record = Create_StructEx();
  ASSERT_NE(record, 0);
  InsertMember_StructEx(record, -1, 1);
  SetMemberTextA_StructEx(record, 0, "确定");
  EXPECT_EQ(GetMemberTextA_StructEx(record, 0), "确定");
  Destroy_StructEx(record);
  EXPECT_EQ(PackArgs_StructEx(0, {5}).bytes.size(), 36u);
}

}  // namespace
}  // namespace lumo
