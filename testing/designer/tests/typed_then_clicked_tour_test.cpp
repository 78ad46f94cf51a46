// Typing, then a command clicked without Enter, in every window where a user types: a field
// clicked for real and typed into with real keys (no Enter, no click elsewhere, so the typing is
// still going on), then a command of the window clicked for real. "确定", "复制", "保存到文件" and
// "修改皮肤配置" take what the field shows; "粘贴", "从文件选择", a library file's row and "新建皮肤"
// load a value whole, with nothing of the typing in it; the title bar's close button of a window
// opened from another cancels it, and the opener keeps its own value. What the command took is
// read from the bytes the host gets back, the clipboard or the saved file; the channel only finds,
// reads and waits; the file dialogs answer from a script.
//
// Contents:
//   helpers: bytes, focus, typing into a field
//   the windows: skin editors, item rows, material editor, value editors, font, generator
//   TypedThenClickedTour: the table, every field against every command its window has
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "binding/loader/engine_loader.h"
#include "common/layout/layout_record.h"
#include "common/text/wide_text.h"
#include "dispatch/clipboard_data.h"
#include "dispatch/edit_types.h"
#include "dispatch/webview/tests/png_writer.h"
#include "forms/extended_attribute_editor.h"
#include "forms/font_property_editor.h"
#include "forms/item_list_editor_window.h"
#include "forms/layout_editor.h"
#include "forms/material_editor_window.h"
#include "forms/picture_property_editor.h"
#include "forms/rich_format_config_editor.h"
#include "forms/skin_editor_window.h"
#include "forms/skin_kind_chooser.h"
#include "forms/text_picture_generator.h"
#include "forms/text_property_editor.h"
#include "forms/web_content_editor.h"
#include "platform/framework/services.h"
#include "skin/element_list.h"
#include "skin/skin_info.h"
#include "testing/designer/clipboard_watch.h"
#include "testing/designer/editor_commands.h"
#include "testing/designer/end_to_end.h"
#include "testing/designer/item_window_change.h"
#include "testing/designer/real_input.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/designer/scripted_dialogs.h"
#include "testing/designer/samples/picture_button_skin.h"
#include "testing/designer/samples/skin_samples.h"
#include "testing/designer/samples/value_samples.h"
#include "testing/designer/tour_run.h"
#include "testing/engine_module_beside.h"
#include "testing/golden_bytes.h"

namespace lumo::designer {
namespace {

using Bytes = std::vector<uint8_t>;

// ---- helpers -----------------------------------------------------------------------------------

void BindEngine() {
  static const bool bound = (testing::BindEngineModuleBesideProgram(), true);
  (void)bound;
}

Bytes Le32(int32_t value) {
  Bytes bytes;
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
  return bytes;
}

Bytes Utf16(const std::string& ascii) {
  Bytes bytes;
  for (char c : ascii) bytes.insert(bytes.end(), {static_cast<uint8_t>(c), 0});
  return bytes;
}

size_t Count(const Bytes& bytes, const Bytes& needle) {
  size_t count = 0;
  for (auto at = bytes.begin(); (at = std::search(at, bytes.end(), needle.begin(), needle.end())) != bytes.end(); ++at)
    ++count;
  return count;
}

using BytesCheck = std::function<bool(const Bytes&)>;
BytesCheck Holds(Bytes needle) {
  return [needle](const Bytes& bytes) { return Count(bytes, needle) > 0; };
}
BytesCheck Int32At(size_t offset, int32_t value) {
  return [=](const Bytes& bytes) {
    int32_t read = 0;
    if (bytes.size() < offset + 4) return false;
    std::memcpy(&read, bytes.data() + offset, 4);
    return read == value;
  };
}
// A text as the engine keeps it: UTF-16LE with its terminator.
Bytes EngineText(const std::string& ascii) {
  Bytes bytes = Utf16(ascii);
  bytes.insert(bytes.end(), {0, 0});
  return bytes;
}

BytesCheck Is(Bytes expected) {
  return [expected](const Bytes& bytes) { return bytes == expected; };
}

// Whether the control (by number or name) holds the keyboard focus.
bool Focused(TourRun& run, const std::string& control) {
  const auto focus = run.client().Request({"focus"});
  return focus && focus->size() >= 4 && ((*focus)[2] == control || (*focus)[3] == control);
}

// The field clicked for real at `at` from its top left corner (its middle when none), then, once
// it has the keyboard focus, the keys typed for real. No Enter: the typing is still going on.
void ClickAndType(TourRun& run, const std::string& window, const std::string& field, const std::vector<WORD>& keys,
                  std::optional<POINT> at = std::nullopt) {
  ASSERT_TRUE(at ? run.ClickAt(window, field, *at) : run.Click(window, field)) << "no click on " << field;
  ASSERT_TRUE(run.Until([&] { return Focused(run, field); })) << field << " did not get the keyboard focus";
  for (WORD key : keys) ASSERT_TRUE(PressKeys({key}));
  ASSERT_TRUE(run.client().Sync(kEndToEndWaitMs));
}

std::vector<WORD> EndThen(const std::string& digits, int backspaces = 0) {
  std::vector<WORD> keys{VK_END};
  keys.insert(keys.end(), static_cast<size_t>(backspaces), VK_BACK);
  for (char digit : digits) keys.push_back(static_cast<WORD>(digit));
  return keys;
}

// What the host got when the edit ended with "确定".
std::optional<Bytes> Confirmed(TourRun& run) {
  const auto result = run.Result();
  if (!result) {
    ADD_FAILURE() << "the host was not told the edit ended";
    return std::nullopt;
  }
  EXPECT_EQ(result->first.wparam, 1u) << "the edit did not end with 确定";
  return result->second;
}

// ---- the windows -------------------------------------------------------------------------------

// One field of one window: how the window is reached, how the field is typed into, the window's
// command toolbar, and how what a command took is read.
struct TypedField {
  std::string name;
  int32_t edit_type;
  Bytes value;  // the edit's value
  // Brings up the window on the started edit; its number.
  std::function<std::string(TourRun&)> open;
  std::function<void(TourRun&, const std::string& window)> type;
  std::string bar;
  int ok, copy, paste;      // the commands' places on the toolbar; -1: the window has none
  std::string type_name;    // of the window's value on the clipboard
  Bytes other;              // the value pasted
  // After the window's "确定": the window's value as the host gets it (the opener confirmed too).
  std::function<std::optional<Bytes>(TourRun&)> handed_back;
  // The clipboard's value in the form handed_back gives; as it is when empty.
  std::function<Bytes(const Bytes&)> copied;
  BytesCheck typed;   // the window's value holds what was typed
  BytesCheck pasted;  // the window's value is the pasted one (or the file's, the library's)
  // The commands that save, load from a file or the library, or make a new skin; -1 or false: not
  // in the table for this field (the window has none, or shares the path of a field that has).
  int save = -1, open_file = -1, new_skin = -1, change_kind = -1;
  bool library = false;
  int32_t own_type = 0;   // the window's edit type when it is not the edit's (a window opened from another)
  BytesCheck fresh;       // after "新建皮肤": the new skin, nothing typed in it
  // A window opened from another: its title bar, whose close button cancels it, and the opener's
  // value then, as it was.
  std::string title_bar;
  BytesCheck kept;
};

std::string TypeName(int32_t edit_type) { return EditTypeInfo(edit_type, kEditTypeName, ""); }

// -- the skin editors: the "参数值" cell of row 0 (parameter 1, 3) made "42"

constexpr auto& kSkinIds = forms::kSkinEditorIds;
constexpr auto& kNestedIds = forms::kNestedSkinEditorIds;
const std::string kSkinWindow = std::to_string(kSkinIds.window);
const std::string kSkinIcons = std::to_string(kSkinIds.icon_list);
const std::string kSkinBar = std::to_string(kSkinIds.command_bar);
const std::string kNestedWindow = std::to_string(kNestedIds.window);
constexpr int kSkinSave = 0, kSkinOpen = 1, kSkinCopy = 2, kSkinPaste = 3, kSkinNewSkin = 5, kSkinChangeKind = 6,
              kSkinOk = 8;
constexpr int kNestedNewSkin = 4, kNestedChangeKind = 5, kNestedOk = 7;
constexpr int32_t kNewKind = 1600;  // a button skin: its row 0 is parameter 1, as the typed one's
constexpr int kIconSelection = 16;

skin::SkinInfo SkinOf(const Bytes& bytes) {
  BindEngine();
  skin::SkinInfo skin;
  EXPECT_TRUE(skin.LoadSkinInfo(bytes));
  return skin;
}

// The button skin with its four parameters (3, -1, 7, 100) made 10, 20, 30, 40.
Bytes ButtonSkinWithParams() {
  skin::SkinInfo skin = SkinOf(ButtonSkinSample());
  for (int32_t n = 1; n <= 4; ++n) skin.SetParam(n, 10 * n);
  return skin.PackSkinInfo();
}

// The dialog skin whose element 1 (a window skin, edited in the nested editor) holds the button skin.
Bytes DialogSkinHoldingTheButtonSkin() {
  skin::SkinInfo skin = SkinOf(EmptyDialogSkinSample());
  skin.SetElement(1, skin::ElementRecord{}, ButtonSkinSample(), false, false);
  return skin.PackSkinInfo();
}

BytesCheck FirstParamIs(int32_t value) {
  return [value](const Bytes& bytes) {
    BindEngine();
    skin::SkinInfo skin;
    return skin.LoadSkinInfo(bytes) && skin.GetParam(1) == value;
  };
}

// The editor has loaded its skin: its first icon is selected.
bool SkinLoaded(TourRun& run, const std::string& window, const std::string& icons) {
  return run.started() && run.Until([&] { return run.Get(window, icons, kIconSelection) == "0"; });
}

// The cell clicked right of the 140-pixel name column, its "3" taken away, "42" typed.
void TypeIntoRowZero(TourRun& run, const std::string& window, const std::string& values) {
  const std::optional<RECT> list = ControlScreenRect(run.client(), window, values);
  std::optional<RECT> row;
  ASSERT_TRUE(run.Until([&] { return (row = ControlPartScreenRect(run.client(), window, values, 0)).has_value(); }));
  ASSERT_TRUE(list);
  const POINT cell{row->left - list->left + 140 + 25, (row->top + row->bottom) / 2 - list->top};
  ASSERT_TRUE(run.ClickAt(window, values, cell));
  ASSERT_TRUE(run.Keys({VK_END, VK_BACK, VK_BACK, VK_BACK, VK_BACK, '4', '2'}));
}

TypedField SkinCell(bool nested) {
  const std::string window = nested ? kNestedWindow : kSkinWindow;
  const std::string values = std::to_string(nested ? kNestedIds.value_list : kSkinIds.value_list);
  TypedField f{
      .name = nested ? "NestedSkinCell" : "SkinCell",
      .edit_type = 3,
      .value = nested ? DialogSkinHoldingTheButtonSkin() : ButtonSkinSample(),
      .open = [nested](TourRun& run) -> std::string {
        if (!SkinLoaded(run, kSkinWindow, kSkinIcons)) return "";
        if (!nested) return kSkinWindow;
        const std::string icons = std::to_string(kNestedIds.icon_list);
        if (!run.ClickPart(kSkinWindow, kSkinIcons, 0) || !run.Keys({VK_RETURN}) || !SkinLoaded(run, kNestedWindow, icons))
          return "";
        return kNestedWindow;
      },
      .type = [values](TourRun& run, const std::string& w) { TypeIntoRowZero(run, w, values); },
      .bar = std::to_string(nested ? kNestedIds.command_bar : kSkinIds.command_bar),
      .ok = nested ? kNestedOk : kSkinOk,
      .copy = kSkinCopy,
      .paste = kSkinPaste,
      .type_name = "SkinEx",
      .other = ButtonSkinWithParams(),
      .handed_back = Confirmed,
      .typed = FirstParamIs(42),
      .pasted = FirstParamIs(10),
      .save = kSkinSave,
      .open_file = kSkinOpen,
      .new_skin = nested ? kNestedNewSkin : kSkinNewSkin,
      .change_kind = nested ? kNestedChangeKind : kSkinChangeKind,
      .library = true,
      .fresh = [](const Bytes& bytes) {
        // The engine's own skin of the kind, whose parameter 1 is neither the typed nor the old one.
        const skin::SkinInfo made = SkinOf(loader::FetchEngineData(kNewKind));
        EXPECT_NE(made.GetParam(1), 42);
        EXPECT_NE(made.GetParam(1), 3);
        skin::SkinInfo skin;
        return skin.LoadSkinInfo(bytes) && skin.GetSkinKind() == kNewKind && skin.GetParam(1) == made.GetParam(1);
      },
  };
  if (nested) {
    f.title_bar = std::to_string(kNestedIds.title_bar);
    f.kept = FirstParamIs(3);
    // The nested editor's skin is element 1 of the outer one, which the outer "确定" hands back.
    f.handed_back = [](TourRun& run) -> std::optional<Bytes> {
      if (!run.Until([&] { return !run.Shows(kNestedWindow, std::to_string(kNestedIds.icon_list)); })) return std::nullopt;
      if (!run.ClickPart(kSkinWindow, kSkinBar, kSkinOk)) return std::nullopt;
      const std::optional<Bytes> outer = Confirmed(run);
      if (!outer) return std::nullopt;
      skin::ElementRecord record{};
      skin::ByteBlock picture;
      SkinOf(*outer).GetElement(1, record, picture, false, false);
      return picture;
    };
  }
  return f;
}

// -- the item windows: the sample's typed row of its chosen item given a new number

constexpr auto& kItemIds = forms::kItemListEditorIds;
constexpr auto& kNestedItemEditorIds = forms::kNestedItemEditorIds;
constexpr int kItemSave = 0, kItemOpen = 1, kItemCopy = 2, kItemPaste = 3, kItemOk = 7;
constexpr char kItemTyped[] = "58";
constexpr int kTreeSelection = 16;

TypedField ItemRow(const ItemWindowSample& s) {
  const Bytes sample = golden::Hex(s.sample);
  const Bytes typed = Le32(std::stoi(kItemTyped));
  const size_t before = Count(sample, typed);
  return {
      .name = "ItemRow" + std::to_string(s.edit_type),
      .edit_type = s.edit_type,
      .value = sample,
      .open = [item = s.chosen_item](TourRun& run) -> std::string {
        const std::string window = std::to_string(kItemIds.window), tree = std::to_string(kItemIds.item_tree);
        // The window is there once its tree shows the item the load selects.
        if (!run.started() || !run.Until([&] { return std::stoi(run.Get(window, tree, kTreeSelection).value_or("-1")) >= 0; }))
          return "";
        if (!run.ClickPart(window, tree, item) || !run.Until([&] { return ItemTreeSelects(run.client(), item); })) return "";
        return window;
      },
      .type = [row_number = s.typed_row](TourRun& run, const std::string&) {
        std::optional<RowField> row;
        ASSERT_TRUE(run.Until([&] { return (row = FindRowField(run.client(), row_number)).has_value(); }));
        ASSERT_NO_FATAL_FAILURE(ClickAndType(run, row->window, row->control, EndThen(kItemTyped, 12)));
      },
      .bar = std::to_string(kItemIds.command_bar),
      .ok = kItemOk,
      .copy = kItemCopy,
      .paste = kItemPaste,
      .type_name = TypeName(s.edit_type),
      .other = golden::Hex(s.changed),
      .handed_back = Confirmed,
      .typed = [typed, before](const Bytes& bytes) { return Count(bytes, typed) > before; },
      .pasted = Is(golden::Hex(s.changed)),
  };
}

// The field given the commands that save and load through files and the library too.
TypedField WithFiles(TypedField f, int save, int open_file) {
  f.save = save;
  f.open_file = open_file;
  f.library = true;
  return f;
}

// The item window's title row ("标题", a "文本" row) of tree item `item`, whose title is the
// catalogue's default, with "58" typed at its end; the text is kept as UTF-16.
TypedField ItemTitleRow(ItemWindowSample s, int32_t item) {
  s.chosen_item = item;
  TypedField f = ItemRow(s);
  f.name = "ItemTitleRow" + std::to_string(s.edit_type);
  f.type = [](TourRun& run, const std::string&) {
    std::optional<RowField> title;
    ASSERT_TRUE(run.Until([&] { return FindRowField(run.client(), 1).has_value(); }));
    for (int row = 1; row <= 12 && !title; ++row) {
      const std::optional<RowField> field = FindRowField(run.client(), row);
      if (field && run.Get(field->window, field->control, field->text_property) == "标题") title = field;
    }
    ASSERT_TRUE(title) << "the item has no row titled 标题";
    ASSERT_NO_FATAL_FAILURE(ClickAndType(run, title->window, title->control, EndThen(kItemTyped)));
  };
  Bytes typed{0x07, 0x68, 0x98, 0x98};  // "标题"
  for (uint8_t b : Utf16(kItemTyped)) typed.push_back(b);
  f.typed = Holds(typed);
  return f;
}

// -- the nested item window: the control buttons of a dialog skin (its element 4), opened from the
// skin editor; the sample's typed row of its chosen item given a new number. Its "确定" hands the
// list to the skin editor, whose "确定" hands the skin back.

constexpr int32_t kControlButtonsElement = 4;

Bytes DialogSkinHoldingTheList(const Bytes& list) {
  skin::SkinInfo skin = SkinOf(EmptyDialogSkinSample());
  skin.SetElement(kControlButtonsElement, skin::ElementRecord{}, list, false, false);
  return skin.PackSkinInfo();
}

TypedField NestedItemRow(const ItemWindowSample& s) {
  TypedField f = WithFiles(ItemRow(s), kItemSave, kItemOpen);
  const Bytes list = f.value;
  const std::string window = std::to_string(kNestedItemEditorIds.window);
  const std::string tree = std::to_string(kNestedItemEditorIds.item_tree);
  f.name = "NestedItemRow" + std::to_string(s.edit_type);
  f.edit_type = 3;
  f.own_type = s.edit_type;
  f.value = DialogSkinHoldingTheList(list);
  f.open = [=, item = s.chosen_item](TourRun& run) -> std::string {
    if (!SkinLoaded(run, kSkinWindow, kSkinIcons) || !run.ClickPart(kSkinWindow, kSkinIcons, kControlButtonsElement - 1) ||
        !run.Keys({VK_RETURN}) ||
        !run.Until([&] { return std::stoi(run.Get(window, tree, kTreeSelection).value_or("-1")) >= 0; }))
      return "";
    if (!run.ClickPart(window, tree, item) || !run.Until([&] { return run.Get(window, tree, kTreeSelection) == std::to_string(item); }))
      return "";
    return window;
  };
  f.bar = std::to_string(kNestedItemEditorIds.command_bar);
  f.handed_back = [=](TourRun& run) -> std::optional<Bytes> {
    if (!run.Until([&] { return !run.Shows(window, tree); }) || !run.ClickPart(kSkinWindow, kSkinBar, kSkinOk))
      return std::nullopt;
    const std::optional<Bytes> skin = Confirmed(run);
    if (!skin) return std::nullopt;
    skin::ElementRecord record{};
    skin::ByteBlock picture;
    SkinOf(*skin).GetElement(kControlButtonsElement, record, picture, false, false);
    return picture;
  };
  f.title_bar = std::to_string(kNestedItemEditorIds.title_bar);
  f.kept = Is(list);
  return f;
}

// -- the value editors on the common window skeleton: a system edit box each

struct ValueEditor {
  const char* name;
  int32_t edit_type;
  Bytes value, other;
  int32_t window;
  std::span<const forms::ToolbarButtonLayout> buttons;
};

TypedField ValueField(const ValueEditor& e, const char* label, const std::string& field, std::vector<WORD> keys, BytesCheck typed) {
  const std::string window = std::to_string(e.window);
  return {
      .name = std::string(e.name) + label,
      .edit_type = e.edit_type,
      .value = e.value,
      .open = [window, field](TourRun& run) -> std::string {
        return run.started() && run.Until([&] { return run.Shows(window, field); }) ? window : "";
      },
      .type = [field, keys](TourRun& run, const std::string& w) { ClickAndType(run, w, field, keys); },
      .bar = "辅助功能工具条EX7",
      .ok = forms::ToolbarButtonIndex(e.buttons, "确定"),
      .copy = forms::ToolbarButtonIndex(e.buttons, "复制"),
      .paste = forms::ToolbarButtonIndex(e.buttons, "粘贴"),
      .type_name = TypeName(e.edit_type),
      .other = e.other,
      .handed_back = Confirmed,
      .typed = std::move(typed),
      .pasted = Is(e.other),
  };
}

Bytes Le32s(std::initializer_list<int32_t> values) {
  Bytes bytes;
  for (int32_t v : values) {
    const Bytes one = Le32(v);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  return bytes;
}

// Address "a", base "bc", mode 1.
Bytes WebContent() {
  Bytes bytes = Le32s({1, 1, 4});
  bytes.insert(bytes.end(), {'a', 0, 0, 0});
  const Bytes base_size = Le32(6);
  bytes.insert(bytes.end(), base_size.begin(), base_size.end());
  bytes.insert(bytes.end(), {'b', 0, 'c', 0, 0, 0});
  const Bytes mode = Le32(1);
  bytes.insert(bytes.end(), mode.begin(), mode.end());
  return bytes;
}

Bytes CharFormat(uint8_t face) {
  Bytes bytes = Le32s({116, static_cast<int32_t>(0xF800003F), 1, 240, 0, 255});
  bytes.resize(116, 0);
  bytes[26] = face;
  return bytes;
}

// Position mode 4 (left by ratio), left `left`, top 200, width 300, height 40.
Bytes Layout(int32_t left) {
  std::array<int32_t, kLayoutRecordFieldCount> fields{};
  fields[0] = kLayoutLeftPerTenThousand;
  fields[1] = left;
  fields[2] = 200;
  fields[3] = 300;
  fields[4] = 40;
  LayoutRecord record;
  record.SetFields(fields);
  return PackLayoutRecord(record);
}

BytesCheck LayoutHolds(int32_t LayoutRecord::*member, int32_t value) {
  return [=](const Bytes& bytes) {
    LayoutRecord record;
    UnpackLayoutRecord(bytes, record);
    return record.*member == value;
  };
}

std::vector<TypedField> ValueFields() {
  Bytes other_attributes = AttributesSample();
  other_attributes[32] = 1;  // member 0, the mode
  Bytes other_web = WebContent();
  other_web[other_web.size() - 4] = 2;  // the mode, the last int32
  Bytes other_font = SimSun12Bold();
  other_font[64] = 20;
  const ValueEditor text{"Text", 2, EngineText("ab"), EngineText("xyz"), forms::TextPropertyEditorIds::kWindow, forms::kTextEditorButtons};
  const ValueEditor format{"CharFormat", 13, CharFormat('A'), CharFormat('B'), forms::RichFormatConfigEditorIds::kWindow,
                          forms::kRichFormatEditorButtons};
  const ValueEditor web{"WebContent", 11, WebContent(), other_web, forms::WebContentEditorIds::kWindow, forms::kWebContentEditorButtons};
  const ValueEditor attributes{"Attributes", 15, AttributesSample(), other_attributes,
                               forms::ExtendedAttributeEditorIds::kWindow, forms::kAttributeEditorButtons};
  const ValueEditor layout{"Layout", 25, Layout(100), Layout(50), forms::LayoutEditorIds::kWindow, forms::kLayoutEditorButtons};
  const ValueEditor font{"Font", 4, SimSun12Bold(), other_font, forms::FontPropertyEditorIds::kWindow, forms::kFontEditorButtons};
  return {
      WithFiles(ValueField(text, "Box", "编辑框EX1", EndThen("12"), Holds(Utf16("ab12"))), forms::ToolbarButtonIndex(text.buttons, "保存到文件"),
                forms::ToolbarButtonIndex(text.buttons, "从文件选择")),
      // "cbSize" in the second line: the top, one line down, before the comma.
      ValueField(format, "Box", "编辑框EX1", {VK_PRIOR, VK_PRIOR, VK_PRIOR, VK_HOME, VK_DOWN, VK_END, VK_LEFT, '0'},
                 Int32At(0, 1160)),
      ValueField(web, "Address", "地址编辑框EX1", EndThen("1"), Holds(Utf16("a1"))),
      ValueField(web, "BaseUrl", "baseUrl编辑框EX", EndThen("2"), Holds(Utf16("bc2"))),
      ValueField(attributes, "Address", "地址编辑框EX1", EndThen("3"), Holds(Utf16("</p>3"))),
      ValueField(attributes, "BaseUrl", "baseUrl编辑框EX", EndThen("4"), Holds(Utf16("b4"))),
      ValueField(attributes, "Parameters", "初始参数编辑框EX", EndThen("5"), Holds(Utf16("5"))),
      WithFiles(ValueField(layout, "Left", "左边编辑框EX1", EndThen("7"), LayoutHolds(&LayoutRecord::left, 1007)),
                forms::ToolbarButtonIndex(layout.buttons, "保存到文件"), forms::ToolbarButtonIndex(layout.buttons, "从文件选择")),
      ValueField(layout, "Top", "顶边编辑框EX2", EndThen("8"), LayoutHolds(&LayoutRecord::top, 2008)),
      ValueField(layout, "Width", "宽度编辑框EX3", EndThen("9"), LayoutHolds(&LayoutRecord::width, 3009)),
      ValueField(layout, "Height", "高度编辑框EX4", EndThen("6"), LayoutHolds(&LayoutRecord::height, 406)),
      ValueField(font, "Face", "字体名称编辑框EX5", EndThen("1"), Holds({0x8B, 0x5B, 0x53, 0x4F, '1', 0})),
      ValueField(font, "Size", "字体大小编辑框EX1", EndThen("4"), Int32At(64, 124)),
      ValueField(font, "Parameter1", "渲染参数1编辑框EX2", EndThen("5"), Int32At(76, 5)),
      ValueField(font, "Parameter2", "渲染参数2编辑框EX3", EndThen("6"), Int32At(80, 6)),
  };
}

// -- the material editor, opened on the picture element of a button skin: its first row given a
// new number; its "确定" hands the element to the skin editor, whose "确定" hands the skin back

constexpr int kMaterialCopy = 2, kMaterialPaste = 3, kMaterialOk = 10;
constexpr int32_t kMaterialTyped = 8;

Bytes RecordBytes(const skin::ElementRecord& record) {
  Bytes bytes(sizeof(record));
  std::memcpy(bytes.data(), record.data(), sizeof(record));
  return bytes;
}

// The first element of an element list, its record as bytes.
Bytes FirstRecordOf(const Bytes& list) {
  BindEngine();
  std::vector<skin::ByteBlock> pictures;
  std::vector<skin::ElementRecord> records;
  skin::UnpackElementList(list, pictures, records, 0, {});
  return records.empty() ? Bytes{} : RecordBytes(records[0]);
}

// Whether a record (as bytes) has a field of `value`.
bool HasField(const Bytes& record, int32_t value) {
  for (size_t at = 0; at + 4 <= record.size(); at += 4) {
    int32_t field = 0;
    std::memcpy(&field, record.data() + at, 4);
    if (field == value) return true;
  }
  return false;
}

TypedField MaterialRow() {
  const std::vector<uint32_t> pixels(100 * 50, 0xFF3366CC);
  // A picture element without crop or nine-slice, a shadow (fields 10 to 14) and field 9.
  constexpr skin::ElementRecord kStart{0, 0, 0, 0, 0, 0, 0, 0, 0, 12345, 3, 0x112233, 4, 1, 0x445566};
  skin::ElementRecord rectangle{};
  rectangle[0] = 2;
  BindEngine();
  const std::string window = std::to_string(forms::MaterialEditorIds::kWindow);
  const std::string board = std::to_string(forms::MaterialEditorIds::kBoard);
  return {
      .name = "MaterialRow",
      .edit_type = 3,
      .value = PictureButtonSkin(test::EncodePng(pixels.data(), 100, 50), kStart).PackSkinInfo(),
      .open = [=](TourRun& run) -> std::string {
        if (!SkinLoaded(run, kSkinWindow, kSkinIcons) || !run.ClickPart(kSkinWindow, kSkinIcons, 0) ||
            !run.Keys({VK_RETURN}) || !run.Until([&] { return run.Shows(window, board); }))
          return "";
        return window;
      },
      .type = [](TourRun& run, const std::string&) {
        std::optional<RowField> row;
        ASSERT_TRUE(run.Until([&] { return (row = FindRowField(run.client(), 1)).has_value(); }));
        ASSERT_NO_FATAL_FAILURE(ClickAndType(run, row->window, row->control, EndThen(std::to_string(kMaterialTyped), 12)));
      },
      .bar = std::to_string(forms::MaterialEditorIds::kCommandBar),
      .ok = kMaterialOk,
      .copy = kMaterialCopy,
      .paste = kMaterialPaste,
      .type_name = "json",
      .other = skin::PackElementList({{}}, {rectangle}, 0),
      // Element 1 of the skin, once the material editor has closed and the skin editor confirmed.
      .handed_back = [=](TourRun& run) -> std::optional<Bytes> {
        if (!run.Until([&] { return !run.Shows(window, board); }) || !run.ClickPart(kSkinWindow, kSkinBar, kSkinOk))
          return std::nullopt;
        const std::optional<Bytes> skin = Confirmed(run);
        if (!skin) return std::nullopt;
        skin::ElementRecord record{};
        skin::ByteBlock picture;
        SkinOf(*skin).GetElement(1, record, picture, false, false);
        return RecordBytes(record);
      },
      .copied = FirstRecordOf,
      .typed = [](const Bytes& record) { return HasField(record, kMaterialTyped); },
      .pasted = [](const Bytes& record) {
        int32_t kind = 0;
        if (record.size() >= 4) std::memcpy(&kind, record.data(), 4);
        return kind == 2 && !HasField(record, kMaterialTyped);
      },
      .title_bar = std::to_string(forms::MaterialEditorIds::kTitleBar),
      .kept = [](const Bytes& record) { return !HasField(record, kMaterialTyped); },
  };
}

// -- the text-to-picture generator, opened from the picture editor; its "确定" hands the picture
// there, whose "确定" hands it back

constexpr int kGeneratorOk = 1;

// The width and height of a PNG picture (its header's, big-endian).
BytesCheck PngSizeIs(uint32_t width, uint32_t height) {
  return [=](const Bytes& png) {
    if (png.size() < 24) return false;
    const auto be32 = [&](size_t at) {
      return uint32_t{png[at]} << 24 | uint32_t{png[at + 1]} << 16 | uint32_t{png[at + 2]} << 8 | png[at + 3];
    };
    return be32(16) == width && be32(20) == height;
  };
}

TypedField GeneratorField(const char* label, const std::string& field, const std::string& digit, BytesCheck typed) {
  const std::string picture = std::to_string(forms::PicturePropertyEditorIds::kWindow);
  const std::string generator = std::to_string(forms::TextPictureGeneratorIds::kWindow);
  return {
      .name = std::string("Generator") + label,
      .edit_type = 1,
      .value = {1, 2, 3},
      .open = [=](TourRun& run) -> std::string {
        if (!run.started() || !run.Until([&] { return run.Shows(picture, "图片框EX1"); }) ||
            !run.ClickPart(picture, "辅助功能工具条EX7", kPictureTextPicture) ||
            !run.Until([&] { return run.Shows(generator, field); }))
          return "";
        return generator;
      },
      .type = [=](TourRun& run, const std::string& w) { ClickAndType(run, w, field, EndThen(digit)); },
      .bar = "辅助功能工具条EX7",
      .ok = kGeneratorOk,
      .copy = -1,
      .paste = -1,
      .handed_back = [=](TourRun& run) -> std::optional<Bytes> {
        if (!run.Until([&] { return !run.Shows(generator, field); })) return std::nullopt;
        if (!run.ClickPart(picture, "辅助功能工具条EX7", kPictureOk)) return std::nullopt;
        return Confirmed(run);
      },
      .typed = std::move(typed),
  };
}

std::vector<TypedField> TypedFields() {
  std::vector<TypedField> fields{SkinCell(false), SkinCell(true)};
  for (const ItemWindowSample& s : kItemWindowSamples)
    fields.push_back(s.edit_type == 9 ? WithFiles(ItemRow(s), kItemSave, kItemOpen) : ItemRow(s));
  fields.push_back(WithFiles(ItemTitleRow(ItemWindowSampleOf(9), 3), kItemSave, kItemOpen));  // the list's item 0
  fields.push_back(NestedItemRow(ItemWindowSampleOf(5)));
  fields.push_back(MaterialRow());
  for (TypedField& f : ValueFields()) fields.push_back(std::move(f));
  fields.push_back(GeneratorField("Width", "宽度参数1编辑框EX3", "2", PngSizeIs(1002, 30)));
  fields.push_back(GeneratorField("Height", "高度参数1编辑框EX4", "2", PngSizeIs(100, 302)));
  return fields;
}

// ---- the table ---------------------------------------------------------------------------------

enum class Command { kOk, kCopy, kPaste, kSave, kOpenFile, kLibrary, kNewSkin, kChangeKind, kClose };

struct TypedCase {
  TypedField field;
  Command command;
};

std::vector<TypedCase> TypedCases() {
  std::vector<TypedCase> cases;
  for (const TypedField& f : TypedFields()) {
    const std::pair<bool, Command> commands[] = {
        {f.ok >= 0, Command::kOk},          {f.copy >= 0, Command::kCopy},         {f.paste >= 0, Command::kPaste},
        {f.save >= 0, Command::kSave},      {f.open_file >= 0, Command::kOpenFile}, {f.library, Command::kLibrary},
        {f.new_skin >= 0, Command::kNewSkin}, {f.change_kind >= 0, Command::kChangeKind},
        {!f.title_bar.empty(), Command::kClose}};
    for (const auto& [offered, command] : commands)
      if (offered) cases.push_back({f, command});
  }
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<TypedCase>& info) {
  const std::string& name = info.param.field.name;
  switch (info.param.command) {
    case Command::kOk: return name + "Ok";
    case Command::kCopy: return name + "Copy";
    case Command::kPaste: return name + "Paste";
    case Command::kSave: return name + "SaveToFile";
    case Command::kOpenFile: return name + "ChooseFile";
    case Command::kLibrary: return name + "LibraryFile";
    case Command::kNewSkin: return name + "NewSkin";
    case Command::kChangeKind: return name + "ChangeSkinKind";
    case Command::kClose: return name + "TitleBarClose";
  }
  return name;
}

// gtest prints a failing case's parameter: its name.
void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.field.name; }

// A file of the run's own, removed at the end: a temporary one, or one in the library folder of an
// edit type, holding `bytes` (none: not there).
class CaseFile {
 public:
  explicit CaseFile(std::optional<Bytes> bytes, int32_t library_type = 0) {
    if (library_type == 0) {
      path_ = framework::NewTemporaryFileName("typ");
    } else {
      const std::string folder = EditTypeInfo(library_type, kEditTypeFolder, ProgramFolder() + "lumo");
      CreateDirectoryW(TextToWide(folder).c_str(), nullptr);
      name_ = "typed-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount64()) +
              EditTypeInfo(library_type, kEditTypeExtension, "");
      path_ = folder + "\\" + name_;
    }
    framework::DeleteFileAt(path_);
    written_ = !bytes || framework::WriteFileBytes(path_, *bytes);
  }
  ~CaseFile() { framework::DeleteFileAt(path_); }
  CaseFile(const CaseFile&) = delete;
  CaseFile& operator=(const CaseFile&) = delete;

  bool written() const { return written_; }
  const std::string& path() const { return path_; }
  const std::string& name() const { return name_; }  // as the library tree lists it

 private:
  std::string path_, name_;
  bool written_ = false;
};

// The index of the library tree's row titled `title`, or -1.
int LibraryRow(TourRun& run, const std::string& window, const std::string& title) {
  for (int i = 0;; ++i) {
    const auto answer = run.client().Request({"title", window, "树形列表框EX1", std::to_string(i)});
    if (!AnsweredOk(answer) || answer->size() < 2) return -1;
    if ((*answer)[1] == title) return i;
  }
}

const std::string kChooser = std::to_string(forms::kSkinKindChooserIds.window);
const std::string kKinds = std::to_string(forms::kSkinKindChooserIds.kind_list);

// The kind chooser's entry of `kind` clicked for real, then its "确定".
void ChooseKind(TourRun& run, int32_t kind) {
  ASSERT_TRUE(run.Until([&] { return run.Shows(kChooser, kKinds); })) << "the kind chooser did not open";
  const std::string prefix = std::to_string(kind) + ".";
  int icon = 0;
  for (;; ++icon) {
    const auto title = run.client().Request({"title", kChooser, kKinds, std::to_string(icon)});
    ASSERT_TRUE(AnsweredOk(title) && title->size() >= 2) << "no kind " << kind << " offered";
    if ((*title)[1].starts_with(prefix)) break;
  }
  ASSERT_TRUE(run.ClickPart(kChooser, kKinds, icon));
  ASSERT_TRUE(run.Until([&] { return run.Get(kChooser, kKinds, kIconSelection) == std::to_string(icon); }));
  ASSERT_TRUE(run.Click(kChooser, std::to_string(forms::kSkinKindChooserIds.confirm_button)));
  ASSERT_TRUE(run.Until([&] { return !run.Shows(kChooser, kKinds); }));
}

class TypedThenClickedTour : public ::testing::TestWithParam<TypedCase> {};

// The field typed into for real, then the command clicked for real without Enter.
TEST_P(TypedThenClickedTour, TheCommandTakesWhatTheFieldShows) {
  const TypedField& f = GetParam().field;
  const Command command = GetParam().command;
  if (command == Command::kPaste) {
    ASSERT_TRUE(framework::SetClipboardText(ClipboardDataText(f.type_name, f.other, "")));
  }
  // The file a dialog or the library gives: empty for "保存到文件" to write, the other value to load.
  const int32_t own_type = f.own_type != 0 ? f.own_type : f.edit_type;
  const CaseFile file(command == Command::kSave ? std::nullopt : std::optional<Bytes>(f.other),
                      command == Command::kLibrary ? own_type : 0);
  ASSERT_TRUE(file.written());
  const ScriptedDialogs dialogs(file.path() + "\n");
  ASSERT_TRUE(dialogs.written());
  ClipboardWatch clipboard;
  TourRun run(f.edit_type, f.value);
  ASSERT_TRUE(run.started());
  const std::string window = f.open(run);
  ASSERT_FALSE(window.empty()) << "the window did not open";
  ASSERT_NO_FATAL_FAILURE(f.type(run, window));
  // The window's value once its "确定" is clicked for real, as handed back.
  const auto confirmed = [&]() -> std::optional<Bytes> {
    if (!run.ClickPart(window, f.bar, f.ok)) return std::nullopt;
    return f.handed_back(run);
  };
  switch (command) {
    case Command::kOk: {
      const std::optional<Bytes> value = confirmed();
      ASSERT_TRUE(value);
      EXPECT_TRUE(f.typed(*value)) << "the typing did not land: " << golden::ToHex(*value);
      break;
    }
    case Command::kCopy: {
      ASSERT_TRUE(run.ClickPart(window, f.bar, f.copy));
      const std::optional<std::string> copied = clipboard.NextText(kEndToEndWaitMs);
      ASSERT_TRUE(copied) << "nothing was copied";
      Bytes value = TypedClipboardBytes(*copied, f.type_name);
      if (f.copied) value = f.copied(value);
      EXPECT_TRUE(f.typed(value)) << "the typing was not copied: " << golden::ToHex(value);
      break;
    }
    case Command::kSave: {
      ASSERT_TRUE(run.ClickPart(window, f.bar, f.save));
      std::optional<std::vector<uint8_t>> saved;
      ASSERT_TRUE(run.Until([&] { return (saved = framework::ReadFileBytes(file.path())).has_value(); }))
          << "nothing was saved";
      EXPECT_TRUE(f.typed(*saved)) << "the typing was not saved: " << golden::ToHex(*saved);
      break;
    }
    case Command::kChangeKind: {
      ASSERT_TRUE(run.ClickPart(window, f.bar, f.change_kind));
      ASSERT_NO_FATAL_FAILURE(ChooseKind(run, kNewKind));
      const std::optional<Bytes> value = confirmed();
      ASSERT_TRUE(value);
      EXPECT_TRUE(f.typed(*value)) << "the changed skin lost the typing: " << golden::ToHex(*value);
      break;
    }
    case Command::kPaste:
    case Command::kOpenFile:
    case Command::kLibrary: {
      if (command == Command::kLibrary) {
        int row = -1;
        ASSERT_TRUE(run.Until([&] { return (row = LibraryRow(run, window, file.name())) >= 0; }))
            << "the library does not list " << file.name();
        ASSERT_TRUE(run.ClickPart(window, "树形列表框EX1", row));
      } else {
        ASSERT_TRUE(run.ClickPart(window, f.bar, command == Command::kPaste ? f.paste : f.open_file));
      }
      const std::optional<Bytes> value = confirmed();
      ASSERT_TRUE(value);
      EXPECT_TRUE(f.pasted(*value)) << "the loaded value was not kept whole: " << golden::ToHex(*value);
      break;
    }
    case Command::kNewSkin: {
      ASSERT_TRUE(run.ClickPart(window, f.bar, f.new_skin));
      ASSERT_NO_FATAL_FAILURE(ChooseKind(run, kNewKind));
      const std::optional<Bytes> value = confirmed();
      ASSERT_TRUE(value);
      EXPECT_TRUE(f.fresh(*value)) << "the typing landed in the new skin: " << golden::ToHex(*value);
      break;
    }
    case Command::kClose: {
      ASSERT_TRUE(run.ClickPart(window, f.title_bar, 0));
      const std::optional<Bytes> value = f.handed_back(run);
      ASSERT_TRUE(value);
      EXPECT_TRUE(f.kept(*value)) << "the typing reached the opener: " << golden::ToHex(*value);
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, TypedThenClickedTour, ::testing::ValuesIn(TypedCases()), CaseName);

// ---- rows whose text describes what a picker set -----------------------------------------------

// An item row whose field shows what its picker set ("数据长度" and the count, a font's
// description): the item of the sample, the row.
struct PickedRow {
  const char* name;
  int32_t edit_type;
  int item;
  int row;
};

void PrintTo(const PickedRow& c, std::ostream* out) { *out << c.name; }

class PickedRowTour : public ::testing::TestWithParam<PickedRow> {};

// The field clicked for real takes the keys, yet typing changes neither what it shows nor the
// value "确定" hands back.
TEST_P(PickedRowTour, TypingLeavesTheDescriptionAndTheValue) {
  const PickedRow& c = GetParam();
  const Bytes sample = golden::Hex(ItemWindowSampleOf(c.edit_type).sample);
  TourRun run(c.edit_type, sample);
  ASSERT_TRUE(run.started());
  const std::string window = std::to_string(kItemIds.window), tree = std::to_string(kItemIds.item_tree);
  ASSERT_TRUE(run.Until([&] { return std::stoi(run.Get(window, tree, kTreeSelection).value_or("-1")) >= 0; }));
  ASSERT_TRUE(run.ClickPart(window, tree, c.item));
  ASSERT_TRUE(run.Until([&] { return ItemTreeSelects(run.client(), c.item); }));
  std::optional<RowField> row;
  ASSERT_TRUE(run.Until([&] { return (row = FindRowField(run.client(), c.row)).has_value(); }));
  const std::optional<std::string> shown = run.Get(row->window, row->control, row->text_property);
  ASSERT_TRUE(shown);
  ASSERT_NO_FATAL_FAILURE(ClickAndType(run, row->window, row->control, {VK_END, '7', 'A', VK_BACK, VK_HOME, VK_DELETE}));
  EXPECT_EQ(run.Get(row->window, row->control, row->text_property), shown);
  ASSERT_TRUE(run.ClickPart(window, std::to_string(kItemIds.command_bar), kItemOk));
  const std::optional<Bytes> value = Confirmed(run);
  ASSERT_TRUE(value);
  EXPECT_TRUE(*value == sample) << "the typing changed the value: " << golden::ToHex(*value);
}

INSTANTIATE_TEST_SUITE_P(Rows, PickedRowTour,
                         ::testing::Values(PickedRow{"Icon", 9, 3, 2}, PickedRow{"Font", 16, 3, 7}),
                         [](const ::testing::TestParamInfo<PickedRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumo::designer
