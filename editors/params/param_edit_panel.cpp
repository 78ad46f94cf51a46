// ParamEditPanel: building the rows, reading them back, setting one row, the event dispatch,
// the pickers and the ways back to the owner.
#include "editors/params/param_edit_panel.h"

#include <algorithm>

#include "common/text/decimal_numbers.h"
#include "common/text/text_convert.h"
#include "editors/params/param_panel_layout.h"

namespace lumo::editors {
namespace {

using framework::PropertyValue;

// A text that begins with a number: digits, after at most one minus.
bool StartsWithNumber(std::string_view text) {
  // Only one leading minus is dropped: "-5" counts, while "-" and "x" do not.
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

// Kinds whose value is an int32 shown as decimal text in an edit.
bool IsNumberKind(std::string_view kind) { return kind == "整数" || kind == "颜色" || kind == "布局模式"; }

// Properties by control kind.
namespace prop {
// Property numbers differ by control kind: 16 is a label's alignment, an edit's content, a combo's
// content and a slide's on state.
constexpr int32_t kTag = 4, kShown = 8, kOrder = 12, kPosition = 14;
constexpr int32_t kLabelAlignment = 16, kLabelBackground = 17, kLabelFont = 18, kLabelTextColour = 19, kLabelText = 20,
                  kLabelLayout = 23;
constexpr int32_t kEditDisabled = 9, kEditContent = 16, kEditPickOnly = 18, kEditMultiLine = 28, kEditText = 38,
                  kEditLayout = 41;
constexpr int32_t kComboContent = 16, kComboStyle = 18, kCombo21 = 21, kCombo23 = 23, kCombo24 = 24, kCombo25 = 25,
                  kComboListHeight = 36, kComboText = 45, kComboLayout = 48;
constexpr int32_t kSlideOn = 16;
constexpr int32_t kButtonText = 20, kButtonLayout = 22;
constexpr int32_t kBoxTop = 1, kBoxWidth = 2, kBoxHeight = 3, kBoxLayout = 25;
constexpr int32_t kBarWidth = 2, kBarShown = 8, kBarMinimum = 17, kBarMaximum = 18, kBar19 = 19, kBarStep = 22;
}  // namespace prop

constexpr int32_t kComboStyleValue = 263033;
constexpr int32_t kFocusedCaption = static_cast<int32_t>(0xFFFF0000);
constexpr int32_t kUnfocusedCaption = static_cast<int32_t>(0xFFC5C5C5);
// The captions' own ground: both caption colours read on it at 4.5:1 or more (the red at 4.6:1,
// the light grey at 10.8:1), where on the panel's white ground the grey reads at 1.7:1.
constexpr int32_t kCaptionGround = static_cast<int32_t>(0xFF121316);

// An int is taken as is and a bool as 0 or 1. Text or bytes give 0.
int32_t IntOf(const PropertyValue& v) {
  if (const auto* i = std::get_if<int32_t>(&v)) return *i;
  if (const auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  return 0;
}
// Bytes are converted from UTF-16 to ANSI text; other values give empty text.
std::string TextOf(const PropertyValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* b = std::get_if<Bytes>(&v)) return Utf16ToAnsi(*b);
  return {};
}
// The reverse of TextOf: text is converted to UTF-16 bytes.
Bytes BytesOf(const PropertyValue& v) {
  if (const auto* b = std::get_if<Bytes>(&v)) return *b;
  if (const auto* s = std::get_if<std::string>(&v)) return AnsiToUtf16(*s);
  return {};
}
int32_t ValueInt(std::span<const uint8_t> value) { return itemdata::Int32FromPrefix(value); }
bool HoldsLineFeed(const std::string& text) { return text.find('\n') != std::string::npos; }

bool IsOneOf(std::string_view kind, std::initializer_list<std::string_view> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}
// Kinds whose value the picker stores in the row itself; the edit shows their byte count.
bool IsByteKind(std::string_view kind) {
  return IsOneOf(kind, {"图标", "控制钮皮肤", "皮肤", "鼠标指针", "文件", "鼠标指针素材"});
}
// Kinds shown as a drop-down list of choices.
bool IsChoiceKind(std::string_view kind) { return kind == "元素类型" || kind == "不可编辑待选数值型"; }

}  // namespace

// The controls come in a fixed order: viewport, content box, scroll bar, then the label, button,
// slide, edit and combo templates.
void ParamEditPanel::SetPanelGeometry(const PanelControls& c, int32_t kind) {
  viewportBox = c[0];
  contentBox = c[1];
  scrollBar = c[2];
  labelTemplate = c[3];
  buttonTemplate = c[4];
  slideTemplate = c[5];
  editTemplate = c[6];
  comboTemplate = c[7];
  ownerKind = kind;
  updating = 0;
}

// Every clone is destroyed and its list emptied, so later lookups fall back to the templates.
// Clones already gone are skipped. Combos close their drop list first.
void ParamEditPanel::ClearRows() {
  // Row numbers are reused by the next build, so the remembered texts go too.
  shownNumbers_.clear();
  auto destroy = [this](std::vector<FormControl>& clones, bool dropLists) {
    for (FormControl c : clones) {
      if (!port_.Exists(c)) continue;
      if (dropLists) port_.CloseDropList(c);
      port_.Destroy(c);
    }
    clones.clear();
  };
  destroy(editClones, false);
  destroy(comboClones, true);
  destroy(labelClones, false);
  destroy(slideClones, false);
  destroy(buttonClones, false);
}

FormControl ParamEditPanel::BuildEditRow(int32_t row, int32_t top, int32_t order) {
  // Tag slot 1 marks a row's value control. Slot 0 is the caption, 2 the picker button and 3 the
  // colour swatch.
  const FormControl edit = port_.Clone(editTemplate, RowTag(row, 1));
  port_.InsertInto(contentBox, edit, kValueLeft, top);
  editClones.push_back(edit);
  // The position property is the clone's 1-based place in its own list.
  port_.Set(edit, prop::kPosition, static_cast<int32_t>(editClones.size()));
  port_.Set(edit, prop::kOrder, order);
  port_.Set(edit, prop::kEditLayout, PackLayoutRecord(ValueLayout(top)));
  return edit;
}

FormControl ParamEditPanel::BuildDropDownRow(int32_t row, int32_t top, int32_t order) {
  const FormControl combo = port_.Clone(comboTemplate, RowTag(row, 1));
  port_.InsertInto(contentBox, combo, kValueLeft, top);
  comboClones.push_back(combo);
  port_.Set(combo, prop::kPosition, static_cast<int32_t>(comboClones.size()));
  port_.Set(combo, prop::kOrder, order);
  port_.Set(combo, prop::kComboLayout, PackLayoutRecord(ValueLayout(top)));
  port_.Set(combo, prop::kCombo21, 0);
  port_.Set(combo, prop::kCombo24, port_.Get(combo, prop::kCombo23));
  port_.Set(combo, prop::kCombo25, 0);
  port_.Set(combo, prop::kComboStyle, kComboStyleValue);
  ParamRow& r = Row(row);
  // The plan comes from the row's choices, its current number and the screen height. Its entries
  // fill the list, and then the shown text and list height are set.
  const DropDownPlan plan = PlanDropDown(r.choices, ValueInt(r.value), port_.ScreenHeight());
  for (const DropDownEntry& e : plan.entries) port_.AddDropItem(combo, e.number, e.title);
  port_.Set(combo, prop::kComboText, plan.shown);
  port_.Set(combo, prop::kComboListHeight, plan.listHeight);
  return combo;
}

void ParamEditPanel::BuildPicker(int32_t row, FormControl edit) {
  const FormControl button = port_.Clone(buttonTemplate, RowTag(row, 2));
  // The button is a child of the row's edit and sits at the picker layout inside it.
  port_.SetParent(button, edit);
  buttonClones.push_back(button);
  port_.Set(button, prop::kPosition, static_cast<int32_t>(buttonClones.size()));
  port_.Set(button, prop::kOrder, 0);
  port_.Set(button, prop::kButtonLayout, PackLayoutRecord(PickerLayout()));
  port_.Set(button, prop::kButtonText, "编辑" + Row(row).kind);
  port_.Set(button, prop::kShown, 1);
}

void ParamEditPanel::BuildSwatch(int32_t row, FormControl edit, int32_t colour) {
  const FormControl swatch = port_.Clone(labelTemplate, RowTag(row, 3));
  // The swatch is an empty label inside the edit whose background is the colour.
  port_.SetParent(swatch, edit);
  labelClones.push_back(swatch);
  port_.Set(swatch, prop::kPosition, static_cast<int32_t>(labelClones.size()));
  port_.Set(swatch, prop::kOrder, 0);
  port_.Set(swatch, prop::kLabelLayout, PackLayoutRecord(SwatchLayout()));
  port_.Set(swatch, prop::kLabelText, std::string());
  port_.Set(swatch, prop::kLabelBackground, colour);
  port_.Set(swatch, prop::kShown, 1);
}

void ParamEditPanel::BuildParamRows(const std::vector<ParamRow>& given, int32_t item, int32_t typeId) {
  // updating stays 1 through the build, so change events raised by setting properties are neither
  // checked as typing nor reported to the owner.
  updating = 1;
  contextItem = item;
  contextItemType = typeId;
  rows = given;
  ClearRows();
  port_.Set(scrollBar, prop::kBarShown, 0);
  const int32_t n = static_cast<int32_t>(rows.size());
  // Rows are copied and old clones destroyed even when the list is empty, leaving a blank panel.
  if (n == 0) {
    updating = 0;
    return;
  }
  const int32_t viewportHeight = IntOf(port_.Get(viewportBox, prop::kBoxHeight));
  const PanelGeometry g = PlanPanelGeometry(n, viewportHeight, IntOf(port_.Get(scrollBar, prop::kBarWidth)));
  port_.Set(scrollBar, prop::kBarStep, kRowHeight);
  port_.Set(scrollBar, prop::kBarShown, g.scrollShown ? 1 : 0);
  port_.Set(contentBox, prop::kBoxLayout, Bytes{});
  // The content box takes the viewport's width and the planned height for all rows.
  port_.Move(contentBox, 0, 0, IntOf(port_.Get(viewportBox, prop::kBoxWidth)), g.contentHeight);
  if (g.scrollShown) {
    port_.Set(scrollBar, prop::kBar19, 1);
    port_.Set(scrollBar, prop::kBarMinimum, 0);
    port_.Set(scrollBar, prop::kBarMaximum, g.scrollMaximum);
  }
  port_.Set(contentBox, prop::kBoxLayout, PackLayoutRecord(g.contentLayout));
  // focusControl is recorded even when Focus refuses, so GiveKeysToFocusRow can hand it the keys
  // later.
  focusRow = FocusRowAfterBuild(focusRow, n);
  bool focused = false;
  auto focusStep = [&](int32_t i, FormControl value) {
    if (i != focusRow || focused) return;
    focusControl = value;
    focused = port_.Focus(value);
  };
  // Rows count from 1; every row gets a caption, even one of a kind with no value control.
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t top = RowTop(i);
    const int32_t order = RowOrder(i, n);
    const FormControl caption = port_.Clone(labelTemplate, RowTag(i, 0));
    port_.InsertInto(contentBox, caption, kCaptionLeft, top);
    labelClones.push_back(caption);
    port_.Set(caption, prop::kPosition, static_cast<int32_t>(labelClones.size()));
    port_.Move(caption, kCaptionLeft, top, kCaptionWidth, kRowHeight);
    port_.Set(caption, prop::kLabelText, Row(i).label + ":");
    port_.Set(caption, prop::kLabelFont, CaptionFontBlob());
    port_.Set(caption, prop::kLabelAlignment, kCaptionAlignment);
    port_.Set(caption, prop::kLabelBackground, kCaptionGround);
    port_.Set(caption, prop::kLabelTextColour, kUnfocusedCaption);
    port_.Set(caption, prop::kShown, 1);

    ParamRow& r = Row(i);
    const std::string_view kind = r.kind;
    if (kind == "整数") {
      const FormControl edit = BuildEditRow(i, top, order);
      ShowNumber(i, edit, ValueInt(r.value));
      port_.Set(edit, prop::kShown, 1);
      focusStep(i, edit);
    } else if (kind == "逻辑") {
      const FormControl slide = port_.Clone(slideTemplate, RowTag(i, 1));
      port_.InsertInto(contentBox, slide, kValueLeft, top);
      slideClones.push_back(slide);
      port_.Set(slide, prop::kPosition, static_cast<int32_t>(slideClones.size()));
      port_.Set(slide, prop::kOrder, order);
      port_.Move(slide, kValueLeft, top, kSlideWidth, kRowHeight);
      port_.Set(slide, prop::kSlideOn, ValueInt(r.value) != 0 ? 1 : 0);
      port_.Set(slide, prop::kShown, 1);
      focusStep(i, slide);
    } else if (kind == "不可编辑数据" || kind == "不可编辑文本") {
      const FormControl edit = BuildEditRow(i, top, order);
      if (kind == "不可编辑文本") {
        port_.Set(edit, prop::kEditMultiLine, HoldsLineFeed(Utf16ToAnsi(r.value)) ? 1 : 0);
        port_.Set(edit, prop::kEditContent, r.value);
      } else {
        port_.Set(edit, prop::kEditText, DataLengthText(r.value.size(), false));
      }
      port_.Set(edit, prop::kEditDisabled, 1);
      port_.Set(edit, prop::kShown, 1);
    } else if (IsChoiceKind(kind)) {
      const FormControl combo = BuildDropDownRow(i, top, order);
      port_.Set(combo, prop::kShown, 1);
      focusStep(i, combo);
    } else if (kind == "文本" || kind == "颜色" || kind == "布局模式" || kind == "字体" || IsByteKind(kind)) {
      const FormControl edit = BuildEditRow(i, top, order);
      if (kind == "文本") {
        port_.Set(edit, prop::kEditMultiLine, HoldsLineFeed(Utf16ToAnsi(r.value)) ? 1 : 0);
        port_.Set(edit, prop::kEditContent, r.value);
      } else if (kind == "颜色" || kind == "布局模式") {
        ShowNumber(i, edit, ValueInt(r.value));
      } else if (kind == "字体") {
        port_.Set(edit, prop::kEditPickOnly, 1);
        port_.Set(edit, prop::kEditText, FontBlobToText(r.value));
      } else {
        port_.Set(edit, prop::kEditPickOnly, 1);
        port_.Set(edit, prop::kEditText, DataLengthText(r.value.size(), false));
      }
      port_.Set(edit, prop::kShown, 1);
      BuildPicker(i, edit);
      if (kind == "颜色") BuildSwatch(i, edit, ValueInt(r.value));
      focusStep(i, edit);
    }
  }
  updating = 0;
}

// Reads each row's value control back into rows, then copies all of them out. Byte kinds and
// "不可编辑数据" keep the value their picker stored.
void ParamEditPanel::ReadParamRows(std::vector<ParamRow>& out) {
  for (int32_t i = 1; i <= static_cast<int32_t>(rows.size()); ++i) {
    ParamRow& r = Row(i);
    const std::string tag = RowTag(i, 1);
    const std::string_view kind = r.kind;
    if (IsNumberKind(kind)) {
      r.value = itemdata::Int32Bytes(LeadingInt32(TextOf(port_.Get(FindEditClone(tag), prop::kEditText))));
    } else if (IsChoiceKind(kind)) {
      // An entry's title or a typed number gives its leading number (a value outside the choices is
      // shown as its number); a row without entries keeps its value.
      const std::string shown = TextOf(port_.Get(FindComboClone(tag), prop::kComboText));
      // A combo showing kNothingChosen leaves the row's value as it was.
      if (shown != kNothingChosen) r.value = itemdata::Int32Bytes(LeadingInt32(shown));
    } else if (kind == "逻辑") {
      r.value = itemdata::Int32Bytes(IntOf(port_.Get(FindSlideClone(tag), prop::kSlideOn)) != 0 ? 1 : 0);
    } else if (kind == "文本" || kind == "不可编辑文本") {
      r.value = BytesOf(port_.Get(FindEditClone(tag), prop::kEditContent));
    } else if (kind == "字体") {
      // A row left as it was shown keeps its bytes: an empty font would otherwise come back as
      // a packed default font.
      const std::string text = TextOf(port_.Get(FindEditClone(tag), prop::kEditText));
      // Text differing from the row's own font text is packed into a new font.
      if (text != FontBlobToText(r.value)) r.value = FontTextToBlob(text);
    }
  }
  out = rows;
}

void ParamEditPanel::SetRowValue(int32_t row, std::span<const uint8_t> value) {
  // A missing row or unchanged bytes do nothing.
  if (!HasRow(row)) return;
  ParamRow& r = Row(row);
  if (std::equal(r.value.begin(), r.value.end(), value.begin(), value.end())) return;
  // updating hides the property changes below from the change handlers.
  updating = 1;
  r.value.assign(value.begin(), value.end());
  const std::string tag = RowTag(row, 1);
  const std::string_view kind = r.kind;
  if (IsNumberKind(kind)) {
    ShowNumber(row, FindEditClone(tag), ValueInt(r.value));
  } else if (kind == "文本" || kind == "不可编辑文本") {
    port_.Set(FindEditClone(tag), prop::kEditContent, r.value);
  } else if (IsByteKind(kind) || kind == "不可编辑数据") {
    port_.Set(FindEditClone(tag), prop::kEditText, DataLengthText(r.value.size(), false));
  } else if (IsChoiceKind(kind)) {
    const FormControl combo = FindComboClone(tag);
    const int32_t wanted = ValueInt(r.value);
    // The number itself is shown unless an entry carries it. For example, 7 with no entry of data
    // 7 shows "7".
    std::string shown = std::to_string(wanted);
    for (int32_t k = 0, n = port_.DropItemCount(combo); k < n; ++k) {
      if (port_.DropItemData(combo, k) != wanted) continue;
      shown = port_.DropItemTitle(combo, k);
      break;
    }
    port_.Set(combo, prop::kComboText, shown);
  } else if (kind == "字体") {
    port_.Set(FindEditClone(tag), prop::kEditText, FontBlobToText(r.value));
  } else if (kind == "逻辑") {
    port_.Set(FindSlideClone(tag), prop::kSlideOn, ValueInt(r.value) != 0 ? 1 : 0);
  }
  updating = 0;
}

namespace {
// A linear search by tag that falls back to the template when nothing matches. Callers compare the
// found control's tag to tell a real clone from the template.
FormControl FindByTag(PanelControlPort& port, const std::vector<FormControl>& clones, FormControl templ,
                      std::string_view tag) {
  for (FormControl c : clones)
    if (TextOf(port.Get(c, prop::kTag)) == tag) return c;
  return templ;
}
}  // namespace

FormControl ParamEditPanel::FindButtonClone(std::string_view tag) {
  return FindByTag(port_, buttonClones, buttonTemplate, tag);
}
FormControl ParamEditPanel::FindLabelClone(std::string_view tag) {
  return FindByTag(port_, labelClones, labelTemplate, tag);
}
FormControl ParamEditPanel::FindComboClone(std::string_view tag) {
  return FindByTag(port_, comboClones, comboTemplate, tag);
}
FormControl ParamEditPanel::FindSlideClone(std::string_view tag) {
  return FindByTag(port_, slideClones, slideTemplate, tag);
}
FormControl ParamEditPanel::FindEditClone(std::string_view tag) {
  return FindByTag(port_, editClones, editTemplate, tag);
}

// Packs the arguments into a MemberDescription and passes it on.
void ParamEditPanel::SetRowFromMember(itemdata::RecordRef record, std::vector<ParamRow>& rows, int32_t& rowIndex,
                                      std::string_view label, std::string_view key, std::string_view kind,
                                      std::span<const uint8_t> defaultValue, std::string_view choices,
                                      int32_t notifyOwner) {
  itemdata::MemberDescription member{std::string(label), std::string(key), std::string(kind),
                                     Bytes(defaultValue.begin(), defaultValue.end()), std::string(choices),
                                     notifyOwner};
  itemdata::SetRowFromMember(record, rows, rowIndex, member);
}

// ---- events ----

int32_t ParamEditPanel::EventRow() { return ReadRowTag(TextOf(port_.Get(port_.EventControl(), prop::kTag))).row; }

// Rows count from 1, so row r lives at rows[r - 1].
bool ParamEditPanel::Notifies(int32_t row) const { return HasRow(row) && rows[static_cast<size_t>(row - 1)].retitle == 1; }

// Routes the clones' events by name. It returns 1 only when a drop-down pick changed a row outside
// a build, and 0 otherwise.
int32_t ParamEditPanel::DispatchRowEvent(std::string_view name, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
  constexpr int32_t kKeyDown = 256, kEnter = 13;
  if (name == "内容滚动条Ex_进度位置改变") {
    // A scroll position p moves the content up to top -p; for example, 60 puts the box's top at
    // -60.
    port_.Set(contentBox, prop::kBoxTop, -a1);
    return 0;
  }
  if (name == "模版编辑框Ex_内容被改变") {
    const int32_t row = EventRow();
    if (!HasRow(row)) return 0;
    const FormControl field = port_.EventControl();
    // Text set by the panel itself skips the check. A typed number that was put back returns here
    // without notifying.
    if (updating == 0 && IsNumberKind(Row(row).kind) && !KeepNumberTyped(row, field)) return 0;
    if (Row(row).kind == "颜色") {
      const std::string swatchTag = RowTag(row, 3);
      const FormControl swatch = FindLabelClone(swatchTag);
      // Only a row that has a swatch clone recolours it; FindLabelClone otherwise returns the
      // template.
      if (TextOf(port_.Get(swatch, prop::kTag)) == swatchTag)
        port_.Set(swatch, prop::kLabelBackground, LeadingInt32(TextOf(port_.Get(field, prop::kEditText))));
    }
    if (updating == 0 && Notifies(row)) NotifyRowChanged(row, 0, 0);
    return 0;
  }
  if (name == "模版组合框Ex_列表被选择") {
    const FormControl combo = port_.EventControl();
    const int32_t row = EventRow();
    if (!HasRow(row) || !IsChoiceKind(Row(row).kind)) return 0;
    const int32_t number = ChoiceNumber(port_.DropItemTitle(combo, a1));
    // Picking the entry that is already the value does nothing.
    if (number == ValueInt(Row(row).value)) return 0;
    // The clone is done with before the owner hears of it: the owner may rebuild the panel.
    port_.Set(combo, prop::kComboText, port_.DropItemTitle(combo, a1));
    Row(row).value = itemdata::Int32Bytes(number);
    // During a build the value is stored but the owner is not told.
    if (updating == 1) return 0;
    if (Notifies(row)) NotifyRowChanged(row, number, 1);
    return 1;
  }
  if (name == "模版按钮Ex_鼠标左键单击") {
    const int32_t row = EventRow();
    if (!HasRow(row)) return 0;
    PickRowValue(row);
    if (Notifies(row)) NotifyRowChanged(row, 0, 0);
    return 0;
  }
  if (IsOneOf(name, {"模版按钮Ex_焦点事件", "模版滑动按钮Ex_焦点事件", "模版编辑框Ex_焦点事件", "模版组合框Ex_焦点事件"})) {
    const int32_t row = EventRow();
    // Row 0 is no row; rows count from 1.
    if (row == 0) return 0;
    const FormControl caption = FindLabelClone(RowTag(row, 0));
    if (a1 != 0) {
      focusRow = row;
      focusControl = port_.EventControl();
    }
    // The caption turns red while its row holds the focus.
    port_.Set(caption, prop::kLabelTextColour, a1 != 0 ? kFocusedCaption : kUnfocusedCaption);
    // A number row left empty or with a lone minus stores 0, and shows it once the typing ends.
    if (a1 == 0 && name == "模版编辑框Ex_焦点事件" && HasRow(row) && IsNumberKind(Row(row).kind)) {
      const FormControl field = port_.EventControl();
      const std::string typed = TextOf(port_.Get(field, prop::kEditText));
      if (typed.empty() || typed == "-") {
        updating = 1;
        ShowNumber(row, field, 0);
        updating = 0;
      }
    }
    return 0;
  }
  if (IsOneOf(name, {"模版按钮Ex_滚轮事件", "模版滑动按钮Ex_滚轮事件", "模版编辑框Ex_滚轮事件", "模版组合框Ex_滚轮事件",
                     "模版标签Ex_滚轮事件", "模版分组框Ex_滚轮事件"})) {
    // The wheel is passed on only while the scroll bar is shown.
    if (IntOf(port_.Get(scrollBar, prop::kBarShown)) != 0) port_.SendWheel(scrollBar, a1, a2, a3, a4);
    return 0;
  }
  if (name == "模版按钮Ex_键盘事件") {
    if (a1 == kKeyDown && EventRow() != 0) HandleRowKey(a3, port_.CtrlDown() ? 1 : 0);
    return 0;
  }
  if (name == "模版滑动按钮Ex_键盘事件" || name == "模版编辑框Ex_键盘事件" || name == "模版组合框Ex_键盘事件") {
    if (a1 != kKeyDown) return 0;
    const FormControl source = port_.EventControl();
    const bool ctrl = port_.CtrlDown();
    if (HandleRowKey(a3, ctrl ? 1 : 0)) return 0;  // the window is gone with every clone
    // Enter without Ctrl toggles a slide, opens the picker of an edit that has one, or pops up a
    // combo's list.
    if (ctrl || a3 != kEnter) return 0;
    const int32_t row = ReadRowTag(TextOf(port_.Get(source, prop::kTag))).row;
    if (name == "模版滑动按钮Ex_键盘事件") {
      port_.Set(source, prop::kSlideOn, IntOf(port_.Get(source, prop::kSlideOn)) != 0 ? 0 : 1);
      if (row != 0 && Notifies(row)) NotifyRowChanged(row, 0, 0);
    } else if (name == "模版编辑框Ex_键盘事件") {
      if (!HasRow(row)) return 0;
      const FormControl button = FindButtonClone(RowTag(row, 2));
      // An edit with no picker button finds only the template, whose tag holds no such row.
      if (ReadRowTag(TextOf(port_.Get(button, prop::kTag))).row != row) return 0;
      PickRowValue(row);
      if (Notifies(row)) NotifyRowChanged(row, 0, 0);
    } else if (row != 0) {
      port_.PopUpDropList(source);
    }
    return 0;
  }
  return 0;
}

void ParamEditPanel::ShowNumber(int32_t row, FormControl field, int32_t value) {
  // The shown text is remembered so KeepNumberTyped can put it back after a refused typing.
  shownNumbers_[row] = std::to_string(value);
  port_.Set(field, prop::kEditText, shownNumbers_[row]);
}

// Returns true when the typed text yields a number, which is then kept or normalised. For example,
// a colour typed as "abc" shows "0" and returns true. An integer typed as "abc" after "12" puts
// "12" back and returns false, so no one is told.
bool ParamEditPanel::KeepNumberTyped(int32_t row, FormControl field) {
  const std::string typed = TextOf(port_.Get(field, prop::kEditText));
  const std::optional<std::string> shown = NumberFieldText(typed);
  if (shown == typed) {
    shownNumbers_[row] = typed;
    return true;
  }
  const auto before = shownNumbers_.find(row);
  // A colour typed as a text that is no number at all is the colour 0, and shows the 0 it stores.
  const bool no_colour = !shown && Row(row).kind == "颜色" && !StartsWithNumber(typed);
  const std::string back = shown       ? *shown
                           : no_colour ? std::string("0")
                           : before != shownNumbers_.end() ? before->second
                                                          : std::string();
  // updating keeps the put-back text's own change event from being checked again.
  updating = 1;
  port_.PutBackText(field, prop::kEditText, back);
  updating = 0;
  shownNumbers_[row] = back;
  return shown.has_value() || no_colour;
}

void ParamEditPanel::NotifyRowChanged(int32_t row, int32_t value, int32_t fromChoice) {
  // Item editors refresh their button. A choice on row 1 also resets the element column with the
  // chosen number, for element attributes or column element attributes.
  if (ownerKind == kTopLevelItemEditor || ownerKind == kNestedItemEditor) {
    itemdata::ItemDataEditor* editor = owner_.itemEditor;
    if (!editor) return;
    editor->RefreshItemButton(-1, -1);
    if (fromChoice != 1 || row != 1) return;
    if (contextItemType == itemdata::kElementAttribute) editor->ResetElementColumn(-1, value);
    else if (contextItemType == itemdata::kColumnElementAttribute) editor->ResetCellElementColumn(-1, value);
  } else if (ownerKind == kMaterialEditor) {
    if (owner_.redrawMaterialBoard) owner_.redrawMaterialBoard();
  }
}

void ParamEditPanel::GiveKeysToFocusRow() {
  if (HasRow(focusRow) && port_.Exists(focusControl)) port_.GiveKeys(focusControl);
}

// Only an item editor owner handles keys. True means the editor took the key and commitAndClose
// ran, which removes the window with every clone, so callers must stop touching clones.
bool ParamEditPanel::HandleRowKey(int32_t key, int32_t ctrlDown) {
  if (ownerKind != kTopLevelItemEditor && ownerKind != kNestedItemEditor) return false;
  if (!owner_.itemEditor || owner_.itemEditor->HandleEditorKey(key, ctrlDown) != 1) return false;
  if (owner_.commitAndClose) owner_.commitAndClose();
  return true;
}

// Without a layout-mode picker the pending notice is shown and the mode comes back unchanged.
int32_t ParamEditPanel::pickLayoutMode(int32_t mode) {
  if (!pickers_.layoutMode) {
    if (pickers_.showPending) pickers_.showPending();
    return mode;
  }
  return pickers_.layoutMode(mode);
}

// ---- pickers ----

void ParamEditPanel::PickRowValue(int32_t row) {
  if (!HasRow(row)) return;
  // The row's button or field that opened the picker has the keys again once the picker closes,
  // however it closed: a picker window of its own leaves the keyboard nowhere when it goes.
  struct FocusBack {
    PanelControlPort& port;
    FormControl had;
    ~FocusBack() {
      if (port.Exists(had)) port.GiveKeys(had);
    }
  } focus_back{port_, port_.EventControl()};
  const FormControl edit = FindEditClone(RowTag(row, 1));
  const FormControl swatch = FindLabelClone(RowTag(row, 3));
  ParamRow& r = Row(row);
  const std::string kind = r.kind;
  // A missing picker shows the pending notice instead of changing the row.
  auto pending = [this] {
    if (pickers_.showPending) pickers_.showPending();
  };
  auto editText = [&] { return TextOf(port_.Get(edit, prop::kEditText)); };
  auto storeBytes = [&](Bytes result) {
    r.value = std::move(result);
    port_.Set(edit, prop::kEditText, DataLengthText(r.value.size(), true));
  };
  auto pickBytes = [&](const std::function<Bytes(std::span<const uint8_t>)>& picker) {
    // A void lambda may return the void result of pending().
    if (!picker) return pending();
    storeBytes(picker(r.value));
  };
  auto pickFile = [&](std::string_view filter) {
    if (!pickers_.openFile) return pending();
    const std::string path = pickers_.openFile("选择文件", filter);
    if (path.empty()) return;
    Bytes bytes;
    // A file that cannot be read leaves the row as it was.
    if (!pickers_.readFile || !pickers_.readFile(path, bytes)) return;
    storeBytes(std::move(bytes));
  };
  if (kind == "颜色") {
    if (!pickers_.colour) return pending();
    // The picker starts from the field's leading number, and the swatch is then coloured from the
    // field's new text.
    port_.Set(edit, prop::kEditText, std::to_string(pickers_.colour(LeadingInt32(editText()))));
    port_.Set(swatch, prop::kLabelBackground, LeadingInt32(editText()));
  } else if (kind == "字体") {
    if (!pickers_.font) return pending();
    port_.Set(edit, prop::kEditText, FontBlobToText(pickers_.font(FontTextToBlob(editText()))));
  } else if (kind == "图标") {
    pickBytes(pickers_.picture);
  } else if (kind == "控制钮皮肤" || kind == "皮肤") {
    pickBytes(pickers_.skin);
  } else if (kind == "布局模式") {
    port_.Set(edit, prop::kEditText, std::to_string(pickLayoutMode(LeadingInt32(editText()))));
  } else if (kind == "文本") {
    if (!pickers_.text) return pending();
    // The text picker starts from the edit's content rather than the stored value, so typed
    // changes carry into it.
    r.value = pickers_.text(BytesOf(port_.Get(edit, prop::kEditContent)));
    port_.Set(edit, prop::kEditMultiLine, HoldsLineFeed(Utf16ToAnsi(r.value)) ? 1 : 0);
    port_.Set(edit, prop::kEditContent, r.value);
  } else if (kind == "文件") {
    pickFile("所有文件(*.*)|*.*");
  } else if (kind == "鼠标指针") {
    pickBytes(pickers_.cursorSet);
  } else if (kind == "鼠标指针素材") {
    pickFile("cur(*.Cur)|*.cur|所有文件(*.*)|*.*");
  }
}

}  // namespace lumo::editors
