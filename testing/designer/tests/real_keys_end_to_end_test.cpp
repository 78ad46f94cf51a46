// Keys a user types with a real keyboard, through the system's input queue, after a real click:
// the item window's key map reaches a parameter row whose typing field has the focus, and the
// focus comes back to the control that had it when an editor window opened from it closes. The
// automation channel only finds controls, reads them and waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "dispatch/edit_request.h"
#include "dispatch/webview/tests/png_writer.h"
#include "dispatch/host_link_messages.h"
#include "engine/abi/control_properties.h"
#include "forms/font_property_editor.h"
#include "forms/item_list_editor_window.h"
#include "forms/material_editor_window.h"
#include "forms/skin_editor_window.h"
#include "forms/skin_kind_chooser.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "skin/skin_info.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/item_window_change.h"
#include "testing/designer/real_input.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/designer/samples/picture_button_skin.h"
#include "testing/designer/samples/skin_samples.h"
#include "testing/engine_module_beside.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr DWORD kWaitMs = kEndToEndWaitMs;
constexpr int kItemCancelButton = 8;

bool Until(const std::function<bool()>& condition) { return DesignerHost::PumpUntil(condition, kWaitMs); }

const ItemWindowSample& ListSample() {
  return *std::find_if(std::begin(kItemWindowSamples), std::end(kItemWindowSamples),
                       [](const auto& s) { return s.edit_type == 9; });
}

// What the channel says has the keyboard focus, for a failure's message.
std::string FocusText(framework::AutomationClient& client) {
  std::string named;
  for (const std::string& field : client.Request({"focus"}).value_or(std::vector<std::string>{})) named += field + " ";
  return named;
}

// One item-list edit of the list sample in host mode on the host window.
class ItemWindowRun {
 public:
  ItemWindowRun() {
    started_ = host_.WriteData(golden::Hex(ListSample().sample)) &&
               StartHostModeEdit(host_, HostEditRequest(-ListSample().edit_type, host_.window()));
    if (started_) client_ = framework::AutomationClient::Connect(host_.process_id(), kWaitMs);
    started_ = started_ && client_;
  }
  ~ItemWindowRun() {
    RemovePropW(host_.window(), kHostRunningProperty);
    host_.WaitForExit(kWaitMs);
  }
  bool started() const { return started_; }
  DesignerHost& host() { return host_; }
  framework::AutomationClient& client() { return *client_; }

  // The row's typing field clicked for real; true once it holds the keyboard focus.
  bool ClickRow(const RowField& row) {
    if (!ClickControl(*client_, host_.process_id(), row.window, row.control)) {
      ADD_FAILURE() << "the click on the row was not sent: " << ProgramWindowsText(host_.process_id());
      return false;
    }
    if (Until([&] { return HasFocus(*client_, row.window, row.control); })) return true;
    ADD_FAILURE() << "the focus is on " << FocusText(*client_) << "not on " << row.window << " " << row.control;
    return false;
  }
  std::optional<EditDone> Result() {
    if (!Until([&] { return !host_.edits_done().empty(); })) return std::nullopt;
    return host_.edits_done()[0];
  }

 private:
  DesignerHost host_;
  bool started_ = false;
  std::optional<framework::AutomationClient> client_;
};

// The first row of the panel whose edit has a picker button (a control tagged "<row>|2").
std::optional<RowField> FindPickerRow(framework::AutomationClient& client) {
  const auto list = client.Request({"list"});
  if (!AnsweredOk(list)) return std::nullopt;
  const std::vector<std::string>& a = *list;
  std::vector<std::string> tags;
  for (size_t i = 1; i + 4 < a.size(); ++i) {
    if (a[i] != "control") continue;
    const auto tag = client.Request({"get", a[i + 1], a[i + 2], "4"});
    if (AnsweredOk(tag) && tag->size() >= 2 && (*tag)[1].ends_with("|2")) tags.push_back((*tag)[1]);
  }
  for (const std::string& tag : tags) {
    const int row = std::stoi(tag.substr(0, tag.find('|')));
    if (std::optional<RowField> field = FindRowField(client, row); field && field->key_event == 12) return field;
  }
  return std::nullopt;
}

// A shown, enabled top-level window of the process.
HWND ProgramTopWindow(DWORD process_id) {
  struct Search {
    DWORD process_id;
    HWND found = nullptr;
  } search{process_id};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner != s->process_id || !IsWindowVisible(window) || !IsWindowEnabled(window))
          return TRUE;
        s->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Ctrl+S typed into a row clicked for real ends the edit as "确定" does: the change is committed,
// written and reported (1, 0).
TEST(ItemWindowRealKeysTest, CtrlSInAClickedRowEndsTheEditAsOk) {
  const ItemWindowSample& list = ListSample();
  ItemWindowRun run;
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(MakeSampleChange(run.client(), list, kWaitMs));
  // "新增" selects the item it made, whose panel then shows.
  ASSERT_TRUE(Until([&] { return !ItemTreeSelects(run.client(), list.chosen_item); }));
  std::optional<RowField> row;
  ASSERT_TRUE(Until([&] { return (row = FindRowField(run.client(), 1)).has_value(); }));
  ASSERT_TRUE(run.ClickRow(*row));
  std::optional<EditDone> done;
  {
    KeyHeld ctrl(VK_CONTROL);
    ASSERT_TRUE(ctrl.held());
    ASSERT_TRUE(PressKeys({'S'}));
    done = run.Result();
  }
  ASSERT_TRUE(done) << "no end after Ctrl+S; the focus: " << FocusText(run.client())
                    << "; the windows: " << ProgramWindowsText(run.host().process_id());
  EXPECT_EQ(done->wparam, 1u);
  EXPECT_EQ(done->lparam, 0);
  EXPECT_EQ(golden::ToHex(run.host().ReadData()), golden::ToHex(golden::Hex(list.changed)));
}

// Enter typed into a row with a picker button opens the row's picker; the field does not also
// take the key.
TEST(ItemWindowRealKeysTest, EnterInAClickedPickerRowOpensItsPicker) {
  const ItemWindowSample& list = ListSample();
  ItemWindowRun run;
  ASSERT_TRUE(run.started());
  const std::string item = std::to_string(list.chosen_item);
  ASSERT_TRUE(Until([&] { return AnsweredOk(run.client().Request({"select", "0", "编辑项目树形列表框EX", item})); }));
  ASSERT_TRUE(Until([&] { return ItemTreeSelects(run.client(), list.chosen_item); }));
  std::optional<RowField> row;
  ASSERT_TRUE(Until([&] { return (row = FindPickerRow(run.client())).has_value(); }));
  const std::optional<std::string> before = run.client().GetProperty(std::stoi(row->window), row->control,
                                                                     row->text_property);
  ASSERT_TRUE(run.ClickRow(*row));
  // The item window lies inside the host's window: a top-level window of the program is the picker.
  ASSERT_EQ(ProgramTopWindow(run.host().process_id()), nullptr);
  ASSERT_TRUE(PressKeys({VK_RETURN}));
  HWND picker = nullptr;
  ASSERT_TRUE(Until([&] { return (picker = ProgramTopWindow(run.host().process_id())) != nullptr; }))
      << ProgramWindowsText(run.host().process_id());
  PostMessageW(picker, WM_CLOSE, 0, 0);
  ASSERT_TRUE(Until([&] { return !IsWindow(picker) || !IsWindowVisible(picker); }));
  ASSERT_TRUE(run.client().Sync(kWaitMs));
  EXPECT_EQ(run.client().GetProperty(std::stoi(row->window), row->control, row->text_property), before);
  ASSERT_TRUE(PressCommand(run.client(), kItemCancelButton));
  const std::optional<EditDone> done = run.Result();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->wparam, 0u);
}

// ---- the focus given back ---------------------------------------------------------------

constexpr char kIcons[] = "图标列表框EX1";
constexpr char kCommandBar[] = "辅助功能工具条EX7";
const std::string kSkinWindow = std::to_string(forms::kSkinEditorIds.window);
const std::string kSelected = std::to_string(props::IcoListboxEx::kSelectedItem);


// A file-mode skin edit whose icon list has the keyboard focus and icon 0 selected.
class SkinRun {
 public:
  explicit SkinRun(const std::vector<uint8_t>& skin) : path_(host_.data_file() + ".SkinEx") {
    const auto step = [](const char* name, bool done) {
      if (!done) ADD_FAILURE() << "skin edit step failed: " << name;
      return done;
    };
    if (!step("start", StartFileModeEdit(host_, path_, skin))) return;
    client_ = framework::AutomationClient::Connect(host_.process_id(), kWaitMs);
    started_ = step("connect", client_.has_value()) && step("icon 0", Until([&] { return Selected() == "0"; })) &&
               step("shown", Until([&] { return IconListWindow() != nullptr; })) &&
               step("in front", BringToFront(IconListWindow())) &&
               step("focus", Until([&] {
                      return HasFocus(*client_, kSkinWindow, std::to_string(forms::kSkinEditorIds.icon_list));
                    }));
  }
  ~SkinRun() {
    if (client_) (void)client_->Request({"press", kSkinWindow, kCommandBar, "0", "9"});  // "取消"
    host_.WaitForExit(kWaitMs);
    framework::DeleteFileAt(path_);
  }
  bool started() const { return started_; }
  framework::AutomationClient& client() { return *client_; }
  DWORD process_id() const { return host_.process_id(); }
  std::optional<std::string> Selected() { return client_->GetProperty(0, kIcons, props::IcoListboxEx::kSelectedItem); }
  // The editor's window, found at its value list: on a small screen the gallery may lie over the icons.
  HWND IconListWindow() { return ProgramWindowShowing(*client_, "超级列表框EX1", host_.process_id()); }
  // Whether a control of the window answers: the window is open.
  bool Open(const std::string& window, const std::string& control) {
    return AnsweredOk(client_->Request({"get", window, control, "2"}));
  }

 private:
  DesignerHost host_;
  std::string path_;
  bool started_ = false;
  std::optional<framework::AutomationClient> client_;
};

// How a window opened from the skin editor is closed: a real click (on a toolbar's part, a title
// bar's close button, or a button), a real Esc or Enter (the dialogs only), or a real Alt+F4.
enum class Close { kClick, kEsc, kEnter, kAltF4 };

constexpr int kNewSkinCommand = 5;  // "新建皮肤" on the skin editor's command bar
constexpr int kByNewSkin = -1;      // opened by "新建皮肤", not from an icon

// A window opened from the skin editor with its icon list focused: by real Right arrows to the
// element's icon and a real Enter (or a real click on "新建皮肤"); closed the case's way. Then a
// real Right arrow reaches the icon list again, which selects the next icon.
struct ClosedEditorCase {
  std::string name;
  bool nested;  // a dialog skin (its nested window skin, font, cursor set), else a button skin's picture element
  int icon;     // the element's icon, or kByNewSkin
  std::string window, probe;  // the window and a control of it
  Close close = Close::kClick;
  int close_button = 0;           // its place on `bar`; -1: `bar` is itself the button
  std::string bar = kCommandBar;  // the command toolbar, or the title bar ("窗口EX1", its close button 0)
};

const std::string kNestedWindow = std::to_string(forms::kNestedSkinEditorIds.window);
const std::string kNestedIcons = std::to_string(forms::kNestedSkinEditorIds.icon_list);
const std::string kFontWindow = std::to_string(forms::FontPropertyEditorIds::kWindow);
const std::string kFontPreview = std::to_string(forms::FontPropertyEditorIds::kPreview);
const std::string kFontTitle = std::to_string(forms::FontPropertyEditorIds::kTitleBar);
const std::string kNestedItemWindow = std::to_string(forms::kNestedItemEditorIds.window);
const std::string kNestedItemBar = std::to_string(forms::kNestedItemEditorIds.command_bar);
const std::string kMaterialWindow = std::to_string(forms::MaterialEditorIds::kWindow);
const std::string kMaterialTitle = std::to_string(forms::MaterialEditorIds::kTitleBar);
const std::string kNestedTitle = std::to_string(forms::kNestedSkinEditorIds.title_bar);
const std::string kNestedItemTitle = std::to_string(forms::kNestedItemEditorIds.title_bar);
const std::string kChooserWindow = std::to_string(forms::kSkinKindChooserIds.window);
const std::string kChooserList = std::to_string(forms::kSkinKindChooserIds.kind_list);
const std::string kChooserTitle = std::to_string(forms::kSkinKindChooserIds.title_bar);
const std::string kChooserOk = std::to_string(forms::kSkinKindChooserIds.confirm_button);
const std::string kChooserCancel = std::to_string(forms::kSkinKindChooserIds.cancel_button);

class FocusGivenBackTest : public ::testing::TestWithParam<ClosedEditorCase> {};

// A button skin (kind 1600) with every slot of its layout; element 1 a 100 x 50 picture. Packed
// by the engine module beside the test.
std::vector<uint8_t> ButtonSkinWithPicture() {
  const std::vector<uint32_t> pixels(100 * 50, 0xFF3366CC);
  return PictureButtonSkin(test::EncodePng(pixels.data(), 100, 50), skin::ElementRecord{}).PackSkinInfo();
}

TEST_P(FocusGivenBackTest, RealKeysReachTheIconListAfterTheWindowCloses) {
  const ClosedEditorCase& c = GetParam();
  SkinRun run(c.nested ? EmptyDialogSkinSample() : ButtonSkinWithPicture());
  ASSERT_TRUE(run.started());
  if (c.icon == kByNewSkin) {
    ASSERT_TRUE(ClickControlPart(run.client(), run.process_id(), kSkinWindow, kCommandBar, kNewSkinCommand));
  } else {
    for (int icon = 1; icon <= c.icon; ++icon) {
      ASSERT_TRUE(PressKeys({VK_RIGHT}));
      ASSERT_TRUE(Until([&] { return run.Selected() == std::to_string(icon); }));
    }
    ASSERT_TRUE(PressKeys({VK_RETURN}));
  }
  ASSERT_TRUE(Until([&] { return run.Open(c.window, c.probe); }));
  // A key closes the window in front: the keys wait, as a user's would, until the window opened is
  // the one in front (its activation may come a moment after it shows).
  const auto in_front = [&] {
    const std::optional<RECT> rect = ControlScreenRect(run.client(), c.window, c.probe);
    return rect && GetForegroundWindow() == ProgramWindowAt(Middle(*rect), run.process_id());
  };
  if (c.close != Close::kClick) {
    ASSERT_TRUE(Until(in_front)) << "the window opened is not the one in front";
  }
  switch (c.close) {
    case Close::kClick:
      ASSERT_TRUE(c.close_button < 0 ? ClickControl(run.client(), run.process_id(), c.window, c.bar)
                                     : ClickControlPart(run.client(), run.process_id(), c.window, c.bar, c.close_button));
      break;
    case Close::kEsc: ASSERT_TRUE(PressKeys({VK_ESCAPE})); break;
    case Close::kEnter: ASSERT_TRUE(PressKeys({VK_RETURN})); break;
    case Close::kAltF4: {
      // Once the window has run what came before, so that the keys go where a user's would.
      ASSERT_TRUE(run.client().Sync(kWaitMs));
      KeyHeld alt(VK_MENU);
      ASSERT_TRUE(alt.held());
      ASSERT_TRUE(PressKeys({VK_F4}));
      break;
    }
  }
  ASSERT_TRUE(Until([&] { return !run.Open(c.window, c.probe); })) << "the window stayed open";
  ASSERT_TRUE(run.client().Sync(kWaitMs));
  std::optional<std::string> before;
  ASSERT_TRUE(Until([&] { return (before = run.Selected()).has_value() && *before != "-1"; }));
  ASSERT_TRUE(PressKeys({VK_RIGHT}));
  const std::string next = std::to_string(std::stoi(*before) + 1);
  EXPECT_TRUE(Until([&] { return run.Selected() == next; }))
      << "selected " << run.Selected().value_or("?") << ", the keys with " << FocusText(run.client());
}

std::vector<ClosedEditorCase> ClosedEditorCases() {
  struct Opened {
    const char* name;
    bool nested;
    int icon;
    std::string window, probe, title;
    int ok, cancel;  // on the command bar
  };
  const Opened editors[] = {
      {"Material", false, 0, kMaterialWindow, "画板EX1", kMaterialTitle, 10, 11},
      {"Nested", true, 0, kNestedWindow, kNestedIcons, kNestedTitle, 7, 8},
      {"Font", true, 1, kFontWindow, kFontPreview, kFontTitle, 7, 8},
      {"CursorSet", true, 2, kNestedItemWindow, kNestedItemBar, kNestedItemTitle, 7, 8},
  };
  std::vector<ClosedEditorCase> cases;
  for (const Opened& e : editors) {
    cases.push_back({std::string(e.name) + "Ok", e.nested, e.icon, e.window, e.probe, Close::kClick, e.ok});
    cases.push_back({std::string(e.name) + "Cancel", e.nested, e.icon, e.window, e.probe, Close::kClick, e.cancel});
    cases.push_back({std::string(e.name) + "TitleBarClose", e.nested, e.icon, e.window, e.probe, Close::kClick, 0, e.title});
    cases.push_back({std::string(e.name) + "AltF4", e.nested, e.icon, e.window, e.probe, Close::kAltF4});
  }
  // The kind chooser, a dialog: Esc and Enter too.
  const auto chooser = [](const char* how, Close close, int button = 0, std::string bar = kCommandBar) {
    return ClosedEditorCase{std::string("KindChooser") + how, false, kByNewSkin, kChooserWindow, kChooserList,
                            close, button, std::move(bar)};
  };
  cases.push_back(chooser("Ok", Close::kClick, -1, kChooserOk));
  cases.push_back(chooser("Cancel", Close::kClick, -1, kChooserCancel));
  cases.push_back(chooser("Esc", Close::kEsc));
  cases.push_back(chooser("Enter", Close::kEnter));
  cases.push_back(chooser("TitleBarClose", Close::kClick, 0, kChooserTitle));
  cases.push_back(chooser("AltF4", Close::kAltF4));
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Closes, FocusGivenBackTest, ::testing::ValuesIn(ClosedEditorCases()),
                         [](const ::testing::TestParamInfo<ClosedEditorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lumo::designer
