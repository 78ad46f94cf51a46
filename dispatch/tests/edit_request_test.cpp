#include "dispatch/edit_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/golden_bytes.h"

namespace lumo {
namespace {

using golden::Hex;

TEST(EditRequestTest, ReadsTheNineFieldsLittleEndianAndIgnoresTrailingBytes) {
  // 100, 1600, 3, 7, 0x00010203, 0x12345678, 55, -1, 1 then three stray bytes.
  auto bytes = Hex("64000000" "40060000" "03000000" "07000000" "03020100" "78563412" "37000000" "ffffffff"
                   "01000000" "aabbcc");
  const ReadResult<EditRequest> read = ParseEditRequest(bytes);
  EXPECT_TRUE(read.ok());
  const EditRequest& request = read.value;
  EXPECT_EQ(request.command, 100);
  EXPECT_EQ(request.control_kind, 1600);
  EXPECT_EQ(request.property_index, 3);
  EXPECT_EQ(request.reserved1, 7);
  EXPECT_EQ(request.control_window, 0x00010203);
  EXPECT_EQ(request.parent_window, 0x12345678);
  EXPECT_EQ(request.control_handle, 55);
  EXPECT_EQ(request.reserved2, -1);
  EXPECT_EQ(request.host_flag, 1);
  bytes.resize(36);
  EXPECT_EQ(PackEditRequest(request), bytes);
}

// A short file says where it ends: at the field that no longer fits.
TEST(EditRequestTest, ShortOrEmptyFilesGiveARequestThatDoesNothing) {
  struct Case {
    size_t size;
    size_t failed_at;
  } cases[] = {{0, 0}, {1, 0}, {4, 4}, {35, 32}};
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes(c.size, 0x64);
    const ReadResult<EditRequest> read = ParseEditRequest(bytes);
    EXPECT_EQ(read.value.command, 0) << c.size;
    EXPECT_EQ(read.value.host_flag, 0) << c.size;
    EXPECT_EQ(read.failure, (ReadFailure{ReadError::kTruncated, c.failed_at})) << c.size;
  }
}

TEST(EditRequestTest, NegativeKindCarriesTheEditType) {
  EditRequest request;
  request.command = kEditCommandStart;
  request.control_kind = -4;
  EXPECT_EQ(ParseEditRequest(PackEditRequest(request)).value.control_kind, -4);
}

struct ModeCase {
  std::vector<std::string> arguments;
  CommandLineMode mode;
  int32_t edit_type;
  intptr_t host_window;
};

TEST(CommandLineModeTest, CountAndThirdArgumentChooseTheMode) {
  const ModeCase cases[] = {
      {{}, CommandLineMode::kDefault, 0, 0},
      {{"a.SkinEx"}, CommandLineMode::kFile, 0, 0},
      {{"a", "b"}, CommandLineMode::kDefault, 0, 0},
      {{"C:\\t\\x.tmp", "EditMode", "4"}, CommandLineMode::kEdit, 4, 0},
      {{"x", "EditMode", "12.9"}, CommandLineMode::kEdit, 12, 0},
      {{"x", "EditMode", "-555555"}, CommandLineMode::kEdit, -555555, 0},
      {{"x", "EditMode", "-3.7"}, CommandLineMode::kEdit, -3, 0},
      {{"x", "EditMode", "0"}, CommandLineMode::kDefault, 0, 0},
      {{"x", "EditMode", "0.00000001"}, CommandLineMode::kDefault, 0, 0},
      {{"x", "EditMode", "abc"}, CommandLineMode::kDefault, 0, 0},
      {{"x", "EditMode", "0x10"}, CommandLineMode::kDefault, 0, 0},
      {{"x", "EditMode", "nan"}, CommandLineMode::kDefault, 0, 0},
      {{"x", "EditMode", "1e99"}, CommandLineMode::kDefault, 0, 0},
      // The leading decimal number, whatever follows it.
      {{"x", "EditMode", "2x"}, CommandLineMode::kEdit, 2, 0},
      {{"x", "EditMode", "3 in"}, CommandLineMode::kEdit, 3, 0},
      {{"x", "EditMode", "1,5"}, CommandLineMode::kEdit, 1, 0},
      {{"x", "EditMode", " +9e0abc"}, CommandLineMode::kEdit, 9, 0},
      {{"x", "EditMode", "4e"}, CommandLineMode::kEdit, 4, 0},
      {{"x", "EditMode", "5.e+x"}, CommandLineMode::kEdit, 5, 0},
      {{"x", "EditMode", ".5"}, CommandLineMode::kEdit, 0, 0},
      {{"x", "EditMode", "0x1A"}, CommandLineMode::kDefault, 0, 0},
      {{"x", "EditMode", "inf"}, CommandLineMode::kDefault, 0, 0},
      {{"x", "EditMode", "-Infinity"}, CommandLineMode::kDefault, 0, 0},
      {{"x", "EditMode", "NaN"}, CommandLineMode::kDefault, 0, 0},
      {{"x", "EditMode", "-"}, CommandLineMode::kDefault, 0, 0},
      {{"x", "EditMode", ".5"}, CommandLineMode::kEdit, 0, 0},
      {{"cmd", "data", "131234", "anything at all"}, CommandLineMode::kHost, 0, 131234},
      {{"cmd", "data", "131234x", ""}, CommandLineMode::kHost, 0, 131234},
      // The broadcast handle and the z-order values are no host window.
      {{"cmd", "data", "65535", "x"}, CommandLineMode::kHost, 0, 0},
      {{"cmd", "data", "-1", "x"}, CommandLineMode::kHost, 0, 0},
      {{"cmd", "data", "4294967295", "x"}, CommandLineMode::kHost, 0, 0},
      {{"cmd", "data", "-2", "x"}, CommandLineMode::kHost, 0, 0},
      {{"cmd", "data", "-3", "x"}, CommandLineMode::kHost, 0, 0},
      {{"cmd", "data", "1", "x"}, CommandLineMode::kHost, 0, 0},
      {{"cmd", "data", "65536", "x"}, CommandLineMode::kHost, 0, 65536},
      {{"cmd", "data", "no window", ""}, CommandLineMode::kHost, 0, 0},
      {{"cmd", "data", "99999999999", ""}, CommandLineMode::kHost, 0, 0},
      {{"a", "b", "c", "d", "e"}, CommandLineMode::kDefault, 0, 0},
  };
  for (const auto& c : cases) {
    CommandLineChoice choice = ChooseCommandLineMode(c.arguments);
    std::string label = std::to_string(c.arguments.size()) + (c.arguments.size() > 2 ? " " + c.arguments[2] : "");
    EXPECT_EQ(choice.mode, c.mode) << label;
    EXPECT_EQ(choice.edit_type, c.edit_type) << label;
    EXPECT_EQ(choice.host_window, c.host_window) << label;
  }
}

TEST(ServicePageTest, AddressCarriesTheEditTypeAndFixedKeys) {
  EXPECT_EQ(ServicePageAddress("https://svc.test", 4),
            "https://svc.test/yapi?action=ShowEditBack&EditType=4&username=&EditVison=20210921&LumoVison=20210921");
  EXPECT_EQ(ServicePageAddress("https://svc.test", 0),
            "https://svc.test/yapi?action=ShowEditBack&EditType=0&username=&EditVison=20210921&LumoVison=20210921");
  EXPECT_EQ(ServicePageAddress("b", -555555).find("EditType=-555555&"), 27u);
}

TEST(ServicePageTest, SettingGivesTheBaseWithoutTrailingSlashOrFallsBack) {
  EXPECT_EQ(ServiceBaseFromSetting("https://a.test/"), "https://a.test");
  EXPECT_EQ(ServiceBaseFromSetting(" http://a.test:81/x// "), "http://a.test:81/x");
  EXPECT_EQ(ServiceBaseFromSetting(""), kDefaultServiceBaseAddress);
  EXPECT_EQ(ServiceBaseFromSetting("file:///c:/x"), kDefaultServiceBaseAddress);
  EXPECT_EQ(ServiceBaseFromSetting("https://a.test/?q=1"), kDefaultServiceBaseAddress);
  EXPECT_EQ(ServiceBaseFromSetting(kDefaultServiceBaseAddress), kDefaultServiceBaseAddress);
}

TEST(FrameGeometryTest, PlacementInTheHostClientArea) {
  EXPECT_EQ(FramePlacement(true, 1000, 600), (FrameRect{2, 32, 996, 566}));
  EXPECT_EQ(FramePlacement(false, 1000, 600), (FrameRect{0, 30, 1000, 570}));
}

TEST(FrameGeometryTest, DockingGrowsTheFrameAndCentresTheEditor) {
  // Room enough: an editor of 1500 x 700 in a frame of 1401 x 765 grows it to 1540 x 800 and sits
  // at (20, 50); one of 800 x 500 leaves it and sits at (300, 132).
  const auto side = [](int32_t frame, int32_t editor, int32_t margin) {
    return FitDockSide({.frame = frame, .inset = 8, .room = 5000, .editor = editor, .smallest = editor, .margin = margin});
  };
  EXPECT_EQ(side(1401, 1500, 40), (DockPlace{1540, 1500, 20}));
  EXPECT_EQ(side(765, 700, 100), (DockPlace{800, 700, 50}));
  EXPECT_EQ(side(1401, 800, 40), (DockPlace{1401, 800, 300}));
  EXPECT_EQ(side(765, 500, 100), (DockPlace{765, 500, 132}));
}

// A frame in a host grows no further than the host's client area (its own size there): an editor
// too large for it is laid out to the frame's client size, down to its smallest, and one larger
// still starts at the frame's edge. A frame on its own grows up to the screen's work area.
TEST(FrameGeometryTest, DockingInShortRoomLaysTheEditorOutToTheFrame) {
  struct Case {
    DockSide side;
    DockPlace place;
  };
  const Case cases[] = {
      // The skin editor (1541 x 690, smallest 1200 x 500) in a 1320 x 670 frame of a host.
      {{.frame = 1320, .inset = 0, .room = 1320, .editor = 1541, .smallest = 1200, .margin = 40}, {1320, 1320, 0}},
      {{.frame = 670, .inset = 30, .room = 670, .editor = 690, .smallest = 500, .margin = 100}, {670, 640, 0}},
      // It fits without the margin: laid out as it is, centred.
      {{.frame = 700, .inset = 0, .room = 700, .editor = 650, .smallest = 500, .margin = 100}, {700, 650, 25}},
      // Below its smallest: it keeps that and starts at the frame's edge.
      {{.frame = 400, .inset = 0, .room = 400, .editor = 690, .smallest = 500, .margin = 100}, {400, 500, 0}},
      // An editor that cannot be laid out smaller keeps its size.
      {{.frame = 566, .inset = 0, .room = 566, .editor = 600, .smallest = 600, .margin = 100}, {566, 600, 0}},
      // On its own on a 1000-high work area: the frame grows to the room, the editor fills it.
      {{.frame = 765, .inset = 40, .room = 1000, .editor = 960, .smallest = 500, .margin = 100}, {1000, 960, 0}},
      {{.frame = 765, .inset = 40, .room = 900, .editor = 960, .smallest = 500, .margin = 100}, {900, 860, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side.editor);
    EXPECT_EQ(FitDockSide(c.side), c.place);
  }
}

TEST(FrameGeometryTest, CentredPicture) {
  EXPECT_EQ(CentreRect(1401, 765, 260, 170), (FrameRect{570, 297, 260, 170}));
  EXPECT_EQ(CentreRect(100, 100, 261, 171).x, -80);
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

TEST(IniValueTest, FindsTheKeyInItsSectionOnly) {
  const std::string text =
      "; settings\r\n[其他]\r\n服务地址=http://wrong.test\r\n[编辑器配置]\r\n皮肤编辑预览=1\r\n 服务地址 = https://svc.test/ \r\n";
  EXPECT_EQ(IniValue(text, "编辑器配置", "服务地址"), "https://svc.test/");
  EXPECT_EQ(IniValue(text, "编辑器配置", "皮肤编辑预览"), "1");
  EXPECT_EQ(IniValue(text, "编辑器配置", "缺少"), "");
  EXPECT_EQ(IniValue("[编辑器配置", "编辑器配置", "x"), "");
  EXPECT_EQ(IniValue("", "a", "b"), "");
}

}  // namespace
}  // namespace lumo
