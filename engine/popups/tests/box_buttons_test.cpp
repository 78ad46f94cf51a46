// The "&&"-joined button titles of the modal boxes.
#include "engine/popups/box_buttons.h"

#include <gtest/gtest.h>

namespace lumo::engine {
namespace {

TEST(BoxButtons, SplitsOnDoubleAmpersandInOrder) {
  struct Case {
    std::u16string joined;
    std::vector<std::u16string> titles;
  };
  const Case cases[] = {
      {u"确定", {u"确定"}},
      {u"确定&&取消", {u"确定", u"取消"}},
      {u"复制&&复制4帧&&复制8帧&&复制12帧&&向后剩余全部", {u"复制", u"复制4帧", u"复制8帧", u"复制12帧", u"向后剩余全部"}},
      {u"A&B&&C", {u"A&B", u"C"}},        // a single "&" stays in the title
      {u"A&&&&B", {u"A", u"B"}},          // empty parts are dropped
      {u"&&A&&", {u"A"}},
      {u"A&&&B", {u"A", u"&B"}},
      {u"", {u"确定"}},                   // no title: one button
      {u"&&", {u"确定"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitButtonTitles(c.joined), c.titles);
}

TEST(BoxButtons, OnlyTheCancelTitleCancels) {
  EXPECT_TRUE(IsCancelButton(u"取消"));
  EXPECT_FALSE(IsCancelButton(u"确定"));
  EXPECT_FALSE(IsCancelButton(u"复制4帧"));
  EXPECT_FALSE(IsCancelButton(u""));
}

}  // namespace
}  // namespace lumo::engine
