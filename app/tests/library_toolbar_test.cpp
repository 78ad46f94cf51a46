// The library tree's toolbar in the text editor, on real engine controls and a private library
// folder (and clicked in every window with a library tree): every operation pressed on its button, its boxes answered through the automation
// channel from inside their modal loops, the file dialog answered in place. A file item chosen
// afterwards shows that the kept item paths followed every insert and delete.
#include <gtest/gtest.h>

#include <windows.h>

#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "binding/commands.h"
#include "binding/engine_entries.h"
#include "binding/hosts/control_hosts.h"
#include "common/dialogs/common_dialogs.h"
#include "common/text/wide_text.h"
#include "dispatch/webview/tests/screen_capture.h"
#include "dispatch/editor_launchers.h"
#include "dispatch/library_folder.h"
#include "editors/common/date_time_file_name.h"
#include "editors/values/extended_attribute_editor.h"
#include "editors/font_colour/font_property_editor.h"
#include "editors/items/item_list_editor_window.h"
#include "editors/values/layout_editor.h"
#include "editors/library/library_names.h"
#include "editors/library/material_tree_panel.h"
#include "editors/values/picture_property_editor.h"
#include "editors/values/rich_format_config_editor.h"
#include "editors/values/text_property_editor.h"
#include "editors/values/web_content_editor.h"
#include "forms/extended_attribute_editor.h"
#include "forms/font_property_editor.h"
#include "forms/material_editor_window.h"
#include "forms/layout_editor.h"
#include "forms/library_toolbar_buttons.h"
#include "forms/picture_property_editor.h"
#include "forms/rich_format_config_editor.h"
#include "forms/text_property_editor.h"
#include "forms/web_content_editor.h"
#include "platform/framework/framework.h"
#include "platform/framework/standin/automation_client.h"
#include "skin/element_list.h"
#include "skineditor/skin_editor_windows.h"
#include "testing/engine_module_beside.h"
#include "testing/modal_steps.h"

namespace lumo::editors {
namespace {

namespace fs = std::filesystem;
using Ids = forms::TextPropertyEditorIds;
using Fields = std::vector<std::string>;

constexpr ControlRef kTree{Ids::kWindow, Ids::kLibraryTree};

// The editor windows this test opens, owned here as the program's registry owns them.
struct EditorWindows {
  TextPropertyEditor text;
  PicturePropertyEditor picture;
  RichFormatConfigEditor rich_format;
  WebContentEditor web_content;
  ExtendedAttributeEditor attribute;
  FontPropertyEditor font;
  LayoutEditor layout;
  NestedItemEditorWindow nested_item_list;
  skineditor::SkinEditorWindows skin_editors;
};
EditorWindows windows;

void StartOnce() {
  static const bool started = [] {
    SetEnvironmentVariableW(L"LUMO_TEST_AUTOMATION", L"1");
    testing::InstallEngineModuleBesideProgram();
    hosts::RegisterControlHosts();
    RegisterEditorWindow(EditorKind::kText, windows.text.Plug());
    RegisterEditorWindow(EditorKind::kPicture, windows.picture.Plug());
    RegisterEditorWindow(EditorKind::kRichFormat, windows.rich_format.Plug());
    RegisterEditorWindow(EditorKind::kWebContent, windows.web_content.Plug());
    RegisterEditorWindow(EditorKind::kAttribute, windows.attribute.Plug());
    RegisterEditorWindow(EditorKind::kFont, windows.font.Plug());
    RegisterEditorWindow(EditorKind::kLayout, windows.layout.Plug());
    PlugNestedItemListEditor(&windows.nested_item_list);
    skineditor::PlugSkinEditorWindows(&windows.skin_editors);
    framework::RunFramework([] { framework::QuitMessageLoop(0); });
    return true;
  }();
  (void)started;
}

// The import dialog's answer (paths joined by CR LF), and how often it was asked.
class ImportAnswerer : public DialogAnswerer {
 public:
  std::string AnswerOpenFiles(const OpenFilesRequest& request) override {
    ++asked;
    title = request.title;
    return answer;
  }
  std::string answer;
  std::string title;
  int asked = 0;
};

// Steps run from a thread timer while the editor window's modal loop (and any box's inside it)
// runs. A step answers true when done; it is tried again on the next tick until then.
using Step = lumo::testing::ModalStep;

std::optional<framework::AutomationClient>& Client() {
  static std::optional<framework::AutomationClient> client;
  if (!client) client = framework::AutomationClient::Connect(GetCurrentProcessId(), 20000);
  return client;
}

Fields Request(const Fields& fields) {
  auto answer = Client()->Request(fields);
  return answer ? *answer : Fields{};
}

// Presses the command toolbar's "取消", found by its title: each window has its own buttons.
Step PressCancel(int32_t window_id) {
  return [window_id] {
    const ControlRef bar{window_id, framework::FindControlId(window_id, "辅助功能工具条EX7")};
    for (int32_t i = 0; i < GetButtonCount_ToolbarEx(bar); ++i) {
      if (GetButtonTitle_ToolbarEx(bar, i) == "取消")
        return !Request({"press", "0", "辅助功能工具条EX7", "0", std::to_string(i)}).empty();
    }
    return false;
  };
}

// Opens an editor window with `open`, runs the steps, and closes it with "取消" after the last one;
// a window that stays open past the step deadline is destroyed, so the test fails instead of hanging.
void RunInWindow(int32_t window_id, const std::function<void()>& open, std::vector<Step> steps) {
  std::deque<Step> script(std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
  script.push_front([window_id] { return framework::IsWindowLoaded(window_id); });
  script.push_back(PressCancel(window_id));
  const lumo::testing::ModalStepsOutcome outcome = lumo::testing::RunModalSteps(std::move(script), open, [window_id] {
    Request({"answer", "-1"});
    framework::DestroyFormWindow(window_id);
  });
  EXPECT_TRUE(outcome.ok()) << outcome;
  EXPECT_FALSE(framework::IsWindowLoaded(window_id));
}

void RunInTextEditor(std::vector<Step> steps) {
  RunInWindow(Ids::kWindow, [] { (void)OpenTextEditor(std::vector<uint8_t>{}, false, 2, nullptr); }, std::move(steps));
}

// ---- steps ----

Step Press(std::string_view title) {
  int index = 0;
  for (const char* name : {"刷新", "导入到同级", "导入到子级", "建目录到同级", "建目录到子级", "删除"}) {
    if (title == name) break;
    ++index;
  }
  return [index] { return !Request({"press", "0", "项目管理工具条EX1", "0", std::to_string(index)}).empty(); };
}

// A mouse click in the middle of the library toolbar's button, where the engine lays it out: from
// 2, 2 apart, each 12 wider than its title, which is 6 pixels per code page 936 byte.
Step Click(int32_t window_id, int32_t toolbar_id, std::string_view title) {
  int x = 2;
  for (const auto& button : forms::kLibraryToolbarButtons) {
    const int width = 12 + 6 * static_cast<int>(button.title.size());
    if (button.title == title) break;
    x += width + 2;
  }
  const LPARAM at = MAKELPARAM(x + 12, 15);
  return [=] {
    HWND bar = framework::ControlHandle(window_id, toolbar_id);
    if (!bar) return false;
    // Posted: the button's handler runs its box's modal loop while this script waits for it.
    PostMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(bar, WM_LBUTTONUP, 0, at);
    return true;
  };
}

Step Select(int item) {
  return [item] { return !Request({"select", "0", "树形列表框EX1", std::to_string(item)}).empty(); };
}

// The fold button's event as the tree raises it, then the flip the tree makes when the handler
// lets it (a raised event alone flips nothing).
Step Unfold(int item) {
  return [item] {
    if (!framework::RaiseControlEvent(kTree.window_id, kTree.control_id, 10, {item})) return false;
    SetItemFold_TreeListEx(kTree, item, true);
    return true;
  };
}

// Waits for the engine box, notes its title and text, answers it, and waits until it has gone
// (a box that the same handler opens next has a title or text of its own).
Step Answer(Fields* seen, std::string button, std::optional<std::string> typed = std::nullopt) {
  auto answered = std::make_shared<Fields>();
  return [=] {
    const Fields boxes = Request({"boxes"});
    const bool open = boxes.size() >= 3;
    if (!answered->empty()) return !open || Fields{boxes[1], boxes[2]} != *answered;
    if (!open) return false;
    Fields answer{"answer", button};
    if (typed) answer.push_back(*typed);
    if (Request(answer) != Fields{"ok"}) return false;
    *answered = {boxes[1], boxes[2]};
    seen->insert(seen->end(), answered->begin(), answered->end());
    return false;
  };
}

Step Check(std::function<void()> check) {
  return [check] {
    check();
    return true;
  };
}

// The window as it shows on the screen, written to build/screenshots/<name>.
void SaveScreenshot(const wchar_t* name, int32_t window_id = Ids::kWindow) {
  HWND window = framework::WindowHandle(window_id);
  RECT rect{};
  if (!window || !test::DrawnWindowRect(window, &rect)) return;
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  EXPECT_TRUE(test::WriteScreenPng(rect, test::ScreenshotPath(name)));
}

int32_t ItemCount() { return GetItemCount_TreeListEx(kTree); }
int32_t ItemKind(int32_t item) { return GetItemData_TreeListEx(kTree, item); }
// The value the window shows: a chosen file item's bytes.
std::string ShownValue() {
  const auto& bytes = HandoffOf(EditorKind::kText).bytes;
  return {bytes.begin(), bytes.end()};
}

class LibraryToolbarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartOnce();
    ASSERT_TRUE(binding::BoundEntries().ControlGetWidth) << "LumoCore_X32.dll beside the test";
    ASSERT_TRUE(Client().has_value());
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    root_ = fs::path(temp) / (L"lumo_library_" + std::to_wstring(GetCurrentProcessId()));
    fs::remove_all(root_);
    fs::create_directories(Txt());
    fs::create_directories(root_ / L"outside");
    const std::string library = WideToText(root_.wstring());
    SetLibraryFolderProbe({.run_folder = library,
                           .file_exists = [](const std::string&) { return false; },
                           .read_text = [](const std::string&) { return std::string(); }});
    answerer_ = std::make_shared<ImportAnswerer>();
    SetDialogAnswerer(answerer_);
  }
  void TearDown() override {
    SetDialogAnswerer(nullptr);
    fs::remove_all(root_);
  }

  fs::path Txt() const { return root_ / L"txt"; }
  static void Write(const fs::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static std::string Text(const fs::path& path) { return WideToText(path.wstring()); }

  fs::path root_;
  std::shared_ptr<ImportAnswerer> answerer_;
};

// Folder "旧目录" (item 0, not listed), then the file "a.txt" (item 1).
TEST_F(LibraryToolbarTest, ImportsCopyBesideAndIntoAndReportEveryFailedCopyInOneBox) {
  fs::create_directories(Txt() / L"旧目录");
  Write(Txt() / L"a.txt", "old a");
  const fs::path outside = root_ / L"outside";
  Write(outside / L"文本一.txt", "text one");
  Write(outside / L"a.txt", "new a");
  const std::string missing = Text(outside / L"缺少.txt");
  Fields boxes;

  RunInTextEditor({
      // No selection: to the root folder, at the end of the top level; a missing file fails.
      [&] {
        answerer_->answer = Text(outside / L"文本一.txt") + "\r\n" + missing + "\r\n" + Text(outside / L"a.txt");
        return true;
      },
      Press("导入到同级"),
      Answer(&boxes, "0"),
      Check([&] {
        EXPECT_EQ(answerer_->title, "选择文件");
        ASSERT_EQ(ItemCount(), 4);  // 旧目录, a.txt, 文本一.txt, a.txt again
        EXPECT_EQ(ItemKind(2), kFileItem);
      }),
      Select(2),
      Check([&] { EXPECT_EQ(ShownValue(), "text one"); }),
      Select(3),
      Check([&] { EXPECT_EQ(ShownValue(), "new a"); }),
      // A file selected: "导入到子级" shows no dialog.
      Press("导入到子级"),
      Check([&] { EXPECT_EQ(answerer_->asked, 1); }),
      // The unlisted folder: copied into it, listed on its first unfolding.
      Select(0),
      [&] {
        answerer_->answer = Text(outside / L"文本一.txt");
        return true;
      },
      Press("导入到子级"),
      Check([&] {
        EXPECT_EQ(answerer_->asked, 2);
        EXPECT_EQ(ItemCount(), 4);
      }),
      Unfold(0),
      Check([&] { EXPECT_EQ(ItemCount(), 5); }),
      Select(1),
      Check([&] { EXPECT_EQ(ShownValue(), "text one"); }),
      Select(4),
      Check([&] { EXPECT_EQ(ShownValue(), "new a"); }),
      Check([] { SaveScreenshot(L"library_toolbar_text_editor.png"); }),
  });

  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "复制文件出错");
  EXPECT_EQ(boxes[1], "文件" + missing + "复制失败,可能无权限或有重名冲突\r\n");
  EXPECT_EQ(Read(Txt() / L"a.txt"), "new a");  // the import replaced it
  EXPECT_EQ(Read(Txt() / L"文本一.txt"), "text one");
  EXPECT_EQ(Read(Txt() / L"旧目录" / L"文本一.txt"), "text one");
}

TEST_F(LibraryToolbarTest, NewFoldersTakeTodaysDateByDefaultAndCancelOrAnUnsafeNameMakesNothing) {
  Write(Txt() / L"a.txt", "a");
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_s(&local, &now);
  const std::string today = DateTimeFileName({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
  Fields boxes;

  RunInTextEditor({
      Press("建目录到同级"),
      Answer(&boxes, "1"),  // "取消"
      Press("建目录到同级"),
      Answer(&boxes, "-1"),  // closed without a button
      Check([&] { EXPECT_EQ(ItemCount(), 1); }),
      Press("建目录到同级"),
      [] {
        if (Request({"boxes"}).size() < 3) return false;
        SaveScreenshot(L"library_new_folder_box.png");
        return true;
      },
      Answer(&boxes, "0"),  // the offered name as it stands
      Check([&] {
        ASSERT_EQ(ItemCount(), 2);
        EXPECT_EQ(ItemKind(0), kFolderListed);  // first in its level, and counts as listed
      }),
      // Inside the new (listed) folder: its first child.
      Select(0),
      Press("建目录到子级"),
      Answer(&boxes, "0", "内层"),
      Check([&] {
        ASSERT_EQ(ItemCount(), 3);
        EXPECT_EQ(ItemKind(1), kFolderListed);
      }),
      // A name that would leave the library folder.
      Select(2),
      Press("建目录到同级"),
      Answer(&boxes, "0", "..\\逃出"),
      Answer(&boxes, "0"),
      Press("建目录到子级"),  // a file selected: nothing, no box
      Select(2),
      Check([&] {
        EXPECT_EQ(ItemCount(), 3);
        EXPECT_EQ(ShownValue(), "a");  // the file item still carries its path
      }),
  });

  ASSERT_EQ(boxes.size(), 12u);
  for (size_t i = 0; i < 10; i += 2) {
    EXPECT_EQ(boxes[i], "输入目录名称");
    EXPECT_EQ(boxes[i + 1], "输入目录名称");
  }
  EXPECT_EQ(boxes[10], "目录创建失败");
  EXPECT_EQ(boxes[11], "目录创建失败,可能原因 1:无管理员权限.2:可能文件名格式有误或与现有目录冲突");
  EXPECT_TRUE(fs::is_directory(Txt() / TextToWide(today)));
  EXPECT_TRUE(fs::is_directory(Txt() / TextToWide(today) / L"内层"));
  EXPECT_FALSE(fs::exists(root_ / L"逃出"));
  EXPECT_EQ(std::distance(fs::directory_iterator(Txt()), fs::directory_iterator()), 2);
}

// Folder "满" (with "满\子\深.txt" and "满\f.txt") before the files "b.txt" and "c.txt".
TEST_F(LibraryToolbarTest, DeleteAsksFirstAndTakesAFolderWithEverythingInIt) {
  fs::create_directories(Txt() / L"满" / L"子");
  Write(Txt() / L"满" / L"子" / L"深.txt", "deep");
  Write(Txt() / L"满" / L"f.txt", "f");
  Write(Txt() / L"b.txt", "b");
  Write(Txt() / L"c.txt", "c");
  Fields boxes;

  RunInTextEditor({
      Unfold(0),  // 满: 子, f.txt
      Check([&] { ASSERT_EQ(ItemCount(), 5); }),
      Select(0),
      Press("删除"),
      Answer(&boxes, "-1"),  // closed: nothing deleted
      Check([&] { EXPECT_EQ(ItemCount(), 5); }),
      Press("删除"),
      Answer(&boxes, "0"),
      Check([&] { EXPECT_EQ(ItemCount(), 2); }),
      Select(1),
      Check([&] { EXPECT_EQ(ShownValue(), "c"); }),
      Press("删除"),
      Answer(&boxes, "确定"),
      Select(0),
      Check([&] {
        EXPECT_EQ(ItemCount(), 1);
        EXPECT_EQ(ShownValue(), "b");
      }),
  });

  ASSERT_EQ(boxes.size(), 6u);
  EXPECT_EQ(boxes[0], "是否删除");
  EXPECT_EQ(boxes[1], "请谨慎抉择是否删除");
  EXPECT_FALSE(fs::exists(Txt() / L"满"));
  EXPECT_FALSE(fs::exists(Txt() / L"c.txt"));
  EXPECT_TRUE(fs::exists(Txt() / L"b.txt"));
}

// The listing that every operation keeps to, on a panel bound to the text editor's tree: folders
// first, then the files pattern by pattern (a file matching two is listed twice); a folder is
// listed once, and what came later shows after "刷新".
TEST_F(LibraryToolbarTest, LevelsListFoldersThenFilesByPatternAndRefreshShowsLaterFiles) {
  const fs::path lib = root_ / L"列表";
  fs::create_directories(lib / L"夹");
  Write(lib / L"夹" / L"里.a", "in");
  Write(lib / L"x.a", "x");
  Write(lib / L"y.b", "y");
  MaterialTreePanel panel;
  std::vector<std::string> paths;
  auto listed = [&] {
    paths.clear();
    for (int32_t i = 0; i < GetItemCount_TreeListEx(kTree); ++i) paths.push_back(panel.GetMaterialItemPath(i));
    return paths;
  };
  const std::string dir = Text(lib) + "\\";

  RunInTextEditor({
      Check([&] {
        panel.InitMaterialTree(kTree, {.root_folder = Text(lib), .wildcard_text = "*.b;*.a;*.*"});
        ASSERT_EQ(listed().size(), 5u);
        EXPECT_EQ(std::vector(paths.begin(), paths.begin() + 3), (std::vector<std::string>{dir + "夹", dir + "y.b", dir + "x.a"}));
        EXPECT_EQ(std::set(paths.begin() + 3, paths.end()), (std::set<std::string>{dir + "x.a", dir + "y.b"}));
        EXPECT_EQ(panel.GetMaterialItemKind(0), kFolderNotListed);
        panel.ExpandMaterialItem(0);
        EXPECT_EQ(panel.GetMaterialItemKind(0), kFolderListed);
        EXPECT_EQ(listed()[1], dir + "夹\\里.a");
        Write(lib / L"夹" / L"后.a", "later");
        panel.ExpandMaterialItem(0);
        EXPECT_EQ(listed().size(), 7u);  // 里.a twice (*.a and *.*), 后.a not yet
        EXPECT_TRUE(panel.RunToolbarCommand("刷新"));
        EXPECT_EQ(listed().size(), 5u);
        panel.ExpandMaterialItem(0);
        EXPECT_EQ(listed().size(), 9u);
        EXPECT_FALSE(panel.RunToolbarCommand("占位"));
        panel.InitMaterialTree(kTree, {.root_folder = Text(lib / L"夹")});  // no wildcards: every file
        EXPECT_EQ(listed().size(), 2u);
      }),
  });
}

// The tree's title of an item as the engine holds it (UTF-16), read through the engine's testing
// routine: the program's texts would turn characters outside code page 936 into "?".
std::wstring WideItemTitle(int32_t item) {
  using TitleRoutine = int32_t(__stdcall*)(intptr_t window, int32_t index, char16_t* out, int32_t capacity);
  HWND tree = framework::ControlHandle(kTree.window_id, kTree.control_id);
  HMODULE module = nullptr;
  const auto procedure = reinterpret_cast<LPCWSTR>(GetWindowLongPtrW(tree, GWLP_WNDPROC));
  if (!procedure || !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                        procedure, &module))
    return L"";
  auto read = reinterpret_cast<TitleRoutine>(reinterpret_cast<void*>(GetProcAddress(module, "ItemTitleForTesting")));
  const auto window = reinterpret_cast<intptr_t>(tree);
  const int32_t size = read ? read(window, item, nullptr, 0) : -1;
  if (size <= 0) return L"";
  std::u16string title(static_cast<size_t>(size), u'\0');
  if (read(window, item, title.data(), size) != size) return L"";
  title.pop_back();
  return {title.begin(), title.end()};
}

// Files named outside code page 936 are listed under their own names, load and delete; a folder
// name holding ".." inside it is a name like any other.
TEST_F(LibraryToolbarTest, NamesOutsideCodePage936ListLoadAndDelete) {
  const std::wstring polish = L"\u0105\u0119.txt", smile = L"\U0001F600.txt";
  Write(Txt() / polish, "polish");
  Write(Txt() / smile, "smile");
  fs::create_directories(Txt() / L"\u0105\u0119 folder");
  Write(Txt() / L"\u0105\u0119 folder" / L"in.txt", "inside");
  Fields boxes;
  // The item of the title, -1 when none.
  const auto item_titled = [](const std::wstring& title) {
    for (int32_t i = 0; i < ItemCount(); ++i)
      if (WideItemTitle(i) == title) return i;
    return -1;
  };
  RunInTextEditor({
      Check([&] {
        ASSERT_EQ(ItemCount(), 3);
        EXPECT_EQ(WideItemTitle(0), L"\u0105\u0119 folder");
        EXPECT_GE(item_titled(polish), 0);
        EXPECT_GE(item_titled(smile), 0);
      }),
      [&] { return !Request({"select", "0", "树形列表框EX1", std::to_string(item_titled(polish))}).empty(); },
      Check([&] { EXPECT_EQ(ShownValue(), "polish"); }),
      [&] { return !Request({"select", "0", "树形列表框EX1", std::to_string(item_titled(smile))}).empty(); },
      Check([&] { EXPECT_EQ(ShownValue(), "smile"); }),
      Press("删除"),
      Answer(&boxes, "0"),
      Check([&] { EXPECT_EQ(ItemCount(), 2); }),
      // The folder named outside code page 936 lists its file, which loads.
      Unfold(0),
      Check([&] {
        ASSERT_EQ(ItemCount(), 3);
        EXPECT_EQ(WideItemTitle(1), L"in.txt");
      }),
      Select(1),
      Check([&] { EXPECT_EQ(ShownValue(), "inside"); }),
      // A new folder inside it, and one named "a..b" in the root level.
      Select(0),
      Press("建目录到子级"),
      Answer(&boxes, "0", "sub"),
      [&] { return !Request({"select", "0", "树形列表框EX1", std::to_string(item_titled(polish))}).empty(); },
      Press("建目录到同级"),
      Answer(&boxes, "0", "a..b"),
      Check([&] { EXPECT_EQ(WideItemTitle(0), L"a..b"); }),
  });

  EXPECT_EQ(boxes, (Fields{"是否删除", "请谨慎抉择是否删除", "输入目录名称", "输入目录名称", "输入目录名称", "输入目录名称"}));
  EXPECT_FALSE(fs::exists(Txt() / smile));
  EXPECT_TRUE(fs::exists(Txt() / polish));
  EXPECT_TRUE(fs::is_directory(Txt() / L"\u0105\u0119 folder" / L"sub"));
  EXPECT_TRUE(fs::is_directory(Txt() / L"a..b"));
}

// The item-list windows route their library toolbar to the panel too (here the nested window on
// cursor sets, edit type 10).
TEST_F(LibraryToolbarTest, TheItemListWindowsToolbarMakesAFolder) {
  Fields boxes;
  RunInWindow(forms::kNestedItemEditorIds.window,
              [] { (void)OpenItemListEditor(std::vector<uint8_t>{}, 10, nullptr); },
              {Press("建目录到同级"), Answer(&boxes, "0", "指针")});
  EXPECT_EQ(boxes, (Fields{"输入目录名称", "输入目录名称"}));
  EXPECT_TRUE(fs::is_directory(root_ / L"CurEx" / L"指针"));
}

// One window with a library tree: how to open it, its tree and toolbar, its library folder.
struct LibraryWindow {
  int32_t window_id, toolbar_id, tree_id;
  std::string tree_name;
  std::function<void()> open;
  const wchar_t* folder;
  const wchar_t* screenshot;
};

template <class Ids>
LibraryWindow PropertyEditorCase(std::function<void()> open, const wchar_t* folder, const wchar_t* screenshot) {
  return {Ids::kWindow, Ids::kLibraryToolbar, Ids::kLibraryTree, "树形列表框EX1", std::move(open), folder, screenshot};
}

// The two rightmost buttons, clicked with the mouse, reach the panel in every window with a library
// tree: the toolbar holds all six buttons and its handler is bound. Each window's screenshot shows them.
TEST_F(LibraryToolbarTest, TheRightmostButtonsAnswerClicksInEveryLibraryWindow) {
  const LibraryWindow cases[] = {
      PropertyEditorCase<forms::PicturePropertyEditorIds>(
          [] { (void)OpenPictureEditor(std::vector<uint8_t>{}, false, 1, nullptr); }, L"Image",
          L"library_toolbar_picture_editor.png"),
      {forms::kNestedItemEditorIds.window, forms::kNestedItemEditorIds.library_toolbar,
       forms::kNestedItemEditorIds.library_tree, "树形列表框EX1",
       [] { (void)OpenItemListEditor(std::vector<uint8_t>{}, 10, nullptr); }, L"CurEx",
       L"library_toolbar_item_list_editor.png"},
      PropertyEditorCase<forms::RichFormatConfigEditorIds>(
          [] { (void)OpenRichFormatEditor(std::vector<uint8_t>{}, false, 13, nullptr); }, L"CharFormatEx",
          L"library_toolbar_rich_format_editor.png"),
      PropertyEditorCase<forms::WebContentEditorIds>(
          [] { (void)OpenWebContentEditor(std::vector<uint8_t>{}, false, 11, nullptr); }, L"WebPageEx",
          L"library_toolbar_web_content_editor.png"),
      PropertyEditorCase<forms::ExtendedAttributeEditorIds>(
          [] { (void)OpenAttributeEditor(std::vector<uint8_t>{}, false, 15, nullptr); }, L"AttrEx",
          L"library_toolbar_attribute_editor.png"),
      PropertyEditorCase<forms::FontPropertyEditorIds>(
          [] { (void)OpenFontEditor(std::vector<uint8_t>{}, false, 4, nullptr); }, L"FontEx",
          L"library_toolbar_font_editor.png"),
      PropertyEditorCase<forms::LayoutEditorIds>(
          [] { (void)OpenLayoutEditor(std::vector<uint8_t>{}, false, 25, nullptr); }, L"LayoutEx",
          L"library_toolbar_layout_editor.png"),
      {forms::MaterialEditorIds::kWindow, forms::MaterialEditorIds::kFavouritesBar,
       forms::MaterialEditorIds::kFavouritesTree, "收藏树形列表框EX1",
       [] {
         skin::ByteBlock picture;
         skin::ElementRecord record;
         (void)skineditor::OpenMaterialEditor(picture, record, nullptr);
       },
       L"resources", L"library_toolbar_material_editor.png"},
  };
  for (const LibraryWindow& c : cases) {
    Fields boxes;
    const ControlRef tree{c.window_id, c.tree_id};
    RunInWindow(c.window_id, c.open,
                {Check([&] { SaveScreenshot(c.screenshot, c.window_id); }),
                 Click(c.window_id, c.toolbar_id, "建目录到子级"), Answer(&boxes, "0", "新目录"),
                 Check([&] { EXPECT_EQ(GetItemCount_TreeListEx(tree), 1); }),
                 [&] { return !Request({"select", "0", c.tree_name, "0"}).empty(); },
                 Click(c.window_id, c.toolbar_id, "删除"), Answer(&boxes, "0"),
                 Check([&] { EXPECT_EQ(GetItemCount_TreeListEx(tree), 0); })});
    EXPECT_EQ(boxes, (Fields{"输入目录名称", "输入目录名称", "是否删除", "请谨慎抉择是否删除"})) << c.folder;
    EXPECT_TRUE(fs::is_directory(root_ / c.folder));
    EXPECT_FALSE(fs::exists(root_ / c.folder / L"新目录"));
  }
}

// The material library's import mode, on a panel bound to the text editor's tree.
TEST_F(LibraryToolbarTest, MaterialModeImportsAPictureAsAMaterialFileAndMaterialFilesAsTheyAre) {
  const fs::path resources = root_ / L"resources";
  const fs::path outside = root_ / L"outside";
  Write(outside / L"图.png", "\x89PNG picture");
  Write(outside / L"m.skinrc", "kept as it is");
  MaterialTreePanel panel;

  RunInTextEditor({
      Check([&] {
        panel.InitMaterialTree(kTree, {.root_folder = Text(resources),
                                       .wildcard_text = "*.json;*.jpg;*.bmp;*.png;*.gif;*.skinrc",
                                       .import_mode = kMaterialImportMode});
        answerer_->answer = Text(outside / L"图.png") + "\r\n" + Text(outside / L"m.skinrc");
        panel.ImportMaterialFiles(-1);
        EXPECT_EQ(GetItemCount_TreeListEx(kTree), 2);
        EXPECT_EQ(panel.GetMaterialItemPath(0), Text(resources / L"图.skinrc"));
      }),
  });

  std::vector<skin::ByteBlock> pictures;
  std::vector<skin::ElementRecord> records;
  const std::string material = Read(resources / L"图.skinrc");
  skin::UnpackElementList(std::span(reinterpret_cast<const uint8_t*>(material.data()), material.size()), pictures,
                          records, 0, {});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], skin::ElementRecord{});
  EXPECT_EQ(std::string(pictures[0].begin(), pictures[0].end()), "\x89PNG picture");
  EXPECT_EQ(Read(resources / L"m.skinrc"), "kept as it is");
  EXPECT_FALSE(fs::exists(resources / L"图.png"));
}

}  // namespace
}  // namespace lumo::editors
