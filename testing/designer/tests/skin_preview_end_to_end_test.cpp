// The skin editor's live preview in the real program under Wine: the control gallery opens with the
// editor, shows the edited skin on its sample and picks its frame from it, follows element edits,
// closes with the editor, and the preview switch turns it off and on across runs through the
// settings file beside the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "dispatch/edit_request.h"
#include "dispatch/host_link_messages.h"
#include "engine/abi/control_properties.h"
#include "forms/control_gallery_window.h"
#include "platform/framework/kind_table.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "skinpreview/frame_skins.h"
#include "skinpreview/gallery_geometry.h"
#include "skinpreview/tests/filled_skin.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/real_input.h"
#include "testing/designer/screenshot_step.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr DWORD kWaitMs = 60000;
constexpr int kPreviewButton = 4, kOkButton = 8, kCancelButton = 9;
const std::string kGallery = std::to_string(forms::ControlGalleryIds::kWindow);
constexpr char kPictureSample[] = "图片框EX1";  // the sample of kind 1400

std::string SettingsFile() { return ProgramFolder() + "lumo\\LumoAttrEdit.ini"; }

// The deployed program's settings file is shared by every run at once: no test writes it (a test
// that needs settings runs a copy of the program with its own), and these start without one.
class SkinPreviewEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override { framework::DeleteFileAt(SettingsFile()); }
  void TearDown() override { framework::DeleteFileAt(SettingsFile()); }
};

// The editor has finished loading its skin: its first icon is selected.
bool EditorReady(framework::AutomationClient& client) {
  return DesignerHost::PumpUntil(
      [&] { return client.GetProperty(0, "图标列表框EX1", props::IcoListboxEx::kSelectedItem) == "0"; }, kWaitMs);
}

bool GalleryOpen(framework::AutomationClient& client) {
  return RequestOk(client, {"get", kGallery, "0", std::to_string(framework::kPropVisible)});
}

// A skin property of a gallery control, as bytes.
std::vector<uint8_t> GallerySkin(framework::AutomationClient& client, const char* control) {
  auto answer = client.Request({"get", kGallery, control, std::to_string(props::ButtonEx::kSkin)});
  if (!answer || answer->size() < 2 || (*answer)[0] != "ok") return {};
  return golden::Hex((*answer)[1]);
}

std::vector<uint8_t> Bytes(std::span<const uint8_t> span) { return {span.begin(), span.end()}; }

// The gallery lies clear of the skin editor's value list and its commands (title bar, command
// toolbar), as the screen places them.
void ExpectGalleryClearOfTheEditor(framework::AutomationClient& client, int32_t kind = 0) {
  const std::optional<RECT> gallery = ControlScreenRect(client, kGallery, "窗口EX1");
  ASSERT_TRUE(gallery.has_value());
  for (const char* part : {"超级列表框EX1", "辅助功能工具条EX7", "窗口EX1"}) {
    const std::optional<RECT> place = ControlScreenRect(client, "0", part);
    ASSERT_TRUE(place.has_value()) << part;
    RECT overlap{};
    EXPECT_FALSE(IntersectRect(&overlap, &*gallery, &*place))
        << kind << " " << part << ": gallery " << gallery->left << "," << gallery->top << "-" << gallery->right << ","
        << gallery->bottom << ", part " << place->left << "," << place->top << "-" << place->right << ","
        << place->bottom;
  }
}

// Waits until the gallery's frame carries `frame` and returns what its picture-box sample shows
// then. The gallery sets its sample before it chooses the frame, in one step, so the sample is
// read after the frame: read before it, it could be the one of the step before.
std::vector<uint8_t> SampleOnceFrameIs(framework::AutomationClient& client, std::span<const uint8_t> frame) {
  DesignerHost::PumpUntil([&] { return GallerySkin(client, "窗口EX1") == Bytes(frame); }, kWaitMs);
  EXPECT_EQ(GallerySkin(client, "窗口EX1"), Bytes(frame));
  return GallerySkin(client, kPictureSample);
}

// A host-mode edit of a picture-box skin with a red fill, no settings file: the gallery opens on
// its picture-box page with the dark frame; "清除" on element 1 refreshes it to the light frame;
// "确定" and "取消" each close it while the program goes on, and "确定" hands back exactly the skin
// the sample showed last.
TEST_F(SkinPreviewEndToEndTest, GalleryShowsTheEditedSkinAndClosesWithTheEditor) {
  for (const int button : {kOkButton, kCancelButton}) {
    DesignerHost host;
    const std::vector<uint8_t> red = skinpreview::FilledSkin(1400, 0xFFFF0000);
    ASSERT_TRUE(host.WriteData(red));
    ASSERT_TRUE(StartHostEdit(host, -3));
    auto client = Connect(host.process_id());
    ASSERT_TRUE(EditorReady(client));
    // The gallery opens after the editor has shown, later on a busy machine.
    ASSERT_TRUE(DesignerHost::PumpUntil([&] { return GalleryOpen(client); }, kWaitMs));
    const std::vector<uint8_t> shown = SampleOnceFrameIs(client, skinpreview::DarkFrameSkin());
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(client.GetProperty(std::stoi(kGallery), "选择夹EX1", props::SelectthefolderEx::kCurrentPage), "0");

    ASSERT_TRUE(RequestOk(client, {"press", "0", "图标列表框EX1", "3", "0"}));
    ASSERT_TRUE(AskUntilOk(client, {"choose", "清除"}));
    const std::vector<uint8_t> cleared = SampleOnceFrameIs(client, skinpreview::LightFrameSkin());
    EXPECT_NE(cleared, shown);

    ASSERT_TRUE(PressCommand(client, button));
    ASSERT_TRUE(DesignerHost::PumpUntil([&] { return !host.edits_done().empty(); }, kWaitMs));
    EXPECT_TRUE(DesignerHost::PumpUntil([&] { return !GalleryOpen(client); }, kWaitMs)) << button;
    EXPECT_EQ(host.ReadData(), button == kOkButton ? cleared : red) << button;
    EXPECT_EQ(EndHostMode(host), std::optional<DWORD>(0));
  }
}

// A button skin in file mode: the gallery sits around its sample. "关闭预览" closes the gallery and
// writes "关" beside the other settings; the next run opens no gallery, and its button, now
// "开启预览", opens it again and writes "开".
TEST_F(SkinPreviewEndToEndTest, PreviewSwitchHoldsAcrossRuns) {
  // A copy of the program with settings of its own: the deployed program's serve the runs beside.
  const std::string folder = ProgramCopyWithSettings("lumo_preview_switch_", "[编辑器配置]\r\n其它设置=1\r\n");
  ASSERT_FALSE(folder.empty());
  const std::string program = folder + "LumoAttributeEditor_lumo.exe";
  const auto settings_text = [&] {
    const auto bytes = framework::ReadFileBytes(folder + "LumoAttrEdit.ini");
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  };
  DesignerHost host;
  const std::string path = host.data_file() + ".SkinEx";
  ASSERT_TRUE(framework::WriteFileBytes(path, skinpreview::FilledSkin(1600, 0xFFFFFFFF)));
  {
    ASSERT_TRUE(host.StartProgram(program, {path}));
    auto client = Connect(host.process_id());
    ASSERT_TRUE(EditorReady(client));
    // The gallery opens after the editor has shown, later on a busy machine.
    ASSERT_TRUE(DesignerHost::PumpUntil([&] { return GalleryOpen(client); }, kWaitMs));
    // Sized around the 212 x 40 button and the page tabs' row, as wide as the six page heads need
    // (380 x 148), clear of the editor's value list and its commands (on a screen the editor fills
    // there is no room beside it).
    const std::optional<RECT> gallery = ControlScreenRect(client, kGallery, "窗口EX1");
    ASSERT_TRUE(gallery.has_value());
    EXPECT_EQ(gallery->right - gallery->left, 380);
    EXPECT_EQ(gallery->bottom - gallery->top, 148);
    ExpectGalleryClearOfTheEditor(client);
    ASSERT_TRUE(PressCommand(client, kPreviewButton));
    EXPECT_TRUE(DesignerHost::PumpUntil([&] { return !GalleryOpen(client); }, kWaitMs));
    EXPECT_EQ(settings_text(), "[编辑器配置]\r\n其它设置=1\r\n皮肤编辑预览=关\r\n");
    ASSERT_TRUE(PressCommand(client, kCancelButton));
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  }
  DesignerHost again;
  ASSERT_TRUE(again.StartProgram(program, {path}));
  auto client = Connect(again.process_id());
  ASSERT_TRUE(EditorReady(client));
  EXPECT_FALSE(GalleryOpen(client));
  ASSERT_TRUE(PressCommand(client, kPreviewButton));
  EXPECT_TRUE(DesignerHost::PumpUntil([&] { return GalleryOpen(client); }, kWaitMs));
  EXPECT_EQ(settings_text(), "[编辑器配置]\r\n其它设置=1\r\n皮肤编辑预览=开\r\n");
  ASSERT_TRUE(PressCommand(client, kCancelButton));
  EXPECT_EQ(again.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  framework::DeleteFileAt(path);
}

// The gallery read back under wine64 covers neither the skin editor's value list (the rectangles on
// the screen do not meet) nor its own page tabs (the sample starts below their row).
TEST_F(SkinPreviewEndToEndTest, GalleryCoversNeitherTheValueListNorItsPageTabs) {
  for (const int32_t kind : {1600, 3800}) {
    DesignerHost host;
    const std::string path = host.data_file() + ".SkinEx";
    ASSERT_TRUE(framework::WriteFileBytes(path, skinpreview::FilledSkin(kind, 0xFF1E90FF)));
    ASSERT_TRUE(host.StartProgram(Program(), {path}));
    auto client = Connect(host.process_id());
    ASSERT_TRUE(EditorReady(client));
    // The gallery opens after the editor has shown, later on a busy machine.
    ASSERT_TRUE(DesignerHost::PumpUntil([&] { return GalleryOpen(client); }, kWaitMs));
    ExpectGalleryClearOfTheEditor(client, kind);
    const auto number = [&](int32_t window, const char* control, int32_t property) {
      const std::optional<std::string> text = client.GetProperty(window, control, property);
      return text && !text->empty() ? std::stoi(*text) : -1;
    };
    const int32_t gallery_id = std::stoi(kGallery);
    const char* sample = kind == 1600 ? "按钮EX3" : "高级表格EX1";
    EXPECT_GE(number(gallery_id, sample, framework::kPropTop), skinpreview::kGalleryTabRow) << kind;
    ASSERT_TRUE(PressCommand(client, kCancelButton));
    EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
    framework::DeleteFileAt(path);
  }
}

// Not a check: with LUMO_SCREENSHOT_STEPS naming a folder, stops once the gallery shows a blue
// button skin beside the skin editor, writes <name>.ready there and goes on once <name>.done
// exists (tools/skin_editor_screenshots.sh takes the picture).
TEST_F(SkinPreviewEndToEndTest, ScreenshotSteps) {
  if (!ScreenshotStepsFolder()) GTEST_SKIP() << "only for screenshots";
  DesignerHost host;
  const std::string path = host.data_file() + ".SkinEx";
  ASSERT_TRUE(framework::WriteFileBytes(path, skinpreview::FilledSkin(1600, 0xFF1E90FF)));
  ASSERT_TRUE(host.StartProgram(Program(), {path}));
  auto client = Connect(host.process_id());
  ASSERT_TRUE(EditorReady(client));
  SampleOnceFrameIs(client, skinpreview::DarkFrameSkin());
  ASSERT_TRUE(ShootStep(client, host.process_id(), "skin-editor-with-preview"));
  ASSERT_TRUE(PressCommand(client, kCancelButton));
  EXPECT_EQ(host.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  framework::DeleteFileAt(path);
}

}  // namespace
}  // namespace lumo::designer
