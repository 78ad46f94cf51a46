// The font editor in host mode, driven by the designer stand-in and the automation channel.
//
// Contents:
//   FontEditorRun and the font editor's tests
//   PickerRun and the colour picker's tests (eyedropper, screenshots)
//   GeneratorRun and the text picture generator's tests (preview, real keys)
#include <gtest/gtest.h>

#include <windows.h>
// GDI+ needs the COM declarations that WIN32_LEAN_AND_MEAN leaves out.
#include <objidl.h>
#include <gdiplus.h>
#include <shlwapi.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "common/gdi/gdi_owners.h"

#include "common/text/wide_text.h"
#include "dispatch/edit_request.h"
#include "dispatch/host_link_messages.h"
#include "common/bytes/kept_original.h"
#include "engine/abi/control_properties.h"
#include "platform/framework/kind_table.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/designer_host.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/real_input.h"
#include "testing/designer/samples/value_samples.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

constexpr DWORD kWaitMs = 60000;
constexpr int kFontEditType = 4;
constexpr int kByteCodeButton = 4, kStructCodeButton = 5, kOkButton = 7;

class FontEditorRun {
 public:
  explicit FontEditorRun(const std::vector<uint8_t>& value, const std::string& dialog_answers = "") {
    if (!dialog_answers.empty()) {
      EXPECT_TRUE(framework::WriteFileBytes(answers_, std::vector<uint8_t>(dialog_answers.begin(), dialog_answers.end())));
      SetEnvironmentVariableW(L"LUMO_TEST_DIALOG_ANSWERS", TextToWide(answers_).c_str());
    }
    EXPECT_TRUE(host_.WriteData(value));
    started_ = StartHostModeEdit(host_, HostEditRequest(-kFontEditType, host_.window()));
    if (started_) client_ = framework::AutomationClient::Connect(host_.process_id(), kWaitMs);
    // The editor is there once its name box shows the value.
    started_ = client_ && DesignerHost::PumpUntil([&] { return Get("字体大小编辑框EX1", kSizeText).has_value(); }, kWaitMs);
  }
  ~FontEditorRun() {
    SetEnvironmentVariableW(L"LUMO_TEST_DIALOG_ANSWERS", nullptr);
    framework::DeleteFileAt(answers_);
    RemovePropW(host_.window(), kHostRunningProperty);
    EXPECT_EQ(host_.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  }

  bool started() const { return started_; }
  DesignerHost& host() { return host_; }
  framework::AutomationClient& client() { return *client_; }

  bool Send(std::vector<std::string> request) { return RequestOk(*client_, request); }
  std::optional<std::string> Get(const char* control, int number) { return client_->GetProperty(0, control, number); }
  bool Command(int index) { return PressCommand(*client_, index); }
  bool Click(const char* toolbar, int index) { return Send({"select", "0", toolbar, std::to_string(index)}); }
  // Once what was sent before has run, the property reads `expected`.
  bool Reads(const char* control, int number, const std::string& expected) {
    return client_->Sync(kWaitMs) && Get(control, number) == expected;
  }
  // "确定", then the bytes the host finds in its data file.
  std::optional<std::vector<uint8_t>> Confirm() {
    if (!Command(kOkButton)) return std::nullopt;
    if (!DesignerHost::PumpUntil([&] { return !host_.edits_done().empty(); }, kWaitMs)) return std::nullopt;
    EXPECT_EQ(host_.edits_done()[0].wparam, 1u);
    return host_.ReadData();
  }

  static constexpr int kSizeText = props::EditboxEx::kContentCp936;

 private:
  DesignerHost host_;
  std::optional<framework::AutomationClient> client_;
  std::string answers_ = framework::NewTemporaryFileName("ans");
  bool started_ = false;
};

TEST(FontEditorEndToEndTest, UnchangedFontComesBackByteIdentical) {
  FontEditorRun run(SimSun12Bold());
  ASSERT_TRUE(run.started());
  EXPECT_EQ(run.Get("字体名称编辑框EX5", props::EditboxEx::kContentCp936), "宋体");
  EXPECT_EQ(run.Get("字体大小编辑框EX1", props::EditboxEx::kContentCp936), "12");
  EXPECT_EQ(run.Get("窗口EX1", framework::kPropWidth), "1024");
  EXPECT_EQ(golden::ToHex(run.Confirm().value_or(std::vector<uint8_t>{})), golden::ToHex(SimSun12Bold()));
}

// A value that is no whole font is said so; the controls show the empty font, and "确定" without a
// change hands the value back as it came.
TEST(FontEditorEndToEndTest, OddSizedValueIsSaidSoAndComesBackUnchanged) {
  const std::vector<uint8_t> odd(83, 7);
  FontEditorRun run(odd);
  ASSERT_TRUE(run.started());
  std::string button;
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] {
        auto boxes = run.client().Request({"boxes", "buttons"});
        if (!boxes || boxes->size() < 4 || (*boxes)[0] != "ok") return false;
        EXPECT_EQ((*boxes)[2], kDamagedValueText);
        button = (*boxes)[3];
        return true;
      },
      kWaitMs));
  ASSERT_TRUE(run.Send({"answer", button}));
  EXPECT_TRUE(run.Reads("字体大小编辑框EX1", props::EditboxEx::kContentCp936, "0"));
  EXPECT_EQ(golden::ToHex(run.Confirm().value_or(std::vector<uint8_t>{})), golden::ToHex(odd));
}

TEST(FontEditorEndToEndTest, OutlineButtonStoresRenderModeSeven) {
  FontEditorRun run(SimSun12Bold());
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.Click("渲染模式工具条EX8", 2));  // "描边"
  ASSERT_TRUE(run.Click("字体风格工具条EX6", 3));  // "删除线"
  // The preview label is drawn in what the controls now hold.
  auto expected = SimSun12Bold();
  expected[68] = 9;
  expected[72] = 7;
  EXPECT_TRUE(DesignerHost::PumpUntil(
      [&] { return golden::Hex(run.Get("预览标签EX7", props::LabelEx::kFont).value_or("")) == expected; }, kWaitMs));
  EXPECT_EQ(golden::ToHex(run.Confirm().value_or(std::vector<uint8_t>{})), golden::ToHex(expected));
}

TEST(FontEditorEndToEndTest, CopyCommandsPutTheCodeOnTheClipboard) {
  FontEditorRun run(SimSun12Bold());
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(framework::SetClipboardText("before"));
  ClipboardWatch clipboard;
  ASSERT_TRUE(run.Command(kStructCodeButton));
  const std::string code = "结构体创建自参数 (, \"宋体\",12,1,0,0,0)";
  EXPECT_EQ(clipboard.WaitForText(code, kWaitMs), code);
  ASSERT_TRUE(run.Command(kByteCodeButton));
  std::string list = "{139,91,83,79";
  for (int i = 4; i < 84; ++i) list += i == 64 ? ",12" : i == 68 ? ",1" : ",0";
  list += "}";
  EXPECT_EQ(clipboard.WaitForText(list, kWaitMs), list);
}

TEST(FontEditorEndToEndTest, FontDialogAnswerFillsTheControlsAndCancelLeavesThem) {
  // The first "选择" is answered with a font, the second is cancelled.
  FontEditorRun run(SimSun12Bold(), "微软雅黑|16|0|1|0|1\ncancel\n");
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.Click("字体名称工具条EX2", 2));
  ASSERT_TRUE(run.Reads("字体大小编辑框EX1", props::EditboxEx::kContentCp936, "16"));
  EXPECT_EQ(run.Get("字体名称编辑框EX5", props::EditboxEx::kContentCp936), "微软雅黑");
  ASSERT_TRUE(run.Click("字体名称工具条EX2", 2));
  ASSERT_TRUE(run.Click("字体大小工具条EX1", 2));  // "10": the cancelled dialog has run before it
  ASSERT_TRUE(run.Reads("字体大小编辑框EX1", props::EditboxEx::kContentCp936, "10"));
  EXPECT_EQ(run.Get("字体名称编辑框EX5", props::EditboxEx::kContentCp936), "微软雅黑");
  // 微软雅黑 10, italic and underline.
  const std::vector<uint8_t> face{0xAE, 0x5F, 0x6F, 0x8F, 0xC5, 0x96, 0xD1, 0x9E};
  auto expected = std::vector<uint8_t>(84, 0);
  std::copy(face.begin(), face.end(), expected.begin());
  expected[64] = 10;
  expected[68] = 6;
  EXPECT_EQ(golden::ToHex(run.Confirm().value_or(std::vector<uint8_t>{})), golden::ToHex(expected));
}


// The colour picker opened from the font editor's "选择颜色" over parameter 2 = -7958890.
class PickerRun : public FontEditorRun {
 public:
  PickerRun() : FontEditorRun(SimSun12Bold()) {
    if (!started()) return;
    opened_ = Send({"set", "0", "渲染参数2编辑框EX3", std::to_string(kSizeText), "text", "-7958890"}) &&
              Click("渲染参数2工具条EX5", 0) &&
              DesignerHost::PumpUntil([&] { return !(picker_ = PickerWindow()).empty(); }, kWaitMs);
  }
  bool opened() const { return opened_; }
  std::optional<std::string> PickerGet(const char* control, int number) {
    return client().GetProperty(std::stoi(picker_), control, number);
  }
  bool PickerPress(const char* control, int event, int argument = 0) {
    return PressThenWait(client(), {"press", picker_, control, std::to_string(event), std::to_string(argument)});
  }
  bool PickerClick(const char* toolbar, int index) { return Send({"select", picker_, toolbar, std::to_string(index)}); }
  // The toolbar's click reaches the picker later than a press: the card shows once a press on its
  // first entry shows that entry's colour.
  bool ShowCard(int card, const std::string& first_entry) {
    return PickerClick("项目管理工具条EX1", card) && DesignerHost::PumpUntil(
                                                         [&] {
                                                           return PickerPress("图标列表框_推荐色卡", 4, 0) &&
                                                                  PickerGet("标签EX1", props::LabelEx::kText) == first_entry;
                                                         },
                                                         kWaitMs);
  }
  // Pressed events run in order, after the requests that read: once a press on an entry of the
  // first card shown ("OpenColor") shows that entry's colour, every earlier press has run. Gray 6,
  // the picker's colour at the start, then puts it back.
  bool AfterEarlierPresses() {
    const auto shows = [&](int entry, const char* label) {
      return PickerPress("图标列表框_推荐色卡", 4, entry) &&
             DesignerHost::PumpUntil([&] { return PickerGet("标签EX1", props::LabelEx::kText) == label; }, kWaitMs);
    };
    return shows(0, "Argb:-460294") && shows(6, "Argb:-7958890");  // Gray 0, Gray 6
  }
  // Waits for the picker to close, then answers what parameter 2 reads.
  std::optional<std::string> ParameterAfterClose() {
    if (!DesignerHost::PumpUntil([&] { return PickerWindow().empty(); }, kWaitMs)) return std::nullopt;
    return Get("渲染参数2编辑框EX3", kSizeText);
  }

 private:
  std::string PickerWindow() {
    auto answer = client().Request({"list"});
    if (!answer) return {};
    for (size_t i = 1; i + 2 < answer->size(); ++i) {
      if ((*answer)[i] == "window" && (*answer)[i + 2] == "Lumo取色器") return (*answer)[i + 1];
    }
    return {};
  }
  std::string picker_;
  bool opened_ = false;
};

TEST(ColourPickerEndToEndTest, ShowsCopiesAndKeepsTheColour) {
  PickerRun run;
  ASSERT_TRUE(run.opened());
  EXPECT_EQ(run.PickerGet("标签EX1", props::LabelEx::kText), "Argb:-7958890");
  EXPECT_EQ(run.PickerGet("窗口EX1", framework::kPropWidth), "919");
  const char* copies[] = {"-7958890", "9866886", "#868E96"};
  for (int button = 0; button < 3; ++button) {
    ASSERT_TRUE(framework::SetClipboardText("before"));
    ClipboardWatch clipboard;
    ASSERT_TRUE(run.PickerPress("辅助功能工具条EX7", 0, button));
    EXPECT_EQ(clipboard.WaitForText(copies[button], kWaitMs), copies[button]) << button;
  }
  const std::string favourites = ProgramFolder() + "lumo\\myclour.ini";
  framework::DeleteFileAt(favourites);
  ASSERT_TRUE(run.PickerPress("图片按钮EX1", 0));
  const std::vector<uint8_t> appended{'\r', '\n', '-', '7', '9', '5', '8', '8', '9', '0'};
  EXPECT_TRUE(DesignerHost::PumpUntil([&] { return framework::ReadFileBytes(favourites) == appended; }, kWaitMs));
  framework::DeleteFileAt(favourites);
  ASSERT_TRUE(run.PickerPress("辅助功能工具条EX7", 0, 8));  // "取消"
  EXPECT_EQ(run.ParameterAfterClose(), "-7958890");
}

TEST(ColourPickerEndToEndTest, OkTakesTheBoardColourAndTheCloseButtonTheInitial) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "确定" : "图片按钮EX5");
    PickerRun run;
    ASSERT_TRUE(run.opened());
    ASSERT_TRUE(run.Send({"set", "0", "选色板EX1", std::to_string(props::ColorPickEx::kCurrentColour), "int", "-16776961"}));
    ASSERT_TRUE(DesignerHost::PumpUntil([&] { return run.PickerGet("标签EX1", props::LabelEx::kText) == "Argb:-16776961"; }, kWaitMs));
    ASSERT_TRUE(ok ? run.PickerPress("辅助功能工具条EX7", 0, 7) : run.PickerPress("图片按钮EX5", 0));
    EXPECT_EQ(run.ParameterAfterClose(), ok ? "-16776961" : "-7958890");
  }
}

// The favourites card lists the file's non-empty lines; a right click removes an entry there and
// rewrites the file from the entries left, and changes nothing on a built-in card.
TEST(ColourPickerEndToEndTest, RightClickRemovesAFavouriteOnlyOnTheFavouritesCard) {
  const std::string favourites = ProgramFolder() + "lumo\\myclour.ini";
  const std::string before = "\r\n-1\r\n\r\n255\r\n-16776961";
  ASSERT_TRUE(framework::WriteFileBytes(favourites, std::vector<uint8_t>(before.begin(), before.end())));
  PickerRun run;
  ASSERT_TRUE(run.opened());
  const auto file = [&] {
    const auto bytes = framework::ReadFileBytes(favourites).value_or(std::vector<uint8_t>{});
    return std::string(bytes.begin(), bytes.end());
  };
  ASSERT_TRUE(run.ShowCard(1, "Argb:-10739165"));  // "传统色", 暗玉紫 first
  ASSERT_TRUE(run.PickerPress("图标列表框_推荐色卡", 1, 1));
  // Pressed events run in order: once the left press on 牡丹粉红 shows, the right click has run.
  ASSERT_TRUE(run.PickerPress("图标列表框_推荐色卡", 4, 1));
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] { return run.PickerGet("标签EX1", props::LabelEx::kText) == "Argb:-1138012"; }, kWaitMs));
  EXPECT_EQ(file(), before);
  ASSERT_TRUE(run.ShowCard(0, "Argb:-1"));  // "我的收藏"
  ASSERT_TRUE(run.PickerPress("图标列表框_推荐色卡", 1, 1));
  EXPECT_TRUE(DesignerHost::PumpUntil([&] { return file() == "-1\r\n-16776961\r\n"; }, kWaitMs)) << file();
  // The list follows the file: its second entry is now the last line.
  ASSERT_TRUE(run.PickerPress("图标列表框_推荐色卡", 4, 1));
  EXPECT_TRUE(DesignerHost::PumpUntil(
      [&] { return run.PickerGet("标签EX1", props::LabelEx::kText) == "Argb:-16776961"; }, kWaitMs));
  framework::DeleteFileAt(favourites);
  ASSERT_TRUE(run.PickerPress("辅助功能工具条EX7", 0, 8));  // "取消"
  EXPECT_EQ(run.ParameterAfterClose(), "-7958890");
}

// The screen's pixels now.
std::vector<uint32_t> ScreenPixels(HDC screen, HBITMAP bitmap, int width, int height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  gdi::MemoryDc memory(CreateCompatibleDC(screen));
  {
    gdi::SelectGuard select(memory.get(), bitmap);
    BitBlt(memory.get(), 0, 0, width, height, screen, 0, 0, SRCCOPY);
  }
  GetDIBits(memory.get(), bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
  return pixels;
}

// The whole screen as a PNG file, once the windows have finished drawing: taken when it shows
// what it showed one of the two times before (a blinking caret toggles between two pictures).
void SaveScreen(const std::wstring& path) {
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartupInput input;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return;
  {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    gdi::WindowDc screen(nullptr);
    gdi::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
    std::vector<uint32_t> older, previous = ScreenPixels(screen.get(), bitmap.get(), width, height);
    EXPECT_TRUE(DesignerHost::PumpUntil(
        [&] {
          std::vector<uint32_t> now = ScreenPixels(screen.get(), bitmap.get(), width, height);
          if (now == previous || now == older) return true;
          older = std::exchange(previous, std::move(now));
          return false;
        },
        kWaitMs));
    Gdiplus::Bitmap image(static_cast<HBITMAP>(bitmap.get()), nullptr);
    const CLSID png{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    EXPECT_EQ(image.Save(path.c_str(), &png, nullptr), Gdiplus::Ok);
  }
  Gdiplus::GdiplusShutdown(token);
}

// With LUMO_SCREENSHOT_DIR set: the picker on each of its five cards.
TEST(ColourPickerEndToEndTest, ScreenshotsOfEachCard) {
  wchar_t folder[MAX_PATH] = {};
  if (GetEnvironmentVariableW(L"LUMO_SCREENSHOT_DIR", folder, MAX_PATH) == 0) GTEST_SKIP();
  PickerRun run;
  ASSERT_TRUE(run.opened());
  ASSERT_TRUE(run.PickerPress("图片按钮EX1", 0));  // one favourite, so card 0 shows an entry
  for (int card : {1, 2, 3, 4, 0}) {
    ASSERT_TRUE(run.PickerClick("项目管理工具条EX1", card));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(run.PickerGet("标签EX1", props::LabelEx::kText));
    SaveScreen(std::wstring(folder) + L"\\colour_picker_card" + std::to_wstring(card) + L".png");
  }
  framework::DeleteFileAt(ProgramFolder() + "lumo\\myclour.ini");
  ASSERT_TRUE(run.PickerPress("辅助功能工具条EX7", 0, 8));
  EXPECT_TRUE(run.ParameterAfterClose().has_value());
}

// The generator opened from the picture editor's "生成文本图片" over the picture 01 02 03.
class GeneratorRun {
 public:
  GeneratorRun() {
    EXPECT_TRUE(host_.WriteData(kBefore));
    if (!StartHostModeEdit(host_, HostEditRequest(-1, host_.window()))) return;
    client_ = framework::AutomationClient::Connect(host_.process_id(), kWaitMs);
    opened_ = client_ && DesignerHost::PumpUntil([&] { return Send({"press", "0", "辅助功能工具条EX7", "0", "6"}); }, kWaitMs) &&
              DesignerHost::PumpUntil([&] { return !(generator_ = WindowTitled("图片文本生成")).empty(); }, kWaitMs);
  }
  ~GeneratorRun() {
    RemovePropW(host_.window(), kHostRunningProperty);
    EXPECT_EQ(host_.WaitForExit(kWaitMs), std::optional<DWORD>(0));
  }
  bool opened() const { return opened_; }
  bool Send(std::vector<std::string> request) { return RequestOk(*client_, request); }
  bool Press(const char* control, int event, int argument = 0) {
    return PressThenWait(*client_, {"press", generator_, control, std::to_string(event), std::to_string(argument)});
  }
  std::optional<std::vector<std::string>> Request(const std::vector<std::string>& request) {
    return client_->Request(request);
  }
  std::optional<std::string> Get(const char* control, int number) {
    return client_->GetProperty(std::stoi(generator_), control, number);
  }
  bool Sync() { return client_->Sync(kWaitMs); }
  std::vector<uint8_t> Picture() {
    return golden::Hex(client_->GetProperty(std::stoi(generator_), "图片框EX1", props::PictureBoxEx::kPicture).value_or(""));
  }
  // "确定" (1) or "取消" (2) of the generator, then "确定" of the picture editor: the host's bytes.
  std::vector<uint8_t> Close(int button) {
    if (!Press("辅助功能工具条EX7", 0, button) ||
        !DesignerHost::PumpUntil([&] { return WindowTitled("图片文本生成").empty(); }, kWaitMs) ||
        !Send({"press", "0", "辅助功能工具条EX7", "0", "8"}) ||
        !DesignerHost::PumpUntil([&] { return !host_.edits_done().empty(); }, kWaitMs))
      return {};
    return host_.ReadData();
  }
  const std::string& generator() const { return generator_; }

  static inline const std::vector<uint8_t> kBefore{1, 2, 3};

 private:
  std::string WindowTitled(const std::string& title) {
    auto answer = client_->Request({"list"});
    if (!answer) return {};
    for (size_t i = 1; i + 2 < answer->size(); ++i) {
      if ((*answer)[i] == "window" && (*answer)[i + 2] == title) return (*answer)[i + 1];
    }
    return {};
  }
  DesignerHost host_;
  std::optional<framework::AutomationClient> client_;
  std::string generator_;
  bool opened_ = false;
};

uint32_t PngSide(const std::vector<uint8_t>& png, size_t at) {
  if (png.size() < at + 4) return 0;
  return uint32_t{png[at]} << 24 | uint32_t{png[at + 1]} << 16 | uint32_t{png[at + 2]} << 8 | png[at + 3];
}

// The alpha of each corner and whether any pixel is drawn, read through GDI+.
struct PictureLook {
  bool corners_transparent = false;
  bool some_drawn = false;
};
PictureLook LookOf(const std::vector<uint8_t>& png) {
  PictureLook look;
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartupInput input;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return look;
  {
    IStream* stream = SHCreateMemStream(png.data(), static_cast<UINT>(png.size()));
    if (stream) {
      Gdiplus::Bitmap image(stream);
      const int w = static_cast<int>(image.GetWidth()), h = static_cast<int>(image.GetHeight());
      auto alpha = [&](int x, int y) {
        Gdiplus::Color colour;
        image.GetPixel(x, y, &colour);
        return colour.GetA();
      };
      look.corners_transparent = w > 0 && alpha(0, 0) == 0 && alpha(w - 1, 0) == 0 && alpha(0, h - 1) == 0 && alpha(w - 1, h - 1) == 0;
      for (int y = 0; y < h && !look.some_drawn; ++y)
        for (int x = 0; x < w && !look.some_drawn; ++x) look.some_drawn = alpha(x, y) != 0;
      stream->Release();
    }
  }
  Gdiplus::GdiplusShutdown(token);
  return look;
}

TEST(TextPictureGeneratorEndToEndTest, OkAtOnceGivesTheLabelsDrawing) {
  GeneratorRun run;
  ASSERT_TRUE(run.opened());
  const std::vector<uint8_t> png = run.Close(1);
  ASSERT_GE(png.size(), 24u);
  EXPECT_EQ(golden::ToHex({png.data(), 8}), "89 50 4E 47 0D 0A 1A 0A");
  EXPECT_EQ(PngSide(png, 16), 100u);
  EXPECT_EQ(PngSide(png, 20), 30u);
  const PictureLook look = LookOf(png);
  EXPECT_TRUE(look.corners_transparent);
  EXPECT_TRUE(look.some_drawn);
}

// The least bright red byte of the screen in `area`.
int DarkestRedOnScreen(const RECT& area) {
  int darkest = 255;
  gdi::WindowDc screen(nullptr);
  for (LONG y = area.top; y < area.bottom; ++y)
    for (LONG x = area.left; x < area.right; ++x) darkest = std::min<int>(darkest, GetRValue(GetPixel(screen.get(), x, y)));
  return darkest;
}

// The least bright red byte the picture's pixels give laid over a background of red `background`.
int DarkestRedOver(const std::vector<uint8_t>& png, int background) {
  int darkest = 255;
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartupInput input;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return darkest;
  if (IStream* stream = SHCreateMemStream(png.data(), static_cast<UINT>(png.size()))) {
    {
      Gdiplus::Bitmap image(stream);
      for (UINT y = 0; y < image.GetHeight(); ++y) {
        for (UINT x = 0; x < image.GetWidth(); ++x) {
          Gdiplus::Color colour;
          image.GetPixel(static_cast<INT>(x), static_cast<INT>(y), &colour);
          const int alpha = colour.GetA();
          darkest = std::min(darkest, (colour.GetR() * alpha + background * (255 - alpha)) / 255);
        }
      }
    }
    stream->Release();
  }
  Gdiplus::GdiplusShutdown(token);
  return darkest;
}

// With LUMO_SCREENSHOT_DIR set: the generator with a text drawn in an effect mode.
TEST(TextPictureGeneratorEndToEndTest, Screenshot) {
  wchar_t folder[MAX_PATH] = {};
  if (GetEnvironmentVariableW(L"LUMO_SCREENSHOT_DIR", folder, MAX_PATH) == 0) GTEST_SKIP();
  GeneratorRun run;
  ASSERT_TRUE(run.opened());
  const std::string text = std::to_string(props::EditboxEx::kContentCp936);
  ASSERT_TRUE(run.Send({"set", run.generator(), "宽度参数1编辑框EX3", text, "text", "400"}));
  ASSERT_TRUE(run.Send({"set", run.generator(), "高度参数1编辑框EX4", text, "text", "120"}));
  ASSERT_TRUE(run.Send({"set", run.generator(), "字体大小编辑框EX1", text, "text", "36"}));
  ASSERT_TRUE(run.Send({"select", run.generator(), "渲染模式工具条EX8", "3"}));  // "阴影"
  // The shadow (half-opaque black) is darker than the grey text: the chosen mode has been drawn.
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] {
        const std::vector<uint8_t> png = run.Picture();
        return PngSide(png, 20) == 120 && DarkestRedOver(png, 255) < 130;
      },
      kWaitMs));
  ASSERT_TRUE(run.Sync());
  SaveScreen(std::wstring(folder) + L"\\text_picture_generator.png");
  EXPECT_FALSE(run.Close(2).empty());
}

// Two quick changes then "确定": the stored picture has the size the boxes read.
TEST(TextPictureGeneratorEndToEndTest, OkAfterQuickChangesTakesTheBoxesAsTheyAre) {
  GeneratorRun run;
  ASSERT_TRUE(run.opened());
  const std::string text = std::to_string(props::EditboxEx::kContentCp936);
  ASSERT_TRUE(run.Send({"set", run.generator(), "宽度参数1编辑框EX3", text, "text", "150"}));
  ASSERT_TRUE(run.Send({"set", run.generator(), "高度参数1编辑框EX4", text, "text", "50"}));
  const std::vector<uint8_t> png = run.Close(1);
  EXPECT_EQ(PngSide(png, 16), 150u);
  EXPECT_EQ(PngSide(png, 20), 50u);
}

TEST(TextPictureGeneratorEndToEndTest, WidthBoldTwiceAndCancel) {
  {
    GeneratorRun run;
    ASSERT_TRUE(run.opened());
    const std::vector<uint8_t> before = run.Picture();
    ASSERT_FALSE(before.empty());
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(run.Send({"select", run.generator(), "字体风格工具条EX6", "0"}));
    EXPECT_TRUE(DesignerHost::PumpUntil([&] { return run.Picture() == before; }, kWaitMs));
    ASSERT_TRUE(run.Send({"set", run.generator(), "宽度参数1编辑框EX3", std::to_string(props::EditboxEx::kContentCp936), "text", "200"}));
    EXPECT_TRUE(DesignerHost::PumpUntil([&] { return PngSide(run.Picture(), 16) == 200; }, kWaitMs));
    EXPECT_EQ(PngSide(run.Close(1), 16), 200u);
  }
  GeneratorRun run;
  ASSERT_TRUE(run.opened());
  EXPECT_EQ(run.Close(2), GeneratorRun::kBefore);
}

// The preview shows its text once: drawn in a quarter-opaque black, the darkest pixel in the box
// is as dark as the picture laid once over the box, not darker, as a text drawn over its own
// picture would be.
TEST(TextPictureGeneratorEndToEndTest, PreviewShowsTheTextOnce) {
  GeneratorRun run;
  ASSERT_TRUE(run.opened());
  const std::string text = std::to_string(props::EditboxEx::kContentCp936);
  ASSERT_TRUE(run.Send({"set", run.generator(), "字体大小编辑框EX1", text, "text", "24"}));
  ASSERT_TRUE(run.Send({"select", run.generator(), "渲染模式工具条EX3", "4"}));  // "抗锯齿"
  ASSERT_TRUE(run.Send({"set", run.generator(), "字体颜色编辑框EX2", text, "text", "1073741824"}));  // 0x40000000
  const auto picture_done = [&] {
    const std::vector<uint8_t> png = run.Picture();
    return !png.empty() && DarkestRedOver(png, 255) > 150;
  };
  ASSERT_TRUE(DesignerHost::PumpUntil(picture_done, kWaitMs));
  ASSERT_TRUE(run.Sync());
  const auto rect = run.Request({"rect", run.generator(), "图片框EX1"});
  ASSERT_TRUE(rect && rect->size() == 5);
  const LONG left = std::stol((*rect)[1]), top = std::stol((*rect)[2]);
  const int background = DarkestRedOnScreen({left + 200, top + 200, left + 210, top + 210});
  const int once = DarkestRedOver(run.Picture(), background);
  // The text in the label's 100 x 30 at the box's top left, inside the box's frame.
  const RECT label{left + 2, top + 2, left + 100, top + 30};
  EXPECT_TRUE(DesignerHost::PumpUntil([&] { return DarkestRedOnScreen(label) >= once - 8; }, kWaitMs))
      << "darkest " << DarkestRedOnScreen(label) << ", the picture once " << once;
  EXPECT_FALSE(run.Close(2).empty());
}

// How many pixel columns inside the rectangle hold a dark pixel on the screen now: a caret alone
// darkens one or two, a drawn number several.
int DarkColumns(const RECT& box) {
  gdi::WindowDc screen(nullptr);
  int columns = 0;
  for (int x = box.left + 2; x < box.right - 2; ++x) {
    for (int y = box.top + 2; y < box.bottom - 2; ++y) {
      const COLORREF c = GetPixel(screen.get(), x, y);
      if (c != CLR_INVALID && GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 100) {
        ++columns;
        break;
      }
    }
  }
  return columns;
}

// Clicked, End, three Backspaces and "150" typed with real keys: while the focus stays in the box
// it shows the number (the change's render does not paint over the box) and the engine holds it.
TEST(TextPictureGeneratorEndToEndTest, RealKeysTypedIntoTheWidthBoxShowWhileTyping) {
  GeneratorRun run;
  ASSERT_TRUE(run.opened());
  const char* box = "宽度参数1编辑框EX3";
  const auto rect = run.Request({"rect", run.generator(), box});
  ASSERT_TRUE(rect && rect->size() == 5);
  const RECT shown{std::stoi((*rect)[1]), std::stoi((*rect)[2]), std::stoi((*rect)[3]), std::stoi((*rect)[4])};
  const POINT middle{(shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2};
  // The click lands on the box only once the generator is shown at that point and is the window
  // in front (its activation, which gives the keyboard back to the control that last had it, then
  // comes before the click, not after it).
  HWND generator = nullptr;
  ASSERT_TRUE(DesignerHost::PumpUntil(
      [&] {
        generator = GetAncestor(WindowFromPoint(middle), GA_ROOT);
        wchar_t title[16] = {};
        GetWindowTextW(generator, title, 16);
        return std::wstring(title) == L"图片文本生成";
      },
      kWaitMs));
  ASSERT_TRUE(BringToFront(generator));
  ASSERT_TRUE(run.Sync());
  EXPECT_TRUE(ClickAt(middle));
  const auto focused = [&] {
    const auto answer = run.Request({"focus"});
    return answer && answer->size() >= 4 && (*answer)[3] == box;
  };
  ASSERT_TRUE(DesignerHost::PumpUntil(focused, kWaitMs));
  ASSERT_TRUE(PressKeys({VK_END, VK_BACK, VK_BACK, VK_BACK, '1', '5', '0'}));
  const auto text = [&] { return run.Get(box, props::EditboxEx::kContentCp936); };
  EXPECT_TRUE(DesignerHost::PumpUntil([&] { return text() == "150"; }, kWaitMs)) << text().value_or("?");
  ASSERT_TRUE(run.Sync());
  EXPECT_TRUE(focused());
  EXPECT_GE(DarkColumns(shown), 6);
  EXPECT_EQ(PngSide(run.Close(1), 16), 150u);
}

}  // namespace
}  // namespace lumo::designer
