// The real-input tour of the font windows in host mode: the font editor, the colour picker it
// opens and the text-to-picture generator the picture editor opens. Each case is a real click or
// key sent through the system's queue at a control's place (a toolbar's button by the place the
// channel gives for it), checked by its effect read through the channel; one program start per
// case, so the cases run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/abi/control_properties.h"
#include "forms/font_property_editor.h"
#include "forms/picture_property_editor.h"
#include "platform/framework/services.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/real_input.h"
#include "testing/designer/samples/value_samples.h"
#include "testing/designer/scripted_dialogs.h"
#include "testing/designer/value_window_run.h"
#include "testing/golden_bytes.h"
#include "testing/screen_picture.h"

namespace lumo::designer {
namespace {

constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };
constexpr int kEditText = props::EditboxEx::kContentCp936;
constexpr char kPickerTitle[] = "Lumo取色器";
constexpr char kGeneratorTitle[] = "图片文本生成";

// A window of the tour and how a user reaches it: the edit it opens from, and the toolbar button
// of that editor that opens it (none: the editor itself).
struct FontWindow {
  int32_t edit_type;
  std::vector<uint8_t> (*value)();
  const char* probe;
  int32_t editor_window;
  const char* opener_bar;  // nullptr: the editor is the window
  int opener_button;
  const char* title;
};

std::vector<uint8_t> SomeBytes() { return {1, 2, 3}; }
const FontWindow kFontEditor{4, SimSun12Bold, "字体大小编辑框EX1", forms::FontPropertyEditorIds::kWindow, nullptr, 0, ""};
const FontWindow kGenerator{1, SomeBytes, "图片框EX1", forms::PicturePropertyEditorIds::kWindow, "辅助功能工具条EX7", 6,
                            kGeneratorTitle};
const FontWindow kPicker{4, SimSun12Bold, "字体大小编辑框EX1", forms::FontPropertyEditorIds::kWindow, "渲染参数2工具条EX5", 0,
                         kPickerTitle};

// The edit, with the window of the tour open: its number in `window`.
class FontWindowRun : public ValueWindowRun {
 public:
  // `program`: a copy of the program to run instead of the deployed one.
  explicit FontWindowRun(const FontWindow& w, const std::string& program = {})
      : ValueWindowRun(w.edit_type, w.value(), w.probe, 1500, 900, program), editor_(std::to_string(w.editor_window)) {
    if (!started()) return;
    if (!w.opener_bar) {
      window_ = editor_;
      return;
    }
    if (ClickPart(editor_, w.opener_bar, w.opener_button)) window_ = WindowTitled(w.title);
    if (window_.empty()) ADD_FAILURE() << w.title << " did not open";
  }
  bool open() const { return !window_.empty(); }
  const std::string& window() const { return window_; }
  const std::string& editor() const { return editor_; }

 private:
  std::string editor_, window_;
};

// ---- typing fields ----------------------------------------------------------------------

struct TypingCase {
  const char* name;
  const FontWindow* window;
  const char* field;
  const char* typed;  // digits
};

const TypingCase kTypingCases[] = {
    {"EditorFace", &kFontEditor, "字体名称编辑框EX5", "1"},
    {"EditorSize", &kFontEditor, "字体大小编辑框EX1", "4"},
    {"EditorParameter1", &kFontEditor, "渲染参数1编辑框EX2", "5"},
    {"EditorParameter2", &kFontEditor, "渲染参数2编辑框EX3", "6"},
    {"GeneratorText", &kGenerator, "内容参数1编辑框EX1", "1"},
    {"GeneratorHeight", &kGenerator, "高度参数1编辑框EX4", "2"},
    {"GeneratorAlignment", &kGenerator, "对齐方式参数1编辑框EX5", "0"},
    {"GeneratorAngle", &kGenerator, "旋转角度参数1编辑框EX6", "5"},
    {"GeneratorBackground", &kGenerator, "背景颜色编辑框EX1", "1"},
    {"GeneratorTextColour", &kGenerator, "字体颜色编辑框EX2", "1"},
    {"GeneratorFace", &kGenerator, "字体名称编辑框EX5", "1"},
    {"GeneratorSize", &kGenerator, "字体大小编辑框EX1", "4"},
    {"GeneratorParameter1", &kGenerator, "渲染参数1编辑框EX2", "3"},
    {"GeneratorParameter2", &kGenerator, "渲染参数2编辑框EX3", "3"},
};

class FontTypingTour : public ::testing::TestWithParam<TypingCase> {};

// Clicked for real, End and the digits typed: the field reads its text with the digits at its end.
TEST_P(FontTypingTour, TypedDigitsEndTheFieldsText) {
  const TypingCase& c = GetParam();
  FontWindowRun run(*c.window);
  ASSERT_TRUE(run.open());
  EXPECT_TRUE(run.TypeAtEnd(run.window(), c.field, c.typed));
}

INSTANTIATE_TEST_SUITE_P(Fields, FontTypingTour, ::testing::ValuesIn(kTypingCases), kCaseName);

// ---- the font toolbars ------------------------------------------------------------------

// What a font toolbar's buttons do, each clicked for real in turn.
enum class FontEffect {
  kFace,    // the face box reads the button's face
  kSize,    // the size box reads the button's size (8 + index)
  kStyle,   // the preview's style has the button's bit turned over
  kRender,  // the preview's render mode is the button's mode (first + index)
};

struct FontBarCase {
  const char* name;
  const FontWindow* window;
  const char* toolbar;
  FontEffect effect;
  int buttons;
  int first = 0;  // the render mode of the toolbar's first button
};

const FontBarCase kFontBarCases[] = {
    {"EditorFaces", &kFontEditor, "字体名称工具条EX2", FontEffect::kFace, 2},
    {"EditorSizes", &kFontEditor, "字体大小工具条EX1", FontEffect::kSize, 17},
    {"EditorStyles", &kFontEditor, "字体风格工具条EX6", FontEffect::kStyle, 4},
    {"EditorRenderModes", &kFontEditor, "渲染模式工具条EX3", FontEffect::kRender, 5, 0},
    {"EditorEffectModes", &kFontEditor, "渲染模式工具条EX8", FontEffect::kRender, 6, 5},
    {"GeneratorFaces", &kGenerator, "字体名称工具条EX2", FontEffect::kFace, 2},
    {"GeneratorSizes", &kGenerator, "字体大小工具条EX1", FontEffect::kSize, 17},
    {"GeneratorStyles", &kGenerator, "字体风格工具条EX6", FontEffect::kStyle, 4},
    {"GeneratorRenderModes", &kGenerator, "渲染模式工具条EX3", FontEffect::kRender, 5, 0},
    {"GeneratorEffectModes", &kGenerator, "渲染模式工具条EX8", FontEffect::kRender, 6, 5},
};

class FontBarTour : public ::testing::TestWithParam<FontBarCase> {};

TEST_P(FontBarTour, EachButtonActs) {
  const FontBarCase& c = GetParam();
  FontWindowRun run(*c.window);
  ASSERT_TRUE(run.open());
  const std::string& w = run.window();
  const auto preview_byte = [&](size_t at) {
    const std::vector<uint8_t> font = golden::Hex(run.Get(w, "预览标签EX7", props::LabelEx::kFont).value_or(""));
    return font.size() == 84 ? font[at] : -1;
  };
  const char* faces[] = {"微软雅黑", "宋体"};
  for (int i = 0; i < c.buttons; ++i) {
    SCOPED_TRACE(i);
    const int style_before = preview_byte(68);
    ASSERT_TRUE(run.ClickPart(w, c.toolbar, i));
    switch (c.effect) {
      case FontEffect::kFace: EXPECT_TRUE(run.Becomes(w, "字体名称编辑框EX5", kEditText, faces[i])); break;
      case FontEffect::kSize: EXPECT_TRUE(run.Becomes(w, "字体大小编辑框EX1", kEditText, std::to_string(8 + i))); break;
      case FontEffect::kStyle:
        EXPECT_TRUE(DesignerHost::PumpUntil([&] { return preview_byte(68) == (style_before ^ (1 << i)); }, kEndToEndWaitMs));
        break;
      case FontEffect::kRender:
        EXPECT_TRUE(DesignerHost::PumpUntil([&] { return preview_byte(72) == c.first + i; }, kEndToEndWaitMs));
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Toolbars, FontBarTour, ::testing::ValuesIn(kFontBarCases), kCaseName);

// "选择" of the face toolbar asks the font dialog (answered from a script): its font fills the boxes.
TEST(FontDialogTour, ChooseAsksTheFontDialog) {
  // The font dialog takes its answer from the same script as the file dialogs.
  ScriptedDialogs dialogs("微软雅黑|16|0|1|0|1\n");
  ASSERT_TRUE(dialogs.written());
  FontWindowRun run(kFontEditor);
  ASSERT_TRUE(run.open());
  ASSERT_TRUE(run.ClickPart(run.window(), "字体名称工具条EX2", 2));
  EXPECT_TRUE(run.Becomes(run.window(), "字体大小编辑框EX1", kEditText, "16"));
  EXPECT_EQ(run.Get(run.window(), "字体名称编辑框EX5", kEditText), "微软雅黑");
}

// Each colour toolbar's "选择颜色" opens the colour picker; its "取消", clicked for real, closes it.
struct ColourBarCase {
  const char* name;
  const FontWindow* window;
  const char* toolbar;
};

const ColourBarCase kColourBarCases[] = {
    {"EditorParameter2", &kFontEditor, "渲染参数2工具条EX5"},
    {"GeneratorParameter2", &kGenerator, "渲染参数2工具条EX5"},
    {"GeneratorBackground", &kGenerator, "背景颜色参数2工具条EX1"},
    {"GeneratorTextColour", &kGenerator, "字体颜色参数2工具条EX2"},
};

class ColourBarTour : public ::testing::TestWithParam<ColourBarCase> {};

TEST_P(ColourBarTour, ChooseColourOpensThePicker) {
  const ColourBarCase& c = GetParam();
  FontWindowRun run(*c.window);
  ASSERT_TRUE(run.open());
  ASSERT_TRUE(run.ClickPart(run.window(), c.toolbar, 0));
  const std::string picker = run.WindowTitled(kPickerTitle);
  ASSERT_FALSE(picker.empty());
  ASSERT_TRUE(run.ClickPart(picker, "辅助功能工具条EX7", 8));  // "取消"
  EXPECT_TRUE(DesignerHost::PumpUntil([&] { return !run.HasWindowTitled(kPickerTitle); }, kEndToEndWaitMs));
}

INSTANTIATE_TEST_SUITE_P(Toolbars, ColourBarTour, ::testing::ValuesIn(kColourBarCases), kCaseName);

// ---- the colour picker ------------------------------------------------------------------

const std::string kColourLabel = "标签EX1";

// The picker's picture buttons and its format toolbar, clicked for real over the starting colour
// -7958890 (parameter 2 of the font editor set to it by real keys).
enum class PickerEffect { kFavouriteAppended, kClipboard, kPasted, kLabel, kClosedWith };

struct PickerCase {
  const char* name;
  const char* control;
  int button;  // -1: a picture button; else the format toolbar's button
  PickerEffect effect;
  const char* expected;
};

const PickerCase kPickerCases[] = {
    {"Favourite", "图片按钮EX1", -1, PickerEffect::kFavouriteAppended, "\r\n-7958890"},
    {"Copy", "图片按钮EX2", -1, PickerEffect::kClipboard, "-7958890"},
    {"Paste", "图片按钮EX3", -1, PickerEffect::kPasted, "Argb:255"},
    {"Transparent", "图片按钮EX6", -1, PickerEffect::kLabel, "Argb:0"},
    {"Close", "图片按钮EX5", -1, PickerEffect::kClosedWith, "-7958890"},
    {"CopyArgb", "辅助功能工具条EX7", 0, PickerEffect::kClipboard, "-7958890"},
    {"CopyRgb", "辅助功能工具条EX7", 1, PickerEffect::kClipboard, "9866886"},
    {"CopyHex", "辅助功能工具条EX7", 2, PickerEffect::kClipboard, "#868E96"},
    {"Ok", "辅助功能工具条EX7", 7, PickerEffect::kClosedWith, "-7958890"},
    {"Cancel", "辅助功能工具条EX7", 8, PickerEffect::kClosedWith, "-7958890"},
};

// The font editor with parameter 2 typed as -7958890, then the picker opened on it.
class PickerRun : public FontWindowRun {
 public:
  explicit PickerRun(const std::string& program = {}) : FontWindowRun(kFontEditor, program) {
    if (!open()) return;
    const std::string box = "渲染参数2编辑框EX3";
    typed_ = ClickAndType(editor(), box, {VK_END, VK_BACK, VK_OEM_MINUS, '7', '9', '5', '8', '8', '9', '0'}) &&
             Becomes(editor(), box, kEditText, "-7958890") && ClickPart(editor(), "渲染参数2工具条EX5", 0) &&
             !(picker_ = WindowTitled(kPickerTitle)).empty();
  }
  bool picking() const { return typed_; }
  const std::string& picker() const { return picker_; }
  std::string Label() { return Get(picker_, kColourLabel, props::LabelEx::kText).value_or("?"); }
  // Parameter 2 once the picker has closed.
  std::optional<std::string> ParameterAfterClose() {
    if (!DesignerHost::PumpUntil([&] { return !HasWindowTitled(kPickerTitle); }, kEndToEndWaitMs)) return std::nullopt;
    return Get(editor(), "渲染参数2编辑框EX3", kEditText);
  }

 private:
  std::string picker_;
  bool typed_ = false;
};

// The name of the control that has the keyboard focus ("" for none).
std::string FocusedName(framework::AutomationClient& client) {
  const auto answer = client.Request({"focus"});
  return answer && answer->size() >= 4 ? (*answer)[3] : std::string();
}

// The case's button pressed: clicked for real, or (by_enter) given the focus by Tab and Enter.
void PickerButtonCase(const PickerCase& c, bool by_enter) {
  // A copy of the program whose favourites file is its own: the cases beside this one write theirs.
  const std::string library = ProgramCopyWithSettings("lumo_picker_tour_", "");
  ASSERT_FALSE(library.empty());
  const std::string favourites = library + "myclour.ini";
  ASSERT_TRUE(framework::SetClipboardText("255"));
  PickerRun run(library + "LumoAttributeEditor_lumo.exe");
  ASSERT_TRUE(run.picking());
  ASSERT_EQ(run.Label(), "Argb:-7958890");
  ClipboardWatch clipboard;
  if (by_enter) {
    for (int tabs = 0; tabs < 40 && FocusedName(run.client()) != c.control; ++tabs) {
      ASSERT_TRUE(PressKeys({VK_TAB}) && run.client().Sync(kEndToEndWaitMs));
    }
    ASSERT_EQ(FocusedName(run.client()), c.control) << "Tab never reached the button";
    ASSERT_TRUE(PressKeys({VK_RETURN}) && run.client().Sync(kEndToEndWaitMs));
  } else {
    ASSERT_TRUE(c.button < 0 ? run.Click(run.picker(), c.control) : run.ClickPart(run.picker(), c.control, c.button));
  }
  if (c.effect != PickerEffect::kClosedWith) {
    EXPECT_TRUE(run.HasWindowTitled(kPickerTitle)) << "the picker closed";
  }
  switch (c.effect) {
    case PickerEffect::kFavouriteAppended: {
      const std::string expected = c.expected;
      EXPECT_TRUE(DesignerHost::PumpUntil(
          [&] { return framework::ReadFileBytes(favourites) == std::vector<uint8_t>(expected.begin(), expected.end()); },
          kEndToEndWaitMs));
      framework::DeleteFileAt(favourites);
      break;
    }
    case PickerEffect::kClipboard: EXPECT_EQ(clipboard.WaitForText(c.expected, kEndToEndWaitMs), c.expected); break;
    case PickerEffect::kPasted:
    case PickerEffect::kLabel:
      EXPECT_TRUE(run.Becomes(run.picker(), kColourLabel, props::LabelEx::kText, c.expected));
      break;
    case PickerEffect::kClosedWith: EXPECT_EQ(run.ParameterAfterClose(), c.expected); break;
  }
}

class PickerTour : public ::testing::TestWithParam<PickerCase> {};

TEST_P(PickerTour, TheClickActs) { PickerButtonCase(GetParam(), false); }

INSTANTIATE_TEST_SUITE_P(Buttons, PickerTour, ::testing::ValuesIn(kPickerCases), kCaseName);

// Enter on a picture button that has the focus acts as its click: "收藏" adds the colour, "透明"
// makes it 0, and the picker stays open; only "关闭" closes it.
class PickerEnterTour : public ::testing::TestWithParam<PickerCase> {};

TEST_P(PickerEnterTour, EnterOnTheFocusedButtonActsAsItsClick) { PickerButtonCase(GetParam(), true); }

INSTANTIATE_TEST_SUITE_P(Buttons, PickerEnterTour, ::testing::ValuesIn(std::span(kPickerCases).first(5)), kCaseName);

// A real click on the colour board picks the colour under the pointer, which "确定" hands back.
TEST(PickerBoardTour, AClickOnTheBoardPicksAColourThatOkKeeps) {
  PickerRun run;
  ASSERT_TRUE(run.picking());
  ASSERT_TRUE(run.Click(run.picker(), "选色板EX1"));
  std::string picked;
  ASSERT_TRUE(DesignerHost::PumpUntil([&] { return (picked = run.Label()) != "Argb:-7958890"; }, kEndToEndWaitMs));
  ASSERT_TRUE(run.ClickPart(run.picker(), "辅助功能工具条EX7", 7));
  EXPECT_EQ("Argb:" + run.ParameterAfterClose().value_or("?"), picked);
}

// Each card button clicked for real, then the card's first entry: the label shows that entry's colour.
struct CardCase {
  const char* name;
  int card;
  const char* first_entry;
};

const CardCase kCardCases[] = {
    {"Traditional", 1, "Argb:-10739165"},
    {"OpenColor", 2, "Argb:-460294"},
    {"Material", 3, "Argb:-769226"},
    {"Common", 4, "Argb:-1"},
};

class PickerCardTour : public ::testing::TestWithParam<CardCase> {};

TEST_P(PickerCardTour, TheCardsFirstEntryShowsItsColour) {
  const CardCase& c = GetParam();
  PickerRun run;
  ASSERT_TRUE(run.picking());
  ASSERT_TRUE(run.ClickPart(run.picker(), "项目管理工具条EX1", c.card));
  ASSERT_TRUE(run.client().Sync(kEndToEndWaitMs));
  ASSERT_TRUE(run.ClickPart(run.picker(), "图标列表框_推荐色卡", 0));
  EXPECT_TRUE(run.Becomes(run.picker(), kColourLabel, props::LabelEx::kText, c.first_entry));
}

INSTANTIATE_TEST_SUITE_P(Cards, PickerCardTour, ::testing::ValuesIn(kCardCases), kCaseName);

// The eyedropper under the real mouse: pressed on its picture, moved over a window painted one
// colour, let go there: the label shows that colour. While it picks, its icon gives way to the
// eyedropper pointer.
TEST(PickerEyedropperTour, PressMoveAndLetGoPicksThePixel) {
  PickerRun run;
  ASSERT_TRUE(run.picking());
  std::optional<RECT> dropper;
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] { return (dropper = ControlScreenRect(run.client(), run.picker(), "图片框EX1")).has_value(); },
      kEndToEndWaitMs));
  // The screen's top-left corner, painted by a window of the test.
  WNDCLASSEXW window_class{sizeof(window_class)};
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hbrBackground = CreateSolidBrush(RGB(0x12, 0x34, 0x56));
  window_class.lpszClassName = L"LumoTourEyedropperTarget";
  RegisterClassExW(&window_class);
  HWND target = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"LumoTourEyedropperTarget", L"",
                                WS_POPUP | WS_VISIBLE, 0, 0, 60, 60, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  UpdateWindow(target);
  // Wine shows a new window's pixels on the display a little later than it paints them: the
  // pointer goes there once the screen shows the colour.
  const RECT spot{28, 28, 33, 33};
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] {
        const test::ScreenPicture picture(spot);
        return !picture.empty() && std::all_of(picture.pixels().begin(), picture.pixels().end(),
                                               [](uint32_t pixel) { return pixel == 0x123456; });
      },
      kEndToEndWaitMs));
  const auto send = [](DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return SendInput(1, &input, sizeof(input)) == 1;
  };
  // As a user's press would, the press finds the picker in front.
  ASSERT_TRUE(BringToFront(GetAncestor(WindowFromPoint(Middle(*dropper)), GA_ROOT)));
  ASSERT_TRUE(MovePointerTo(Middle(*dropper)));
  ASSERT_TRUE(run.client().Sync(kEndToEndWaitMs));
  const auto picture = [&] { return run.Get(run.picker(), "图片框EX1", props::PictureBoxEx::kPicture).value_or("?"); };
  const auto pointer = [&] { return run.Get(run.picker(), "图片框EX1", props::PictureBoxEx::kCursor).value_or("?"); };
  const std::string icon = picture();
  const std::vector<uint8_t> icon_bytes = golden::Hex(icon);
  ASSERT_GE(icon_bytes.size(), 24u);
  EXPECT_EQ(golden::ToHex({icon_bytes.data() + 16, 8}), "00 00 00 20 00 00 00 20");  // a 32 x 32 PNG
  EXPECT_EQ(pointer(), "");
  ASSERT_TRUE(send(MOUSEEVENTF_LEFTDOWN));
  EXPECT_TRUE(DesignerHost::PumpUntil([&] { return picture().empty() && !pointer().empty(); }, kEndToEndWaitMs));
  // The picker follows the pointer while the button is held: moved back and forth inside the
  // window (a move to where the pointer already is is no move) until it shows the colour.
  int moves = 0;
  EXPECT_TRUE(DesignerHost::PumpUntil(
      [&] {
        const int at = ++moves % 2 == 0 ? 30 : 31;
        return MovePointerTo({at, at}) && run.Label() == "Argb:-15584170";
      },
      kEndToEndWaitMs))
      << run.Label();
  ASSERT_TRUE(send(MOUSEEVENTF_LEFTUP));
  // The picker reads the pixel under the pointer as each move is handled (as a user's hand is
  // slower than the program): the moves and the let-go are handled before the pointer moves on.
  ASSERT_TRUE(run.client().Sync(kEndToEndWaitMs));
  // Let go, the eyedropper picks no more: the pointer moved on leaves the colour.
  ASSERT_TRUE(MovePointerTo({800, 500}));
  ASSERT_TRUE(run.client().Sync(kEndToEndWaitMs));
  EXPECT_EQ(run.Label(), "Argb:-15584170");
  EXPECT_EQ(picture(), icon);
  EXPECT_EQ(pointer(), "");
  ASSERT_TRUE(run.ClickPart(run.picker(), "辅助功能工具条EX7", 7));
  EXPECT_EQ(run.ParameterAfterClose(), "-15584170");
  DestroyWindow(target);
  UnregisterClassW(L"LumoTourEyedropperTarget", GetModuleHandleW(nullptr));
  DeleteObject(window_class.hbrBackground);
}

// The generator's "确定" hands its picture to the picture editor; "取消" leaves the value.
TEST(GeneratorCommandTour, OkGivesThePictureAndCancelLeavesTheValue) {
  for (const int button : {1, 2}) {
    SCOPED_TRACE(button);
    FontWindowRun run(kGenerator);
    ASSERT_TRUE(run.open());
    ASSERT_TRUE(run.ClickPart(run.window(), "辅助功能工具条EX7", button));
    ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !run.HasWindowTitled(kGeneratorTitle); }, kEndToEndWaitMs));
    const std::vector<uint8_t> picture =
        golden::Hex(run.Get(run.editor(), "图片框EX1", props::PictureBoxEx::kPicture).value_or(""));
    if (button == 1) {
      ASSERT_GE(picture.size(), 8u);
      EXPECT_EQ(golden::ToHex({picture.data(), 8}), "89 50 4E 47 0D 0A 1A 0A");
    } else {
      EXPECT_EQ(picture, SomeBytes());
    }
  }
}

}  // namespace
}  // namespace lumo::designer
