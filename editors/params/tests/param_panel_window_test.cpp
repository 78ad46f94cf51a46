// The parameter panel on real engine controls in a framework window, through the built engine
// module: the rows of every kind with their properties, the events raised on the clones as the
// controls raise them, and the pickers answered through the dialog and message-box answerers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "binding/engine_entries.h"
#include "binding/hosts/control_hosts.h"
#include "common/dialogs/common_dialogs.h"
#include "common/win/key_state.h"
#include "common/text/text_convert.h"
#include "editors/params/framework_panel_port.h"
#include "editors/params/param_edit_panel.h"
#include "editors/params/param_panel_layout.h"
#include "editors/values/picture_property_editor.h"
#include "editors/params/row_pickers.h"
#include "editors/params/tests/param_rows.h"
#include "editors/values/text_property_editor.h"
#include "dispatch/editor_launchers.h"
#include "forms/param_edit_panel.h"
#include "forms/picture_property_editor.h"
#include "forms/text_property_editor.h"
#include "itemdata/engine_record.h"
#include "itemdata/item_data_editor.h"
#include "itemdata/type_catalog.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"
#include "platform/framework/standin/automation_client.h"
#include "testing/form_window_test.h"
#include "testing/modal_steps.h"

namespace lumo::editors {
namespace {

using forms::ParamEditPanelIds;
using itemdata::EngineText;
using itemdata::Int32Bytes;
using lumo::testing::PumpMessages;
using lumo::testing::PumpUntil;
using testing::AllSixteenKinds;
using testing::MakeRow;

// The editor windows the rows open, owned here as the program's registry owns them.
TextPropertyEditor text_editor;
PicturePropertyEditor picture_editor;

// A function-local static runs the lambda on the first call only. The two editor windows are
// registered and the framework started once per process, and later SetUps reuse them.
void StartOnce() {
  static const bool started = [] {
    RegisterEditorWindow(EditorKind::kText, text_editor.Plug());
    RegisterEditorWindow(EditorKind::kPicture, picture_editor.Plug());
    lumo::testing::StartFrameworkWithEngine();
    return true;
  }();
  (void)started;
}

// The fixture opens a fresh panel test window for each test and routes every panel event to the
// panel's dispatcher. The helpers read control properties back by number and raise control events,
// pumping messages after each so that effects settle before the checks.
class ParamPanelWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartOnce();
    // This stops the test at once when the engine entries are unbound; the message names the
    // module expected beside the test binary.
    ASSERT_TRUE(binding::BoundEntries().ControlGetWidth) << "LumoCore_X32.dll beside the test";
    // A fixed 600-pixel screen makes drop-down list heights predictable, capped at a third, 200.
    port_.screenHeight = [] { return 600; };
    framework::HandlerMap handlers;
    for (std::string_view name : forms::ParamPanelEventNames())
      handlers.emplace(std::string(name), [this, name](const framework::EventArgs& e) -> std::optional<int32_t> {
        return panel_->DispatchRowEvent(name, e.args[0], e.args[1], e.args[2], e.args[3]);
      });
    PanelOwner owner;
    // Counts the owner's redraw notices, so a test can tell whether a row change reached the
    // owner.
    owner.redrawMaterialBoard = [this] { ++notices_; };
    // The pickers fetch the window handle lazily, because window_ is set only after the panel is
    // built.
    RowPickers pickers = MakeRowPickers([this] { return framework::WindowHandle(window_); });
    panel_ = std::make_unique<ParamEditPanel>(port_, owner, pickers);
    window_ = framework::OpenWindow(forms::kParamPanelTestLayout, handlers);
    ASSERT_NE(window_, 0);
    auto at = [this](int32_t id) { return FormControl{window_, id}; };
    panel_->SetPanelGeometry({at(ParamEditPanelIds::kViewport), at(ParamEditPanelIds::kContent), at(ParamEditPanelIds::kScrollBar),
                              at(ParamEditPanelIds::kLabelTemplate), at(ParamEditPanelIds::kButtonTemplate),
                              at(ParamEditPanelIds::kSlideTemplate), at(ParamEditPanelIds::kEditTemplate),
                              at(ParamEditPanelIds::kComboTemplate)},
                             kMaterialEditor);
    PumpMessages();
  }
  // Clearing both answerers keeps a later test from being answered by this one's hooks. The window
  // is destroyed only when still loaded, because a test may have ended it.
  void TearDown() override {
    framework::SetMessageBoxAnswerer({});
    SetDialogAnswerer(nullptr);
    if (framework::IsWindowLoaded(window_)) framework::DestroyFormWindow(window_);
    PumpMessages();
  }

  framework::PropertyValue Prop(FormControl c, int32_t number) { return framework::GetProperty(window_, c.control, number); }
  // A bool property reads as 0 or 1. Any other type gives -999, so a type mismatch shows plainly
  // in a failed expectation.
  int32_t Int(FormControl c, int32_t number) {
    const auto v = Prop(c, number);
    if (const auto* i = std::get_if<int32_t>(&v)) return *i;
    if (const auto* b = std::get_if<bool>(&v)) return *b;
    return -999;
  }
  std::string Text(FormControl c, int32_t number) {
    const auto v = Prop(c, number);
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    return "<none>";
  }
  Bytes BytesOf(FormControl c, int32_t number) {
    const auto v = Prop(c, number);
    if (const auto* b = std::get_if<Bytes>(&v)) return *b;
    return {};
  }
  // Properties holding layouts come back as packed bytes and are unpacked into a record for
  // comparison.
  LayoutRecord Layout(FormControl c, int32_t number) {
    LayoutRecord r;
    UnpackLayoutRecord(BytesOf(c, number), r);
    return r;
  }
  // Clones are found by their tag: column 1 is a row's value control and column 2 its picker
  // button. The tests also use column 0 for the caption and column 3 for the colour swatch.
  FormControl Edit(int32_t row) { return panel_->FindEditClone(RowTag(row, 1)); }
  FormControl Button(int32_t row) { return panel_->FindButtonClone(RowTag(row, 2)); }
  // Raises the event as if the control fired it, then pumps so follow-up work finishes. It returns
  // the handler's answer, empty when no handler answered.
  std::optional<int32_t> Raise(FormControl c, int32_t event, std::array<int32_t, 4> args = {}) {
    auto answer = framework::RaiseControlEvent(window_, c.control, event, args);
    PumpMessages();
    return answer;
  }

  FrameworkPanelPort port_;
  std::unique_ptr<ParamEditPanel> panel_;
  int32_t window_ = 0;
  int notices_ = 0;
};

TEST_F(ParamPanelWindowTest, SixteenKindsOnRealControls) {
  panel_->BuildParamRows(AllSixteenKinds(), 0, 0);
  PumpMessages();
  const FormControl bar{window_, ParamEditPanelIds::kScrollBar};
  // The bar maximum 43 is the overflow, 571 - 528, and the content narrows by the 20-pixel bar
  // width.
  EXPECT_EQ(Int(bar, 8), 1) << "571 pixels of rows overflow the 528-pixel viewport";
  EXPECT_EQ(Int(bar, 18), 43);
  const FormControl content{window_, ParamEditPanelIds::kContent};
  EXPECT_EQ(Layout(content, 25).width, -20);
  EXPECT_EQ(Layout(content, 25).height, 571);

  // Each caption clone keeps its tag in property 4 and shows the row's kind followed by a colon.
  for (int32_t row = 1; row <= 16; ++row) {
    const FormControl caption = panel_->FindLabelClone(RowTag(row, 0));
    EXPECT_EQ(Text(caption, 4), RowTag(row, 0));
    EXPECT_EQ(Text(caption, 20), panel_->rows[row - 1].kind + ":");
  }
  // The integer row's edit carries tag "1|1", shows "-5", and takes the value layout at row 1's
  // top, 5.
  const FormControl integer = Edit(1);
  EXPECT_EQ(Text(integer, 4), "1|1");
  EXPECT_EQ(Int(integer, 12), 180);
  EXPECT_EQ(Int(integer, 14), 1);
  EXPECT_EQ(Text(integer, 38), "-5");
  EXPECT_EQ(Layout(integer, 41), ValueLayout(5));

  // The colour row shows the same signed value in its edit and in its column-3 swatch. Its picker
  // button uses the picker layout and the swatch uses the swatch layout.
  EXPECT_EQ(Text(Edit(2), 38), "-16777216");
  EXPECT_EQ(Text(Button(2), 20), "编辑颜色");
  EXPECT_EQ(Layout(Button(2), 22), PickerLayout());
  const FormControl swatch = panel_->FindLabelClone(RowTag(2, 3));
  EXPECT_EQ(Int(swatch, 17), -16777216) << "a black swatch";
  EXPECT_EQ(Layout(swatch, 23), SwatchLayout());

  // The drop-down shows the entry matching the row's value and uses the value layout at row 5's
  // top, 5 + 4×35 = 145.
  const FormControl dropDown = panel_->FindComboClone(RowTag(5, 1));
  EXPECT_EQ(Int(dropDown, 18), 263033);
  EXPECT_EQ(Text(dropDown, 45), "1.文本");
  EXPECT_EQ(Layout(dropDown, 48), ValueLayout(RowTop(5)));
  EXPECT_EQ(Int(panel_->FindSlideClone(RowTag(4, 1)), 16), 1);
  EXPECT_EQ(Int(Edit(7), 28), 1) << "a text with a line feed is multi-line";
  EXPECT_EQ(Int(Edit(8), 9), 1);
  EXPECT_EQ(Text(Edit(10), 38), "宋体,9,0,0,0,0");
  EXPECT_EQ(Int(Edit(10), 18), 1);
  EXPECT_EQ(Text(Edit(16), 38), "数据长度1234");
  EXPECT_EQ(Int(Edit(16), 18), 1);
  EXPECT_EQ(Text(Button(16), 20), "编辑文件");

  // With nothing edited, reading back gives exactly the rows that were built.
  std::vector<ParamRow> back;
  panel_->ReadParamRows(back);
  EXPECT_EQ(back, AllSixteenKinds());
}

// Rows shown and read back untouched keep their bytes, on real controls too.
// The faults of a caption as the screen shows it: its ground is the commonest colour of its
// place; the text must keep off the two columns at either side and the top and bottom rows, so no
// line is cut and none touches the edge of its box. Empty when none.
std::string CaptionFaults(HWND caption) {
  RECT r{};
  GetWindowRect(caption, &r);
  const int width = r.right - r.left, height = r.bottom - r.top;
  // A box this small leaves no inside apart from the side columns and the top and bottom rows, so
  // it counts as a fault without being read.
  if (width <= 4 || height <= 2) return "no place on the screen";
  // The screen area is copied into a memory bitmap and read as 32-bit pixels with a negative
  // height, which makes the rows top-down. Index y*width+x is then row y, column x.
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ former = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  // The bitmap is selected out again before GetDIBits, which requires that the bitmap not be
  // selected into a device context.
  SelectObject(memory, former);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  std::map<uint32_t, int> counts;
  // Masking off the top byte keeps only the RGB part for both counting and the edge comparison.
  for (uint32_t& p : pixels) ++counts[p &= 0xFFFFFF];
  uint32_t ground = 0;
  int most = 0;
  // Only a strictly larger count replaces the ground. On a tie, the first colour in the map's
  // ascending order wins.
  for (const auto& [colour, count] : counts)
    if (count > most) most = count, ground = colour;
  int edge = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The band covers the two leftmost and two rightmost columns plus the top and bottom rows.
      // Every band pixel that differs from the ground counts as text at the edge.
      const bool band = x < 2 || x >= width - 2 || y == 0 || y == height - 1;
      edge += band && pixels[static_cast<size_t>(y) * width + x] != ground;
    }
  return edge == 0 ? "" : std::to_string(edge) + " pixels of text at the edge";
}

// Every member label of every data type as a caption, read from the screen fourteen rows at a
// time (all in the viewport): each shows whole, off the edges of its ground.
TEST_F(ParamPanelWindowTest, EveryTypesCaptionsShowWholeOnTheScreen) {
  // A set drops labels shared by several types and sorts the rest, so each caption is checked
  // once.
  std::set<std::string> labels;
  for (const itemdata::TypeShape& type : itemdata::TypeCatalog())
    for (const itemdata::MemberShape& member : type.members) labels.insert(member.label);
  const std::vector<std::string> all(labels.begin(), labels.end());
  HWND window = framework::WindowHandle(window_);
  // Making the window topmost and shown ensures the screen capture reads the panel and not
  // whatever lies above it.
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  // Row 14 starts at 5 + 13×35 = 460, inside the 528-pixel viewport, so no caption of a batch is
  // scrolled out of view.
  constexpr size_t kBatch = 14;
  for (size_t first = 0; first < all.size(); first += kBatch) {
    std::vector<ParamRow> rows;
    for (size_t i = first; i < std::min(all.size(), first + kBatch); ++i) {
      // Each row is an integer row whose label is swapped for the caption under test.
      ParamRow row = MakeRow("整数", Int32Bytes(0));
      row.label = all[i];
      rows.push_back(row);
    }
    panel_->BuildParamRows(rows, 0, 0);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessages();
    // The batch's faults, once the screen shows the rows drawn (or the wait gives up).
    std::vector<std::string> faults;
    // The screen read is retried until every caption passes or the wait gives up, because drawing
    // may lag the pump. faults keeps the last attempt's list for the expectation.
    PumpUntil([&] {
      faults.clear();
      for (size_t i = 0; i < rows.size(); ++i) {
        const FormControl caption = panel_->FindLabelClone(RowTag(static_cast<int32_t>(i + 1), 0));
        const std::string fault = CaptionFaults(framework::ControlHandle(window_, caption.control));
        if (!fault.empty()) faults.push_back(rows[i].label + ": " + fault);
      }
      return faults.empty();
    });
    EXPECT_EQ(faults, std::vector<std::string>{});
  }
}

// An empty font would show as ",0,0,0,0,0", text that converts to an 84-byte blob. The check is
// that untouched rows still read back the bytes they came with, empty ones included.
TEST_F(ParamPanelWindowTest, UntouchedRowsReadBackTheirBytes) {
  const std::vector<ParamRow> rows{MakeRow("字体", {}), MakeRow("文本", {}), MakeRow("字体", FontTextToBlob("宋体,9"))};
  panel_->BuildParamRows(rows, 0, 0);
  PumpMessages();
  std::vector<ParamRow> back;
  panel_->ReadParamRows(back);
  ASSERT_EQ(back.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(back[i].value, rows[i].value) << rows[i].kind << " " << i;
}

TEST_F(ParamPanelWindowTest, EventsRaisedOnTheClones) {
  std::vector<ParamRow> rows = AllSixteenKinds();
  panel_->BuildParamRows(rows, 0, 0);
  PumpMessages();
  const int before = notices_;
  // Scroll-bar event 0 with 120 answers 0 and moves the content's property 1 to -120.
  EXPECT_EQ(Raise({window_, ParamEditPanelIds::kScrollBar}, 0, {120}), 0);
  EXPECT_EQ(Int({window_, ParamEditPanelIds::kContent}, 1), -120);

  // Writing the colour edit's text and raising its event 0 recolours the swatch to the typed value
  // and sends at least one notice to the owner.
  framework::SetProperty(window_, Edit(2).control, 38, std::string("-65536"));
  Raise(Edit(2), 0);
  EXPECT_EQ(Int(panel_->FindLabelClone(RowTag(2, 3)), 17), -65536);
  EXPECT_GT(notices_, before);

  const FormControl dropDown = panel_->FindComboClone(RowTag(5, 1));
  // Picking the index already shown answers 0. A different index answers 1 and stores that entry's
  // number as the row value.
  EXPECT_EQ(Raise(dropDown, 1, {1}), 0) << "the same choice";
  EXPECT_EQ(Raise(dropDown, 1, {0}), 1);
  EXPECT_EQ(panel_->rows[4].value, Int32Bytes(0));

  const FormControl slide = panel_->FindSlideClone(RowTag(4, 1));
  // Event 12 carries a key message: 257 (key-up) with key 13 (Enter) leaves the switch alone, and
  // 256 (key-down) toggles it from 1 to 0.
  Raise(slide, 12, {257, 0, 13, 0});
  EXPECT_EQ(Int(slide, 16), 1) << "a key-up does nothing";
  Raise(slide, 12, {256, 0, 13, 0});
  EXPECT_EQ(Int(slide, 16), 0) << "Enter toggles";

  // Event 14 with 1 then 0 on row 2, then 1 on row 7, leaves the two captions in different
  // colours. focusRow follows the row that got the last 1.
  Raise(Edit(2), 14, {1});
  Raise(Edit(2), 14, {0});
  Raise(Edit(7), 14, {1});
  EXPECT_EQ(Int(panel_->FindLabelClone(RowTag(2, 0)), 19), static_cast<int32_t>(0xFFC5C5C5));
  EXPECT_EQ(Int(panel_->FindLabelClone(RowTag(7, 0)), 19), static_cast<int32_t>(0xFFFF0000));
  EXPECT_EQ(panel_->focusRow, 7);
}

TEST_F(ParamPanelWindowTest, WheelWithTheBarHiddenDoesNothing) {
  panel_->BuildParamRows({MakeRow("整数", Int32Bytes(1))}, 0, 0);
  PumpMessages();
  // One row cannot overflow, so the bar is hidden (property 8 is 0). A wheel event on a clone then
  // answers 0 and leaves the content where it is.
  EXPECT_EQ(Int({window_, ParamEditPanelIds::kScrollBar}, 8), 0);
  EXPECT_EQ(Raise(Edit(1), 11, {120, 0, 0, 0}), 0);
  EXPECT_EQ(Int({window_, ParamEditPanelIds::kContent}, 1), 0);
}

// The dialog answerer records every open-file request and answers with whatever path holds when
// the dialog is raised.
struct FileAnswer : DialogAnswerer {
  std::string path;
  std::vector<OpenFileRequest> asked;
  std::string AnswerOpenFile(const OpenFileRequest& request) override {
    asked.push_back(request);
    return path;
  }
};

// Three outcomes in turn: a cancelled dialog and then a missing file both keep the three bytes and
// the colonless caption. A real 17-byte file replaces the value and the caption gains a colon. Row
// 2's kind asks with the cursor filter.
TEST_F(ParamPanelWindowTest, FileRowChosenCancelledOrUnreadable) {
  auto answer = std::make_shared<FileAnswer>();
  SetDialogAnswerer(answer);
  panel_->BuildParamRows({MakeRow("文件", Bytes(3, 1)), MakeRow("鼠标指针素材", Bytes(2, 1))}, 0, 0);
  PumpMessages();
  Raise(Button(1), 0);  // cancelled
  ASSERT_EQ(answer->asked.size(), 1u);
  EXPECT_EQ(answer->asked[0].title, "选择文件");
  EXPECT_EQ(answer->asked[0].filter, "所有文件(*.*)|*.*");
  EXPECT_EQ(Text(Edit(1), 38), "数据长度3");

  answer->path = framework::NewTemporaryFileName("pnl") + ".missing";
  Raise(Button(1), 0);
  EXPECT_EQ(panel_->rows[0].value, Bytes(3, 1)) << "an unreadable file keeps the value";
  EXPECT_EQ(Text(Edit(1), 38), "数据长度3");

  // A fresh temporary name, written with 17 bytes of 9, which the row must take whole.
  answer->path = framework::NewTemporaryFileName("pnl");
  ASSERT_TRUE(framework::WriteFileBytes(answer->path, Bytes(17, 9)));
  Raise(Button(1), 0);
  EXPECT_EQ(panel_->rows[0].value, Bytes(17, 9));
  EXPECT_EQ(Text(Edit(1), 38), "数据长度:17");
  Raise(Button(2), 0);
  EXPECT_EQ(answer->asked.back().filter, "cur(*.Cur)|*.cur|所有文件(*.*)|*.*");
  const std::u16string wide = TextToUtf16(answer->path);
  // The temporary file is removed through the wide-character API, after converting its path to
  // UTF-16.
  DeleteFileW(reinterpret_cast<const wchar_t*>(wide.c_str()));
}

// The skin rows' editor is not plugged into this program's pickers: the row shows the pending box.
TEST_F(ParamPanelWindowTest, PendingPickerShowsTheBoxAndThePanelGoesOn) {
  std::vector<std::string> boxes;
  // Records each message box's text and answers OK, so the box returns instead of waiting.
  framework::SetMessageBoxAnswerer([&](const framework::MessageBoxRequest& r) {
    boxes.push_back(r.text);
    return IDOK;
  });
  panel_->BuildParamRows({MakeRow("皮肤", Bytes(5, 1)), MakeRow("整数", Int32Bytes(4))}, 0, 0);
  PumpMessages();
  Raise(Button(1), 0);
  EXPECT_EQ(boxes, std::vector<std::string>{"编辑器功能正在等待实现"});
  EXPECT_EQ(panel_->rows[0].value, Bytes(5, 1));
  EXPECT_TRUE(framework::IsWindowLoaded(window_));
  // After the box the panel still works: text typed into the integer row reads back as its value.
  framework::SetProperty(window_, Edit(2).control, 38, std::string("12"));
  std::vector<ParamRow> back;
  panel_->ReadParamRows(back);
  EXPECT_EQ(back[1].value, Int32Bytes(12));
}

TEST_F(ParamPanelWindowTest, EnterPicksOnlyWithoutCtrlAndOnlyOnPickerRows) {
  auto answer = std::make_shared<FileAnswer>();
  SetDialogAnswerer(answer);
  panel_->BuildParamRows({MakeRow("整数", Int32Bytes(2)), MakeRow("文件", Bytes(3, 1))}, 0, 0);
  PumpMessages();
  // Key-down 256 with key 13 on the integer row opens nothing, because the row has no picker.
  Raise(Edit(1), 12, {256, 0, 13, 0});
  EXPECT_TRUE(answer->asked.empty()) << "an integer row has no picker";
  // Ctrl reads as held only for the next raise and is cleared straight after, so the last raise
  // sees Enter alone and opens the file dialog once.
  SetKeysHeldByAutomation({VK_CONTROL});
  Raise(Edit(2), 12, {256, 0, 13, 0});
  SetKeysHeldByAutomation({});
  EXPECT_TRUE(answer->asked.empty()) << "Ctrl+Enter is the item editor's";
  Raise(Edit(2), 12, {256, 0, 13, 0});
  EXPECT_EQ(answer->asked.size(), 1u);
}

// Typing through the automation channel's "set" request, as a user's input: each change of a
// colour edit recolours its swatch and notifies the owner, a text that is no number gives 0 (the
// field shows the 0 it stores); typing into an integer row is read back.
TEST_F(ParamPanelWindowTest, TypingIntoClonesThroughTheAutomationChannel) {
  panel_->BuildParamRows({MakeRow("颜色", Int32Bytes(0)), MakeRow("整数", Int32Bytes(1))}, 0, 0);
  PumpMessages();
  // Connects to this process's own automation channel, passing 20000 as the connect argument. The
  // test stops if no client comes back.
  auto client = framework::AutomationClient::Connect(GetCurrentProcessId(), 20000);
  ASSERT_TRUE(client.has_value());
  const FormControl swatch = panel_->FindLabelClone(RowTag(1, 3));
  const int before = notices_;
  const struct {
    std::string typed, shown;
    int32_t colour;
  } typings[] = {{"-65536", "-65536", -65536}, {"no number", "0", 0}, {"007", "7", 7}};
  for (const auto& t : typings) {
    // The "set" request writes property 38 as text, the way typing would. The check then waits for
    // both the shown text and the swatch colour, because the change arrives through messages
    // rather than at once.
    const auto reply = client->Request({"set", std::to_string(window_), std::to_string(Edit(1).control), "38",
                                        "text", t.typed});
    ASSERT_TRUE(reply.has_value());
    ASSERT_EQ(reply->at(0), "ok");
    EXPECT_TRUE(PumpUntil([&] { return Text(Edit(1), 38) == t.shown && Int(swatch, 17) == t.colour; })) << t.typed;
  }
  // At least two notices must arrive over the three typings.
  EXPECT_TRUE(PumpUntil([&] { return notices_ >= before + 2; }));
  const auto reply = client->Request({"set", std::to_string(window_), std::to_string(Edit(2).control), "38", "text", "77"});
  ASSERT_TRUE(reply.has_value());
  EXPECT_TRUE(PumpUntil([&] {
    std::vector<ParamRow> back;
    panel_->ReadParamRows(back);
    return back[1].value == Int32Bytes(77);
  }));
}

// The item editor as owner on real controls: a new element type chosen on row 1 rebuilds the
// panel inside the drop-down's own event, which destroys that drop-down.
TEST_F(ParamPanelWindowTest, NewElementTypeRebuildsThePanelInsideTheChoice) {
  // The item editor is set up for type 16, and the panel is rebuilt with it as owner and with no
  // pickers.
  itemdata::ItemDataEditor e;
  e.EditType = 16;
  e.SetupDataKind();
  PanelOwner owner;
  owner.itemEditor = &e;
  panel_ = std::make_unique<ParamEditPanel>(port_, owner, RowPickers{});
  auto at = [this](int32_t id) { return FormControl{window_, id}; };
  // The editor and the panel refer to each other: the owner holds the editor, and the editor's
  // Panel holds the panel.
  e.Panel = panel_.get();
  e.InitItemEditor({}, {}, 16,
                   {at(ParamEditPanelIds::kViewport), at(ParamEditPanelIds::kContent), at(ParamEditPanelIds::kScrollBar),
                    at(ParamEditPanelIds::kLabelTemplate), at(ParamEditPanelIds::kButtonTemplate),
                    at(ParamEditPanelIds::kSlideTemplate), at(ParamEditPanelIds::kEditTemplate),
                    at(ParamEditPanelIds::kComboTemplate)},
                   kTopLevelItemEditor);
  // Loading empty data, choosing tree item 0 and running toolbar button 0 must leave an element
  // attribute as the current item.
  e.LoadItemData({});
  e.ChooseTreeItem(0);
  e.RunToolbarButton(0);
  PumpMessages();
  ASSERT_EQ(e.CurrentItemType(), itemdata::kElementAttribute);
  const FormControl dropDown = panel_->FindComboClone(RowTag(1, 1));
  ASSERT_EQ(Text(dropDown, 4), "1|1");
  const int32_t current = itemdata::Int32FromPrefix(panel_->rows[0].value);
  // Picks whichever of index 0 or 1 differs from the current value, so the choice is a real change
  // and answers 1.
  const int32_t index = current == 0 ? 1 : 0;
  EXPECT_EQ(Raise(dropDown, 1, {index}), 1);
  // The element took the new type and the panel shows it in a new build.
  EXPECT_EQ(itemdata::RecordFromBytes(e.GetItemRecord(e.CurrentItem())).GetInt(0),
            itemdata::Int32FromPrefix(panel_->rows[0].value));
  // The rebuild destroyed the drop-down that raised the event, so it is looked up again by tag.
  // The new one carries the same "1|1".
  const FormControl rebuilt = panel_->FindComboClone(RowTag(1, 1));
  EXPECT_EQ(Text(rebuilt, 4), "1|1");
  EXPECT_NE(itemdata::Int32FromPrefix(panel_->rows[0].value), current);
  EXPECT_TRUE(framework::IsWindowLoaded(window_));
}

// Runs `open`, which opens a modal editor window; once it is loaded, `answer` runs inside its
// message loop. True when it ran and the window has ended.
bool AnsweredInside(int32_t modal_window, std::function<void()> answer, const std::function<void()>& open) {
  // Besides the answer step, RunModalSteps gets a lambda that destroys the modal window. The
  // outcome's ok() becomes the result.
  const auto outcome = lumo::testing::RunModalSteps({lumo::testing::WhenLoaded(modal_window, std::move(answer))}, open,
                                                    [modal_window] { framework::DestroyFormWindow(modal_window); });
  return outcome.ok();
}

TEST_F(ParamPanelWindowTest, TextAndPictureEditorsOpenModallyAndAnswer) {
  panel_->BuildParamRows({MakeRow("文本", EngineText(u"旧")), MakeRow("图标", Bytes(6, 3))}, 0, 0);
  PumpMessages();
  // The text editor's answer writes two lines into its text box and raises button 7 on its command
  // bar. The row then takes those bytes, and its edit turns multi-line because the text holds a
  // line feed.
  EXPECT_TRUE(AnsweredInside(
      forms::TextPropertyEditorIds::kWindow,
      [] {
        framework::SetProperty(forms::TextPropertyEditorIds::kWindow, forms::TextPropertyEditorIds::kTextBox, 16, EngineText(u"一\n二"));
        framework::RaiseControlEvent(forms::TextPropertyEditorIds::kWindow, forms::TextPropertyEditorIds::kCommandBar, 0, {7});  // 确定
      },
      [&] { Raise(Button(1), 0); }));
  EXPECT_EQ(panel_->rows[0].value, EngineText(u"一\n二"));
  EXPECT_EQ(BytesOf(Edit(1), 16), EngineText(u"一\n二"));
  EXPECT_EQ(Int(Edit(1), 28), 1);

  // The picture editor is answered with button 9, the cancel. The row keeps its six bytes, while
  // the caption now shows the colon form, and the panel window stays loaded.
  EXPECT_TRUE(AnsweredInside(
      forms::PicturePropertyEditorIds::kWindow,
      [] {
        framework::RaiseControlEvent(forms::PicturePropertyEditorIds::kWindow, forms::PicturePropertyEditorIds::kCommandBar, 0, {9});  // 取消
      },
      [&] { Raise(Button(2), 0); }));
  EXPECT_EQ(panel_->rows[1].value, Bytes(6, 3)) << "a cancelled editor hands its input back";
  EXPECT_EQ(Text(Edit(2), 38), "数据长度:6");
  EXPECT_TRUE(framework::IsWindowLoaded(window_));
}

}  // namespace
}  // namespace lumo::editors
