// The browser's bookkeeping: which library paths are full ones, page text, downloads by number.
#include "engine/browser/browser_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace lumo::engine {
namespace {

TEST(BrowserTexts, OnlyFullPathsNameTheLibrary) {
  struct Case {
    std::u16string_view path;
    bool full;
  };
  // "\\?\..." counts as full because its third character '?' is no separator, and "1:\..." fails
  // because the drive must be a letter.
  const Case cases[] = {
      {u"C:\\lumo\\miniblink\\node.dll", true},
      {u"d:/lib/node.dll", true},
      {u"\\\\server\\share\\node.dll", true},
      {u"\\\\?\\C:\\lumo\\node.dll", true},
      {u"node.dll", false},
      {u"miniblink\\node.dll", false},
      {u".\\node.dll", false},
      {u"C:node.dll", false},
      {u"\\node.dll", false},
      {u"\\\\\\node.dll", false},
      {u"", false},
      {u"1:\\node.dll", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsFullLibraryPath(c.path), c.full) << std::string(c.path.begin(), c.path.end());
  }
}

TEST(BrowserTexts, PageTextBeginsWithATag) {
  EXPECT_TRUE(IsPageText(u"<html><body></body></html>"));
  EXPECT_TRUE(IsPageText(u" \r\n\t<p>"));
  EXPECT_TRUE(IsPageText(u"\uFEFF<html>"));
  // Only the first character that is not white space counts; here it is 'h', so the later '<' is
  // ignored.
  EXPECT_FALSE(IsPageText(u"http://example.test/<x>"));
  EXPECT_FALSE(IsPageText(u"about:blank"));
  EXPECT_FALSE(IsPageText(u"   "));
}

TEST(BrowserTexts, DownloadsAreKeptByNumberAndTheOldestForgotten) {
  DownloadList list;
  const int32_t first = list.Add(u"data:image/png;base64,AAAA");
  EXPECT_EQ(first, 1);
  ASSERT_NE(list.Find(first), nullptr);
  EXPECT_EQ(*list.Find(first), u"data:image/png;base64,AAAA");
  // Eight more adds make nine entries, so the front one (number 1) is dropped, leaving numbers 2
  // through 9.
  for (size_t i = 0; i < DownloadList::kKept; ++i) list.Add(u"x");
  EXPECT_EQ(list.Find(first), nullptr);
  EXPECT_NE(list.Find(first + 1), nullptr);
  // Numbering starts at 1, so 0 and -1 never match a kept entry.
  EXPECT_EQ(list.Find(0), nullptr);
  EXPECT_EQ(list.Find(-1), nullptr);
}

}  // namespace
}  // namespace lumo::engine
