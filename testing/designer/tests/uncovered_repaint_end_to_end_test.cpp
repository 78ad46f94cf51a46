// What the user sees after a window opened from another closes: the window beneath draws the place
// the closed one uncovered, at once and whole. Read from the display, not from the program: a
// picture of the opener before the sub-window opens, one after it closes, and one after the opener
// was made to draw itself anew, compared. Windows open and close by real clicks and keys; the
// channel only finds, reads and waits.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "forms/colour_picker_window.h"
#include "forms/font_property_editor.h"
#include "forms/item_list_editor_window.h"
#include "forms/material_editor_window.h"
#include "forms/skin_editor_window.h"
#include "forms/skin_kind_chooser.h"
#include "forms/text_property_editor.h"
#include "forms/text_picture_generator.h"
#include "platform/framework/services.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/item_window_change.h"
#include "testing/designer/real_input.h"
#include "testing/designer/screenshot_step.h"
#include "testing/designer/samples/skin_samples.h"
#include "testing/designer/samples/value_samples.h"
#include "testing/golden_bytes.h"
#include "testing/bmp_file.h"
#include "testing/screen_picture.h"

namespace lumo::designer {
namespace {

constexpr DWORD kWaitMs = kEndToEndWaitMs;
const std::string kCommandBarName = "辅助功能工具条EX7";
const std::string kSkinWindow = std::to_string(forms::kSkinEditorIds.window);
const std::string kSkinIcons = std::to_string(forms::kSkinEditorIds.icon_list);
const std::string kNestedWindow = std::to_string(forms::kNestedSkinEditorIds.window);
const std::string kMaterialWindow = std::to_string(forms::MaterialEditorIds::kWindow);
const std::string kFontWindow = std::to_string(forms::FontPropertyEditorIds::kWindow);
const std::string kItemWindow = std::to_string(forms::kNestedItemEditorIds.window);
const std::string kListWindow = std::to_string(forms::kItemListEditorIds.window);
const std::string kListTree = std::to_string(forms::kItemListEditorIds.item_tree);
const std::string kTextWindow = std::to_string(forms::TextPropertyEditorIds::kWindow);
const std::string kChooser = std::to_string(forms::kSkinKindChooserIds.window);
const std::string kChooserKinds = std::to_string(forms::kSkinKindChooserIds.kind_list);
const std::string kChooserOk = std::to_string(forms::kSkinKindChooserIds.confirm_button);
const std::string kGenerator = std::to_string(forms::TextPictureGeneratorIds::kWindow);
const std::string kPicker = std::to_string(forms::ColourPickerIds::kWindow);
// The share of the opener's pixels that may differ: a focus mark moved, a caret shown or not.
constexpr double kTolerance = 0.01;
// And in any tile of 6 x 6 pixels: a caret or a dotted focus mark changes a line of it at most
// (two pixels wide: a third), a part left undrawn all of it, whatever its size.
constexpr int kTileSide = 6;
constexpr double kTileTolerance = 0.4;

bool Until(const std::function<bool()>& condition) { return DesignerHost::PumpUntil(condition, kWaitMs); }

// One file-mode edit in the real program, its editor a window of its own on the screen.
class FileModeRun {
 public:
  FileModeRun(const std::string& extension, const std::vector<uint8_t>& value)
      : path_(host_.data_file() + extension) {
    started_ = StartFileModeEdit(host_, path_, value);
    if (started_) client_ = framework::AutomationClient::Connect(host_.process_id(), kWaitMs);
    started_ = started_ && client_;
  }
  ~FileModeRun() { framework::DeleteFileAt(path_); }  // the host's end ends the program
  FileModeRun(const FileModeRun&) = delete;
  FileModeRun& operator=(const FileModeRun&) = delete;

  bool started() const { return started_; }
  framework::AutomationClient& client() { return *client_; }
  DWORD process_id() const { return host_.process_id(); }

  bool Shows(const std::string& window, const std::string& control) {
    return AnsweredOk(client_->Request({"rect", window, control}));
  }
  bool ShowsWindow(const std::string& window) { return Shows(window, "0"); }
  bool Click(const std::string& window, const std::string& control) {
    return ClickControl(*client_, host_.process_id(), window, control) && client_->Sync(kWaitMs);
  }
  bool ClickPart(const std::string& window, const std::string& control, int index) {
    return ClickControlPart(*client_, host_.process_id(), window, control, index) && client_->Sync(kWaitMs);
  }
  // A point of part `index` where the control itself shows, no other window over it: the part's
  // middle first, then points across it on a grid of eighths. Nothing while none does.
  std::optional<POINT> ShownPointOf(const std::string& window, const std::string& control, int index, HWND own) {
    const std::optional<RECT> part = ControlPartScreenRect(*client_, window, control, index);
    if (!part) return std::nullopt;
    std::vector<POINT> points{Middle(*part)};
    for (int i = 1; i < 8; ++i)
      for (int j = 1; j < 8; ++j)
        points.push_back({part->left + (part->right - part->left) * i / 8, part->top + (part->bottom - part->top) * j / 8});
    for (const POINT& p : points) {
      LowerOwnWindowAt(p);
      const HWND shown = WindowFromPoint(p);
      if (shown == own || IsChild(own, shown)) return p;
    }
    return std::nullopt;
  }
  // Icon `index` of an icon list selected for real. Another of the program's windows (the skin
  // preview's gallery, placed over an editor that fills a small screen) may lie over the icon, all
  // of it at worst: the nearest icon that shows is clicked then, and the arrow keys step from it to
  // the icon. The list's window is asked to the front while none shows: the test's own window,
  // activated late, may have come over it.
  bool SelectIconWhereShown(const std::string& window, const std::string& control, int index) {
    int count = 0;
    while (count < 256 && ControlPartScreenRect(*client_, window, control, count)) ++count;
    if (index >= count) {
      ADD_FAILURE() << control << " has no icon " << index;
      return false;
    }
    std::optional<RECT> whole;
    std::optional<POINT> free;
    int clicked = index;
    // Read again until the list shows at some point of an icon: the window may still be coming up.
    const bool found = Until([&] {
      whole = ControlScreenRect(*client_, window, control);
      const auto handle = client_->Request({"handle", window, control});
      if (!whole || !AnsweredOk(handle) || handle->size() < 2) return false;
      const HWND own = reinterpret_cast<HWND>(static_cast<uintptr_t>(std::stoull((*handle)[1])));
      for (int distance = 0; distance < count; ++distance) {
        for (const int at : {index - distance, index + distance}) {
          if (at < 0 || at >= count || (free = ShownPointOf(window, control, at, own)) == std::nullopt) continue;
          clicked = at;
          return true;
        }
      }
      const HWND top = GetAncestor(own, GA_ROOT);
      if (GetForegroundWindow() != top) SetForegroundWindow(top);
      return false;
    });
    if (!found) {
      ADD_FAILURE() << "no icon of " << control << " shows: " << WindowAtText(whole, window, control, index)
                    << "; the program shows " << ProgramWindowsText(process_id());
      return false;
    }
    if (!ClickControlAt(*client_, host_.process_id(), window, control, {free->x - whole->left, free->y - whole->top}) ||
        !client_->Sync(kWaitMs))
      return false;
    for (int step = clicked; step != index; step += clicked < index ? 1 : -1) {
      if (!Keys({static_cast<WORD>(clicked < index ? VK_RIGHT : VK_LEFT)})) return false;
    }
    return true;
  }
  // What the screen shows at the middle of part `index`, and which window is in front.
  std::string WindowAtText(const std::optional<RECT>& whole, const std::string& window, const std::string& control,
                           int index) {
    const std::optional<RECT> part = ControlPartScreenRect(*client_, window, control, index);
    if (!whole || !part) return "no place for the part";
    const auto describe = [](HWND shown) {
      wchar_t class_name[64] = {};
      GetClassNameW(shown, class_name, 64);
      DWORD owner = 0;
      GetWindowThreadProcessId(shown, &owner);
      RECT rect{};
      GetWindowRect(shown, &rect);
      char text[256];
      std::snprintf(text, sizeof(text), "%ls of process %lu at (%ld, %ld)-(%ld, %ld)", class_name, owner, rect.left,
                    rect.top, rect.right, rect.bottom);
      return std::string(text);
    };
    const POINT middle = Middle(*part);
    return "at (" + std::to_string(middle.x) + ", " + std::to_string(middle.y) + ") the screen shows " +
           describe(GetAncestor(WindowFromPoint(middle), GA_ROOT)) + ", in front " + describe(GetForegroundWindow());
  }
  // The button of a toolbar whose title is `title`, clicked for real.
  bool ClickTitled(const std::string& window, const std::string& control, const std::string& title) {
    for (int index = 0;; ++index) {
      const auto answer = client_->Request({"title", window, control, std::to_string(index)});
      if (!AnsweredOk(answer) || answer->size() < 2) {
        ADD_FAILURE() << "no button " << title << " in " << window << " " << control;
        return false;
      }
      if ((*answer)[1] == title) return ClickPart(window, control, index);
    }
  }
  bool Keys(std::initializer_list<WORD> keys) { return PressKeys(keys) && client_->Sync(kWaitMs); }

 private:
  DesignerHost host_;
  std::string path_;
  std::optional<framework::AutomationClient> client_;
  bool started_ = false;
};

// The picture of `window`'s place once the display has settled (two pictures in a row alike). The
// pointer rests on the middle of the window's title bar for every picture, where nothing shows a
// hover look, so that no control that was under it shows its own.
test::ScreenPicture SettledPicture(FileModeRun& run, const std::string& window) {
  const std::optional<RECT> place = ControlScreenRect(run.client(), window, "0");
  if (!place) return {};
  if (!MovePointerTo({(place->left + place->right) / 2, place->top + 12})) return {};
  test::ScreenPicture former;
  test::ScreenPicture latest;
  Until([&] {
    if (!run.client().Sync(kWaitMs)) return false;
    former = std::move(latest);
    latest = test::ScreenPicture(*place);
    return !latest.empty() && latest == former;
  });
  return latest;
}

// The opener made to draw all of itself anew: what it should show now.
test::ScreenPicture RedrawnPicture(FileModeRun& run, const std::string& window) {
  const std::optional<RECT> place = ControlScreenRect(run.client(), window, "0");
  if (!place) return {};
  HWND top = GetAncestor(WindowFromPoint(Middle(*place)), GA_ROOT);
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  return SettledPicture(run, window);
}

// A picture kept beside the test program when a comparison fails, to be looked at.
void KeepPicture(const test::ScreenPicture& picture, const std::string& name) {
  const auto bytes =
      test_pictures::BmpFile(picture.width(), picture.height(), [&](int x, int y) { return picture.At(x, y); });
  if (framework::WriteFileBytes(name + ".bmp", bytes)) std::printf("kept %s.bmp\n", name.c_str());
}

struct UncoverCase {
  const char* name;
  const char* extension;
  std::vector<uint8_t> value;
  std::string opener;                                // the window beneath, by number
  std::function<bool(FileModeRun&)> reach_opener;    // from the start until the opener shows
  std::function<bool(FileModeRun&)> open;            // opens the other window over it
  std::function<bool(FileModeRun&)> close;           // closes it again
  bool unchanged;                                    // closing leaves the opener as it was
};

void PrintTo(const UncoverCase& c, std::ostream* os) { *os << c.name; }

// The skin editor has loaded its skin once its first icon is selected.
bool SkinLoaded(FileModeRun& run) {
  return Until([&] {
    const auto answer = run.client().Request({"get", kSkinWindow, kSkinIcons, "16"});
    return AnsweredOk(answer) && answer->size() >= 2 && (*answer)[1] == "0";
  });
}

// The skin editor with icon `icon` chosen for real (clicked, or stepped to with the arrow keys from
// one that shows): the icon is selected.
std::function<bool(FileModeRun&)> IconSelected(int icon) {
  return [icon](FileModeRun& run) {
    return SkinLoaded(run) && run.SelectIconWhereShown(kSkinWindow, kSkinIcons, icon) && Until([&] {
             const auto answer = run.client().Request({"get", kSkinWindow, kSkinIcons, "16"});
             return AnsweredOk(answer) && answer->size() >= 2 && (*answer)[1] == std::to_string(icon);
           });
  };
}

// Enter on the selected icon: the element's own editor `window` opens.
std::function<bool(FileModeRun&)> EnterOpens(std::string window) {
  return [window](FileModeRun& run) { return run.Keys({VK_RETURN}) && Until([&] { return run.ShowsWindow(window); }); };
}

// The command toolbar's button `title` of `window` clicked; the window goes.
std::function<bool(FileModeRun&)> CommandCloses(std::string window, std::string title) {
  return [window, title](FileModeRun& run) {
    return run.ClickTitled(window, kCommandBarName, title) && Until([&] { return !run.ShowsWindow(window); });
  };
}

// The element's item window: the cursor set opens in the nested item-list window.
std::function<bool(FileModeRun&)> ItemWindowCancels() {
  return [](FileModeRun& run) {
    return run.ClickTitled(kItemWindow, kCommandBarName, "取消") &&
           Until([&] { return !run.ShowsWindow(kItemWindow); });
  };
}

// The skin editor's "新建皮肤": the kind chooser, a button skin chosen, "确认".
bool NewButtonSkin(FileModeRun& run) {
  if (!run.ClickTitled(kSkinWindow, kCommandBarName, "新建皮肤")) return false;
  if (!Until([&] { return run.Shows(kChooser, kChooserKinds); })) return false;
  for (int icon = 0;; ++icon) {
    const auto title = run.client().Request({"title", kChooser, kChooserKinds, std::to_string(icon)});
    if (!AnsweredOk(title) || title->size() < 2) return false;
    if ((*title)[1].starts_with("700.")) return run.ClickPart(kChooser, kChooserKinds, icon);
  }
}

bool ChooserConfirms(FileModeRun& run) {
  return run.Click(kChooser, kChooserOk) && Until([&] { return !run.ShowsWindow(kChooser); });
}

// The material editor on the button skin's first element, from the skin editor.
bool MaterialEditorOpen(FileModeRun& run) { return IconSelected(0)(run) && EnterOpens(kMaterialWindow)(run); }

// The material editor on the button skin's third element, a filled rectangle: its field rows have
// colours.
bool FillMaterialEditorOpen(FileModeRun& run) { return IconSelected(2)(run) && EnterOpens(kMaterialWindow)(run); }

// The first picker button of the material editor's field rows (a clone tagged "row|2"), by number.
std::string FirstPickerButton(FileModeRun& run) {
  const auto listed = run.client().Request({"list"});
  if (!listed) return {};
  const std::vector<std::string>& f = *listed;
  for (size_t i = 1; i + 4 < f.size(); ++i) {
    if (f[i] != "control" || f[i + 1] != kMaterialWindow) continue;
    const auto tag = run.client().GetProperty(forms::MaterialEditorIds::kWindow, f[i + 2], 4);
    if (tag && tag->size() > 2 && tag->ends_with("|2")) return f[i + 2];
  }
  return {};
}

// The font editor's window, its controls drawn.
bool FontEditorShows(FileModeRun& run) { return Until([&] { return run.Shows(kFontWindow, "渲染参数2工具条EX5"); }); }

// The colour picker opened from the font editor's render colour button.
bool FontColourPickerOpens(FileModeRun& run) {
  return run.ClickPart(kFontWindow, "渲染参数2工具条EX5", 0) && Until([&] { return run.ShowsWindow(kPicker); });
}

// The list sample's item 3 clicked in the item tree: the panel shows its rows.
bool ListItemChosen(FileModeRun& run) {
  return Until([&] { return run.Shows(kListWindow, kListTree); }) && run.ClickPart(kListWindow, kListTree, 3) &&
         Until([&] { return ItemTreeSelects(run.client(), 3); });
}

// The colour row's picker button ("编辑颜色", row 4) clicked: the colour picker opens.
bool RowColourPickerOpens(FileModeRun& run) {
  std::optional<RowButton> button;
  return Until([&] { return (button = FindRowButton(run.client(), 4)).has_value(); }) &&
         run.Click(button->window, button->control) && Until([&] { return run.ShowsWindow(kPicker); });
}

// Whether a system dialog (a file chooser, a message box) of the program is open.
bool DialogOpen(FileModeRun& run) {
  const auto boxes = run.client().Request({"boxes"});
  return AnsweredOk(boxes) && boxes->size() > 1;
}

// The text editor's "从文件选择": the system's file chooser opens; Esc closes it.
bool FileChooserOpens(FileModeRun& run) {
  return run.ClickTitled(kTextWindow, kCommandBarName, "从文件选择") && Until([&] { return DialogOpen(run); });
}

// Esc pressed once the dialog is the window in front, where the key goes.
bool EscapeClosesDialog(FileModeRun& run) {
  const bool in_front = Until([&] {
    HWND front = GetForegroundWindow();
    DWORD owner = 0;
    GetWindowThreadProcessId(front, &owner);
    wchar_t class_name[16] = {};
    GetClassNameW(front, class_name, 16);
    return owner == run.process_id() && std::wstring_view(class_name) == L"#32770";
  });
  return in_front && PressKeys({VK_ESCAPE}) && Until([&] { return !DialogOpen(run); });
}

std::vector<UncoverCase> Cases() {
  const std::vector<uint8_t> button = ButtonSkinSample();
  const std::vector<uint8_t> dialog = EmptyDialogSkinSample();
  return {
      {"SkinEditorUnderMaterialEditor", ".SkinEx", button, kSkinWindow, IconSelected(0),
       EnterOpens(kMaterialWindow), CommandCloses(kMaterialWindow, "取消"), true},
      {"SkinEditorUnderNestedSkinEditor", ".SkinEx", dialog, kSkinWindow, IconSelected(0),
       EnterOpens(kNestedWindow), CommandCloses(kNestedWindow, "取消"), true},
      {"SkinEditorUnderFontEditor", ".SkinEx", dialog, kSkinWindow, IconSelected(1), EnterOpens(kFontWindow),
       CommandCloses(kFontWindow, "取消"), true},
      {"SkinEditorUnderCursorSetWindow", ".SkinEx", dialog, kSkinWindow, IconSelected(2),
       EnterOpens(kItemWindow), ItemWindowCancels(), true},
      {"SkinEditorUnderKindChooser", ".SkinEx", button, kSkinWindow, &SkinLoaded, &NewButtonSkin,
       &ChooserConfirms, false},
      {"MaterialEditorUnderTextPictureGenerator", ".SkinEx", button, kMaterialWindow, &MaterialEditorOpen,
       [](FileModeRun& run) {
         return run.ClickTitled(kMaterialWindow, kCommandBarName, "生成文本图片") &&
                Until([&] { return run.ShowsWindow(kGenerator); });
       },
       CommandCloses(kGenerator, "确定"), false},
      {"MaterialEditorUnderColourPicker", ".SkinEx", button, kMaterialWindow, &FillMaterialEditorOpen,
       [](FileModeRun& run) {
         const std::string button = FirstPickerButton(run);
         return !button.empty() && run.Click(kMaterialWindow, button) &&
                Until([&] { return run.ShowsWindow(kPicker); });
       },
       CommandCloses(kPicker, "确定"), false},
      {"FontEditorUnderColourPicker", ".FontEx", SimSun12Bold(), kFontWindow, &FontEditorShows,
       &FontColourPickerOpens, CommandCloses(kPicker, "取消"), true},
      {"ItemWindowUnderColourPicker", ".ListDataEx", golden::Hex(ItemWindowSampleOf(9).sample), kListWindow,
       &ListItemChosen, &RowColourPickerOpens, CommandCloses(kPicker, "取消"), true},
      {"TextEditorUnderFileChooser", ".txt", {'a', 'b', 'c'}, kTextWindow,
       [](FileModeRun& run) { return Until([&] { return run.Shows(kTextWindow, kCommandBarName); }); },
       &FileChooserOpens, &EscapeClosesDialog, true},
  };
}

// The comparison itself, on pictures of a window's size: a caret and a dotted focus mark pass; a
// part left undrawn fails however small, also where it is under 1 % of the window (a 100 x 100
// hole in 1200 x 900) or a few pixels wide.
TEST(ScreenComparison, AnUndrawnPartOfAnySizeFails) {
  constexpr int kWidth = 1200, kHeight = 900;
  const auto picture = [&](const std::function<uint32_t(int, int)>& at) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) pixels.push_back(at(x, y));
    return test::ScreenPicture(kWidth, kHeight, std::move(pixels));
  };
  const auto window = [](int x, int y) { return (x / 40 + y / 30) % 2 ? 0xF0F0F0u : 0x2060C0u; };
  const test::ScreenPicture drawn = picture(window);
  const struct {
    const char* name;
    std::function<bool(int, int)> differs;
    bool passes;
  } cases[] = {
      {"a caret two pixels wide", [](int x, int y) { return x >= 300 && x < 302 && y >= 200 && y < 220; }, true},
      {"a dotted focus mark",
       [](int x, int y) {
         const bool edge = ((y == 400 || y == 430) && x >= 500 && x < 600) || ((x == 500 || x == 599) && y >= 400 && y <= 430);
         return edge && (x + y) % 2 == 0;
       },
       true},
      {"a hole of 100 x 100", [](int x, int y) { return x >= 700 && x < 800 && y >= 500 && y < 600; }, false},
      {"a hole of 8 x 8", [](int x, int y) { return x >= 33 && x < 41 && y >= 57 && y < 65; }, false},
  };
  for (const auto& c : cases) {
    const test::ScreenPicture shown = picture([&](int x, int y) { return c.differs(x, y) ? 0xFFFFFFu : window(x, y); });
    const bool passes = shown.DifferingShare(drawn) <= kTolerance &&
                        shown.MostDifferingTile(drawn, kTileSide).share <= kTileTolerance;
    EXPECT_EQ(passes, c.passes) << c.name << ": " << 100.0 * shown.DifferingShare(drawn) << "% differ";
  }
}

class UncoveredRepaint : public ::testing::TestWithParam<UncoverCase> {};

TEST_P(UncoveredRepaint, TheOpenerDrawsWhatTheClosedWindowUncovered) {
  const UncoverCase& c = GetParam();
  FileModeRun run(c.extension, c.value);
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(c.reach_opener(run)) << ProgramWindowsText(run.process_id());
  const test::ScreenPicture before = SettledPicture(run, c.opener);
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(c.open(run)) << "the window did not open over the opener: " << ProgramWindowsText(run.process_id());
  ASSERT_TRUE(c.close(run)) << "the window did not close: " << ProgramWindowsText(run.process_id());
  const test::ScreenPicture after = SettledPicture(run, c.opener);
  // With LUMO_SCREENSHOT_STEPS (tools/screenshots.sh): the opener as the user sees it then.
  if (ScreenshotStepsFolder()) {
    EXPECT_TRUE(ShootStep(run.client(), run.process_id(), std::string("uncovered-") + c.name));
  }
  const test::ScreenPicture redrawn = RedrawnPicture(run, c.opener);
  const double missing = after.DifferingShare(redrawn);
  std::printf("%s: %.1f%% of the opener's pixels differ from its full redraw", c.name, 100.0 * missing);
  if (c.unchanged) std::printf(", %.1f%% from before", 100.0 * after.DifferingShare(before));
  std::printf("\n");
  EXPECT_LE(missing, kTolerance) << "the opener did not draw the place the closed window uncovered";
  const test::ScreenPicture::Tile hole = after.MostDifferingTile(redrawn, kTileSide);
  EXPECT_LE(hole.share, kTileTolerance) << "the opener left a part undrawn at (" << hole.x << ", " << hole.y
                                        << ") of its window";
  if (c.unchanged) {
    EXPECT_LE(after.DifferingShare(before), kTolerance) << "the opener is not as it was";
  }
  if (HasFailure()) {
    KeepPicture(before, std::string(c.name) + "-before");
    KeepPicture(after, std::string(c.name) + "-after");
    KeepPicture(redrawn, std::string(c.name) + "-redrawn");
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, UncoveredRepaint, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<UncoverCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lumo::designer
