// Engine controls in a framework window placed by their layout property, as the parameter panel
// places its rows: an edit across its group box, a picker button and a colour swatch inside the
// edit at its right end. Resizing the group box moves them. With LUMO_SCREENSHOT_DIR set, the
// window is saved there as layout_placement.png after the resize.
#include <gtest/gtest.h>

#include "binding/engine_entries.h"
#include "binding/hosts/control_hosts.h"
#include "common/gdi/gdi_owners.h"
#include "common/layout/layout_record.h"
#include "engine/abi/control_properties.h"
#include "platform/framework/framework.h"
#include "testing/engine_module_beside.h"

namespace lumo::hosts {
namespace {

using framework::ControlLayout;
using framework::LayoutProperty;

enum Ids : int32_t {
  kWindow = 7301,
  kGroup = 1,
  kColourEdit,
  kTextEdit,
  kColourButton,
  kTextButton,
  kSwatch,
  kCaption,
};

constexpr std::array<LayoutProperty, 1> kSwatchColour{{framework::IntProperty(props::LabelEx::kBackgroundColour,
                                                                              static_cast<int32_t>(0xFF2E8B57))}};
constexpr std::array<ControlLayout, 7> kControls{{
    {.kind = "MinutesboxEx", .name = "内容分组框EX", .id = kGroup, .x = 10, .y = 10, .width = 463, .height = 110},
    {.kind = "LabelEx", .name = "颜色标签", .id = kCaption, .parent = kGroup, .x = 3, .y = 20, .width = 75, .height = 30, .text = "颜色:"},
    {.kind = "EditboxEx", .name = "颜色编辑框", .id = kColourEdit, .parent = kGroup, .x = 81, .y = 20, .width = 344, .height = 32, .text = "-13726889"},
    {.kind = "EditboxEx", .name = "文本编辑框", .id = kTextEdit, .parent = kGroup, .x = 81, .y = 60, .width = 344, .height = 32, .text = "文本内容"},
    {.kind = "ButtonEx", .name = "颜色按钮", .id = kColourButton, .parent = kGroup, .x = 14, .y = 232, .width = 100, .height = 32, .text = "编辑颜色"},
    {.kind = "ButtonEx", .name = "文本按钮", .id = kTextButton, .parent = kGroup, .x = 14, .y = 232, .width = 100, .height = 32, .text = "编辑文本"},
    {.kind = "LabelEx", .name = "颜色色块", .id = kSwatch, .parent = kGroup, .x = 14, .y = 8, .width = 128, .height = 32, .properties = kSwatchColour},
}};
constexpr framework::WindowLayout kPanelWindow{.id = kWindow, .name = "LayoutPlacementWindow", .title = "布局放置",
                                               .width = 820, .height = 140, .controls = kControls};

const binding::EngineEntries& E() { return binding::BoundEntries(); }

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

LayoutRect HostRect(int32_t control) {
  HWND host = framework::ControlHandle(kWindow, control);
  RECT rect{};
  GetWindowRect(host, &rect);
  MapWindowPoints(nullptr, GetParent(host), reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// The right edge of the system edit field in which the user types into an edit box, in the edit
// box's coordinates.
LONG TypingFieldRight(int32_t edit) {
  HWND host = framework::ControlHandle(kWindow, edit);
  HWND field = FindWindowExW(host, nullptr, L"Edit", nullptr);
  RECT rect{};
  GetWindowRect(field, &rect);
  MapWindowPoints(nullptr, host, reinterpret_cast<POINT*>(&rect), 2);
  return field ? rect.right : -1;
}

int32_t EngineOf(int32_t control) {
  return E().ControlGetBindControl(reinterpret_cast<EngineAddress>(framework::ControlHandle(kWindow, control)));
}

void SetLayout(int32_t control, int32_t number, int32_t mode, int32_t left, int32_t top, int32_t width,
               int32_t height) {
  LayoutRecord record;
  record.positionMode = mode;
  record.left = left;
  record.top = top;
  record.width = width;
  record.height = height;
  ASSERT_TRUE(framework::SetProperty(kWindow, control, number, PackLayoutRecord(record)));
}

// The window's client area as it is on the screen, saved as a PNG file through GDI+.
void SaveScreenshot(HWND window, const std::wstring& path) {
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartupInput input;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return;
  {
    RECT rect{};
    GetClientRect(window, &rect);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    gdi::WindowDc screen(nullptr);
    gdi::MemoryDc memory(CreateCompatibleDC(screen.get()));
    gdi::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), rect.right - rect.left, rect.bottom - rect.top));
    {
      gdi::SelectGuard select(memory.get(), bitmap.get());
      BitBlt(memory.get(), 0, 0, rect.right - rect.left, rect.bottom - rect.top, screen.get(), rect.left, rect.top,
             SRCCOPY);
    }
    Gdiplus::Bitmap image(static_cast<HBITMAP>(bitmap.get()), nullptr);
    const CLSID png{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    EXPECT_EQ(image.Save(path.c_str(), &png, nullptr), Gdiplus::Ok);
  }
  Gdiplus::GdiplusShutdown(token);
}

TEST(LayoutPlacementTest, PickerButtonsAndSwatchesStayAtTheEditsRightEndWhenTheGroupResizes) {
  SetEnvironmentVariableW(L"LUMO_TEST_AUTOMATION", nullptr);
  testing::InstallEngineModuleBesideProgram();
  RegisterControlHosts();
  framework::RunFramework([] { framework::QuitMessageLoop(0); });
  ASSERT_TRUE(E().ControlSetParentControl) << "LumoCore_X32.dll beside the test";
  ASSERT_EQ(framework::OpenWindow(kPanelWindow, {}), kWindow);
  Pump();

  for (int32_t edit : {kColourEdit, kTextEdit}) {
    SetLayout(edit, props::EditboxEx::kLayout, 64, 81, edit == kColourEdit ? 20 : 60, -84, 30);
  }
  // The buttons and the swatch become children of their edit, placed by their records.
  for (auto [child, edit] : {std::pair{kColourButton, kColourEdit}, {kTextButton, kTextEdit}, {kSwatch, kColourEdit}}) {
    ASSERT_EQ(E().ControlSetParentControl(EngineOf(child), EngineOf(edit), 1, -999999, -999999), 1);
  }
  SetLayout(kColourButton, props::ButtonEx::kLayout, 266, 0, 0, 75, 0);
  SetLayout(kTextButton, props::ButtonEx::kLayout, 266, 0, 0, 75, 0);
  SetLayout(kSwatch, props::LabelEx::kLayout, 2314, -75, 0, 0, 0);
  ASSERT_TRUE(framework::SetProperty(kWindow, kSwatch, props::LabelEx::kText, std::string()));
  Pump();
  EXPECT_EQ(HostRect(kColourEdit), (LayoutRect{81, 20, 379, 30}));
  EXPECT_EQ(HostRect(kTextEdit), (LayoutRect{81, 60, 379, 30}));
  EXPECT_EQ(HostRect(kColourButton), (LayoutRect{304, 0, 75, 30}));
  EXPECT_EQ(HostRect(kSwatch), (LayoutRect{274, 0, 30, 30}));

  // The group box grows as a user's resize of its host window would make it.
  SetWindowPos(framework::ControlHandle(kWindow, kGroup), nullptr, 0, 0, 800, 110, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  EXPECT_EQ(E().ControlGetWidth(EngineOf(kGroup)), 800);
  EXPECT_EQ(HostRect(kColourEdit), (LayoutRect{81, 20, 716, 30}));
  EXPECT_EQ(HostRect(kTextEdit), (LayoutRect{81, 60, 716, 30}));
  EXPECT_EQ(HostRect(kColourButton), (LayoutRect{641, 0, 75, 30}));
  EXPECT_EQ(HostRect(kTextButton), (LayoutRect{641, 0, 75, 30}));
  EXPECT_EQ(HostRect(kSwatch), (LayoutRect{611, 0, 30, 30}));
  // The typing fields end left of what sits at their edit's right end.
  EXPECT_LE(TypingFieldRight(kColourEdit), 611);
  EXPECT_LE(TypingFieldRight(kTextEdit), 641);
  EXPECT_GE(TypingFieldRight(kTextEdit), 600);
  // The engine's view agrees with the windows (no echo moved anything back).
  EXPECT_EQ(E().ControlGetLeft(EngineOf(kColourButton)), 641);
  EXPECT_EQ(E().ControlGetWidth(EngineOf(kTextEdit)), 716);

  if (wchar_t folder[MAX_PATH] = {}; GetEnvironmentVariableW(L"LUMO_SCREENSHOT_DIR", folder, MAX_PATH) > 0) {
    HWND window = framework::WindowHandle(kWindow);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    E().ControlUpdateCache();
    Pump();
    SaveScreenshot(window, std::wstring(folder) + L"\\layout_placement.png");
  }
  framework::DestroyFormWindow(kWindow);
  Pump();
}

}  // namespace
}  // namespace lumo::hosts
