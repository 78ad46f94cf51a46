/*
 * Runs PageBackground over a table of pages paired with expected colours. The table covers the
 * six- and three-digit forms, upper case, spaces around '=', an attribute after a newline, and
 * pages that must give nothing.
 */
#include "platform/webview/standin/page_background.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

TEST(PageBackground, ReadsTheBodysBgcolorInItsUsualForms) {
  struct Case {
    std::u16string html;
    std::optional<uint32_t> colour;
  };
  const Case cases[] = {
      {u"<html><body bgcolor=\"#2E2A2A\"></body></html>", 0x2E2A2A},
      {u"<BODY BGCOLOR='#abc'>", 0xAABBCC},
      {u"<body bgcolor = 102030 >", 0x102030},
      {u"<body class=x\n bgcolor=\"#FfFfFf\">", 0xFFFFFF},
      {u"<body><p bgcolor=\"#123456\">", std::nullopt},   // not on the body tag
      {u"<html><p>no body</p></html>", std::nullopt},
      {u"<body bgcolor=\"red\">", std::nullopt},          // names are not known
      {u"<body bgcolor=\"#1234567\">", std::nullopt},     // too many digits
      {u"<body bgcolor=\"#1234\">", std::nullopt},
      {u"<body bgcolor", std::nullopt},                  // cut short
      {u"<body bgcolor=#", std::nullopt},
      {u"", std::nullopt},
  };
  for (const Case& c : cases) {
    // The page is narrowed unit by unit to char, so the failure message shows ASCII pages
    // readably.
    EXPECT_EQ(PageBackground(c.html), c.colour) << std::string(c.html.begin(), c.html.end());
  }
}

}  // namespace
}  // namespace lumo
