// Every window of the program on a laptop's screen: the programs started here place their windows
// on a work area of 1366 x 768, or of 1366 x 728 where a task bar 40 pixels high takes the
// screen's bottom (the display's top-left corner, whatever the display's own size), and each
// window is opened as a user opens it, with real clicks and keys. Then, read from the
// screen: every visible window of the program lies inside the work area; every control of the
// window in front that shows any part of itself shows that part inside the work area and takes
// the mouse there (no other window lies over it); each toolbar's buttons show inside their
// toolbar, wide enough for their titles; each push button's title shows whole in its button, drawn
// as the engine draws it; and the skin preview's gallery lies clear of the skin editor's value list
// and commands.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "common/text/wide_text.h"
#include "dispatch/webview/tests/png_writer.h"
#include "engine/abi/control_properties.h"
#include "engine/controls/win/button_title.h"
#include "forms/colour_picker_window.h"
#include "forms/control_gallery_window.h"
#include "forms/extended_attribute_editor.h"
#include "forms/font_property_editor.h"
#include "forms/item_list_editor_window.h"
#include "forms/layout_editor.h"
#include "forms/layout_mode_dialog.h"
#include "forms/material_editor_window.h"
#include "forms/picture_property_editor.h"
#include "forms/rich_format_config_editor.h"
#include "forms/skin_editor_window.h"
#include "forms/skin_kind_chooser.h"
#include "forms/text_picture_generator.h"
#include "forms/text_property_editor.h"
#include "forms/web_content_editor.h"
#include "forms/web_picture_editor.h"
#include "platform/framework/kind_table.h"
#include "platform/framework/services.h"
#include "skinpreview/tests/filled_skin.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/item_window_change.h"
#include "testing/designer/real_input.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/designer/samples/skin_samples.h"
#include "testing/designer/samples/value_samples.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

using Bytes = std::vector<uint8_t>;

const std::string kCommandBar = "辅助功能工具条EX7";
const auto& kSkin = forms::kSkinEditorIds;
constexpr int kIconSelection = props::IcoListboxEx::kSelectedItem;
constexpr int kTreeSelection = 16;  // a tree list's selected item

std::string Id(int32_t id) { return std::to_string(id); }
bool Until(const std::function<bool()>& condition) { return DesignerHost::PumpUntil(condition, kEndToEndWaitMs); }

std::string Describe(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + ")";
}
bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// A laptop's work area: its whole screen, or the screen less a task bar along its bottom.
struct WorkArea {
  std::string name;
  int width;
  int height;
  RECT rect() const { return {0, 0, width, height}; }
};
const WorkArea kLaptop{"1366x768", 1366, 768};
const WorkArea kLaptopWithTaskBar{"1366x728", 1366, 728};

// Stands `area` in for the display's work area: the programs started after it place their windows
// on it.
bool UseWorkArea(const WorkArea& area) {
  const std::string size = std::to_string(area.width) + "x" + std::to_string(area.height);
  return SetEnvironmentVariableW(L"LUMO_TEST_WORK_AREA", TextToWide(size).c_str()) != FALSE;
}

// Copies of the program with the skin preview off (each window seen on its own) and on (the
// gallery beside the skin editor), made once.
const std::string& ProgramWithPreview(bool preview) {
  static const std::string off_folder =
      ProgramCopyWithSettings("lumo_small_screen_off_", "[编辑器配置]\r\n皮肤编辑预览=关\r\n");
  static const std::string on_folder =
      ProgramCopyWithSettings("lumo_small_screen_on_", "[编辑器配置]\r\n皮肤编辑预览=开\r\n");
  static const std::string off = off_folder.empty() ? std::string() : off_folder + "LumoAttributeEditor_lumo.exe";
  static const std::string on = on_folder.empty() ? std::string() : on_folder + "LumoAttributeEditor_lumo.exe";
  return preview ? on : off;
}

// One edit in the program, in edit mode on a value (file mode when an extension is given): its
// windows stand alone on the screen.
class SmallScreenRun {
 public:
  SmallScreenRun(const std::string& program, const std::string& extension, int32_t edit_type, const Bytes& value) {
    path_ = StartValueEdit(host_, program, extension, edit_type, value);
    if (!path_.empty()) client_ = framework::AutomationClient::Connect(host_.process_id(), kEndToEndWaitMs);
  }
  ~SmallScreenRun() {
    if (!path_.empty()) framework::DeleteFileAt(path_);  // the host's end ends the program
  }
  SmallScreenRun(const SmallScreenRun&) = delete;
  SmallScreenRun& operator=(const SmallScreenRun&) = delete;

  bool started() const { return client_.has_value(); }
  framework::AutomationClient& client() { return *client_; }
  DWORD process_id() const { return host_.process_id(); }

  bool Shows(const std::string& window, const std::string& control) {
    return AnsweredOk(client_->Request({"rect", window, control}));
  }
  std::optional<std::string> Get(const std::string& window, const std::string& control, int property) {
    const auto answer = client_->Request({"get", window, control, std::to_string(property)});
    if (!AnsweredOk(answer) || answer->size() < 2) return std::nullopt;
    return (*answer)[1];
  }
  bool Click(const std::string& window, const std::string& control) {
    return ClickControl(*client_, host_.process_id(), window, control) && client_->Sync(kEndToEndWaitMs);
  }
  bool ClickPart(const std::string& window, const std::string& control, int index) {
    return ClickControlPart(*client_, host_.process_id(), window, control, index) && client_->Sync(kEndToEndWaitMs);
  }
  bool Keys(std::initializer_list<WORD> keys) { return PressKeys(keys) && client_->Sync(kEndToEndWaitMs); }

 private:
  DesignerHost host_;
  std::string path_;
  std::optional<framework::AutomationClient> client_;
};

// ---- how each window is reached -------------------------------------------------------------

using Opener = std::function<bool(SmallScreenRun&)>;

// The window is there with its command toolbar (or, without one, itself).
Opener Shown(int32_t window, const std::string& control = kCommandBar) {
  return [window, control](SmallScreenRun& run) { return Until([&] { return run.Shows(Id(window), control); }); };
}

// The skin editor has loaded its skin once its first icon is selected.
bool SkinLoaded(SmallScreenRun& run) {
  return Until([&] { return run.Get(Id(kSkin.window), Id(kSkin.icon_list), kIconSelection) == "0"; });
}

// Icon `icon` of the skin editor clicked for real and Enter pressed: the element's own editor.
Opener ElementEditor(int icon, int32_t window) {
  return [icon, window](SmallScreenRun& run) {
    return SkinLoaded(run) && run.ClickPart(Id(kSkin.window), Id(kSkin.icon_list), icon) &&
           Until([&] { return run.Get(Id(kSkin.window), Id(kSkin.icon_list), kIconSelection) == Id(icon); }) &&
           run.Keys({VK_RETURN}) && Until([&] { return run.Shows(Id(window), "0"); });
  };
}

// A command of `window`'s command toolbar clicked for real: `opened` opens.
Opener Command(int32_t window, std::span<const forms::ToolbarButtonLayout> buttons, std::string_view title,
               int32_t opened) {
  const int index = forms::ToolbarButtonIndex(buttons, title);
  return [window, index, opened](SmallScreenRun& run) {
    return index >= 0 && Until([&] { return run.Shows(Id(window), kCommandBar); }) &&
           run.ClickPart(Id(window), kCommandBar, index) && Until([&] { return run.Shows(Id(opened), "0"); });
  };
}

const auto& kItems = forms::kItemListEditorIds;

// The item window with its sample's chosen item clicked for real: the panel shows its rows.
Opener ItemChosen(int32_t edit_type) {
  return [edit_type](SmallScreenRun& run) {
    const int item = ItemWindowSampleOf(edit_type).chosen_item;
    return Until([&] { return run.Get(Id(kItems.window), Id(kItems.item_tree), kTreeSelection).has_value(); }) &&
           run.ClickPart(Id(kItems.window), Id(kItems.item_tree), item) &&
           Until([&] { return ItemTreeSelects(run.client(), item); }) && run.client().Sync(kEndToEndWaitMs);
  };
}

// The element list's chosen item, its "布局模式" row's picker button clicked for real: the
// position-mode dialog.
bool PositionModeDialog(SmallScreenRun& run) {
  constexpr int kLayoutModeRow = 2;
  std::optional<RowButton> button;
  return ItemChosen(17)(run) && Until([&] { return (button = FindRowButton(run.client(), kLayoutModeRow)).has_value(); }) &&
         run.Click(button->window, button->control) &&
         Until([&] { return run.Shows(Id(forms::LayoutModeDialogIds::kWindow), Id(forms::LayoutModeDialogIds::kOkButton)); });
}

// A message box of the program is open.
bool BoxOpen(SmallScreenRun& run) {
  return Until([&] {
    const auto boxes = run.client().Request({"boxes"});
    return AnsweredOk(boxes) && boxes->size() >= 3;
  });
}

// The gallery beside the skin editor, the editor's skin loaded.
bool GalleryShown(SmallScreenRun& run) {
  return SkinLoaded(run) && Until([&] {
           return run.Get(Id(forms::ControlGalleryIds::kWindow), "0", framework::kPropVisible).has_value();
         });
}

// A 120 x 80 picture whose colours run across and down.
Bytes SamplePicture() {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 120; ++x) pixels.push_back(0xFF000000u | uint32_t(x * 2) << 16 | uint32_t(y * 3) << 8 | 0x90u);
  }
  return test::EncodePng(pixels.data(), 120, 80);
}

// ---- the table --------------------------------------------------------------------------------

constexpr int32_t kBox = 0;  // the window in front is a message box

struct ScreenCase {
  std::string name;
  std::string extension;  // file mode by this extension; empty: edit mode
  int32_t edit_type;
  std::function<Bytes()> value;
  Opener open;
  int32_t window;         // the window in front, by number; kBox: a message box
  bool preview = false;   // the skin preview on: the gallery beside the skin editor
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const WorkArea& area, std::ostream* os) { *os << area.name; }

Bytes NoValue() { return {}; }

std::vector<ScreenCase> Cases() {
  using forms::PicturePropertyEditorIds;
  const auto picture = PicturePropertyEditorIds::kWindow;
  const auto font = forms::FontPropertyEditorIds::kWindow;
  std::vector<ScreenCase> cases{
      {"TextEditor", "", 2, NoValue, Shown(forms::TextPropertyEditorIds::kWindow), forms::TextPropertyEditorIds::kWindow},
      {"PictureEditor", "", 1, SamplePicture, Shown(picture), picture},
      {"TextPictureGenerator", "", 1, SamplePicture,
       Command(picture, forms::kPictureEditorButtons, "生成文本图片", forms::TextPictureGeneratorIds::kWindow),
       forms::TextPictureGeneratorIds::kWindow},
      {"WebPictureEditor", "", 1, SamplePicture,
       Command(picture, forms::kPictureEditorButtons, "从图标库选择", forms::WebPictureEditorIds::kWindow),
       forms::WebPictureEditorIds::kWindow},
      {"CharFormatEditor", "", 13, NoValue, Shown(forms::RichFormatConfigEditorIds::kWindow),
       forms::RichFormatConfigEditorIds::kWindow},
      {"ParaFormatEditor", "", 14, NoValue, Shown(forms::RichFormatConfigEditorIds::kWindow),
       forms::RichFormatConfigEditorIds::kWindow},
      {"WebContentEditor", "", 11, NoValue, Shown(forms::WebContentEditorIds::kWindow), forms::WebContentEditorIds::kWindow},
      {"AttributeEditor", "", 15, AttributesSample, Shown(forms::ExtendedAttributeEditorIds::kWindow),
       forms::ExtendedAttributeEditorIds::kWindow},
      {"LayoutEditor", "", 25, NoValue, Shown(forms::LayoutEditorIds::kWindow), forms::LayoutEditorIds::kWindow},
      {"FontEditor", "", 4, SimSun12Bold, Shown(font), font},
      {"ColourPicker", "", 4, SimSun12Bold,
       [font](SmallScreenRun& run) {
         return Shown(font, "渲染参数2工具条EX5")(run) && run.ClickPart(Id(font), "渲染参数2工具条EX5", 0) &&
                Until([&] { return run.Shows(Id(forms::ColourPickerIds::kWindow), "0"); });
       },
       forms::ColourPickerIds::kWindow},
      // A font value of the wrong size: the box that says so, over the font editor.
      {"MessageBox", ".FontEx", 4, [] { return Bytes(83, 7); }, &BoxOpen, kBox},
      {"SkinEditor", ".SkinEx", 3, ButtonSkinSample, &SkinLoaded, kSkin.window},
      {"KindChooser", ".SkinEx", 3, ButtonSkinSample,
       [](SmallScreenRun& run) {
         return SkinLoaded(run) &&
                Command(kSkin.window, forms::kSkinEditorButtons, "新建皮肤", forms::kSkinKindChooserIds.window)(run);
       },
       forms::kSkinKindChooserIds.window},
      {"MaterialEditor", ".SkinEx", 3, ButtonSkinSample, ElementEditor(0, forms::MaterialEditorIds::kWindow),
       forms::MaterialEditorIds::kWindow},
      {"NestedSkinEditor", ".SkinEx", 3, [] { return EmptyDialogSkinSample(); },
       ElementEditor(0, forms::kNestedSkinEditorIds.window), forms::kNestedSkinEditorIds.window},
      {"NestedItemWindow", ".SkinEx", 3, [] { return EmptyDialogSkinSample(); },
       ElementEditor(2, forms::kNestedItemEditorIds.window), forms::kNestedItemEditorIds.window},
      {"PositionModeDialog", "", 17, [] { return golden::Hex(ItemWindowSampleOf(17).sample); }, &PositionModeDialog,
       forms::LayoutModeDialogIds::kWindow},
      {"GalleryBesideASmallSample", ".SkinEx", 3, [] { return skinpreview::FilledSkin(1600, 0xFF1E90FF); },
       &GalleryShown, forms::ControlGalleryIds::kWindow, true},
      {"GalleryBesideAWideSample", ".SkinEx", 3, [] { return skinpreview::FilledSkin(3800, 0xFF1E90FF); },
       &GalleryShown, forms::ControlGalleryIds::kWindow, true},
  };
  // Each item window with its sample's chosen item shown in the panel.
  for (const ItemWindowSample& sample : kItemWindowSamples) {
    const int32_t type = sample.edit_type;
    cases.push_back({"ItemWindow" + std::to_string(type), "", type, [type] { return golden::Hex(ItemWindowSampleOf(type).sample); },
                     ItemChosen(type), kItems.window});
  }
  return cases;
}

// ---- what the screen shows ----------------------------------------------------------------------

struct TopWindows {
  DWORD process_id;
  std::vector<HWND> found;
};

// The program's visible top-level windows.
std::vector<HWND> ProgramTopWindows(DWORD process_id) {
  TopWindows search{process_id, {}};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<TopWindows*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == s.process_id && IsWindowVisible(window)) s.found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string TitleOf(HWND window) {
  wchar_t text[128] = {};
  GetWindowTextW(window, text, static_cast<int>(std::size(text)));
  wchar_t kind[64] = {};
  GetClassNameW(window, kind, static_cast<int>(std::size(kind)));
  return "\"" + WideToText(text) + "\" (" + WideToText(kind) + ")";
}

// The part of a child window that shows: its rectangle cut to the client areas of the windows
// that hold it, up to the top-level one (whose whole rectangle counts).
RECT ShownPart(HWND child, HWND top) {
  RECT shown{};
  GetWindowRect(child, &shown);
  for (HWND holder = GetParent(child); holder && holder != top; holder = GetParent(holder)) {
    RECT client{};
    GetClientRect(holder, &client);
    MapWindowPoints(holder, nullptr, reinterpret_cast<POINT*>(&client), 2);
    IntersectRect(&shown, &shown, &client);
  }
  RECT whole{};
  GetWindowRect(top, &whole);
  IntersectRect(&shown, &shown, &whole);
  return shown;
}

// Every visible child window of `top` whose part that shows is not empty: that part lies inside
// the work area, and the window at its middle belongs to `top` (no other top-level window lies
// over it), so the mouse reaches it.
void ExpectControlsReachable(HWND top, const RECT& work_area) {
  struct Search {
    HWND top;
    std::vector<HWND> children;
  } search{top, {}};
  EnumChildWindows(
      top,
      [](HWND child, LPARAM data) -> BOOL {
        reinterpret_cast<Search*>(data)->children.push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  int looked_at = 0;
  for (HWND child : search.children) {
    if (!IsWindowVisible(child)) continue;
    const RECT shown = ShownPart(child, top);
    if (IsRectEmpty(&shown)) continue;
    ++looked_at;
    EXPECT_TRUE(Inside(shown, work_area)) << TitleOf(child) << " shows at " << Describe(shown)
                                          << ", outside the work area";
    const POINT middle = Middle(shown);
    const HWND under = WindowFromPoint(middle);
    EXPECT_EQ(under ? GetAncestor(under, GA_ROOT) : nullptr, top)
        << TitleOf(child) << " at " << Describe(shown) << " lies under " << (under ? TitleOf(GetAncestor(under, GA_ROOT)) : "nothing");
  }
  EXPECT_GT(looked_at, 0) << "no control of " << TitleOf(top) << " shows";
}

// Why a push button's title does not show whole when drawn as the engine draws it (its font,
// centred in the button's rectangle, on one line or two); empty when it shows whole. A title on one
// line must fit inside the button's edge, unshortened; a title on two lines must be too wide for
// one and have room for both lines inside the edge.
// The engine's control font.
gdi::Font ControlFont() {
  return gdi::Font(CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"SimSun"));
}

std::string TitleCut(const std::wstring& title, int width, int height) {
  if (title.empty() || width <= 0 || height <= 0) return {};
  gdi::WindowDc screen(nullptr);
  gdi::MemoryDc dc(CreateCompatibleDC(screen.get()));
  gdi::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
  gdi::SelectGuard bitmap_selected(dc.get(), bitmap.get());
  const gdi::Font font = ControlFont();
  gdi::SelectGuard font_selected(dc.get(), font.get());
  const RECT all{0, 0, width, height};
  FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(dc.get(), TRANSPARENT);
  SetTextColor(dc.get(), RGB(0, 0, 0));
  engine::DrawButtonTitle(dc.get(), title, all);
  int top = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (GetPixel(dc.get(), x, y) == RGB(255, 255, 255)) continue;
      if (top < 0) top = y;
      bottom = y;
      break;
    }
  }
  TEXTMETRICW metrics{};
  SIZE extent{};
  GetTextMetricsW(dc.get(), &metrics);
  GetTextExtentPoint32W(dc.get(), title.c_str(), static_cast<int>(title.size()), &extent);
  const int room = width - 2 * engine::kButtonEdge;
  if (top < 0) return "no title shows";
  if (bottom - top <= metrics.tmHeight) {
    if (extent.cx > room) return "one line of " + std::to_string(extent.cx) + " in " + std::to_string(room) + " pixels";
    return {};
  }
  // Split, a short title breaks between characters for nothing, and its two lines fill a button
  // of about two lines' height, where a skin's border cuts them.
  if (extent.cx <= room) return "two lines where one line of " + std::to_string(extent.cx) + " fits";
  if (2 * metrics.tmHeight > height - 2 * engine::kButtonEdge)
    return "two lines of " + std::to_string(metrics.tmHeight) + " in " + std::to_string(height) + " pixels, cut by the edge";
  return {};
}

// The room a toolbar button's title takes in the engine's control font, with the margins the
// toolbar draws it between: 6 pixels before it, 4 after.
int ToolbarTitleRoom(const std::wstring& title) {
  gdi::WindowDc screen(nullptr);
  const gdi::Font font = ControlFont();
  gdi::SelectGuard font_selected(screen.get(), font.get());
  SIZE extent{};
  GetTextExtentPoint32W(screen.get(), title.c_str(), static_cast<int>(title.size()), &extent);
  return 6 + extent.cx + 4;
}

// The measure itself, on titles of the windows' buttons: whole where they fit, cut where the
// button is too narrow for one line or too low for the two lines it takes.
TEST(TitleCut, SaysWhereATitleIsCut) {
  TEXTMETRICW metrics{};
  {
    gdi::WindowDc screen(nullptr);
    const gdi::Font font = ControlFont();
    gdi::SelectGuard font_selected(screen.get(), font.get());
    ASSERT_TRUE(GetTextMetricsW(screen.get(), &metrics));
  }
  const int line = metrics.tmHeight;
  EXPECT_EQ(TitleCut(L"编辑布局模式", 75, 30), "");
  EXPECT_EQ(TitleCut(L"编辑布局模式", 75, 2 * line), "") << "a title that fits one line stays on it";
  EXPECT_EQ(TitleCut(L"确定", 100, 36), "");
  EXPECT_EQ(TitleCut(L"编辑鼠标指针素材", 75, 2 * line + 8), "") << "two lines with room";
  EXPECT_NE(TitleCut(L"编辑布局模式", 60, 2 * line - 1), "") << "one line, shortened";
  EXPECT_NE(TitleCut(L"编辑鼠标指针素材", 75, 2 * line), "") << "two lines on the edge";
  EXPECT_GT(ToolbarTitleRoom(L"阴影三角形"), 67) << "the kind button cut by its toolbar";
  EXPECT_LE(ToolbarTitleRoom(L"阴影三角形"), 72);
}

// The controls of window `window` the channel lists, as (number, kind) pairs.
std::vector<std::pair<std::string, std::string>> ControlsOf(framework::AutomationClient& client, int32_t window) {
  std::vector<std::pair<std::string, std::string>> controls;
  const auto listed = client.Request({"list"});
  if (!AnsweredOk(listed)) return controls;
  const std::vector<std::string>& f = *listed;
  for (size_t i = 1; i + 4 < f.size(); ++i) {
    if (f[i] == "control" && f[i + 1] == Id(window)) controls.emplace_back(f[i + 2], f[i + 3]);
  }
  return controls;
}

// The control's window when it shows.
HWND ShownControl(framework::AutomationClient& client, int32_t window, const std::string& control) {
  const auto handle = client.Request({"handle", Id(window), control});
  if (!AnsweredOk(handle) || handle->size() < 2) return nullptr;
  const HWND shown = reinterpret_cast<HWND>(static_cast<uintptr_t>(std::stoull((*handle)[1])));
  return IsWindow(shown) && IsWindowVisible(shown) ? shown : nullptr;
}

// Each push button's title whole, and each toolbar's buttons inside their toolbar.
void ExpectTextsWhole(framework::AutomationClient& client, int32_t window, HWND top) {
  for (const auto& [control, kind] : ControlsOf(client, window)) {
    const HWND shown = ShownControl(client, window, control);
    if (!shown) continue;
    const RECT part = ShownPart(shown, top);
    if (IsRectEmpty(&part)) continue;
    RECT rect{};
    GetWindowRect(shown, &rect);
    if (kind == "ButtonEx") {
      const auto title = client.GetProperty(window, control, props::ButtonEx::kText);
      if (!title) continue;
      const std::string cut = TitleCut(TextToWide(*title), rect.right - rect.left, rect.bottom - rect.top);
      EXPECT_EQ(cut, "") << "button " << control << " \"" << *title << "\" at " << Describe(rect);
    } else if (kind == "ToolbarEx") {
      for (int index = 0;; ++index) {
        const auto title = client.Request({"title", Id(window), control, std::to_string(index)});
        if (!AnsweredOk(title) || title->size() < 2) break;
        const std::optional<RECT> button = ControlPartScreenRect(client, Id(window), control, index);
        if (!button || IsRectEmpty(&*button)) continue;  // a hidden button
        // The place the channel gives is what shows of the button inside its toolbar.
        EXPECT_GE(button->right - button->left, ToolbarTitleRoom(TextToWide((*title)[1])))
            << "toolbar " << control << " button " << index << " \"" << (*title)[1] << "\" shows at "
            << Describe(*button) << ", too narrow for its title";
        EXPECT_TRUE(Inside(*button, part)) << "toolbar " << control << " button " << index << " \"" << (*title)[1]
                                           << "\" at " << Describe(*button) << ", its toolbar shows at "
                                           << Describe(part);
      }
    }
  }
}

// The skin editor's value list and commands show whole beside the gallery: the gallery meets
// none of them.
void ExpectGalleryClear(framework::AutomationClient& client, HWND gallery) {
  RECT place{};
  GetWindowRect(gallery, &place);
  for (const char* part : {"超级列表框EX1", "辅助功能工具条EX7", "窗口EX1"}) {
    const std::optional<RECT> rect = ControlScreenRect(client, Id(kSkin.window), part);
    ASSERT_TRUE(rect.has_value()) << part;
    RECT overlap{};
    EXPECT_FALSE(IntersectRect(&overlap, &place, &*rect))
        << "the gallery at " << Describe(place) << " lies over " << part << " at " << Describe(*rect);
  }
}

// The window in front: the top-level window that holds window `window`, or the open message box.
HWND FrontWindow(SmallScreenRun& run, int32_t window) {
  if (window != kBox) {
    const HWND shown = ShownControl(run.client(), window, "0");
    return shown ? GetAncestor(shown, GA_ROOT) : nullptr;
  }
  for (HWND top : ProgramTopWindows(run.process_id())) {
    wchar_t kind[16] = {};
    GetClassNameW(top, kind, static_cast<int>(std::size(kind)));
    if (std::wstring_view(kind) == L"#32770") return top;
  }
  return nullptr;
}

class SmallScreenWindows : public ::testing::TestWithParam<std::tuple<ScreenCase, WorkArea>> {};

TEST_P(SmallScreenWindows, EachLiesWholeOnTheWorkAreaWithItsControlsReachable) {
  const auto& [c, area] = GetParam();
  const RECT work_area = area.rect();
  ASSERT_TRUE(UseWorkArea(area));
  const std::string& program = ProgramWithPreview(c.preview);
  ASSERT_FALSE(program.empty()) << "no copy of the program";
  SmallScreenRun run(program, c.extension, c.edit_type, c.value());
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(c.open(run)) << "the window did not open: " << ProgramWindowsText(run.process_id());
  // The pointer rests in the screen's last corner, away from the controls looked at, so no hover look
  // or tip shows.
  ASSERT_TRUE(MovePointerTo({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1}));
  ASSERT_TRUE(run.client().Sync(kEndToEndWaitMs));
  HWND front = nullptr;
  ASSERT_TRUE(Until([&] { return (front = FrontWindow(run, c.window)) != nullptr; })) << ProgramWindowsText(run.process_id());
  for (HWND top : ProgramTopWindows(run.process_id())) {
    RECT place{};
    GetWindowRect(top, &place);
    EXPECT_TRUE(Inside(place, work_area)) << TitleOf(top) << " lies at " << Describe(place) << ", outside the work area";
  }
  ExpectControlsReachable(front, work_area);
  if (c.window != kBox) ExpectTextsWhole(run.client(), c.window, front);
  if (c.preview) ExpectGalleryClear(run.client(), front);
}

INSTANTIATE_TEST_SUITE_P(Windows, SmallScreenWindows,
                         ::testing::Combine(::testing::ValuesIn(Cases()), ::testing::Values(kLaptop, kLaptopWithTaskBar)),
                         [](const ::testing::TestParamInfo<SmallScreenWindows::ParamType>& info) {
                           return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
                         });

// A box the user must answer while a window opens lies over the program's windows, also where the
// work area is so low that the box and the edit frame overlap: its OK button is the window at its
// middle, and a real click there answers it (the window it is about then shows). Under Wine's X11
// driver a window whose uncovering the program reads only after the box showed is brought over the
// box for a moment: the frame shown just before the box must not be.
struct OpeningBoxCase {
  std::string name;
  std::string extension;
  int32_t edit_type;
  std::function<Bytes()> value;
  int32_t window;  // the window that shows once the box is answered
};
void PrintTo(const OpeningBoxCase& c, std::ostream* os) { *os << c.name; }

class BoxWhileAWindowOpens : public ::testing::TestWithParam<OpeningBoxCase> {};

TEST_P(BoxWhileAWindowOpens, LiesOverTheProgramsWindowsAndAClickOnOkAnswersIt) {
  const OpeningBoxCase& c = GetParam();
  const WorkArea low{"1366x660", 1366, 660};
  ASSERT_TRUE(UseWorkArea(low));
  const std::string& program = ProgramWithPreview(false);
  ASSERT_FALSE(program.empty()) << "no copy of the program";
  SmallScreenRun run(program, c.extension, c.edit_type, c.value());
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(BoxOpen(run)) << ProgramWindowsText(run.process_id());
  ASSERT_TRUE(MovePointerTo({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1}));
  ASSERT_TRUE(run.client().Sync(kEndToEndWaitMs));
  HWND box = nullptr;
  ASSERT_TRUE(Until([&] { return (box = FrontWindow(run, kBox)) != nullptr; })) << ProgramWindowsText(run.process_id());
  // The box and the program's other windows share the screen: the test means something only where they meet.
  RECT box_place{};
  GetWindowRect(box, &box_place);
  bool overlaps = false;
  for (HWND top : ProgramTopWindows(run.process_id())) {
    RECT place{}, common{};
    GetWindowRect(top, &place);
    if (top != box && IntersectRect(&common, &place, &box_place)) overlaps = true;
  }
  EXPECT_TRUE(overlaps) << "the box at " << Describe(box_place) << " meets no other window of the program";
  ExpectControlsReachable(box, low.rect());
  const HWND ok = GetDlgItem(box, IDOK);
  ASSERT_NE(ok, nullptr);
  RECT ok_place{};
  GetWindowRect(ok, &ok_place);
  const HWND under = WindowFromPoint(Middle(ok_place));
  ASSERT_EQ(under, ok) << "the OK button at " << Describe(ok_place) << " lies under "
                       << (under ? TitleOf(GetAncestor(under, GA_ROOT)) : "nothing");
  ASSERT_TRUE(ClickAt(Middle(ok_place)));
  EXPECT_TRUE(Until([&] {
    const auto boxes = run.client().Request({"boxes"});
    return AnsweredOk(boxes) && boxes->size() < 3;
  })) << "the box stayed open";
  EXPECT_TRUE(Until([&] { return run.Shows(Id(c.window), "0"); })) << ProgramWindowsText(run.process_id());
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxWhileAWindowOpens,
                         ::testing::Values(OpeningBoxCase{"DamagedFontFile", ".FontEx", 4, [] { return Bytes(83, 7); },
                                                          forms::FontPropertyEditorIds::kWindow}),
                         [](const ::testing::TestParamInfo<OpeningBoxCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lumo::designer
