// Controls placed directly on a form are placed again by their layout records when the form is
// resized; the form is watched only while such a control sits in it (wine64).
#include <vector>

#include "common/layout/layout_record.h"
#include "engine/abi/custom_layout.h"
#include "engine/abi/record_exports.h"
#include "engine/controls/control_layout.h"
#include "engine/controls/win/form_size_watch.h"
#include "testing/engine_test_window.h"

namespace lumo::engine {
namespace {

// Each test gets a fresh visible 400 by 300 child window of the shared top window to serve as the
// form.
class FormSizeWatchTest : public EngineWindowTest {
 protected:
  void SetUp() override {
    EngineWindowTest::SetUp();
    form_ = CreateWindowExW(0, kWindowClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, top_, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(form_, nullptr);
  }
  // The form is destroyed only if it still exists, because one test destroys it itself.
  void TearDown() override {
    EngineWindowTest::TearDown();
    if (IsWindow(form_)) DestroyWindow(form_);
  }

  // A control of level 1 in a host window on the form, as the binding makes it.
  int32_t MakeOnForm(std::string_view kind, RECT place, EngineEventCallback callback = nullptr) {
    // Each control gets its own host window on the form. The host record carries that window's
    // address first.
    HWND host = CreateWindowExW(0, kWindowClass, L"", WS_CHILD | WS_VISIBLE, place.left, place.top,
                                place.right - place.left, place.bottom - place.top, form_, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    HostRecord record{reinterpret_cast<EngineAddress>(host), 1, 1, 0, 0, 0};
    ControlCreation creation;
    creation.kind = FindEngineKindByName(kind);
    // The control's window is the form and no parent is given, so it becomes a level-1 control
    // directly on the form, which is what starts the form's size watch.
    creation.window = reinterpret_cast<EngineAddress>(form_);
    creation.left = place.left;
    creation.top = place.top;
    creation.width = place.right - place.left;
    creation.height = place.bottom - place.top;
    creation.host = &record;
    creation.callback = callback;
    const int32_t handle = CreateEngineControl(creation);
    // The host is remembered so WindowRect can read where the control's window really is.
    hosts_[handle] = host;
    return handle;
  }
  static void SetLayout(int32_t control, int32_t mode, int32_t left, int32_t top, int32_t width, int32_t height) {
    LayoutRecord record;
    record.positionMode = mode;
    record.left = left;
    record.top = top;
    record.width = width;
    record.height = height;
    // Writing the packed record into the kind's layout property places the control straight away.
    // The tests below check positions right after SetLayout, before any resize.
    const auto bytes = PackLayoutRecord(record);
    ASSERT_TRUE(SetPropertyBytes(control, LayoutPropertyIndex(*FindControl(control)->kind), bytes.data(),
                                 bytes.size()));
  }
  void ResizeForm(int width, int height) {
    // SWP_NOMOVE keeps the form's position, so only its size changes, and that change is what sets
    // the watched controls off.
    SetWindowPos(form_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  static LayoutRect Rect(int32_t control) {
    return {ControlGetLeft(control), ControlGetTop(control), ControlGetWidth(control), ControlGetHeight(control)};
  }
  // The host window's rectangle in the form's client coordinates.
  LayoutRect WindowRect(int32_t control) {
    RECT rect{};
    GetWindowRect(hosts_[control], &rect);
    // Both corners are mapped from screen coordinates into the form's client area.
    MapWindowPoints(nullptr, form_, reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
  }

  HWND form_ = nullptr;
};

// A custom-layout control that keeps a 20-pixel margin around itself inside its form, reading the
// configured margin from the first record and the form's size from the Windows side.
struct CustomAsked {
  int32_t parent, configured_left, configured_top;
};
// What the custom layout routine was asked, and the form size it lays out against.
struct LayoutAsks {
  // The state is global because the layout callback is a plain function with the engine calling
  // convention and cannot capture the test's state.
  std::vector<CustomAsked> asked;
  int form_width = 0;
  int form_height = 0;
} layout_asks;
// a1 is the parent, a2 the configured record and a3 the record to fill. The configured left is
// used as a margin on every side. On a 400 by 300 form with margin 20 this gives 20, 20, 360, 260.
int32_t LUMO_ENGINE_CALL FillWithMargin(int32_t, int32_t code, int32_t a1, int32_t a2, int32_t a3, int32_t) {
  if (code != kEventCustomLayout) return 0;
  const int32_t margin = GetMemberInt_StructEx(a2, kCustomLayoutLeft);
  layout_asks.asked.push_back({a1, margin, GetMemberInt_StructEx(a2, kCustomLayoutTop)});
  SetMemberInt_StructEx(a3, kCustomLayoutLeft, margin);
  SetMemberInt_StructEx(a3, kCustomLayoutTop, margin);
  SetMemberInt_StructEx(a3, kCustomLayoutWidth, layout_asks.form_width - 2 * margin);
  SetMemberInt_StructEx(a3, kCustomLayoutHeight, layout_asks.form_height - 2 * margin);
  return 0;
}

TEST_F(FormSizeWatchTest, ACustomLayoutControlIsPlacedWhereItsEventWrites) {
  layout_asks.asked.clear();
  layout_asks.form_width = 400;
  layout_asks.form_height = 300;
  const int32_t custom = MakeOnForm("MinutesboxEx", {0, 0, 50, 50}, &FillWithMargin);
  SetLayout(custom, kLayoutCustom, 20, 21, 0, 0);
  ASSERT_EQ(layout_asks.asked.size(), 1u);
  EXPECT_EQ(layout_asks.asked[0].parent, 0) << "placed directly on the form";
  // The configured top of 21 is reported, but the callback places the top by the left margin, 20,
  // as well.
  EXPECT_EQ(layout_asks.asked[0].configured_top, 21);
  EXPECT_EQ(WindowRect(custom), (LayoutRect{20, 20, 360, 260}));

  layout_asks.form_width = 600;
  layout_asks.form_height = 500;
  // The resize runs the callback a second time, now against 600 by 500: 600 - 40 = 560 wide and
  // 500 - 40 = 460 high.
  ResizeForm(600, 500);
  ASSERT_EQ(layout_asks.asked.size(), 2u);
  EXPECT_EQ(WindowRect(custom), (LayoutRect{20, 20, 560, 460}));
}

TEST_F(FormSizeWatchTest, ControlsOnTheFormFollowItsSize) {
  const int32_t filling = MakeOnForm("MinutesboxEx", {10, 10, 110, 60});
  const int32_t corner = MakeOnForm("ButtonEx", {0, 0, 80, 30});
  const int32_t fixed = MakeOnForm("ButtonEx", {5, 200, 85, 230});
  SetLayout(filling, kLayoutWidthParent | kLayoutHeightParent, 10, 10, -20, -60);
  SetLayout(corner, kLayoutLeftRight | kLayoutTopBottom, -10, -10, 80, 30);
  // Width and height follow the parent: 400 - 20 = 380 and 300 - 60 = 240. corner is held -10 from
  // the right and bottom: 400 - 10 - 80 = 310 and 300 - 10 - 30 = 260.
  EXPECT_EQ(Rect(filling), (LayoutRect{10, 10, 380, 240}));
  EXPECT_EQ(Rect(corner), (LayoutRect{310, 260, 80, 30}));

  ResizeForm(600, 500);
  EXPECT_EQ(Rect(filling), (LayoutRect{10, 10, 580, 440}));
  EXPECT_EQ(WindowRect(filling), (LayoutRect{10, 10, 580, 440}));
  EXPECT_EQ(Rect(corner), (LayoutRect{510, 460, 80, 30}));
  EXPECT_EQ(WindowRect(corner), (LayoutRect{510, 460, 80, 30}));
  // fixed has no layout record, so the resize leaves it where it was made.
  EXPECT_EQ(Rect(fixed), (LayoutRect{5, 200, 80, 30}));

  ResizeForm(200, 150);
  EXPECT_EQ(WindowRect(filling), (LayoutRect{10, 10, 180, 90}));
  // On the 200 by 150 form: 200 - 20 = 180 and 150 - 60 = 90 for filling, and 200 - 90 = 110 and
  // 150 - 40 = 110 for corner.
  EXPECT_EQ(WindowRect(corner), (LayoutRect{110, 110, 80, 30}));
}

TEST_F(FormSizeWatchTest, TheWatchEndsWithTheLastControlOnTheForm) {
  const int32_t first = MakeOnForm("ButtonEx", {0, 0, 80, 30});
  const int32_t second = MakeOnForm("MinutesboxEx", {0, 40, 200, 100});
  const auto form = reinterpret_cast<EngineAddress>(form_);
  EXPECT_TRUE(WatchesFormSize(form));
  ControlDestroy(first);
  // second still sits on the form, so the watch continues.
  EXPECT_TRUE(WatchesFormSize(form));

  // Moved under another control, it follows that control and no longer the form.
  const int32_t inner = MakeOnForm("ButtonEx", {0, 0, 50, 20});
  SetLayout(inner, kLayoutLeftRight, 0, 0, 50, 20);
  ASSERT_EQ(ControlSetParentControl(inner, second, 0, -999999999, -999999999), 1);
  // Its layout is now taken against second, which is 200 wide: 200 - 0 - 50 = 150.
  EXPECT_EQ(Rect(inner), (LayoutRect{150, 0, 50, 20}));
  ResizeForm(500, 300);
  // The form's resize does not move second, so inner stays at 150.
  EXPECT_EQ(Rect(inner), (LayoutRect{150, 0, 50, 20}));

  ControlDestroy(second);
  // Destroying the last control on the form ends the watch.
  EXPECT_FALSE(WatchesFormSize(form));
  ResizeForm(300, 200);  // no placing of a destroyed control
}

TEST_F(FormSizeWatchTest, AFormDestroyedUnderItsControlsEndsTheWatch) {
  MakeOnForm("ButtonEx", {0, 0, 80, 30});
  const auto form = reinterpret_cast<EngineAddress>(form_);
  ASSERT_TRUE(WatchesFormSize(form));
  DestroyWindow(form_);
  // Destroying the form window ends the watch even though its control is still alive.
  EXPECT_FALSE(WatchesFormSize(form));
}

}  // namespace
}  // namespace lumo::engine
