// Item events in a framework window: mouse and key messages sent to the host windows of the item
// controls reach the window's handlers under each kind's own event numbers, each once, with the
// item first. The engine is the built module, bound by name as the program binds it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "binding/commands.h"
#include "binding/engine_entries.h"
#include "binding/hosts/control_hosts.h"
#include "demos/forms/controls_demo_window.h"
#include "engine/abi/control_kinds.h"
#include "platform/framework/framework.h"
#include "testing/form_window_test.h"

namespace lumo {
namespace {

using Ids = forms::ControlsDemoWindowIds;
using testing::PumpMessages;

struct Heard {
  int32_t control, event;
  std::array<int32_t, 4> args;
};
// What the handlers heard, and what they answer the engine.
struct HandlerLog {
  std::vector<Heard> heard;
  std::optional<int32_t> answer;
} handler_log;

std::optional<int32_t> Hear(const framework::EventArgs& args) {
  handler_log.heard.push_back({args.control_id, args.event, args.args});
  return handler_log.answer;
}

constexpr int32_t kSwatch = static_cast<int32_t>(0xFF3366CC);

// One message to a host window: the message, and the point for mouse messages (x: the key of a
// key message).
struct Step {
  UINT message;
  int x = 0, y = 0;
};
// An own event as a handler hears it: number and first two arguments.
struct Own {
  int32_t event, a1, a2;
  bool operator==(const Own&) const = default;
};
void PrintTo(const Own& own, std::ostream* out) { *out << "{" << own.event << ", " << own.a1 << ", " << own.a2 << "}"; }

class ItemEventsTest : public testing::FormWindowTest {
 protected:
  void SetUp() override {
    handler_log.heard.clear();
    handler_log.answer.reset();
    OpenForm(forms::kControlsDemoWindowLayout);
  }
  ControlRef Form(int32_t control) const { return {window_, control}; }
  // The engine control as the binding command finds it.
  int32_t Engine(int32_t control) const { return ControlGetBindControl(Form(control)); }

  // Every own event of the control reaches Hear.
  void Listen(int32_t control, int32_t own_events) {
    for (int32_t event = 0; event < own_events; ++event) framework::BindEvent(window_, control, event, &Hear);
  }
  void Send(int32_t control, const std::vector<Step>& steps) {
    HWND host = Host(control);
    for (const Step& step : steps) {
      if (step.message == WM_KEYDOWN) {
        SendMessageW(host, step.message, static_cast<WPARAM>(step.x), 0);
        continue;
      }
      WPARAM keys = 0;
      if (step.message == WM_LBUTTONDOWN || step.message == WM_LBUTTONDBLCLK) keys = MK_LBUTTON;
      if (step.message == WM_RBUTTONDOWN || step.message == WM_RBUTTONDBLCLK) keys = MK_RBUTTON;
      SendMessageW(host, step.message, keys, MAKELPARAM(step.x, step.y));
    }
    PumpMessages();
  }
  // What the control's handlers heard of its own events (numbers below its event offset).
  std::vector<Own> Heard(int32_t control, int32_t own_events) const {
    std::vector<Own> own;
    for (const auto& h : handler_log.heard)
      if (h.control == control && h.event < own_events) own.push_back({h.event, h.args[0], h.args[1]});
    return own;
  }
  // The middle of the pixels of the control's picture in the swatch colour; (-1, -1) when none.
  POINT SwatchCentre(int32_t control) {
    ControlUpdateCache();
    HBITMAP bitmap = reinterpret_cast<HBITMAP>(binding::BoundEntries().ControlGetHBITMAP(Engine(control)));
    DIBSECTION section{};
    if (!bitmap || GetObjectW(bitmap, sizeof section, &section) != sizeof section || !section.dsBm.bmBits) return {-1, -1};
    const auto* pixels = static_cast<const uint32_t*>(section.dsBm.bmBits);
    long count = 0, sum_x = 0, sum_y = 0;
    for (int y = 0; y < section.dsBm.bmHeight; ++y)
      for (int x = 0; x < section.dsBm.bmWidth; ++x)
        if ((pixels[y * section.dsBm.bmWidth + x] & 0xFFFFFF) == (static_cast<uint32_t>(kSwatch) & 0xFFFFFF)) {
          ++count;
          sum_x += x;
          sum_y += y;
        }
    return count ? POINT{sum_x / count, sum_y / count} : POINT{-1, -1};
  }
};

// Fills an item control with two items (or rows) and answers a point inside each (a, b) and one
// on no item.
struct Filled {
  POINT a, b, nowhere;
};
Filled FillKind(const ControlRef& form, int32_t id) {
  switch (id) {
    case Ids::kToolbarEx:
      DeleteButton_ToolbarEx(form, -1);
      InsertButton_ToolbarEx(form, -1, 1, 0, "一", 0, 60, 0, 1, false, false);
      InsertButton_ToolbarEx(form, -1, 2, 0, "二", 0, 60, 0, 1, false, false);
      return {{30, 20}, {90, 20}, {200, 20}};  // buttons from x 2 and 64, 60 wide
    case Ids::kTreeListEx:
      DeleteItem_TreeListEx(form, -1, 1);
      InsertItemA_TreeListEx(form, -1, 2, 0, 0, "项", 0, 0, 18, 0, true, 0);
      return {{120, 8}, {120, 26}, {120, 50}};  // rows of 18 from the top
    case Ids::kIcoListboxEx:
      DeleteItem_IcoListboxEx(form, -1, -1);
      InsertItemA_IcoListboxEx(form, -1, 2, 0, 0, "项", 0);
      return {{40, 20}, {150, 20}, {110, 20}};  // cells 84 wide, two to the row, from x 17 and 118
    case Ids::kListboxEx:
      InsertItem_ListboxEx(form, -1, 2, 0, 0, std::vector<uint8_t>{}, 0, 0);
      return {{120, 8}, {120, 30}, {120, 52}};  // rows of 24
    case Ids::kSuperListboxEx:
      DeleteItem_SuperListboxEx(form, -1, -1);
      InsertColumnA_SuperListboxEx(form, -1, 1, 0, "参数", 0, 100, 100, 100);
      InsertItem_SuperListboxEx(form, -1, 2, 0, 16);
      return {{60, 30}, {60, 46}, {150, 12}};  // rows of 16 under a 24-pixel header
    case Ids::kAdvancedFormEx:
      InsertColumn_AdvancedFormEx(form, -1, 2, 80);
      InsertItem_AdvancedFormEx(form, -1, 2, 0, 24);
      return {{40, 8}, {40, 30}, {40, 55}};  // rows of 24
    default:
      return {};
  }
}

// The table of pointer actions on the items of each kind: messages sent, events heard.
TEST_F(ItemEventsTest, EachPointerActionRaisesItsItemEventsOnce) {
  struct Kind {
    int32_t id;
    const char* name;
  };
  const Kind kinds[] = {{Ids::kToolbarEx, "ToolbarEx"},     {Ids::kTreeListEx, "TreeListEx"},
                        {Ids::kListboxEx, "ListboxEx"},     {Ids::kSuperListboxEx, "SuperListboxEx"},
                        {Ids::kAdvancedFormEx, "AdvancedFormEx"}, {Ids::kIcoListboxEx, "IcoListboxEx"}};
  for (const Kind& kind : kinds) {
    const int32_t offset = engine::FindControlKindByName(kind.name)->event_offset;
    const bool icons = kind.id == Ids::kIcoListboxEx;
    const Filled at = FillKind(Form(kind.id), kind.id);
    Listen(kind.id, offset);
    const POINT a = at.a, b = at.b, none = at.nowhere;
    struct Case {
      const char* what;
      std::vector<Step> steps;
      std::vector<Own> expected;     // toolbar, tree, list box, super list, table
      std::vector<Own> icon_list;    // the icon list's numbering
    };
    const Case cases[] = {
        {"left click",
         {{WM_LBUTTONDOWN, a.x, a.y}, {WM_LBUTTONUP, a.x, a.y}},
         {{4, 0, a.x}, {0, 0, a.x}},
         {{4, 0, a.x}, {5, 0, a.x}}},
        {"right click",
         {{WM_RBUTTONDOWN, b.x, b.y}, {WM_RBUTTONUP, b.x, b.y}},
         {{5, 1, b.x}, {1, 1, b.x}},
         {{1, 1, b.x}, {3, 1, b.x}}},
        {"released over another item",
         {{WM_LBUTTONDOWN, a.x, a.y}, {WM_LBUTTONUP, b.x, b.y}, {WM_RBUTTONDOWN, b.x, b.y}, {WM_RBUTTONUP, a.x, a.y}},
         {{4, 0, a.x}, {5, 1, b.x}},
         {{4, 0, a.x}}},
        {"released outside the control",
         {{WM_LBUTTONDOWN, a.x, a.y}, {WM_LBUTTONUP, a.x + 5000, a.y}},
         {{4, 0, a.x}},
         {{4, 0, a.x}}},
        {"capture taken by another window before the releases",
         {{WM_LBUTTONDOWN, a.x, a.y}, {WM_RBUTTONDOWN, a.x, a.y}, {WM_CAPTURECHANGED, 1}, {WM_LBUTTONUP, a.x, a.y},
          {WM_RBUTTONUP, a.x, a.y}},
         {{4, 0, a.x}, {5, 0, a.x}},
         {{4, 0, a.x}}},
        {"left double click",
         {{WM_LBUTTONDOWN, b.x, b.y}, {WM_LBUTTONUP, b.x, b.y}, {WM_LBUTTONDBLCLK, b.x, b.y}, {WM_LBUTTONUP, b.x, b.y}},
         {{4, 1, b.x}, {0, 1, b.x}, {6, 1, b.x}, {0, 1, b.x}},
         {{4, 1, b.x}, {5, 1, b.x}, {6, 1, b.x}, {5, 1, b.x}}},
        {"right double click",
         {{WM_RBUTTONDOWN, a.x, a.y}, {WM_RBUTTONUP, a.x, a.y}, {WM_RBUTTONDBLCLK, a.x, a.y}, {WM_RBUTTONUP, a.x, a.y}},
         {{5, 0, a.x}, {1, 0, a.x}, {7, 0, a.x}, {1, 0, a.x}},
         {{1, 0, a.x}, {3, 0, a.x}, {7, 0, a.x}, {1, 0, a.x}, {3, 0, a.x}}},
        {"mouse over the items",
         {{WM_MOUSEMOVE, a.x, a.y}, {WM_MOUSEMOVE, a.x + 1, a.y}, {WM_MOUSEMOVE, b.x, b.y}, {WM_MOUSEMOVE, none.x, none.y},
          {WM_MOUSEMOVE, b.x, b.y}, {WM_MOUSELEAVE}},
         {{8, 0, -1}, {8, 1, 0}, {8, -1, 1}, {8, 1, -1}, {8, -1, 1}},
         {{8, 0, -1}, {8, 1, 0}, {8, -1, 1}, {8, 1, -1}, {8, -1, 1}}},
        {"clicks on no item",
         {{WM_LBUTTONDOWN, none.x, none.y}, {WM_LBUTTONUP, none.x, none.y}, {WM_RBUTTONDOWN, none.x, none.y},
          {WM_RBUTTONUP, none.x, none.y}},
         {},
         {}},
    };
    for (const Case& c : cases) {
      handler_log.heard.clear();
      Send(kind.id, c.steps);
      EXPECT_EQ(Heard(kind.id, offset), icons ? c.icon_list : c.expected) << kind.name << ": " << c.what;
    }
    // The pointer events carry the position and the button state after the item.
    handler_log.heard.clear();
    Send(kind.id, {{WM_LBUTTONDOWN, a.x, a.y}});
    ASSERT_EQ(handler_log.heard.size(), 1u) << kind.name;
    EXPECT_EQ(handler_log.heard[0].args, (std::array<int32_t, 4>{0, a.x, a.y, MK_LBUTTON})) << kind.name;
    Send(kind.id, {{WM_LBUTTONUP, a.x, a.y}});
  }
}

TEST_F(ItemEventsTest, ARightClickOnATreeItemReachesItsHandler) {
  const ControlRef tree = Form(Ids::kTreeListEx);
  DeleteItem_TreeListEx(tree, -1, 1);
  const int32_t root = InsertItemA_TreeListEx(tree, -1, 1, 70000, 0, "素材库", 0, 0, 18, 0, true, 0);
  InsertItemA_TreeListEx(tree, root, 1, 70001, 0, "图片", 0, 0, 18, 0, true, 0);
  framework::BindEvent(window_, Ids::kTreeListEx, 1, &Hear);
  Send(Ids::kTreeListEx, {{WM_RBUTTONDOWN, 100, 25}, {WM_RBUTTONUP, 100, 25}});
  ASSERT_EQ(handler_log.heard.size(), 1u);
  EXPECT_EQ(handler_log.heard[0].event, 1);
  EXPECT_EQ(handler_log.heard[0].args[0], 1);
  EXPECT_EQ(GetItemData_TreeListEx(tree, handler_log.heard[0].args[0]), 70001);
}

TEST_F(ItemEventsTest, TreeFoldButtonAndKeysRaiseNoClick) {
  const ControlRef tree = Form(Ids::kTreeListEx);
  DeleteItem_TreeListEx(tree, -1, 1);
  const int32_t root = InsertItemA_TreeListEx(tree, -1, 1, 0, 0, "甲", 0, 0, 18, 0, true, 0);
  InsertItemA_TreeListEx(tree, root, 1, 0, 0, "乙", 0, 0, 18, 0, true, 0);
  Listen(Ids::kTreeListEx, 11);
  handler_log.answer = 1;  // the handler keeps the fold state
  // The fold button of a top item lies at x 4 to 19: event 10 only, however often it is hit.
  Send(Ids::kTreeListEx, {{WM_LBUTTONDOWN, 10, 8}, {WM_LBUTTONUP, 10, 8}, {WM_LBUTTONDBLCLK, 10, 8}, {WM_LBUTTONUP, 10, 8}});
  EXPECT_EQ(Heard(Ids::kTreeListEx, 11), (std::vector<Own>{{10, 0, 0}, {10, 0, 0}}));
  // A double click on an item with children: event 6, then its fold button's event.
  handler_log.heard.clear();
  Send(Ids::kTreeListEx,
       {{WM_LBUTTONDOWN, 100, 8}, {WM_LBUTTONUP, 100, 8}, {WM_LBUTTONDBLCLK, 100, 8}, {WM_LBUTTONUP, 100, 8}});
  EXPECT_EQ(Heard(Ids::kTreeListEx, 11), (std::vector<Own>{{4, 0, 100}, {0, 0, 100}, {6, 0, 100}, {10, 0, 0}, {0, 0, 100}}));
  // A key that moves the selection chooses the item: event 0 alone.
  handler_log.heard.clear();
  Send(Ids::kTreeListEx, {{WM_KEYDOWN, VK_DOWN}});
  EXPECT_EQ(Heard(Ids::kTreeListEx, 11), (std::vector<Own>{{0, 1, 0}}));
}

TEST_F(ItemEventsTest, ElementsUnderTheMouseAndReleasedOverRaiseTheirEvents) {
  struct Kind {
    int32_t id;
    const char* name;
    int32_t level, column;  // where the swatch goes: items (1), or cells of column 0 (2)
  };
  const Kind kinds[] = {{Ids::kTreeListEx, "TreeListEx", 1, -1},
                        {Ids::kListboxEx, "ListboxEx", 1, -1},
                        {Ids::kSuperListboxEx, "SuperListboxEx", 2, 0},
                        {Ids::kIcoListboxEx, "IcoListboxEx", 1, -1}};
  for (const Kind& kind : kinds) {
    const int32_t offset = engine::FindControlKindByName(kind.name)->event_offset;
    const int32_t engine = Engine(kind.id);
    FillKind(Form(kind.id), kind.id);
    ControlInsertElem(engine, kind.level, kind.column, -1, 1);
    ControlSetElemData_Colour(engine, kind.level, 1, kind.column, 0, 0, 1, 0, -1, kSwatch);
    const POINT swatch = SwatchCentre(kind.id);
    ASSERT_GE(swatch.x, 0) << kind.name;
    Listen(kind.id, offset);
    const int32_t press = 4, click = kind.id == Ids::kIcoListboxEx ? 5 : 0;
    Send(kind.id, {{WM_MOUSEMOVE, swatch.x, swatch.y}, {WM_LBUTTONDOWN, swatch.x, swatch.y}, {WM_LBUTTONUP, swatch.x, swatch.y},
                   {WM_MOUSELEAVE}});
    EXPECT_EQ(Heard(kind.id, offset), (std::vector<Own>{{8, 1, -1},
                                                        {9, 1, kind.column},
                                                        {press, 1, swatch.x},
                                                        {2, 1, kind.column},
                                                        {click, 1, swatch.x},
                                                        {8, -1, 1},
                                                        {9, -1, -1}}))
        << kind.name;
    for (const auto& h : handler_log.heard) {
      if (h.event == 2 || (h.event == 9 && h.args[0] == 1)) {
        EXPECT_EQ(h.args[2], 0) << kind.name << ": the slot";
      }
    }
    handler_log.heard.clear();
  }
}

TEST_F(ItemEventsTest, TheComboBoxRaisesItsChoiceOnce) {
  const ControlRef combo = Form(Ids::kComboboxEx);
  ASSERT_EQ(GetItemCount_DownlistEx_ComboboxEx(combo), 0);
  InsertItemA_DownlistEx_ComboboxEx(combo, -1, 2, 7, 0, "宋体", 0, 24);
  framework::BindEvent(window_, Ids::kComboboxEx, 0, &Hear);
  framework::BindEvent(window_, Ids::kComboboxEx, 1, &Hear);
  // Down to the first entry and Enter, queued before the list opens; the list runs until chosen.
  PostThreadMessageW(GetCurrentThreadId(), WM_KEYDOWN, VK_DOWN, 0);
  PostThreadMessageW(GetCurrentThreadId(), WM_KEYDOWN, VK_RETURN, 0);
  PopUp_DownlistEx_ComboboxEx(combo);
  PumpMessages();
  ASSERT_EQ(handler_log.heard.size(), 1u);
  EXPECT_EQ(handler_log.heard[0].event, 1);
  EXPECT_EQ(handler_log.heard[0].args[0], 0);
}

// The skin editor's geometry for a list 776 wide with spacing 0 reads back as set, and the list
// then shows four icons to a row.
TEST_F(ItemEventsTest, IconListWithSpacingZeroShowsFourIconsOfTheSkinEditorsSizeToARow) {
  const int32_t id = Ids::kIcoListboxEx;
  auto number = [&](int32_t property) { return std::get<int32_t>(framework::GetProperty(window_, id, property)); };
  ASSERT_TRUE(framework::SetProperty(window_, id, 2, int32_t{776}));
  ASSERT_TRUE(framework::SetProperty(window_, id, 3, int32_t{400}));
  ASSERT_TRUE(framework::SetProperty(window_, id, 19, int32_t{0}));
  const int32_t spacing = number(19);
  ASSERT_TRUE(framework::SetProperty(window_, id, 17, (number(2) - 20 - 3 * std::abs(spacing)) / 4));
  ASSERT_TRUE(framework::SetProperty(window_, id, 18, number(17) / 4 * 3));
  ASSERT_TRUE(framework::SetProperty(window_, id, 21, number(17) - 10));
  ASSERT_TRUE(framework::SetProperty(window_, id, 22, number(18) - 30));
  EXPECT_EQ((std::array<int32_t, 4>{number(17), number(18), number(21), number(22)}),
            (std::array<int32_t, 4>{189, 141, 179, 111}));
  DeleteItem_IcoListboxEx(Form(id), -1, -1);
  InsertItemA_IcoListboxEx(Form(id), -1, 8, 0, 0, "元素", 0);
  framework::BindEvent(window_, id, 4, &Hear);
  // Cells 189 x 141 in four columns: the fourth icon ends the first row, the fifth starts the second.
  Send(id, {{WM_LBUTTONDOWN, 670, 70}, {WM_LBUTTONUP, 670, 70}, {WM_LBUTTONDOWN, 95, 141 + 70}, {WM_LBUTTONUP, 95, 141 + 70}});
  ASSERT_EQ(handler_log.heard.size(), 2u);
  EXPECT_EQ(handler_log.heard[0].args[0], 3);
  EXPECT_EQ(handler_log.heard[1].args[0], 4);
}

}  // namespace
}  // namespace lumo
