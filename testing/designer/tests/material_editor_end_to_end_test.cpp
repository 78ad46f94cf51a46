// The material editor in the real program under Wine: a file-mode skin edit of a button skin
// (kind 1600) whose element 1 is a 100 x 50 PNG; Enter on its icon opens the material
// editor, the test drives it through the automation channel and reads the skin file the skin
// editor's "确定" writes.
//
// Contents:
//   pictures, skins and records the tests build; GridControl, ScreenArea, MaterialSession
//   MaterialEditorEndToEndTest: the board, pictures, kinds, preview and grid rows
//   MaterialFilesEndToEndTest: cancel, paste, chosen and favourite files, save and export, new pictures
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "dispatch/webview/tests/png_writer.h"
#include "common/text/text_helpers.h"
#include "dispatch/clipboard_data.h"
#include "engine/abi/control_properties.h"
#include "forms/control_gallery_window.h"
#include "forms/material_editor_window.h"
#include "forms/skin_editor_window.h"
#include "platform/framework/kind_table.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "skin/element_list.h"
#include "skin/skin_info.h"
#include "testing/designer/board_points.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/real_input.h"
#include "testing/designer/samples/picture_button_skin.h"
#include "testing/designer/screenshot_step.h"
#include "testing/designer/scripted_dialogs.h"
#include "testing/engine_module_beside.h"
#include "testing/golden_bytes.h"
#include "testing/screen_picture.h"

namespace lumo::designer {
namespace {

// Skins and element lists are packed and read with the engine module beside the test, bound before
// any test runs: a test run alone may pack a list before anything else used the engine.
class EngineBesideTheTest : public ::testing::Environment {
 public:
  void SetUp() override { testing::BindEngineModuleBesideProgram(); }
};
[[maybe_unused]] ::testing::Environment* const kEngineBeside =
    ::testing::AddGlobalTestEnvironment(new EngineBesideTheTest);

constexpr DWORD kWaitMs = 60000;
const std::string kMaterialWindow = std::to_string(forms::MaterialEditorIds::kWindow);
const std::string kSkinWindow = std::to_string(forms::kSkinEditorIds.window);
constexpr int kSkinOk = 8;
enum MaterialCommand { kSave, kChooseFile, kCopy, kPaste, kExport, kChoosePicture, kPicker, kGenerateText = 8, kOk = 10, kCancel = 11 };

std::vector<uint8_t> Png(int width, int height, uint32_t colour) {
  const std::vector<uint32_t> pixels(static_cast<size_t>(width * height), colour);
  return test::EncodePng(pixels.data(), width, height);
}

skin::ElementRecord Record(std::initializer_list<int32_t> fields) {
  skin::ElementRecord r{};
  size_t i = 0;
  for (int32_t v : fields) r[i++] = v;
  return r;
}

struct GridControl {
  std::string id, kind;
  int row = 0, part = 0;
  RECT rect{};
};

// The screen's pixels in a rectangle, as 0xRRGGBB, with the area's commonest colour.
class ScreenArea {
 public:
  explicit ScreenArea(const RECT& r) : picture_(r) {
    std::map<uint32_t, int> counts;
    for (uint32_t pixel : picture_.pixels()) ++counts[pixel];
    int most = 0;
    for (const auto& [colour, count] : counts) {
      if (count > most) most = count, background_ = colour;
    }
  }
  int width() const { return picture_.width(); }
  int height() const { return picture_.height(); }
  uint32_t At(int x, int y) const { return picture_.At(x, y); }
  // Pixels inside `r` that are not the area's commonest colour: text, lines, a picture.
  int Ink(const RECT& r) const {
    int ink = 0;
    for (int y = std::max<int>(0, r.top); y < std::min<int>(height(), r.bottom); ++y)
      for (int x = std::max<int>(0, r.left); x < std::min<int>(width(), r.right); ++x) ink += At(x, y) != background_;
    return ink;
  }

 private:
  test::ScreenPicture picture_;
  uint32_t background_ = 0;
};

// One skin edit in file mode with the material editor open on element 1.
class MaterialSession {
 public:
  // The skin edited in file mode by `program` (the deployed program unless a copy is named).
  explicit MaterialSession(const std::vector<uint8_t>& skin_bytes, const std::string& program = Program())
      : path_(host_.data_file() + ".SkinEx") {
    EXPECT_TRUE(framework::WriteFileBytes(path_, skin_bytes));
    EXPECT_TRUE(host_.StartProgram(program, {path_}));
    auto client = framework::AutomationClient::Connect(host_.process_id(), kWaitMs);
    if (!client) throw std::runtime_error("no automation channel");
    client_.emplace(std::move(*client));
    EXPECT_TRUE(Eventually({"get", kSkinWindow, "图标列表框EX1", "2"}));
    EXPECT_TRUE(Ok({"press", kSkinWindow, "图标列表框EX1", "21", "256", "0", "13", "0"}));  // Enter on icon 0
    EXPECT_TRUE(Eventually({"get", kMaterialWindow, "画板EX1", "2"}));
  }
  ~MaterialSession() { framework::DeleteFileAt(path_); }

  bool Shoot(const std::string& name) { return ShootStep(*client_, host_.process_id(), name); }

  bool Ok(const std::vector<std::string>& request) { return RequestOk(*client_, request); }
  bool Eventually(const std::vector<std::string>& request) { return AskUntilOk(*client_, request); }
  // Each press waits until it and what it raised have run (a kind switch lays the board out anew
  // before the next click lands on it).
  bool Command(int index) {
    return PressThenWait(*client_, {"press", kMaterialWindow, "辅助功能工具条EX7", "0", std::to_string(index)});
  }
  // The same clicked for real, as the user clicks it.
  bool ClickCommand(int index) {
    return ClickControlPart(*client_, host_.process_id(), kMaterialWindow, "辅助功能工具条EX7", index) &&
           client_->Sync(kWaitMs);
  }
  bool Kind(const char* bar, int index) {
    return PressThenWait(*client_, {"press", kMaterialWindow, bar, "0", std::to_string(index)});
  }
  bool Click(int event, int x, int y, bool ctrl = false) {
    if (ctrl && !Ok({"hold", "ctrl"})) return false;
    return PressThenWait(*client_, {"press", kMaterialWindow, "画板EX1", std::to_string(event), std::to_string(x),
                                    std::to_string(y)});
  }
  // The placement of a picture of that size on the board as laid out on this screen.
  std::optional<skineditor::BoardGeometry> Board(int picture_width, int picture_height) {
    return PictureOnBoard(Property("画板EX1", framework::kPropWidth), Property("画板EX1", framework::kPropHeight),
                          picture_width, picture_height);
  }
  // A click on the board where it shows pixel (x, y) of the 100 x 50 picture.
  bool ClickPixel(int event, int x, int y, bool ctrl = false) {
    const std::optional<skineditor::BoardGeometry> board = Board(100, 50);
    if (!board) return false;
    const POINT at = BoardPointOf(*board, x, y);
    return Click(event, at.x, at.y, ctrl);
  }
  // Closes the material editor with the command, then confirms the skin edit; the skin file.
  std::vector<uint8_t> FinishWith(int command) {
    EXPECT_TRUE(Command(command));
    // The material editor is gone once its board no longer answers.
    EXPECT_TRUE(DesignerHost::PumpUntil([&] { return !Ok({"get", kMaterialWindow, "画板EX1", "2"}); }, kWaitMs));
    EXPECT_TRUE(Ok({"press", kSkinWindow, "辅助功能工具条EX7", "0", std::to_string(kSkinOk)}));
    EXPECT_EQ(host_.WaitForExit(kWaitMs), std::optional<DWORD>(0));
    return framework::ReadFileBytes(path_).value_or(std::vector<uint8_t>{});
  }
  // The number of the grid's edit box in the row (its tag "row|1"), "" when there is none.
  std::string RowEditBox(int row) {
    const auto listed = client_->Request({"list"});
    if (!listed) return "";
    const std::vector<std::string>& f = *listed;
    for (size_t i = 1; i + 4 < f.size(); ++i) {
      if (f[i] != "control" || f[i + 1] != kMaterialWindow || f[i + 3] != "EditboxEx") continue;
      if (client_->GetProperty(std::stoi(kMaterialWindow), f[i + 2], 4) == std::to_string(row) + "|1") return f[i + 2];
    }
    return "";
  }
  // Types the value into the row's edit box as the user would.
  bool Type(int row, int value) {
    const std::string box = RowEditBox(row);
    return !box.empty() && Ok({"set", kMaterialWindow, box, std::to_string(props::EditboxEx::kContentCp936), "text",
                               std::to_string(value)});
  }
  // Element 1 of the skin that the live preview's button sample shows; nothing before it shows one.
  std::optional<skin::ElementRecord> PreviewedElement() {
    const auto answer = client_->Request({"get", std::to_string(forms::ControlGalleryIds::kWindow), "按钮EX3",
                                          std::to_string(props::ButtonEx::kSkin)});
    if (!answer || answer->size() < 2 || (*answer)[0] != "ok") return std::nullopt;
    skin::SkinInfo shown;
    if (!shown.LoadSkinInfo(golden::Hex((*answer)[1])) || shown.GetElementCount() < 1) return std::nullopt;
    skin::ElementRecord record{};
    skin::ByteBlock picture;
    shown.GetElement(1, record, picture, false, true);
    return record;
  }
  // The grid's controls: each clone with its row tag ("row|part": 0 caption, 1 value, 2 picker
  // button, 3 colour swatch) and its place on the screen.
  std::vector<GridControl> GridControls() {
    std::vector<GridControl> found;
    const auto listed = client_->Request({"list"});
    if (!listed) return found;
    const std::vector<std::string>& f = *listed;
    for (size_t i = 1; i + 4 < f.size(); ++i) {
      if (f[i] != "control" || f[i + 1] != kMaterialWindow) continue;
      const auto tag = client_->GetProperty(std::stoi(kMaterialWindow), f[i + 2], 4);
      const size_t bar = tag ? tag->find('|') : std::string::npos;
      if (bar == std::string::npos || bar == 0) continue;
      const std::optional<RECT> rect = ScreenRect(f[i + 2]);
      if (!rect) continue;
      found.push_back({f[i + 2], f[i + 3], std::stoi(tag->substr(0, bar)), std::stoi(tag->substr(bar + 1)), *rect});
    }
    return found;
  }
  // The control's place on the screen; the control is named by its number or its name.
  std::optional<RECT> ScreenRect(const std::string& control) {
    return ControlScreenRect(*client_, kMaterialWindow, control);
  }
  DesignerHost& host() { return host_; }
  // A property of a control of the material editor, as the channel reads it.
  std::optional<std::string> Property(const std::string& control, int number) {
    return client_->GetProperty(std::stoi(kMaterialWindow), control, number);
  }
  bool Sync() { return client_->Sync(kWaitMs); }
  framework::AutomationClient& client() { return *client_; }
  // What the grid's rows fail to show on the screen, one text per fault; empty when every row
  // shows its caption, its value, its picker button's title and its colour swatch's colour.
  std::vector<std::string> GridFaults() {
    std::vector<std::string> faults;
    const std::vector<GridControl> controls = GridControls();
    if (controls.empty()) faults.push_back("no grid");
    for (const GridControl& c : controls) {
      const std::string where = std::to_string(c.row) + "|" + std::to_string(c.part) + " " + c.kind + ": ";
      const ScreenArea area(c.rect);
      const RECT inside{3, 3, area.width() - 3, area.height() - 3};
      if (c.part == 0 && area.Ink(inside) < 10) faults.push_back(where + "no caption");
      // The value's text starts at the left of the box, before any picker or swatch.
      if (c.part == 1 && area.Ink({3, 3, area.width() / 3, area.height() - 3}) < 10) faults.push_back(where + "no value");
      if (c.part == 2 && area.Ink(inside) < 10) faults.push_back(where + "no title");
      if (c.part == 3) {
        const auto colour = client_->GetProperty(std::stoi(kMaterialWindow), c.id, props::LabelEx::kBackgroundColour);
        const uint32_t argb = colour ? static_cast<uint32_t>(std::stoll(*colour)) : 0;
        const uint32_t shown = area.At(area.width() / 2, area.height() / 2);
        // A colour with transparency shows blended with what lies behind the swatch.
        if (argb >> 24 == 0xFF && shown != (argb & 0xFFFFFF)) {
          char text[64];
          std::snprintf(text, sizeof text, "swatch shows %06X, not %06X", shown, argb & 0xFFFFFF);
          faults.push_back(where + text);
        }
      }
    }
    return faults;
  }
  // The id of the open window with the title, or the empty text.
  std::string WindowTitled(const std::string& title) {
    auto answer = client_->Request({"list"});
    if (!answer) return {};
    for (size_t i = 1; i + 2 < answer->size(); ++i) {
      if ((*answer)[i] == "window" && (*answer)[i + 2] == title) return (*answer)[i + 1];
    }
    return {};
  }
  // Opens a picture source window with the command, presses its command button and waits until
  // the window has gone.
  bool ThroughWindow(int command, const std::string& title, int button) {
    std::string window;
    return Command(command) && DesignerHost::PumpUntil([&] { return !(window = WindowTitled(title)).empty(); }, kWaitMs) &&
           Ok({"press", window, "辅助功能工具条EX7", "0", std::to_string(button)}) &&
           DesignerHost::PumpUntil([&] { return WindowTitled(title).empty(); }, kWaitMs);
  }

 private:
  DesignerHost host_;
  std::string path_;
  std::optional<framework::AutomationClient> client_;
};

const std::vector<uint8_t> kPicture = Png(100, 50, 0xFF3366CC);
// A picture element without crop or nine-slice, a shadow (fields 10 to 14) and field 9, which
// only travels along.
const skin::ElementRecord kStart = Record({0, 0, 0, 0, 0, 0, 0, 0, 0, 12345, 3, 0x112233, 4, 1, 0x445566});

std::vector<uint8_t> SkinWithElement(const std::vector<uint8_t>& picture, const skin::ElementRecord& record) {
  skin::SkinInfo skin = PictureButtonSkin(kPicture, kStart);
  skin.SetElement(1, record, picture, false, false);
  return skin.PackSkinInfo();
}

// Board clicks on the 100 x 50 picture (on a 1600 x 1000 screen shown 617 x 309 from (30, 87)):
// left at picture pixel (50, 25) sets the nine-slice left and top to 50 and 25; right at pixel
// (75, 40) the right and bottom insets to 25 and 10; Ctrl+left at pixel (5, 3) the crop's corner,
// which cuts the crop at the picture's edges. A kind switched away and back keeps every field.
TEST(MaterialEditorEndToEndTest, BoardClicksChangeOnlyTheEditedElement) {
  const std::vector<uint8_t> input = PictureButtonSkin(kPicture, kStart).PackSkinInfo();
  MaterialSession session(input);
  ASSERT_TRUE(session.Kind("素材编辑工具条EX2", 1));  // "矩形"
  ASSERT_TRUE(session.Kind("素材编辑工具条EX1", 0));  // "直角带标题栏"
  ASSERT_TRUE(session.Kind("素材编辑工具条EX2", 0));  // back to "图片"
  ASSERT_TRUE(session.ClickPixel(1, 50, 25));
  ASSERT_TRUE(session.ClickPixel(2, 75, 40));
  ASSERT_TRUE(session.ClickPixel(1, 5, 3, true));
  const std::vector<uint8_t> written = session.FinishWith(kOk);
  EXPECT_EQ(written,
            SkinWithElement(kPicture, Record({0, 5, 3, 95, 47, 50, 25, 25, 10, 12345, 3, 0x112233, 4, 1, 0x445566})));
}

// A picture larger than the board shows as a copy scaled to the board: the saved skin still holds
// the picture's own bytes, and a click maps to the picture's own pixels.
TEST(MaterialEditorEndToEndTest, ALargePictureIsSavedAsItCame) {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < 1000; ++y) {
    for (int x = 0; x < 1500; ++x) pixels.push_back(0xFF000000u | uint32_t(x & 0xFF) << 16 | uint32_t(y & 0xFF) << 8);
  }
  const std::vector<uint8_t> large = test::EncodePng(pixels.data(), 1500, 1000);
  MaterialSession session(SkinWithElement(large, kStart));
  const std::optional<skineditor::BoardGeometry> board = session.Board(1500, 1000);
  ASSERT_TRUE(board);
  EXPECT_LT(board->shown_width, 1500) << "shown smaller than it is";
  // Near the middle of the board: the picture's pixel (750, 500) as far as a board point can reach it.
  const POINT at = BoardPointOf(*board, 750, 500);
  ASSERT_TRUE(session.Click(1, at.x, at.y));
  const std::vector<uint8_t> written = session.FinishWith(kOk);
  skin::SkinInfo skin;
  ASSERT_TRUE(skin.LoadSkinInfo(written));
  skin::ElementRecord record{};
  skin::ByteBlock picture;
  skin.GetElement(1, record, picture, false, false);
  EXPECT_TRUE(picture == large) << "the picture's own bytes";
  // The crop covers the whole picture; the click sets the nine-slice corner in picture pixels,
  // within one board pixel's worth of them.
  const int slack = static_cast<int>(board->scale / 1000) + 1;
  EXPECT_EQ(record[3], 1500);
  EXPECT_EQ(record[4], 1000);
  EXPECT_NEAR(record[5], 750, slack);
  EXPECT_NEAR(record[6], 500, slack);
  EXPECT_TRUE(written == SkinWithElement(large, record)) << "only element 1's record changed";
}

// The rectangle kind reads field 2 as its fill mode (0 to 2) and the low half of field 6 as its
// line style (0 to 4): a crop top of 3 and a nine-slice top of 22 lie outside those choices and
// come back as they were after "矩形" and "图片".
TEST(MaterialEditorEndToEndTest, AKindSwitchedAwayAndBackKeepsValuesOutsideItsChoices) {
  const skin::ElementRecord record = Record({0, 5, 3, 95, 47, 45, 22, 0, 0, 12345, 3, 0x112233, 4, 1, 0x445566});
  MaterialSession session(SkinWithElement(kPicture, record));
  ASSERT_TRUE(session.Kind("素材编辑工具条EX2", 1));  // "矩形"
  ASSERT_TRUE(session.Kind("素材编辑工具条EX2", 0));  // "图片"
  EXPECT_EQ(session.FinishWith(kOk), SkinWithElement(kPicture, record));
}

// Each grid change shows in the live preview: its button sample's skin holds the element under
// edit with the typed values.
TEST(MaterialEditorEndToEndTest, TheLivePreviewFollowsEachGridChange) {
  MaterialSession session(PictureButtonSkin(kPicture, kStart).PackSkinInfo());
  const auto shows = [&](const skin::ElementRecord& expected) {
    std::optional<skin::ElementRecord> shown;
    DesignerHost::PumpUntil([&] { return (shown = session.PreviewedElement()) == expected; }, kWaitMs);
    EXPECT_EQ(shown, expected);
  };
  ASSERT_TRUE(session.Type(5, 40));  // "九宫左"
  shows(Record({0, 0, 0, 100, 50, 40, 0, 0, 0, 12345, 3, 0x112233, 4, 1, 0x445566}));
  ASSERT_TRUE(session.Type(6, 20));  // "九宫顶"
  shows(Record({0, 0, 0, 100, 50, 40, 20, 0, 0, 12345, 3, 0x112233, 4, 1, 0x445566}));
  session.FinishWith(kCancel);
}

// "取消" leaves the element as it was; so does "粘贴" (clicked for real) of what "复制" took before a
// click.
TEST(MaterialFilesEndToEndTest, CancelAndPasteLeaveTheElement) {
  const std::vector<uint8_t> input = PictureButtonSkin(kPicture, kStart).PackSkinInfo();
  // The element as the editor shows it: its crop reaches the picture's edges.
  const std::vector<uint8_t> shown =
      SkinWithElement(kPicture, Record({0, 0, 0, 100, 50, 0, 0, 0, 0, 12345, 3, 0x112233, 4, 1, 0x445566}));
  {
    MaterialSession session(input);
    ASSERT_TRUE(session.ClickPixel(1, 50, 25));
    EXPECT_EQ(session.FinishWith(kCancel), input);
  }
  {
    MaterialSession session(input);
    ASSERT_TRUE(session.Command(kCopy));
    ASSERT_TRUE(session.ClickPixel(1, 50, 25));
    ASSERT_TRUE(session.ClickCommand(kPaste));
    EXPECT_EQ(session.FinishWith(kOk), shown);
  }
}

// "粘贴", clicked for real, of clipboard text under the material type whose data is no value (data
// that does not decode, no data member) changes nothing: "确定" gives what it gives without the paste.
TEST(MaterialFilesEndToEndTest, UndecodablePasteLeavesTheElement) {
  const std::vector<uint8_t> input = PictureButtonSkin(kPicture, kStart).PackSkinInfo();
  std::vector<uint8_t> unchanged;
  {
    MaterialSession session(input);
    unchanged = session.FinishWith(kOk);
  }
  ASSERT_FALSE(unchanged.empty());
  for (const char* clipboard : {R"({"LumoDataType":"json","LumoDataTag":"","LumoData":"!!!!"})",
                                R"({"LumoDataType":"json","LumoDataTag":""})"}) {
    SCOPED_TRACE(clipboard);
    ASSERT_TRUE(framework::SetClipboardText(clipboard));
    MaterialSession session(input);
    ASSERT_TRUE(session.ClickCommand(kPaste));
    EXPECT_EQ(golden::ToHex(session.FinishWith(kOk)), golden::ToHex(unchanged));
  }
}

// "从文件选择": a plain picture file becomes a picture element with every field 0 (the crop then
// covers the whole picture); a material file of two elements gives its first element.
TEST(MaterialFilesEndToEndTest, ChosenFilesReplaceTheElement) {
  const std::vector<uint8_t> input = PictureButtonSkin(kPicture, kStart).PackSkinInfo();
  const std::vector<uint8_t> small = Png(40, 20, 0xFF00AA00), other = Png(8, 8, 0xFFAA0000);
  struct Case {
    const char* extension;
    std::vector<uint8_t> file;
    std::vector<uint8_t> expected;
  } cases[] = {
      {".png", small, SkinWithElement(small, Record({0, 0, 0, 40, 20}))},
      {".skinrc",
       skin::PackElementList({small, other}, {Record({0, 2, 2, 30, 10, 5, 0, 0, 0, 77}), Record({0})}, 0),
       SkinWithElement(small, Record({0, 2, 2, 30, 10, 5, 0, 0, 0, 77}))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extension);
    const std::string base = framework::NewTemporaryFileName("mat"), chosen = base + c.extension;
    ASSERT_TRUE(framework::WriteFileBytes(chosen, c.file));
    ScriptedDialogs dialogs(chosen + "\n");
    MaterialSession session(input);
    ASSERT_TRUE(session.Command(kChooseFile));
    EXPECT_EQ(session.FinishWith(kOk), c.expected);
    framework::DeleteFileAt(chosen);
    framework::DeleteFileAt(base);
  }
}

// An older material file (JSON) names its picture by path: the picture is read from wherever it
// lies (here a folder beside the temporary folder, outside it and the library), and "保存到文件"
// then writes the element with its picture inside.
TEST(MaterialFilesEndToEndTest, AnOlderMaterialsPictureIsReadWhereverItLies) {
  const std::vector<uint8_t> small = Png(40, 20, 0xFF00AA00);
  const std::string base = framework::NewTemporaryFileName("old");
  const std::string temp = base.substr(0, base.find_last_of('\\'));
  const std::string outside = temp.substr(0, temp.find_last_of('\\') + 1) + "lumo_outside_" +
                              base.substr(base.find_last_of('\\') + 1);
  ASSERT_TRUE(CreateDirectoryA(outside.c_str(), nullptr));
  const std::string picture = outside + "\\picture.png", chosen = base + ".json", saved = base + ".skinrc";
  ASSERT_TRUE(framework::WriteFileBytes(picture, small));
  // Older files store the path as \uXXXX escapes.
  const std::string json =
      R"({"type":0,"config.cropW":40,"config.cropH":20,"path":")" + JsonEscaped(EscapeToUnicodeText(picture)) + R"("})";
  ASSERT_TRUE(framework::WriteFileBytes(chosen, std::vector<uint8_t>(json.begin(), json.end())));
  ScriptedDialogs dialogs(chosen + "\n" + saved + "\n");
  {
    MaterialSession session(PictureButtonSkin(kPicture, kStart).PackSkinInfo());
    ASSERT_TRUE(session.Command(kChooseFile));
    ASSERT_TRUE(session.Command(kSave));
    EXPECT_EQ(session.FinishWith(kOk), SkinWithElement(small, Record({0, 0, 0, 40, 20})));
  }
  // Read with no file reader: the saved list holds the picture itself.
  std::vector<skin::ByteBlock> pictures;
  std::vector<skin::ElementRecord> records;
  skin::UnpackElementList(framework::ReadFileBytes(saved).value_or(std::vector<uint8_t>{}), pictures, records, 0, {});
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0], small);
  for (const std::string& file : {picture, chosen, saved, base}) framework::DeleteFileAt(file);
  RemoveDirectoryA(outside.c_str());
}

// The favourites tree lists the "resources" folder of the library; a clicked material file loads.
TEST(MaterialFilesEndToEndTest, AFavouriteFileLoads) {
  const std::vector<uint8_t> small = Png(40, 20, 0xFF00AA00);
  const skin::ElementRecord record = Record({0, 2, 2, 30, 10, 5, 0, 0, 0, 77});
  // A copy of the program whose library holds this one file: the deployed program's library is
  // where the library tours beside this run make and remove theirs.
  const std::string library = ProgramCopyWithSettings("lumo_favourites_", "");
  ASSERT_FALSE(library.empty());
  const std::string folder = library + "resources";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string file = folder + "\\00-material-end-to-end.skinrc";
  ASSERT_TRUE(framework::WriteFileBytes(file, skin::PackElementList({small}, {record}, 0)));
  MaterialSession session(PictureButtonSkin(kPicture, kStart).PackSkinInfo(), library + "LumoAttributeEditor_lumo.exe");
  EXPECT_FALSE(session.Ok({"select", kMaterialWindow, "收藏树形列表框EX1", "1"})) << "one file";
  ASSERT_TRUE(session.Ok({"select", kMaterialWindow, "收藏树形列表框EX1", "0"}));
  EXPECT_EQ(session.FinishWith(kOk), SkinWithElement(small, record));
  framework::DeleteFileAt(file);
}

// "保存到文件" proposes the date and time (the program's clock fixed) with ".skinrc" and writes the element as a one-element
// list with its picture inside; "导出图片" writes the picture's bytes as they are.
TEST(MaterialFilesEndToEndTest, SaveAndExportWriteTheElementAndItsPicture) {
  const std::string saved = framework::NewTemporaryFileName("sav"), exported = framework::NewTemporaryFileName("exp");
  // New files: the saves do not ask about replacing them.
  framework::DeleteFileAt(saved);
  framework::DeleteFileAt(exported);
  ScriptedDialogs dialogs(saved + "\n" + exported + "\n");
  SetEnvironmentVariableA("LUMO_TEST_CLOCK", "2026-12-14 04:25:07");  // the program's clock
  MaterialSession session(PictureButtonSkin(kPicture, kStart).PackSkinInfo());
  SetEnvironmentVariableA("LUMO_TEST_CLOCK", nullptr);
  ASSERT_TRUE(session.ClickPixel(1, 50, 25));
  ASSERT_TRUE(session.Command(kSave));
  ASSERT_TRUE(session.Command(kExport));
  session.FinishWith(kCancel);
  std::vector<skin::ByteBlock> pictures;
  std::vector<skin::ElementRecord> records;
  skin::UnpackElementList(framework::ReadFileBytes(saved).value_or(std::vector<uint8_t>{}), pictures, records, 0, {});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], Record({0, 0, 0, 100, 50, 50, 25, 0, 0, 12345, 3, 0x112233, 4, 1, 0x445566}));
  EXPECT_EQ(pictures[0], kPicture);
  EXPECT_EQ(framework::ReadFileBytes(exported), kPicture);
  std::vector<std::string> names;
  for (const auto& request : dialogs.Requests()) names.push_back(request.size() > 3 ? request[3] : "");
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "2026年12月14日4时25分7秒.skinrc");
  EXPECT_EQ(names[1], "2026年12月14日4时25分7秒");
  framework::DeleteFileAt(saved);
  framework::DeleteFileAt(exported);
}

// "选择图片", the picture selector's "确定" and the text picture generator's "确定" each make a new
// picture element with all fields 0 (shown with its crop at the picture's edges); a cancelled
// dialog, selector or generator and a file that cannot be read leave the element as it was.
TEST(MaterialFilesEndToEndTest, NewPictureElementsAndTheirCancelledCases) {
  const std::vector<uint8_t> small = Png(40, 20, 0xFF00AA00);
  const std::string file = framework::NewTemporaryFileName("png");
  const skin::ElementRecord kept = Record({0, 0, 0, 100, 50, 0, 0, 0, 0, 12345, 3, 0x112233, 4, 1, 0x445566});
  constexpr int kPickerOk = 8, kPickerCancel = 9, kGeneratorOk = 1, kGeneratorCancel = 2;
  struct Case {
    const char* what;
    std::string answers;
    std::function<bool(MaterialSession&)> steps;
    skin::ElementRecord record;
    std::optional<std::vector<uint8_t>> picture;  // none: a picture the generator made
  } cases[] = {
      {"a picture file", file, [](MaterialSession& s) { return s.Command(kChoosePicture); }, Record({0, 0, 0, 40, 20}),
       small},
      {"the dialog cancelled", "", [](MaterialSession& s) { return s.Command(kChoosePicture); }, kept, kPicture},
      {"a file that cannot be read", file + ".none", [](MaterialSession& s) { return s.Command(kChoosePicture); },
       kept, kPicture},
      {"the selector confirmed", "", [](MaterialSession& s) { return s.ThroughWindow(kPicker, "图片选择器", kPickerOk); },
       Record({0, 0, 0, 100, 50}), kPicture},
      {"the selector cancelled", "",
       [](MaterialSession& s) { return s.ThroughWindow(kPicker, "图片选择器", kPickerCancel); }, kept, kPicture},
      {"the generator confirmed", "",
       [](MaterialSession& s) { return s.ThroughWindow(kGenerateText, "图片文本生成", kGeneratorOk); },
       Record({0, 0, 0, 100, 30}), std::nullopt},
      {"the generator cancelled", "",
       [](MaterialSession& s) { return s.ThroughWindow(kGenerateText, "图片文本生成", kGeneratorCancel); }, kept,
       kPicture},
  };
  ASSERT_TRUE(framework::WriteFileBytes(file, small));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedDialogs dialogs(c.answers + "\n");
    MaterialSession session(PictureButtonSkin(kPicture, kStart).PackSkinInfo());
    ASSERT_TRUE(c.steps(session));
    skin::SkinInfo written;
    ASSERT_TRUE(written.LoadSkinInfo(session.FinishWith(kOk)));
    skin::ElementRecord record{};
    skin::ByteBlock picture;
    written.GetElement(1, record, picture, false, false);
    EXPECT_EQ(record, c.record);
    if (c.answers == file) {
      const auto requests = dialogs.Requests();
      ASSERT_EQ(requests.size(), 1u);
      ASSERT_GE(requests[0].size(), 6u);
      EXPECT_EQ(requests[0][2], "选择文件");
      EXPECT_EQ(requests[0][4], "所有图片(*.jpg;*.bmp;*.png;*.gif)|*.jpg;*.bmp;*.png;*.gif|JPEG图片(*.jpg)|*.jpg|"
                                "位图文件(*.bmp)|*.bmp|PNG图片文件(*.png)|*.png|所有文件(*.*)|*.*");
      EXPECT_TRUE(requests[0][5].ends_with("\\lumo\\Image")) << requests[0][5];
    }
    if (c.picture) {
      EXPECT_EQ(picture, *c.picture);
    } else {
      EXPECT_FALSE(picture.empty());
      EXPECT_NE(picture, kPicture);
    }
  }
  framework::DeleteFileAt(file);
}

// Every row of the grid shows its caption, its value, its "编辑颜色" button's title and its colour
// swatch's colour after each change the program makes to it, read from the screen: a rebuilt grid
// once left the value boxes of plain rows empty (their text covered by the painting of the box it
// lies in), and the swatches and buttons inside a box white.
TEST(MaterialEditorEndToEndTest, EveryGridRowShowsItsValueAfterEachChange) {
  MaterialSession session(PictureButtonSkin(kPicture, kStart).PackSkinInfo());
  // The first state that stays wrong ends the test: the later ones would each wait in vain.
  const auto drawn = [&](const std::string& after) -> ::testing::AssertionResult {
    std::vector<std::string> faults;
    DesignerHost::PumpUntil([&] { return session.Sync() && (faults = session.GridFaults()).empty(); }, kWaitMs);
    if (faults.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "after " << after << ": " << ::testing::PrintToString(faults);
  };
  ASSERT_TRUE(drawn("opening"));
  ASSERT_TRUE(session.ClickPixel(1, 50, 25));
  ASSERT_TRUE(drawn("a board click"));
  const skin::ElementRecord frame = Record({13, 12, 1, 0, int32_t(0xFF3C78D8), int32_t(0xFFF4F6FA), 0,
                                            int32_t(0xFF2B4C7E), 28});
  ASSERT_TRUE(framework::SetClipboardText(ClipboardDataText("json", skin::PackElementList({{}}, {frame}, 0), "")));
  ASSERT_TRUE(session.Command(kPaste));
  ASSERT_TRUE(drawn("a drawn kind pasted"));
  struct Bar {
    const char* name;
    const char* what;
    int buttons;
  } bars[] = {{"素材编辑工具条EX1", "frame kind", 4}, {"素材编辑工具条EX2", "shape kind", 9}};
  for (const Bar& bar : bars) {
    for (int kind = 0; kind < bar.buttons; ++kind) {
      ASSERT_TRUE(session.Kind(bar.name, kind));
      ASSERT_TRUE(drawn(std::string(bar.what) + " " + std::to_string(kind)));
    }
  }
  session.FinishWith(kCancel);
}

// The grid as the editor first shows it, read from the screen without any change made: every
// colour row shows its swatch's colour and its "编辑颜色" button's title, on a picture element
// (its shadow colours) and on a drawn one. The grid is built before the window first shows, and
// the rows' typing fields once took the whole box then, over the swatch and the button, until the
// grid changed.
TEST(MaterialEditorEndToEndTest, TheFirstViewShowsEveryColourRow) {
  const skin::ElementRecord drawn = Record({13, 12, 1, 0, int32_t(0xFF3C78D8), int32_t(0xFFF4F6FA), 0,
                                            int32_t(0xFF2B4C7E), 28});
  const skin::ElementRecord shadowed = Record({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, int32_t(0xFF112233), 4, 1,
                                               int32_t(0xFF445566)});
  const struct {
    const char* what;
    skin::ElementRecord record;
    std::vector<uint8_t> picture;
  } cases[] = {{"a picture element", shadowed, kPicture}, {"a drawn element", drawn, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MaterialSession session(SkinWithElement(c.picture, c.record));
    std::vector<std::string> faults;
    DesignerHost::PumpUntil([&] { return session.Sync() && (faults = session.GridFaults()).empty(); }, kWaitMs);
    EXPECT_EQ(faults, std::vector<std::string>{});
    session.FinishWith(kCancel);
  }
}

// WCAG's contrast ratio of two 0xRRGGBB colours.
double ContrastRatio(uint32_t a, uint32_t b) {
  const auto luminance = [](uint32_t rgb) {
    const auto linear = [](uint32_t channel) {
      const double s = channel / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb >> 16 & 0xFF) + 0.7152 * linear(rgb >> 8 & 0xFF) + 0.0722 * linear(rgb & 0xFF);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The captions that read at less than 4.5:1 on the screen, one text each: a caption's ground is
// the commonest colour of its place, its text the pixel that stands out most from that ground.
std::vector<std::string> PaleCaptions(MaterialSession& session) {
  std::vector<std::string> pale;
  for (const GridControl& c : session.GridControls()) {
    if (c.part != 0) continue;
    const ScreenArea area(c.rect);
    uint32_t ground = 0, text = 0;
    int most = 0;
    std::map<uint32_t, int> counts;
    for (int y = 0; y < area.height(); ++y)
      for (int x = 0; x < area.width(); ++x) ++counts[area.At(x, y)];
    for (const auto& [colour, count] : counts) {
      if (count > most) most = count, ground = colour;
    }
    double best = 1.0;
    for (const auto& [colour, count] : counts) {
      if (ContrastRatio(colour, ground) > best) best = ContrastRatio(colour, ground), text = colour;
    }
    if (best < 4.5) {
      char line[96];
      std::snprintf(line, sizeof line, "row %d: %06X on %06X reads at %.2f:1", c.row, text, ground, best);
      pale.push_back(line);
    }
  }
  return pale;
}

// Every caption of the grid reads at 4.5:1 or more on its ground, read from the screen: when the
// editor opens, once a real click gave a row the focus (its caption red) and once a real click on
// the board took it away again (the caption light grey, as the rows just edited show). The light
// grey once stood on the panel's white at 1.73:1.
TEST(MaterialEditorEndToEndTest, CaptionsReadOnTheirGround) {
  MaterialSession session(PictureButtonSkin(kPicture, kStart).PackSkinInfo());
  const auto readable = [&](const std::string& after) -> ::testing::AssertionResult {
    std::vector<std::string> pale;
    DesignerHost::PumpUntil([&] { return session.Sync() && (pale = PaleCaptions(session)).empty(); }, kWaitMs);
    if (pale.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "after " << after << ": " << ::testing::PrintToString(pale);
  };
  EXPECT_TRUE(readable("opening"));
  std::string caption;
  RECT value{};
  for (const GridControl& c : session.GridControls()) {
    if (c.row == 5 && c.part == 0) caption = c.id;
    if (c.row == 5 && c.part == 1) value = c.rect;
  }
  ASSERT_FALSE(caption.empty());
  const auto caption_colour = [&](uint32_t argb) {
    return DesignerHost::PumpUntil(
        [&] { return session.Property(caption, props::LabelEx::kTextColour) == std::to_string(int32_t(argb)); },
        kWaitMs);
  };
  EXPECT_TRUE(ClickAt(Middle(value)));  // "九宫左"
  ASSERT_TRUE(caption_colour(0xFFFF0000)) << "the row took no focus";
  EXPECT_TRUE(readable("a row took the focus"));
  const std::optional<RECT> board = session.ScreenRect("画板EX1");
  ASSERT_TRUE(board);
  EXPECT_TRUE(ClickAt(Middle(*board)));
  ASSERT_TRUE(caption_colour(0xFFC5C5C5)) << "the row kept the focus";
  EXPECT_TRUE(readable("a board click"));
  session.FinishWith(kCancel);
}

// What the screen shows where a grid row's box was, now that the grid's content box (its rows'
// parent, a framed box sized to the rows) ends inside that place: the box's plain inside, its
// bottom edge drawn across on its last line, and below it the plain panel. Empty when so; else
// what is wrong.
std::string GoneRowFaults(const RECT& place, const RECT& content) {
  const ScreenArea area(place);
  const int edge = content.bottom - 1 - place.top;  // the row of the edge inside the area, if any
  const bool edge_inside = edge >= 0 && edge < area.height();
  const int ink = area.Ink({0, 0, area.width(), edge_inside ? edge : area.height()}) +
                  (edge_inside ? area.Ink({0, edge + 1, area.width(), area.height()}) : 0);
  const int gaps = edge_inside ? area.width() - area.Ink({0, edge, area.width(), edge + 1}) : 0;
  std::string faults;
  if (ink != 0) faults += std::to_string(ink) + " pixels of another colour; ";
  if (gaps != 0) faults += "the content box's bottom edge is missing at " + std::to_string(gaps) + " pixels";
  return faults;
}

// A grid rebuilt with fewer rows leaves nothing of the rows that went, and its content box shows
// itself at its new size: after a drawn kind of six rows is pasted over a picture element, the
// place of the former seventh row's value box, read from the screen, shows the content box's
// inside and bottom edge and the plain panel below (a strip of the box's frame once stayed drawn
// under the last row; in other runs the content box kept its former, taller picture, with no
// bottom edge).
TEST(MaterialEditorEndToEndTest, RowsThatWentLeaveNothingDrawn) {
  MaterialSession session(PictureButtonSkin(kPicture, kStart).PackSkinInfo());
  ASSERT_TRUE(session.Sync());
  RECT former{};
  for (const GridControl& c : session.GridControls()) {
    if (c.row == 7 && c.part == 1) former = c.rect;
  }
  ASSERT_GT(former.bottom, former.top) << "no seventh row before the paste";
  const skin::ElementRecord frame = Record({13, 12, 1, 0, int32_t(0xFF3C78D8), int32_t(0xFFF4F6FA), 0,
                                            int32_t(0xFF2B4C7E), 28});
  ASSERT_TRUE(framework::SetClipboardText(ClipboardDataText("json", skin::PackElementList({{}}, {frame}, 0), "")));
  ASSERT_TRUE(session.Command(kPaste));
  int last_row = 0;
  for (const GridControl& c : session.GridControls()) last_row = std::max(last_row, c.row);
  ASSERT_EQ(last_row, 6) << "the drawn kind's grid";
  const std::optional<RECT> content = session.ScreenRect("内容分组框EX2");
  ASSERT_TRUE(content);
  std::string faults = "not looked at";
  DesignerHost::PumpUntil([&] { return session.Sync() && (faults = GoneRowFaults(former, *content)).empty(); },
                          kWaitMs);
  EXPECT_EQ(faults, "") << "where the seventh row's box was";
  session.FinishWith(kCancel);
}

// A smaller screen stood in for the display while it lives: the programs started meanwhile place
// their windows on a work area of that size at the screen's top-left corner.
class SmallScreen {
 public:
  explicit SmallScreen(const wchar_t* size) { SetEnvironmentVariableW(L"LUMO_TEST_WORK_AREA", size); }
  ~SmallScreen() { SetEnvironmentVariableW(L"LUMO_TEST_WORK_AREA", nullptr); }
  SmallScreen(const SmallScreen&) = delete;
  SmallScreen& operator=(const SmallScreen&) = delete;
};

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}
std::string Describe(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + ")";
}

// On a 1366 x 768 screen whose taskbar leaves a 1366 x 728 work area, the material editor lies
// on the work area whole: its window, every control it shows outside the grid's scrolled
// content, every grid row's value box within the grid's viewport, and every button of its four
// toolbars within its toolbar.
TEST(MaterialEditorEndToEndTest, FitsAScreenOf1366By768) {
  const SmallScreen screen(L"1366x728");
  MaterialSession session(PictureButtonSkin(kPicture, kStart).PackSkinInfo());
  ASSERT_TRUE(session.Sync());
  const RECT work{0, 0, 1366, 728};
  // The window is the one at the middle of its title bar.
  const std::optional<RECT> title_bar = session.ScreenRect("窗口EX1");
  ASSERT_TRUE(title_bar);
  HWND top = GetAncestor(WindowFromPoint({(title_bar->left + title_bar->right) / 2, (title_bar->top + title_bar->bottom) / 2}),
                         GA_ROOT);
  std::optional<RECT> window = RECT{};
  ASSERT_TRUE(top && GetWindowRect(top, &*window));
  EXPECT_TRUE(Inside(*window, work)) << Describe(*window);
  EXPECT_TRUE(Inside(*title_bar, *window)) << Describe(*title_bar);
  const std::optional<RECT> viewport = session.ScreenRect("内容分组框EX4");
  ASSERT_TRUE(viewport);
  const std::vector<std::string> controls{"左边分组框EX1", "项目管理工具条EX1", "收藏树形列表框EX1", "中间分组框EX",
                                          "素材编辑工具条EX1", "素材编辑工具条EX2", "画板EX1", "右边分组框EX",
                                          "内容分组框EX4", "滚动条EX1", "辅助功能工具条EX7"};
  RECT bottom_right{window->left, window->top, window->left, window->top};
  for (const std::string& name : controls) {
    const std::optional<RECT> rect = session.ScreenRect(name);
    ASSERT_TRUE(rect) << name;
    EXPECT_TRUE(Inside(*rect, *window)) << name << " at " << Describe(*rect) << " outside the window " << Describe(*window);
    bottom_right.right = std::max(bottom_right.right, rect->right);
    bottom_right.bottom = std::max(bottom_right.bottom, rect->bottom);
  }
  // The window is not larger than what it holds (nothing of it hangs off past its controls).
  EXPECT_LE(window->right - bottom_right.right, 8);
  const std::vector<GridControl> grid = session.GridControls();
  ASSERT_FALSE(grid.empty());
  for (const GridControl& c : grid) {
    if (c.part != 1 || c.rect.top >= viewport->bottom) continue;  // rows below are scrolled to
    EXPECT_GE(c.rect.left, viewport->left) << "row " << c.row;
    EXPECT_LE(c.rect.right, viewport->right) << "row " << c.row << " at " << Describe(c.rect);
  }
  for (const auto& [bar, count] : std::vector<std::pair<std::string, int>>{
           {"项目管理工具条EX1", 6}, {"素材编辑工具条EX1", 4}, {"素材编辑工具条EX2", 8}, {"辅助功能工具条EX7", 12}}) {
    const std::optional<RECT> rect = session.ScreenRect(bar);
    ASSERT_TRUE(rect) << bar;
    for (int i = 0; i < count; ++i) {
      if (bar == "辅助功能工具条EX7" && i == 9) continue;  // "占位" takes no room
      const std::optional<RECT> button = ControlPartScreenRect(session.client(), kMaterialWindow, bar, i);
      ASSERT_TRUE(button) << bar << " button " << i;
      EXPECT_TRUE(button->left >= rect->left && button->right <= rect->right)
          << bar << " button " << i << " at " << Describe(*button) << " in " << Describe(*rect);
    }
  }
  session.FinishWith(kCancel);
}

// Not a check: with LUMO_SCREENSHOT_STEPS naming a folder, stops at the editor's first view, at a
// picture element with its crop and nine-slice lines, at a drawn kind (13) in the preview box and
// at the grid of kind 102, each time writing <name>.ready there and going on once <name>.done
// exists (tools/skin_editor_screenshots.sh material takes the pictures).
TEST(MaterialEditorEndToEndTest, ScreenshotSteps) {
  if (!ScreenshotStepsFolder()) GTEST_SKIP() << "only for screenshots";
  // A picture whose colours run across and down, so that the lines show where they cut it.
  std::vector<uint32_t> pixels;
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 100; ++x) pixels.push_back(0xFF000000u | uint32_t(x * 2) << 16 | uint32_t(y * 5) << 8 | 0x80u);
  }
  const std::vector<uint8_t> picture = test::EncodePng(pixels.data(), 100, 50);
  MaterialSession session(PictureButtonSkin(picture, kStart).PackSkinInfo());
  ASSERT_TRUE(session.Shoot("material-first-view"));  // as it opens, nothing changed yet
  ASSERT_TRUE(session.Click(1, 62, 103, true));
  ASSERT_TRUE(session.Click(2, 600, 370, true));
  ASSERT_TRUE(session.Click(1, 200, 160));
  ASSERT_TRUE(session.Click(2, 500, 330));
  ASSERT_TRUE(session.Shoot("material-picture"));
  // A rounded frame with its title bar on top, pasted as a material.
  const skin::ElementRecord frame = Record({13, 12, 1, 0, int32_t(0xFF3C78D8), int32_t(0xFFF4F6FA), 0,
                                            int32_t(0xFF2B4C7E), 28});
  ASSERT_TRUE(framework::SetClipboardText(ClipboardDataText("json", skin::PackElementList({{}}, {frame}, 0), "")));
  ASSERT_TRUE(session.Command(kPaste));
  ASSERT_TRUE(session.Shoot("material-drawn-kind"));
  ASSERT_TRUE(session.Kind("素材编辑工具条EX2", 5));  // "阴影矩形"
  ASSERT_TRUE(session.Shoot("material-grid-102"));
  // A picture larger than the board, shown through its scaled copy: a grid of dark lines every 100
  // pixels over colours that run across and down.
  std::vector<uint32_t> large;
  for (int y = 0; y < 1200; ++y) {
    for (int x = 0; x < 1600; ++x) {
      const bool line = x % 100 < 6 || y % 100 < 6;
      large.push_back(line ? 0xFF202020u : 0xFF000000u | uint32_t(x * 255 / 1600) << 16 | uint32_t(y * 255 / 1200) << 8 | 0xC0u);
    }
  }
  const std::vector<uint8_t> large_picture = test::EncodePng(large.data(), 1600, 1200);
  ASSERT_TRUE(framework::SetClipboardText(
      ClipboardDataText("json", skin::PackElementList({large_picture}, {Record({0})}, 0), "")));
  ASSERT_TRUE(session.Command(kPaste));
  ASSERT_TRUE(session.Click(1, 200, 160));
  ASSERT_TRUE(session.Click(2, 500, 330));
  ASSERT_TRUE(session.Shoot("material-large-picture"));
  session.FinishWith(kCancel);
}

// Not a check: the editor's first view on a 1366 x 768 screen (see ScreenshotSteps).
TEST(MaterialEditorEndToEndTest, ScreenshotStepsOnASmallScreen) {
  if (!ScreenshotStepsFolder()) GTEST_SKIP() << "only for screenshots";
  const SmallScreen screen(L"1366x728");
  MaterialSession session(PictureButtonSkin(kPicture, kStart).PackSkinInfo());
  ASSERT_TRUE(session.Shoot("material-1366x768"));
  session.FinishWith(kCancel);
}

}  // namespace
}  // namespace lumo::designer
