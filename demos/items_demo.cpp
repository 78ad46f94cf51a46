// Shows the engine's item controls filled through the binding's commands, the program's way in:
// a toolbar, a tree of 1,000 items, an icon list, a super list whose values are edit fields, a
// table with merged cells and a combo box, and a pop-up menu behind the "菜单" button. The status
// label reports the toolbar buttons, tree items, icons and menu items chosen.
// Usage: items_demo.exe [close-after-ms]
#include <objidl.h>
#include <windows.h>

#include <gdiplus.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/gdi/gdi_owners.h"
#include "binding/command_frame.h"
#include "binding/commands.h"
#include "binding/hosts/control_hosts.h"
#include "testing/linked_engine/linked_engine.h"
#include "engine/abi/block_exports.h"
#include "engine/items/win/item_views.h"
#include "engine/abi/items_exports.h"
#include "engine/abi/shell_exports.h"
#include "demos/forms/items_demo_window.h"
#include "engine/abi/control_properties.h"
#include "platform/framework/framework.h"
#if LUMO_DEMO_BUILTIN_DATA
#include "engine/shell/win/engine_shell.h"
#endif
#if LUMO_DEMO_POPUPS
#include "engine/abi/popups_exports.h"
#endif

using namespace lumo;
using namespace Gdiplus;
using namespace Gdiplus::DllExports;
using Ids = forms::ItemsDemoWindowIds;

namespace {

// The demo window and its pop-up menu, kept between the event handlers.
struct ItemsDemoState {
  // Window id from OpenWindow; 0 until it returns, and 0 afterwards means the window failed to
  // open. Ref, ShowStatus and CloseDemo all read it.
  int32_t window = 0;
  int32_t menu = 0;  // made when the program is built with pop-ups
} demo;

// Pairs the demo window with a control id. It is only meaningful after main has stored
// demo.window, so every caller runs from the fill steps or from event handlers.
ControlRef Ref(int32_t id) { return ControlRef{demo.window, id}; }

void ShowStatus(const std::string& text) {
  // The status label's text is set through the framework's property route, not through an engine
  // command.
  framework::SetProperty(demo.window, Ids::kStatus, props::LabelEx::kText, text);
}

// ---- the engine entries this program links in ----

struct NamedEntry {
  const char* name;
  EngineAddress address;
};
// Expands to one table entry per export name: the stringized name and the address of the global
// function of that name.
#define LUMO_LINKED_ENTRY(name) {#name, reinterpret_cast<EngineAddress>(&::name)},
const NamedEntry kLinkedEntries[] = {
    LUMO_BLOCK_EXPORTS(LUMO_LINKED_ENTRY) LUMO_ITEMS_EXPORTS(LUMO_LINKED_ENTRY) LUMO_SHELL_EXPORTS(LUMO_LINKED_ENTRY)
#if LUMO_DEMO_POPUPS
        LUMO_POPUPS_EXPORTS(LUMO_LINKED_ENTRY)
#endif
};
#undef LUMO_LINKED_ENTRY

// Linear search by exact name. It returns 0 when the name is not in the table, for example a
// pop-up entry in a build without LUMO_DEMO_POPUPS.
EngineAddress LinkedEntry(const char* name) {
  for (const NamedEntry& entry : kLinkedEntries)
    if (std::strcmp(entry.name, name) == 0) return entry.address;
  return 0;
}

// ---- sample pictures, drawn here and handed over as PNG bytes ----

struct Painter {
  // Declared before graphics, so it is destroyed after it: the graphics context goes before the
  // bitmap it draws on.
  lumo::gdi::GdipBitmap bitmap;
  lumo::gdi::GdipGraphics graphics;
  // Null scan0 with stride 0 lets GDI+ allocate the 32-bit ARGB pixels itself. Anti-aliasing is
  // set once here, so every Box and Stroke gets smooth edges.
  Painter(int width, int height) {
    GpBitmap* made = nullptr;
    GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &made);
    bitmap.reset(made);
    GpGraphics* context = nullptr;
    GdipGetImageGraphicsContext(bitmap.get(), &context);
    graphics.reset(context);
    GdipSetSmoothingMode(graphics.get(), SmoothingModeAntiAlias);
  }
  // Builds a rounded rectangle from four quarter arcs of diameter 2 × radius, clockwise from the
  // top-left corner, then fills it. Example: Box(1, 1, 14, 14, 3) puts 6×6 arcs at (1,1), (9,1),
  // (9,9) and (1,9).
  void Box(float x, float y, float w, float h, float radius, ARGB fill, ARGB line = 0) {
    GpPath* made_path = nullptr;
    GdipCreatePath(FillModeAlternate, &made_path);
    lumo::gdi::GdipPath path(made_path);
    const float d = radius * 2;
    GdipAddPathArc(path.get(), x, y, d, d, 180, 90);
    GdipAddPathArc(path.get(), x + w - d, y, d, d, 270, 90);
    GdipAddPathArc(path.get(), x + w - d, y + h - d, d, d, 0, 90);
    GdipAddPathArc(path.get(), x, y + h - d, d, d, 90, 90);
    GdipClosePathFigure(path.get());
    GpSolidFill* made_brush = nullptr;
    GdipCreateSolidFill(fill, &made_brush);
    lumo::gdi::GdipBrush brush(made_brush);
    GdipFillPath(graphics.get(), brush.get(), path.get());
    // A line colour of 0 means no outline, so a fully transparent black outline cannot be asked
    // for.
    if (line) {
      GpPen* made_pen = nullptr;
      GdipCreatePen1(line, 1.0f, UnitPixel, &made_pen);
      lumo::gdi::GdipPen pen(made_pen);
      GdipDrawPath(graphics.get(), pen.get(), path.get());
    }
  }
  // Round caps on both ends, so short glyph strokes look like rounded dashes rather than
  // square-cut bars.
  void Stroke(float x1, float y1, float x2, float y2, ARGB colour, float width) {
    GpPen* made = nullptr;
    GdipCreatePen1(colour, width, UnitPixel, &made);
    lumo::gdi::GdipPen pen(made);
    GdipSetPenStartCap(pen.get(), LineCapRound);
    GdipSetPenEndCap(pen.get(), LineCapRound);
    GdipDrawLine(graphics.get(), pen.get(), x1, y1, x2, y2);
  }
  // Encodes the bitmap as PNG into a memory stream and copies those bytes out. It returns an empty
  // vector if the stream cannot be made or the encoding fails.
  std::vector<uint8_t> Png() const {
    static const CLSID kPng = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    std::vector<uint8_t> bytes;
    IStream* stream = nullptr;
    // TRUE hands the stream's HGLOBAL to the stream, so the Release below frees the memory too.
    if (CreateStreamOnHGlobal(nullptr, TRUE, &stream) != S_OK) return bytes;
    if (GdipSaveImageToStream(bitmap.get(), stream, &kPng, nullptr) == Ok) {
      HGLOBAL memory = nullptr;
      STATSTG stat{};
      // The length comes from the stream's Stat size, not from the global block, which can be
      // larger than the encoded data.
      if (GetHGlobalFromStream(stream, &memory) == S_OK && stream->Stat(&stat, STATFLAG_NONAME) == S_OK) {
        const auto* data = static_cast<const uint8_t*>(GlobalLock(memory));
        if (data) bytes.assign(data, data + stat.cbSize.QuadPart);
        GlobalUnlock(memory);
      }
    }
    // Safe to release here because the bytes were already copied into the vector.
    stream->Release();
    return bytes;
  }
};

// An engine image of the picture, as an int32 icon argument.
int32_t Icon(const Painter& painter) { return lumo::LoadImageEx(painter.Png(), 0); }

// A 16×16 coloured rounded square with a white glyph picked by `glyph`: 0 a plus, 1 two lines of
// unequal length, 2 a small box, 3 an X. Any other value gives two strokes that meet at (7.5, 11).
int32_t ToolIcon(ARGB colour, int glyph) {
  Painter p(16, 16);
  p.Box(1, 1, 14, 14, 3, colour);
  const ARGB white = 0xFFFFFFFF;
  switch (glyph) {
    case 0: p.Stroke(8, 4.5f, 8, 11.5f, white, 2); p.Stroke(4.5f, 8, 11.5f, 8, white, 2); break;  // new
    case 1: p.Stroke(4.5f, 6, 11.5f, 6, white, 1.6f); p.Stroke(4.5f, 10, 9.5f, 10, white, 1.6f); break;
    case 2: p.Box(4.5f, 4.5f, 7, 7, 1, white); break;                                              // save
    case 3: p.Stroke(4.5f, 4.5f, 11.5f, 11.5f, white, 1.8f); p.Stroke(11.5f, 4.5f, 4.5f, 11.5f, white, 1.8f); break;
    default: p.Stroke(5, 8.5f, 7.5f, 11, white, 1.8f); p.Stroke(7.5f, 11, 11.5f, 5, white, 1.8f); break;
  }
  return Icon(p);
}

int32_t FolderIcon() {
  Painter p(16, 16);
  // The tab is painted first; the body painted next covers its lower part, leaving only the top
  // edge visible.
  p.Box(1, 3, 7, 4, 1.5f, 0xFFE0A530);
  p.Box(1, 4.5f, 14, 10, 1.5f, 0xFFF4BE4F, 0xFFD89A22);
  return Icon(p);
}

int32_t FileIcon() {
  Painter p(16, 16);
  // A white page with a blue outline and three text lines, the last one shorter.
  p.Box(2.5f, 1.5f, 11, 13, 1.5f, 0xFFFFFFFF, 0xFF7F9CC4);
  p.Stroke(5, 6, 11, 6, 0xFF7FA3D8, 1.2f);
  p.Stroke(5, 8.5f, 11, 8.5f, 0xFF7FA3D8, 1.2f);
  p.Stroke(5, 11, 9, 11, 0xFF7FA3D8, 1.2f);
  return Icon(p);
}

// A 32×32 card with a translucent dark border and a translucent white band near the top.
int32_t CardIcon(ARGB colour) {
  Painter p(32, 32);
  p.Box(2, 2, 28, 28, 6, colour, 0x30000000);
  p.Box(6, 5, 20, 8, 4, 0x40FFFFFF);
  return Icon(p);
}

// ---- filling the controls ----

void FillToolbar() {
  struct Button {
    const char* title;
    ARGB colour;
    int glyph;
  } buttons[] = {{"新建", 0xFF2F6FE0, 0}, {"打开", 0xFF3A9D5D, 1}, {"保存", 0xFF7A5AC8, 2},
                 {"删除", 0xFFD0483D, 3}, {"确认", 0xFF2C9AA8, 4}};
  // Ids run 1 to 5 for the picture buttons. The "占位" entry uses id 0 and takes no id, so "网格" gets
  // 6 and "帮助" gets 7.
  int32_t id = 1;
  for (const auto& b : buttons)
    lumo::InsertButton_ToolbarEx(Ref(Ids::kToolbar), -1, id++, ToolIcon(b.colour, b.glyph), b.title, 0, -2, 0, 1, 0, 0);
  lumo::InsertButton_ToolbarEx(Ref(Ids::kToolbar), -1, 0, 0, "占位", 0, 0, 0, 1, 0, 0);  // hidden
  lumo::InsertButton_ToolbarEx(Ref(Ids::kToolbar), -1, id++, 0, "网格", 0, 56, 0, 1, 0, 1);
  lumo::InsertButton_ToolbarEx(Ref(Ids::kToolbar), -1, id++, 0, "帮助", 0xFF2F6FE0, 56, 0, 1, 0, 0);
}

// 20 groups of 49 children make 1,000 items. A group's data is k × 100 and a child's is k × 100 +
// j, so data 305 means group 3, child 5. Only the first two groups get 1 in the argument where the
// others get 0.
void FillTree() {
  const int32_t folder = FolderIcon(), file = FileIcon();
  for (int k = 1; k <= 20; ++k) {
    const int32_t group = lumo::InsertItemA_TreeListEx(Ref(Ids::kTree), -1, 1, k * 100, folder,
                                                       "类别 " + std::to_string(k), 0, 0, 24, 1, k <= 2 ? 1 : 0, 0);
    for (int j = 1; j < 50; ++j) {
      // Every seventh child (j = 7, 14, …, 49) gets red; the rest pass 0.
      const ARGB colour = j % 7 == 0 ? 0xFFC0392B : 0;
      lumo::InsertItemA_TreeListEx(Ref(Ids::kTree), group, 1, k * 100 + j, file,
                                   "项目 " + std::to_string(k) + "-" + std::to_string(j), static_cast<int32_t>(colour),
                                   0, 22, 2, 0, 0);
    }
  }
  lumo::GuaranteeVisible_TreeListEx(Ref(Ids::kTree), 0);
}

void FillIconList() {
  struct Card {
    const char* title;
    ARGB colour;
  } cards[] = {{"红色", 0xFFE0524A}, {"橙色", 0xFFF08A3C}, {"黄色", 0xFFF2C53D}, {"绿色", 0xFF4CAF6A},
               {"青色", 0xFF3BB3C3}, {"蓝色", 0xFF3D7BE0}, {"紫色", 0xFF8A5CD1}, {"粉色", 0xFFE46FA8},
               {"棕色", 0xFF9B6B43}, {"灰色", 0xFF8C96A3}, {"黑色", 0xFF2E3440}, {"白色", 0xFFF7F8FA}};
  // The data values 0 to 11 follow the order of `cards`.
  int32_t data = 0;
  for (const auto& c : cards)
    lumo::InsertItemA_IcoListboxEx(Ref(Ids::kIconList), -1, 1, data++, CardIcon(c.colour), c.title, 0);
}

void FillSuperList() {
  lumo::InsertColumnA_SuperListboxEx(Ref(Ids::kSuperList), -1, 1, 0, "参数", 0, 140, 140, 140);
  lumo::InsertColumnA_SuperListboxEx(Ref(Ids::kSuperList), -1, 1, 0, "值", 0, 160, -60, -60);
  const char* rows[][2] = {{"宽度", "120"},  {"高度", "36"},   {"圆角", "4"},     {"透明度", "255"},
                           {"字体", "宋体"}, {"字号", "9"},    {"边框", "1"},     {"阴影", "无"},
                           {"对齐", "居中"}, {"颜色", "#2F6FE0"}};
  // The values are edit fields: a click types into the cell (Enter keeps the text, Escape leaves
  // it), the caret in the accent colour. The demo starts with the first value being edited.
  const int32_t list = binding::EngineControlOfUnit(Ref(Ids::kSuperList));
  const std::vector<uint8_t> none;
  // The numbers 2 and 1 recur in every element call below; the per-row data call passes the row
  // index that InsertItem returned.
  lumo::ControlInsertElem(list, 2, 1, -1, 1);
  lumo::ControlSetElemAttribute_EditText(list, 2, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, none, none, 0, none, none, 0, 0, 0,
                                         none, static_cast<int32_t>(0xFF202020), static_cast<int32_t>(0xFFE0524A), 0,
                                         0, 0, 0, none, 0, 0, 0);
  for (const auto& row : rows) {
    const int32_t r = lumo::InsertItem_SuperListboxEx(Ref(Ids::kSuperList), -1, 1, 0, 26);
    lumo::SetItemTitleA_SuperListboxEx(Ref(Ids::kSuperList), r, 0, row[0]);
    lumo::SetItemTitleA_SuperListboxEx(Ref(Ids::kSuperList), r, 1, row[1]);
    // The edit element's text is set to the same value as the cell title, so editing starts from
    // the shown text.
    lumo::ControlSetElemDataA_EditText(list, 2, r, 1, 0, binding::kElemDataText, 0, 0, row[1], 0);
  }
  lumo::SetItemFontColor_SuperListboxEx(Ref(Ids::kSuperList), -1, 1, static_cast<int32_t>(0xFF2F6FE0));
  // Targets row 0, the first value, which the comment above says starts in edit mode.
  lumo::ControlSetElemData_EditText(list, 2, 0, 1, 0, 16, 0, 0, none, 0);
}

// Each title carries the row index InsertItem returned and a column numbered from 1, for example
// "行0列1".
void FillTable() {
  constexpr int kColumns = 8, kRows = 12;
  for (int c = 0; c < kColumns; ++c)
    lumo::InsertColumn_AdvancedFormEx(Ref(Ids::kTable), -1, 1, 80, 50, 400, std::vector<uint8_t>{}, 20, 20, 1);
  // Keeps the index of the final row for the last merge.
  int32_t last = 0;
  for (int r = 0; r < kRows; ++r) {
    last = lumo::InsertItem_AdvancedFormEx(Ref(Ids::kTable), -1, 1, 0, 22, 20, 55);
    for (int c = 0; c < kColumns; ++c)
      lumo::SetItemTitle_AdvancedFormEx(Ref(Ids::kTable), last, c, 0, 0,
                                        "行" + std::to_string(last) + "列" + std::to_string(c + 1));
  }
  // Read as (row, column, row, column), as the last call shows. These merge rows 3–5 of column 0,
  // rows 3–6 × columns 3–4, row 7 columns 2–4, and the last row columns 2–7. They run after every
  // title is set.
  lumo::MergeCell_AdvancedFormEx(Ref(Ids::kTable), 3, 0, 5, 0);
  lumo::MergeCell_AdvancedFormEx(Ref(Ids::kTable), 3, 3, 6, 4);
  lumo::MergeCell_AdvancedFormEx(Ref(Ids::kTable), 7, 2, 7, 4);
  lumo::MergeCell_AdvancedFormEx(Ref(Ids::kTable), last, 2, last, kColumns - 1);
}

void FillComboBox() {
  for (const char* title : {"选项一", "选项二", "选项三", "选项四", "选项五"})
    lumo::InsertItemA_DownlistEx_ComboboxEx(Ref(Ids::kComboBox), -1, 1, 0, 0, title, 0, 24);
}

// ---- events ----

std::optional<int32_t> OnToolbarButton(const framework::EventArgs& args) {
  // The event's first argument is used as the button key for the title lookup.
  ShowStatus("工具条按钮: " + lumo::GetButtonTitle_ToolbarEx(Ref(Ids::kToolbar), args.args[0]));
  return std::nullopt;
}

// The item from the event is shown with its data, for example "数据 305" for child 5 of group 3.
std::optional<int32_t> OnTreeItemChosen(const framework::EventArgs& args) {
  ShowStatus("树形列表: 第 " + std::to_string(args.args[0]) + " 项, 数据 " +
             std::to_string(lumo::GetItemData_TreeListEx(Ref(Ids::kTree), args.args[0])));
  return std::nullopt;
}

// The only handler that answers its event with a value (0) instead of nullopt.
std::optional<int32_t> OnTreeFoldButton(const framework::EventArgs&) { return 0; }

std::optional<int32_t> OnIconPressed(const framework::EventArgs& args) {
  ShowStatus("图标列表: 第 " + std::to_string(args.args[0]) + " 项");
  return std::nullopt;
}

#if LUMO_DEMO_POPUPS
// The menu's event routine: a chosen item arrives as code 650 with the item.
int32_t LUMO_ENGINE_CALL OnMenuEvent(int32_t menu, int32_t code, int32_t item, int32_t, int32_t, int32_t) {
  // Only code 650 updates the status; every event gets 0 back.
  if (code == 650) ShowStatus("菜单: " + lumo::GetItemTitle_MenuEx(menu, item));
  return 0;
}

void MakeMenu() {
  demo.menu = lumo::Create_MenuEx(16, 16, std::vector<uint8_t>{}, std::vector<uint8_t>{}, std::vector<uint8_t>{}, 255,
                                  &OnMenuEvent, 0);
  // Parent 0 puts an item at the top level. Separators pass height 3 and the flag; other items
  // default to 22.
  const auto add = [](int32_t parent, const char* title, int32_t height = 22, bool separator = false) {
    return lumo::InsertItem_MenuEx(demo.menu, parent, -1, 0, 0, title, static_cast<int32_t>(0xFF202020), 0, 150, height,
                                   separator ? 1 : 0, false);
  };
  add(0, "新建");
  add(0, "打开");
  add(0, "", 3, true);
  // Keeps the returned item so the two export entries below hang under it as a sub-menu.
  const int32_t more = add(0, "导出为");
  add(more, "PNG 图片");
  add(more, "JSON 数据");
  add(0, "", 3, true);
  add(0, "关闭");
}

// Pops the menu at the cursor's screen position. This handler is only registered when pop-ups are
// built in.
std::optional<int32_t> OnMenuButton(const framework::EventArgs&) {
  POINT at{};
  GetCursorPos(&at);
  lumo::PopUp_MenuEx(demo.menu, 0, at.x, at.y);
  return std::nullopt;
}
#endif

// Destroying the window fires on_destroyed, which ends the message loop.
void CALLBACK CloseDemo(HWND, UINT, UINT_PTR, DWORD) { framework::DestroyFormWindow(demo.window); }

}  // namespace

int main(int argc, char** argv) {
#if LUMO_DEMO_BUILTIN_DATA
  engine::InstallCoreHooks();  // the built-in skins, from this program's resources
#endif
  GdiplusStartupInput gdiplus_input;
  ULONG_PTR gdiplus_token = 0;
  // Must come before the fill steps, because every icon is drawn with GDI+ through Painter.
  GdiplusStartup(&gdiplus_token, &gdiplus_input, nullptr);
  lumo::testing::InstallLinkedEngineStart();  // the engine linked into this program
  hosts::RegisterControlHosts();
  engine::InstallItemViews();
  // Milliseconds, unlike the framework demo's seconds. atoi gives 0 for a missing or non-numeric
  // argument, which means no timer.
  const int close_after = argc > 1 ? std::atoi(argv[1]) : 0;
  return framework::RunFramework([close_after] {
    framework::HandlerMap handlers{{"OnToolbarButton", &OnToolbarButton},
                                   {"OnTreeItemChosen", &OnTreeItemChosen},
                                   {"OnTreeFoldButton", &OnTreeFoldButton},
                                   {"OnIconPressed", &OnIconPressed}};
#if LUMO_DEMO_POPUPS
    handlers.emplace("OnMenuButton", &OnMenuButton);
#endif
    framework::OpenOptions options;
    options.on_destroyed = [] { framework::QuitMessageLoop(0); };
    // Stored before the fill steps, which reach every control through Ref.
    demo.window = framework::OpenWindow(forms::kItemsDemoWindowLayout, handlers, options);
    // On a failed open the loop quits with 1 and nothing is filled.
    if (demo.window == 0) return framework::QuitMessageLoop(1);
    // Done before the first fill call reaches the engine, filling any entries the binding lacks
    // from this program's linked table.
    binding::BindMissingEngineEntries(&LinkedEntry);
    FillToolbar();
    FillTree();
    FillIconList();
    FillSuperList();
    FillTable();
    FillComboBox();
#if LUMO_DEMO_POPUPS
    MakeMenu();
#endif
    // With a null window, SetTimer runs CloseDemo through the message loop after close_after
    // milliseconds.
    if (close_after > 0) SetTimer(nullptr, 0, static_cast<UINT>(close_after), &CloseDemo);
  });
}
