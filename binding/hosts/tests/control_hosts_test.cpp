// Real engine controls in framework windows: hosts, events, properties, clones, teardown. The
// engine is the built module, bound by name as the program binds the one it loads.
#include <gtest/gtest.h>

#include <cstring>

#include "binding/commands.h"
#include "binding/hosts/control_hosts.h"
#include "binding/engine_entries.h"
#include "engine/abi/control_kinds.h"
#include "engine/abi/control_messages.h"
#include "demos/forms/controls_demo_window.h"
#include "platform/framework/standin/automation_client.h"
#include "platform/framework/standin/automation_server.h"
#include "platform/framework/framework.h"
#include "testing/form_window_test.h"
#include "testing/real_input_queue.h"

namespace lumo::hosts {
namespace {

using framework::EventArgs;
using testing::PumpMessages;
using testing::PumpUntil;
using Ids = forms::ControlsDemoWindowIds;

// One handler call as recorded: the form window, the framework control id, the event number and
// the event's first argument.
struct Heard {
  int32_t window, control, event, a1;
};
// What the handlers heard, and what they answer the engine.
struct HandlerLog {
  // In call order across the whole test; SetUp empties it so each test starts with nothing heard.
  std::vector<Heard> heard;
  // Empty means Hear returns no value to the engine; a test sets it to check that a handler's
  // answer travels back through ControlSendMessage.
  std::optional<int32_t> answer;
} handler_log;

// Most handlers bound in these tests are this one, so every event they receive lands in
// handler_log in order and gets the same answer.
std::optional<int32_t> Hear(const EventArgs& args) {
  handler_log.heard.push_back({args.window_id, args.control_id, args.event, args.args[0]});
  return handler_log.answer;
}

// Unlike hosts::Engine this binds nothing; it is only called after SetUp has opened the form and
// the engine controls exist.
const binding::EngineEntries& E() { return binding::BoundEntries(); }

// The send's result is ignored, so a dead or unknown handle gives an all-zero record rather than a
// failure.
engine::HostFields FieldsOf(int32_t control) {
  engine::HostFields fields{};
  E().ControlSendMessage(control, engine::kMessageHostFields, reinterpret_cast<EngineAddress>(&fields), 0, 0, 0);
  return fields;
}

// Every live engine control, from the engine's counted block of handles.
size_t LiveControlCount() {
  // The engine answers the address of a block whose int32 at byte offset 4 holds the byte length
  // of the handle list, four bytes per handle.
  const auto* block = reinterpret_cast<const uint8_t*>(E().ControlEnumerateChild(0, 0));
  int32_t length = 0;
  if (block) std::memcpy(&length, block + 4, sizeof length);
  // A null block or a length of zero or less counts as no live controls; for example, a length of
  // 136 gives 34 controls.
  return length > 0 ? static_cast<size_t>(length) / 4 : 0;
}

// Each test opens the controls demo layout with its five named handlers mapped to Hear, so
// pressing, toggling, typing, page changes and day choices are all recorded.
class ControlHostsTest : public testing::FormWindowTest {
 protected:
  void SetUp() override {
    handler_log.heard.clear();
    handler_log.answer.reset();
    framework::HandlerMap handlers{{"OnButtonPressed", &Hear}, {"OnCheckToggled", &Hear}, {"OnEditChanged", &Hear},
                                  {"OnPageChanged", &Hear},   {"OnDayChosen", &Hear}};
    OpenForm(forms::kControlsDemoWindowLayout, handlers);
  }
  // Posts rather than sends the press and release at client point (5, 6), so both pass through the
  // queue like real input; the pump lets the handlers run before this returns.
  void Click(int32_t control) const {
    HWND host = Host(control);
    PostMessageW(host, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
    PostMessageW(host, WM_LBUTTONUP, 0, MAKELPARAM(5, 6));
    PumpMessages();
  }
};

TEST_F(ControlHostsTest, EveryKindGetsAHostAndAnEngineControl) {
  size_t kinds = 0;
  // For each engine kind, the first control of that kind in the layout is checked; the id == 0
  // test skips any later controls of the same kind.
  for (const auto& kind : engine::kControlKinds) {
    int32_t id = 0;
    for (const auto& layout : forms::kControlsDemoWindowLayout.controls)
      if (layout.kind == kind.name && id == 0) id = layout.id;
    ASSERT_NE(id, 0) << kind.name;
    HWND host = Host(id);
    ASSERT_NE(host, nullptr) << kind.name;
    const int32_t control = Engine(id);
    ASSERT_NE(control, 0) << kind.name;
    // The engine's host record must name the kind, the form window, the framework id and the
    // kind's event offset that the host gave at creation.
    const engine::HostFields fields = FieldsOf(control);
    EXPECT_EQ(fields.kind_code, kind.code);
    EXPECT_EQ(fields.window_id, window_);
    EXPECT_EQ(fields.control_id, id);
    EXPECT_EQ(fields.event_offset, kind.event_offset);
    // The host keeps the framework's window object in "hUnit"; PropertyBlockHeadCarriesThePage
    // reads it back from there.
    EXPECT_NE(GetPropW(host, L"hUnit"), nullptr);
    char class_name[128] = {};
    GetClassNameA(host, class_name, sizeof class_name);
    // The host's window class must be the one HostClassName builds for the kind.
    EXPECT_EQ(std::string(class_name), HostClassName(kind.name));
    ++kinds;
  }
  // Every one of the 34 kinds appears in the demo layout.
  EXPECT_EQ(kinds, 34u);
  EXPECT_TRUE(framework::CheckWindowLayout(forms::kControlsDemoWindowLayout).empty());
  // The class name is "Lumo.", the process module handle in decimal, a dot, and the kind name.
  EXPECT_EQ(HostClassName("ButtonEx"),
            "Lumo." + std::to_string(reinterpret_cast<intptr_t>(GetModuleHandleW(nullptr))) + ".ButtonEx");
  // A window the binding did not make carries no control.
  EXPECT_EQ(E().ControlGetBindControl(reinterpret_cast<EngineAddress>(framework::WindowHandle(window_))), 0);
}

// The inner button of the group box is one level deeper than the group box, and its parent control
// is the group box itself.
TEST_F(ControlHostsTest, NestedControlsAreChildrenOfTheirContainers) {
  const int32_t group = Engine(Ids::kMinutesboxEx);
  const int32_t inner = Engine(Ids::kGroupButton);
  EXPECT_EQ(E().ControlGetNestingLevel(group), 1);
  EXPECT_EQ(E().ControlGetNestingLevel(inner), 2);
  EXPECT_EQ(E().ControlGetParentControl(inner), group);
  EXPECT_EQ(E().ControlGetLeft(inner), 10);
  const int32_t tabs = Engine(Ids::kSelectthefolderEx);
  const int32_t on_page = Engine(Ids::kPageLabel);
  EXPECT_EQ(E().ControlGetParentControl(on_page), tabs);
  // A control placed on the tab control's page carries "PageId_F" set to 1; a control on no page
  // has no such property.
  EXPECT_EQ(reinterpret_cast<intptr_t>(GetPropW(Host(Ids::kPageLabel), L"PageId_F")), 1);
  EXPECT_EQ(GetPropW(Host(Ids::kButtonEx), L"PageId_F"), nullptr);
}

// The button's click arrives as event 0 with the press's x (5) as its first argument.
TEST_F(ControlHostsTest, MousePressOnAButtonRunsItsHandler) {
  Click(Ids::kButtonEx);
  ASSERT_EQ(handler_log.heard.size(), 1u);
  EXPECT_EQ(handler_log.heard[0].window, window_);
  EXPECT_EQ(handler_log.heard[0].control, Ids::kButtonEx);
  EXPECT_EQ(handler_log.heard[0].event, 0);
  EXPECT_EQ(handler_log.heard[0].a1, 5);
  // A release away from the pressed control is no click.
  HWND host = Host(Ids::kButtonEx);
  // The release at x 5000 falls outside the button, so the count of heard events stays at one.
  PostMessageW(host, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
  PostMessageW(host, WM_LBUTTONUP, 0, MAKELPARAM(5000, 6));
  PumpMessages();
  EXPECT_EQ(handler_log.heard.size(), 1u);
}

// Real system input needs the form in the foreground; the cursor goes 8 pixels inside the host's
// top-left corner in screen coordinates.
TEST_F(ControlHostsTest, SystemMouseInputReachesTheTransparentHost) {
  HWND top = framework::WindowHandle(window_);
  SetForegroundWindow(top);
  PumpMessages();
  RECT rect{};
  GetWindowRect(Host(Ids::kButtonEx), &rect);
  SetCursorPos(rect.left + 8, rect.top + 8);
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_MOUSE;
  input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, input, sizeof(INPUT));
  // Waits for up to 5000 ms, since input injected with SendInput arrives asynchronously.
  EXPECT_TRUE(PumpUntil([] { return !handler_log.heard.empty(); }, 5000));
  ASSERT_FALSE(handler_log.heard.empty());
  EXPECT_EQ(handler_log.heard[0].control, Ids::kButtonEx);
  EXPECT_EQ(handler_log.heard[0].event, 0);
}

// The automation client connects to this same process, giving up after 3000 ms.
TEST_F(ControlHostsTest, AutomationPressRunsTheHandlerWithItsEventNumber) {
  auto client = framework::AutomationClient::Connect(GetCurrentProcessId(), 3000);
  ASSERT_TRUE(client.has_value());
  // The control is named by its title first, and by its kind name if that press fails.
  ASSERT_TRUE(client->Press("按钮", 0, window_) || client->Press("ButtonEx", 0, window_));
  EXPECT_TRUE(PumpUntil([] { return !handler_log.heard.empty(); }));
  ASSERT_EQ(handler_log.heard.size(), 1u);
  EXPECT_EQ(handler_log.heard[0].control, Ids::kButtonEx);
  EXPECT_EQ(handler_log.heard[0].event, 0);
  // The engine answers the title through the host's property request.
  EXPECT_EQ(client->GetProperty(window_, "ButtonEx", 20), std::optional<std::string>("按钮"));
}

TEST_F(ControlHostsTest, AutomationSelectClicksAnItemOfTheEnginesItemControl) {
  const int32_t tree = Engine(Ids::kTreeListEx);
  // Five items are added, so indexes 0 to 4 exist; the later "has" requests check both ends of
  // that range.
  ASSERT_EQ(E().InsertItem_TreeListEx(tree, -1, 5, 0, 0, 0, 0, 0, 30, 0, 0, 0), 0);
  // Event 0 of the tree is bound to Hear, which is the event that a select's click raises.
  framework::BindEvent(window_, Ids::kTreeListEx, 0, &Hear);
  const std::string window = std::to_string(window_);
  using Answer = std::vector<std::string>;
  // Index 9 is past the five items.
  EXPECT_EQ(framework::ServeAutomationRequest({"select", window, "TreeListEx", "9"}), (Answer{"error", "no such item"}));
  EXPECT_EQ(framework::ServeAutomationRequest({"select", window, "ButtonEx", "0"}),
            (Answer{"error", "not an item control"}));
  // "has" only looks: the one click heard below is the select's.
  EXPECT_EQ(framework::ServeAutomationRequest({"has", window, "TreeListEx", "4"}), Answer{"ok"});
  EXPECT_EQ(framework::ServeAutomationRequest({"has", window, "TreeListEx", "5"}), (Answer{"error", "no such item"}));
  // Item 3 lies below the tree's view: it is scrolled in and clicked after the answer.
  EXPECT_EQ(framework::ServeAutomationRequest({"select", window, "TreeListEx", "3"}), Answer{"ok"});
  EXPECT_TRUE(handler_log.heard.empty());
  ASSERT_TRUE(PumpUntil([] { return !handler_log.heard.empty(); }));
  EXPECT_EQ(handler_log.heard[0].control, Ids::kTreeListEx);
  EXPECT_EQ(handler_log.heard[0].event, 0);
  // The click's first argument is the selected item's index.
  EXPECT_EQ(handler_log.heard[0].a1, 3);
  EXPECT_EQ(handler_log.heard.size(), 1u);
}

// "title" reads an item's title from the engine's toolbar, icon list, list box and tree list, by
// index.
TEST_F(ControlHostsTest, AutomationTitleReadsAnItemsTitle) {
  // ControlRef values address the controls through the binding's commands rather than by engine
  // handle.
  const ControlRef icons{window_, Ids::kIcoListboxEx}, bar{window_, Ids::kToolbarEx}, tree{window_, Ids::kTreeListEx};
  // Three tree items make index 3 the first missing one.
  ASSERT_EQ(E().InsertItem_TreeListEx(Engine(Ids::kTreeListEx), -1, 3, 0, 0, 0, 0, 0, 30, 0, 0, 0), 0);
  SetItemTitle_TreeListEx(tree, 2, "第三项");
  // The list is emptied, then the two appends and the insert at index 1 leave the order "0.背景",
  // "新加帧", "", which the first three cases expect.
  DeleteItem_IcoListboxEx(icons, -1, -1);
  InsertItemA_IcoListboxEx(icons, -1, 1, 0, 0, "0.背景", 0);
  InsertItemA_IcoListboxEx(icons, -1, 1, 0, 0, "", 0);
  InsertItemA_IcoListboxEx(icons, 1, 1, 0, 0, "新加帧", 0);
  // The toolbar is emptied and given exactly one button, so index 0 is its only button.
  DeleteButton_ToolbarEx(bar, -1);
  InsertButton_ToolbarEx(bar, -1, 1, 0, "确定", 0, 60, 0, 1, false, false);
  const std::string window = std::to_string(window_);
  using Answer = std::vector<std::string>;
  const struct {
    Answer request;
    Answer answer;
  } cases[] = {
      {{"title", window, "IcoListboxEx", "0"}, {"ok", "0.背景"}},
      {{"title", window, "IcoListboxEx", "1"}, {"ok", "新加帧"}},
      {{"title", window, "IcoListboxEx", "2"}, {"ok", ""}},
      {{"title", window, "IcoListboxEx", "3"}, {"error", "no such item"}},
      {{"title", window, "IcoListboxEx", "-1"}, {"error", "no such item"}},
      {{"title", window, "ToolbarEx", "0"}, {"ok", "确定"}},
      {{"title", window, "TreeListEx", "2"}, {"ok", "第三项"}},
      {{"title", window, "TreeListEx", "3"}, {"error", "no such item"}},
      {{"title", window, "ButtonEx", "0"}, {"error", "not a toolbar, icon list, list box or tree list"}},
      {{"title", window, "IcoListboxEx"}, {"error", "title needs window, control and index"}},
  };
  // The trace labels a failure with the control and the index, left blank for a request that lacks
  // an index.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request[2] + " " + (c.request.size() > 3 ? c.request[3] : ""));
    EXPECT_EQ(framework::ServeAutomationRequest(c.request), c.answer);
  }
}

// "part" gives the screen place of a toolbar's button, a tab control's page head and a tree's row
// (scrolled into view first): a real click at its middle reaches that part and no other.
TEST_F(ControlHostsTest, AutomationPartPlacesARealClickOnThePart) {
  // Three buttons replace the toolbar's contents, so index 1 is the middle button and index 3 is
  // past the end.
  const ControlRef bar{window_, Ids::kToolbarEx};
  DeleteButton_ToolbarEx(bar, -1);
  for (const char* title : {"一", "第二个", "三"}) InsertButton_ToolbarEx(bar, -1, 1, 0, title, 0, 60, 0, 1, false, false);
  // Five tree items make index 3 a row that exists even though it lies below the tree's view at
  // first.
  ASSERT_EQ(E().InsertItem_TreeListEx(Engine(Ids::kTreeListEx), -1, 5, 0, 0, 0, 0, 0, 30, 0, 0, 0), 0);
  framework::BindEvent(window_, Ids::kToolbarEx, 0, &Hear);
  framework::BindEvent(window_, Ids::kTreeListEx, 0, &Hear);
  const std::string window = std::to_string(window_);
  // The real clicks below need the form in the foreground.
  SetForegroundWindow(framework::WindowHandle(window_));
  PumpMessages();
  const struct {
    int32_t control;
    const char* name;
    int index;
    int32_t event;  // the part's click or choice, its first argument the index
  } parts[] = {
      {Ids::kToolbarEx, "ToolbarEx", 1, 0},
      {Ids::kSelectthefolderEx, "SelectthefolderEx", 2, 11},
      {Ids::kTreeListEx, "TreeListEx", 3, 0},  // below the tree's view at first
  };
  for (const auto& part : parts) {
    SCOPED_TRACE(part.name);
    handler_log.heard.clear();
    // A good answer is "ok" followed by left, top, right and bottom in screen coordinates, which
    // makes it comparable with GetWindowRect.
    const auto answer = framework::ServeAutomationRequest({"part", window, part.name, std::to_string(part.index)});
    ASSERT_EQ(answer.size(), 5u);
    ASSERT_EQ(answer[0], "ok");
    const RECT place{std::stoi(answer[1]), std::stoi(answer[2]), std::stoi(answer[3]), std::stoi(answer[4])};
    RECT control{}, inside{};
    GetWindowRect(Host(part.control), &control);
    // The place must overlap the host's screen rectangle, and the overlap must equal the place,
    // which means the place lies wholly inside the control.
    ASSERT_TRUE(IntersectRect(&inside, &place, &control));
    EXPECT_TRUE(EqualRect(&inside, &place)) << "the part lies inside its control";
    ASSERT_TRUE(test_input::ClickAt(test_input::Middle(place)));
    // Only the part's own event counts; other events raised by the same click, such as a press,
    // are skipped.
    const auto heard = [&]() -> const Heard* {
      for (const auto& h : handler_log.heard)
        if (h.control == part.control && h.event == part.event) return &h;
      return nullptr;
    };
    ASSERT_TRUE(PumpUntil([&] { return heard() != nullptr; }));
    // The event's first argument must be the part's index, so the click landed on that part and no
    // other.
    EXPECT_EQ(heard()->a1, part.index);
  }
  using Answer = std::vector<std::string>;
  const struct {
    Answer request;
    Answer answer;
  } refusals[] = {
      {{"part", window, "ToolbarEx", "3"}, {"error", "no such part"}},
      {{"part", window, "SelectthefolderEx", "-1"}, {"error", "no such part"}},
      {{"part", window, "TreeListEx", "x"}, {"error", "no such part"}},
      {{"part", window, "ButtonEx", "0"}, {"error", "not a control with parts"}},
      {{"part", window, "没有此控件", "0"}, {"error", "no such control"}},
      {{"part", window, "ToolbarEx"}, {"error", "part needs window, control and index"}},
  };
  // Each refusal is checked separately, with the same trace label as the title cases.
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.request[2] + " " + (c.request.size() > 3 ? c.request[3] : ""));
    EXPECT_EQ(framework::ServeAutomationRequest(c.request), c.answer);
  }
}

// Engine code 699 on the button reaches the bound event 39, and the handler's answer of 1 comes
// back as the send's result.
TEST_F(ControlHostsTest, EngineCodesArriveAsNumberedEvents) {
  const int32_t button = Engine(Ids::kButtonEx);
  framework::BindEvent(window_, Ids::kButtonEx, 39, &Hear);
  handler_log.answer = 1;
  EXPECT_EQ(E().ControlSendMessage(button, 699, 3, 0, 0, 0), 1);  // the handler's answer reaches the engine
  ASSERT_EQ(handler_log.heard.size(), 1u);
  EXPECT_EQ(handler_log.heard[0].event, 39);
  // Code 700 maps to no event: both the engine's send and a direct call to ForwardEngineEvent
  // return 0 and nothing is heard.
  EXPECT_EQ(E().ControlSendMessage(button, 700, 0, 0, 0, 0), 0);  // never raised
  EXPECT_EQ(ForwardEngineEvent(button, 700, 0, 0, 0, 0), 0);
  // Code 661 has no handler bound, so the result is 0 and nothing new is heard.
  EXPECT_EQ(E().ControlSendMessage(button, 661, 0, 0, 0, 0), 0);  // no handler bound: 0
  EXPECT_EQ(handler_log.heard.size(), 1u);
  // A kind with its own events: the edit box's code 659 is its event 0.
  E().ControlSendMessage(Engine(Ids::kEditboxEx), 659, 0, 0, 0, 0);
  ASSERT_EQ(handler_log.heard.size(), 2u);
  EXPECT_EQ(handler_log.heard[1].control, Ids::kEditboxEx);
  EXPECT_EQ(handler_log.heard[1].event, 0);
}

// Properties of each value type set through the framework read back unchanged: text, true or
// false, number and bytes.
TEST_F(ControlHostsTest, PropertiesByNumberReachTheEngine) {
  ASSERT_TRUE(framework::SetProperty(window_, Ids::kButtonEx, 20, std::string("新标题")));
  EXPECT_EQ(std::get<std::string>(framework::GetProperty(window_, Ids::kButtonEx, 20)), "新标题");

  ASSERT_TRUE(framework::SetProperty(window_, Ids::kChoiceboxEx, 16, false));
  EXPECT_FALSE(std::get<bool>(framework::GetProperty(window_, Ids::kChoiceboxEx, 16)));
  ASSERT_TRUE(framework::SetProperty(window_, Ids::kProgressbarEx, 17, 77));
  EXPECT_EQ(std::get<int32_t>(framework::GetProperty(window_, Ids::kProgressbarEx, 17)), 77);
  // The skin is raw bytes that travel through the host unchanged.
  const framework::Bytes skin{0xFF, 0xD8, 0xFF, 0xE1};
  ASSERT_TRUE(framework::SetProperty(window_, Ids::kLabelEx, 15, skin));
  EXPECT_EQ(std::get<framework::Bytes>(framework::GetProperty(window_, Ids::kLabelEx, 15)), skin);
  // Values from the layout arrived at creation.
  EXPECT_EQ(std::get<int32_t>(framework::GetProperty(window_, Ids::kProgressbarEx, 16)), 60);
  EXPECT_EQ(std::get<std::string>(framework::GetProperty(window_, Ids::kEditboxEx, 38)), "编辑框内容");
}

// The check box starts checked: the first click clears it and the second sets it again, and each
// click is heard once.
TEST_F(ControlHostsTest, CheckBoxTogglesAndEditBoxTakesTypedText) {
  Click(Ids::kChoiceboxEx);
  EXPECT_FALSE(std::get<bool>(framework::GetProperty(window_, Ids::kChoiceboxEx, 16)));
  Click(Ids::kChoiceboxEx);
  EXPECT_TRUE(std::get<bool>(framework::GetProperty(window_, Ids::kChoiceboxEx, 16)));
  ASSERT_EQ(handler_log.heard.size(), 2u);
  EXPECT_EQ(handler_log.heard[1].control, Ids::kChoiceboxEx);

  handler_log.heard.clear();
  // The edit's text is cleared before typing, and the event count right after typing shows that
  // clearing it raised no event.
  framework::SetProperty(window_, Ids::kEditboxEx, 38, std::string());
  // The edit box's host contains a real EDIT child window, which is where typed characters go.
  HWND edit = FindWindowExW(Host(Ids::kEditboxEx), nullptr, L"EDIT", nullptr);
  ASSERT_NE(edit, nullptr);
  // One WM_CHAR per character, one of them outside ASCII; the property then reads back the typed
  // text as UTF-8, and each character raises one event 0.
  for (wchar_t c : std::wstring(L"ab\x4E2D")) SendMessageW(edit, WM_CHAR, c, 1);
  EXPECT_EQ(std::get<std::string>(framework::GetProperty(window_, Ids::kEditboxEx, 38)), "ab中");
  ASSERT_EQ(handler_log.heard.size(), 3u);
  EXPECT_EQ(handler_log.heard.back().event, 0);
  EXPECT_EQ(handler_log.heard.back().control, Ids::kEditboxEx);
  // Writing the property shows in the edit without counting as typing.
  framework::SetProperty(window_, Ids::kEditboxEx, 38, std::string("设定"));
  wchar_t shown[16] = {};
  GetWindowTextW(edit, shown, 16);
  // The property's text shows in the edit as the same characters in UTF-16.
  EXPECT_EQ(std::wstring(shown), L"\x8BBE\x5B9A");
  EXPECT_EQ(handler_log.heard.size(), 3u);
}

// The clone gets its own framework id and its own engine control, and keeps the template's title
// set just before cloning.
TEST_F(ControlHostsTest, ClonedControlCarriesTheTemplatesPropertiesAndBindings) {
  framework::SetProperty(window_, Ids::kButtonEx, 20, std::string("模板"));
  const int32_t clone = framework::CloneControl(window_, Ids::kButtonEx, "副本");
  ASSERT_NE(clone, 0);
  const int32_t engine_clone = Engine(clone);
  ASSERT_NE(engine_clone, 0);
  EXPECT_NE(engine_clone, Engine(Ids::kButtonEx));
  EXPECT_EQ(std::get<std::string>(framework::GetProperty(window_, clone, 20)), "模板");
  // The clone's host record names the clone's framework id, so its events come back under that id.
  EXPECT_EQ(FieldsOf(engine_clone).control_id, clone);
  // Clicking the clone reaches Hear under the clone's id, which shows that the event bindings were
  // copied to it.
  Click(clone);
  ASSERT_EQ(handler_log.heard.size(), 1u);
  EXPECT_EQ(handler_log.heard[0].control, clone);
  EXPECT_EQ(handler_log.heard[0].event, 0);
}

// After the cache update, which returns 1, the button's off-screen picture is a 32-bit DIB section
// with pixel memory and the control's width.
TEST_F(ControlHostsTest, OffScreenPictureIsA32BitBitmap) {
  const int32_t button = Engine(Ids::kButtonEx);
  EXPECT_EQ(E().ControlUpdateCache(), 1);
  HBITMAP bitmap = reinterpret_cast<HBITMAP>(E().ControlGetHBITMAP(button));
  ASSERT_NE(bitmap, nullptr);
  DIBSECTION section{};
  ASSERT_EQ(GetObjectW(bitmap, sizeof section, &section), static_cast<int>(sizeof section));
  EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
  EXPECT_NE(section.dsBm.bmBits, nullptr);
  EXPECT_EQ(section.dsBm.bmWidth, E().ControlGetWidth(button));
  EXPECT_NE(E().ControlGetGraphics(button), 0);
  // Handle 0 gets no bitmap.
  EXPECT_EQ(E().ControlGetHBITMAP(0), 0);
}

TEST_F(ControlHostsTest, PropertyBlockHeadCarriesThePage) {
  // The framework's window object comes from "hUnit". The whole property block comes back as an
  // HGLOBAL that the caller frees, and only its first 8 bytes are kept.
  auto head_of = [&](int32_t control) {
    auto* object = reinterpret_cast<framework::WindowObject*>(GetPropW(Host(control), L"hUnit"));
    HGLOBAL block = reinterpret_cast<HGLOBAL>(HostGetAllPropertyData(reinterpret_cast<intptr_t>(object)));
    std::vector<uint8_t> head(8);
    if (block) {
      std::memcpy(head.data(), GlobalLock(block), 8);
      GlobalUnlock(block);
      GlobalFree(block);
    }
    return head;
  };
  // The head is two little-endian int32 values: 0x11, then the control's page number, which is 1
  // on the tab control's page and 0 elsewhere.
  EXPECT_EQ(head_of(Ids::kPageLabel), (std::vector<uint8_t>{0x11, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(head_of(Ids::kButtonEx), (std::vector<uint8_t>{0x11, 0, 0, 0, 0, 0, 0, 0}));
  // A null window object gives no block; a get request then answers 1 and a change request answers
  // 0.
  EXPECT_EQ(HostGetAllPropertyData(0), 0);
  EXPECT_EQ(HostGetPropertyData(0, 0, nullptr), 1);
  EXPECT_EQ(HostPropertyChanged(0, 0, nullptr, 0), 0);
}

TEST_F(ControlHostsTest, HostMovesKeepTheEngineControlInStep) {
  HWND host = Host(Ids::kButtonEx);
  const int32_t button = Engine(Ids::kButtonEx);
  const int32_t width = E().ControlGetWidth(button);
  // A move alone keeps the engine control's width, and a resize alone keeps its left edge.
  SetWindowPos(host, nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(E().ControlGetLeft(button), 40);
  EXPECT_EQ(E().ControlGetTop(button), 50);
  EXPECT_EQ(E().ControlGetWidth(button), width);
  SetWindowPos(host, nullptr, 0, 0, 99, 33, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(E().ControlGetLeft(button), 40);
  EXPECT_EQ(E().ControlGetWidth(button), 99);
  EXPECT_EQ(E().ControlGetHeight(button), 33);
  // While the host carries "LayoutFrom", moving it leaves the engine control where it was; the
  // property is removed again afterwards.
  SetPropW(host, L"LayoutFrom", reinterpret_cast<HANDLE>(1));
  SetWindowPos(host, nullptr, 70, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(E().ControlGetLeft(button), 40);
  RemovePropW(host, L"LayoutFrom");
  // The engine moving the control moves its host.
  E().ControlSetRect(button, 12, 13, 50, 20);
  RECT rect{};
  GetWindowRect(host, &rect);
  // The host's screen rectangle is mapped into its parent's client coordinates, where the engine's
  // 12, 13 apply.
  MapWindowPoints(nullptr, GetParent(host), reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_EQ(rect.left, 12);
  EXPECT_EQ(rect.bottom - rect.top, 20);
  // Framework property 0 reads the same left edge that the engine moved the control to.
  EXPECT_EQ(std::get<int32_t>(framework::GetProperty(window_, Ids::kButtonEx, 0)), 12);
}

// The handler destroys its own form in the middle of a click; the host must come back from the
// engine call without touching the destroyed window.
TEST_F(ControlHostsTest, HandlerThatDestroysItsWindowReturnsSafely) {
  const size_t before = LiveControlCount();
  const int32_t window = window_;
  framework::BindEvent(window_, Ids::kButtonEx, 0, [window](const EventArgs&) -> std::optional<int32_t> {
    framework::DestroyFormWindow(window);
    return 1;
  });
  Click(Ids::kButtonEx);
  EXPECT_FALSE(framework::IsWindowLoaded(window_));
  // Every engine control of the window went with it, once.
  EXPECT_EQ(LiveControlCount(), before - forms::kControlsDemoWindowLayout.controls.size());
}

TEST_F(ControlHostsTest, DestroyingAControlTellsTheFramework) {
  const int32_t label = Engine(Ids::kLabelEx);
  ASSERT_TRUE(framework::DestroyControl(window_, Ids::kLabelEx));
  // Nesting level 0 shows that the engine no longer knows the destroyed label's handle.
  EXPECT_EQ(E().ControlGetNestingLevel(label), 0);
  EXPECT_EQ(framework::ControlHandle(window_, Ids::kLabelEx), nullptr);
  // A group box takes its inner control along.
  const int32_t inner = Engine(Ids::kGroupButton);
  // Destroying the group box also leaves its inner button at nesting level 0.
  ASSERT_TRUE(framework::DestroyControl(window_, Ids::kMinutesboxEx));
  EXPECT_EQ(E().ControlGetNestingLevel(inner), 0);
}

}  // namespace
}  // namespace lumo::hosts
