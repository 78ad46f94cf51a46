/*
 * Checks how command-line text is built: an argument is quoted only when it must be, so that the
 * runtime's splitting gives it back unchanged, and a whole line always quotes the program path and
 * joins the arguments with single spaces.
 */
#include "platform/framework/command_line.h"

#include <gtest/gtest.h>

namespace lumo::framework {
namespace {

TEST(CommandLine, QuotesArgumentsTheWayTheRuntimeSplitsThem) {
  // Backslashes count only before a quote. Two backslashes before a quote become five: doubled,
  // plus one to escape the quote. A trailing backslash is doubled when the argument gets quotes,
  // and is left alone when it does not.
  struct Case {
    std::u16string_view argument;
    std::u16string_view quoted;
  } cases[] = {
      {u"EditMode", u"EditMode"},
      {u"", u"\"\""},
      {u"C:\\Temp\\a b.dat", u"\"C:\\Temp\\a b.dat\""},
      {u"a\"b", u"\"a\\\"b\""},
      {u"C:\\dir with space\\", u"\"C:\\dir with space\\\\\""},
      {u"x\\\\\"y", u"\"x\\\\\\\\\\\"y\""},
      {u"C:\\no\\space\\", u"C:\\no\\space\\"},
      {u"编辑 器", u"\"编辑 器\""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteCommandLineArgument(c.argument), c.quoted);
}

TEST(CommandLine, ProgramPathIsAlwaysQuoted) {
  const std::u16string arguments[] = {u"C:\\Temp\\lmo1.tmp", u"EditMode", u"5"};
  EXPECT_EQ(BuildCommandLine(u"C:\\Program Files\\Lumo\\LumoAttributeEditor_lumo.exe", arguments),
            u"\"C:\\Program Files\\Lumo\\LumoAttributeEditor_lumo.exe\" C:\\Temp\\lmo1.tmp EditMode 5");
  EXPECT_EQ(BuildCommandLine(u"a.exe", {}), u"\"a.exe\"");
}

}  // namespace
}  // namespace lumo::framework
