/*
 * Drives ParamEditPanel against a FakePanelPort and checks what it did to the recorded controls.
 * The fixture adds the templates, makes a panel with the given owner and geometry, and raises row
 * events by setting the port's eventControl before calling DispatchRowEvent. The tests cover the
 * clones and properties for each row kind, destruction order on rebuild, focus, reading typed
 * values back, scrolling, pickers and notices. Others check that the item data editor commits the
 * same bytes through the panel, and that material rows survive a trip through the grid.
 */
#include "editors/params/param_edit_panel.h"

#include <gtest/gtest.h>

#include "common/text/text_convert.h"
#include "editors/params/param_panel_layout.h"
#include "editors/params/tests/fake_panel_port.h"
#include "editors/params/tests/param_rows.h"
#include "itemdata/engine_record.h"
#include "itemdata/item_data_editor.h"
#include "itemdata/type_catalog.h"
#include "skin/material_fields.h"
#include "testing/designer/samples/item_window_samples.h"
#include "testing/golden_bytes.h"

namespace lumo::editors {
namespace {

using itemdata::EngineText;
using itemdata::Int32Bytes;
using testing::AllSixteenKinds;
using testing::FakePanelPort;
using testing::MakeRow;
using Props = std::map<int32_t, framework::PropertyValue>;

// A panel over recorded controls: a 463x528 viewport, a 20-pixel scroll bar and five templates.
struct PanelFixture : ::testing::Test {
  FakePanelPort port;
  // Members are initialised in declaration order, so the viewport gets id 1, content 2, bar 3,
  // label 4, button 5, slide 6, edit 7 and combo 8; templateId checks compare against these.
  int32_t viewport = port.Add({{2, 463}, {3, 528}});
  int32_t content = port.Add({{1, 0}, {2, 556}, {3, 556}});
  int32_t bar = port.Add({{2, 20}, {8, 0}});
  int32_t label = port.Add({{4, std::string()}});
  int32_t button = port.Add({{4, std::string()}, {20, std::string("默认皮肤按钮")}});
  int32_t slide = port.Add({{4, std::string()}});
  int32_t edit = port.Add({{4, std::string()}});
  int32_t combo = port.Add({{4, std::string()}, {23, 77}});
  // Counts owner.redrawMaterialBoard calls; Panel always installs this counter over whatever owner
  // it is given.
  int redraws = 0;
  // Tests that need particular pickers assign them before calling Panel, which passes them to the
  // constructor.
  RowPickers pickers;
  std::unique_ptr<ParamEditPanel> panel;

  // Replaces any earlier panel, so references from a previous call must not be used afterwards.
  ParamEditPanel& Panel(int32_t ownerKind = kMaterialEditor, PanelOwner owner = {}) {
    owner.redrawMaterialBoard = [this] { ++redraws; };
    panel = std::make_unique<ParamEditPanel>(port, owner, pickers);
    auto at = [](int32_t id) { return FormControl{FakePanelPort::kWindow, id}; };
    panel->SetPanelGeometry({at(viewport), at(content), at(bar), at(label), at(button), at(slide), at(edit), at(combo)},
                            ownerKind);
    return *panel;
  }
  // Column 0 is the caption, 1 the value control, 2 the picker button and 3 the colour swatch, as
  // the tests below use them.
  int32_t Tagged(int32_t row, int32_t column) { return port.Tagged(RowTag(row, column)); }
  // Setting eventControl first is what lets the panel tell which clone raised the event; a2 and a4
  // are always 0 and the dispatch's answer is returned.
  int32_t Raise(int32_t control, std::string_view name, int32_t a1 = 0, int32_t a3 = 0) {
    port.eventControl = control;
    return panel->DispatchRowEvent(name, a1, 0, a3, 0);
  }
};

TEST_F(PanelFixture, SixteenKindsGetTheirControlsAndProperties) {
  ParamEditPanel& p = Panel();
  p.BuildParamRows(AllSixteenKinds(), 0, 0);
  EXPECT_EQ(p.updating, 0);
  // Content height 30*16 + 5*15 + 16 = 571 > 528: the bar shows with maximum 43.
  EXPECT_EQ(port.Int(bar, 8), 1);
  EXPECT_EQ(port.Int(bar, 18), 43);
  EXPECT_EQ(port.Int(bar, 22), 30);
  EXPECT_EQ(port.At(content).height, 571);
  EXPECT_EQ(port.At(content).width, 463);
  LayoutRecord contentLayout;
  UnpackLayoutRecord(port.Bytes(content, 25), contentLayout);
  EXPECT_EQ((std::array{contentLayout.positionMode, contentLayout.width, contentLayout.height}),
            (std::array{64, -20, 571}));

  // Every one of the 16 rows has a caption clone inside the content box showing its label plus
  // ":".
  for (int32_t row = 1; row <= 16; ++row) {
    const int32_t caption = Tagged(row, 0);
    ASSERT_NE(caption, 0) << row;
    EXPECT_EQ(port.Text(caption, 20), p.rows[row - 1].label + ":");
    EXPECT_EQ(port.At(caption).top, RowTop(row));
    EXPECT_EQ(port.At(caption).parent, content);
  }
  struct Expect {
    int32_t row;
    int32_t templ;
    std::map<int32_t, framework::PropertyValue> props;
    bool picker;
  };
  // For each row, the template its value clone was copied from, properties it must hold and
  // whether a picker button is expected.
  const Expect expects[] = {
      {1, edit, {{38, std::string("-5")}, {12, 180}, {14, 1}}, false},
      {2, edit, {{38, std::string("-16777216")}}, true},
      {3, edit, {{38, std::string("66")}}, true},
      {4, slide, {{16, 1}, {12, 165}}, false},
      {5, combo, {{45, std::string("1.文本")}, {18, 263033}, {21, 0}, {24, 77}, {25, 0}, {36, 75}}, false},
      {6, combo, {{45, std::string("3.三")}}, false},
      {7, edit, {{28, 1}, {16, EngineText(u"甲\n乙")}}, true},
      {8, edit, {{28, 0}, {9, 1}, {16, EngineText(u"只读")}}, false},
      {9, edit, {{38, std::string("数据长度7")}, {9, 1}}, false},
      {10, edit, {{18, 1}, {38, std::string("宋体,9,0,0,0,0")}}, true},
      {11, edit, {{18, 1}, {38, std::string("数据长度3")}}, true},
      {12, edit, {{18, 1}, {38, std::string("数据长度4")}}, true},
      {13, edit, {{18, 1}, {38, std::string("数据长度5")}}, true},
      {14, edit, {{18, 1}, {38, std::string("数据长度6")}}, true},
      {15, edit, {{18, 1}, {38, std::string("数据长度8")}}, true},
      {16, edit, {{18, 1}, {38, std::string("数据长度1234")}}, true},
  };
  for (const Expect& e : expects) {
    const int32_t value = Tagged(e.row, 1);
    ASSERT_NE(value, 0) << e.row;
    EXPECT_EQ(port.At(value).templateId, e.templ) << e.row;
    EXPECT_EQ(port.Int(value, 8), 1) << e.row;
    for (const auto& [number, expected] : e.props)
      EXPECT_EQ(port.Prop(value, number), expected) << "row " << e.row << " property " << number;
    // Slide rows have no layout record to check; edits keep theirs in property 41 and drop-downs
    // in 48.
    if (e.templ != slide) {
      LayoutRecord layout;
      UnpackLayoutRecord(port.Bytes(value, e.templ == edit ? 41 : 48), layout);
      EXPECT_EQ(layout, ValueLayout(RowTop(e.row))) << e.row;
    }
    const int32_t picker = Tagged(e.row, 2);
    EXPECT_EQ(picker != 0, e.picker) << e.row;
    if (!picker) continue;
    // A picker button sits inside its row's value control, titled "编辑" followed by the row kind.
    EXPECT_EQ(port.At(picker).parent, value);
    EXPECT_EQ(port.Text(picker, 20), "编辑" + p.rows[e.row - 1].kind);
    EXPECT_EQ(port.Int(picker, 12), 0);
    LayoutRecord layout;
    UnpackLayoutRecord(port.Bytes(picker, 22), layout);
    EXPECT_EQ(layout, PickerLayout());
  }
  EXPECT_EQ(port.Text(Tagged(2, 2), 20), "编辑颜色");
  // Only the colour row has a swatch, inside its value edit, carrying the colour in property 17.
  const int32_t swatch = Tagged(2, 3);
  ASSERT_NE(swatch, 0);
  EXPECT_EQ(port.Int(swatch, 17), -16777216);
  EXPECT_EQ(port.At(swatch).parent, Tagged(2, 1));
  LayoutRecord swatchLayout;
  UnpackLayoutRecord(port.Bytes(swatch, 23), swatchLayout);
  EXPECT_EQ(swatchLayout, SwatchLayout());
  EXPECT_EQ(port.At(Tagged(5, 1)).items, (std::vector<std::pair<int32_t, std::string>>{{0, "0.图片"}, {1, "1.文本"}}));
  // After a build the first row's value control holds the focus and focusRow is 1.
  EXPECT_EQ(port.focus, Tagged(1, 1));
  EXPECT_EQ(p.focusRow, 1);

  // Reading back gives the values as built.
  std::vector<ParamRow> back;
  p.ReadParamRows(back);
  EXPECT_EQ(back, AllSixteenKinds());
}

TEST_F(PanelFixture, RebuildAndClearDestroyEveryCloneInOrder) {
  ParamEditPanel& p = Panel();
  p.BuildParamRows({MakeRow("逻辑", Int32Bytes(0)), MakeRow("颜色", Int32Bytes(1)), MakeRow("元素类型", Int32Bytes(0), "0.甲")},
                   0, 0);
  // Edits, drop-downs, labels (captions and swatches in creation order), slides, buttons.
  const std::vector<int32_t> expected = {Tagged(2, 1), Tagged(3, 1), Tagged(1, 0), Tagged(2, 0),
                                         Tagged(2, 3), Tagged(3, 0), Tagged(1, 1), Tagged(2, 2)};
  const int32_t dropDown = Tagged(3, 1);
  // Kept to show that clearing the rows leaves the content box's height alone.
  const int32_t height = port.At(content).height;
  // Building with no rows is how the panel is cleared here.
  p.BuildParamRows({}, 0, 0);
  EXPECT_EQ(port.destroyed, expected);
  EXPECT_EQ(port.controls.count(dropDown), 0u);
  EXPECT_EQ(port.closedLists, std::vector<int32_t>{dropDown}) << "its drop list is closed first";
  EXPECT_EQ(port.Int(bar, 8), 0);
  EXPECT_EQ(port.At(content).height, height) << "the content box keeps its size";
  EXPECT_TRUE(p.editClones.empty() && p.labelClones.empty() && p.comboClones.empty());
  EXPECT_EQ(p.rows.size(), 0u);
}

TEST_F(PanelFixture, FocusGoesToTheRememberedRowOrNone) {
  ParamEditPanel& p = Panel();
  // A remembered row past the 5 built rows falls back to row 1.
  p.focusRow = 7;
  p.BuildParamRows(std::vector<ParamRow>(5, MakeRow("整数", Int32Bytes(1))), 0, 0);
  EXPECT_EQ(p.focusRow, 1);
  EXPECT_EQ(port.focus, Tagged(1, 1));

  port.focus = 0;
  // The first row here is read-only, so focus stays at 0.
  p.BuildParamRows({MakeRow("不可编辑数据", Bytes(2)), MakeRow("整数", Int32Bytes(1))}, 0, 0);
  EXPECT_EQ(port.focus, 0) << "a read-only first row takes no focus";
}

TEST_F(PanelFixture, DropDownWithoutMatchOrEntries) {
  ParamEditPanel& p = Panel();
  // The first row's 9 is not among choices 4 and 5, so it shows as "9"; the second row has no
  // choices at all.
  p.BuildParamRows({MakeRow("元素类型", Int32Bytes(9), "4.甲||5.乙"), MakeRow("元素类型", Int32Bytes(9))}, 0, 0);
  EXPECT_EQ(port.Text(Tagged(1, 1), 45), "9");
  EXPECT_EQ(port.Text(Tagged(2, 1), 45), "待选择");
  std::vector<ParamRow> back;
  p.ReadParamRows(back);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].value, Int32Bytes(9)) << "a value outside the choices is kept";
  EXPECT_EQ(back[1].value, Int32Bytes(9));
  std::string eleven;
  // Builds "0.项||1.项||...||10.项", eleven entries joined by "||".
  for (int i = 0; i < 11; ++i) eleven += (i ? "||" : "") + std::to_string(i) + ".项";
  p.BuildParamRows({MakeRow("元素类型", Int32Bytes(0), eleven)}, 0, 0);
  // Property 36 answers 200 for eleven entries, against 75 for the two-entry list of the first
  // test.
  EXPECT_EQ(port.Int(Tagged(1, 1), 36), 200);
}

TEST_F(PanelFixture, UnknownKindShowsOnlyItsCaptionAndKeepsItsValue) {
  ParamEditPanel& p = Panel();
  const std::vector<ParamRow> given = {MakeRow("别的", Bytes{1, 2, 3})};
  p.BuildParamRows(given, 0, 0);
  EXPECT_EQ(p.labelClones.size(), 1u);
  EXPECT_TRUE(p.editClones.empty() && p.buttonClones.empty());
  std::vector<ParamRow> back;
  p.ReadParamRows(back);
  EXPECT_EQ(back, given);
}

TEST_F(PanelFixture, SetRowValueShowsTheNewValue) {
  ParamEditPanel& p = Panel();
  p.BuildParamRows({MakeRow("元素类型", Int32Bytes(0), "0.图片||1.文本"), MakeRow("整数", Int32Bytes(3)),
                    MakeRow("文件", Bytes(2))},
                   0, 0);
  // Writing property 38 directly, with no event, shows whether SetRowValue rewrites the edit when
  // the bytes are equal.
  port.At(Tagged(2, 1)).props[38] = std::string("typed");
  p.SetRowValue(2, Int32Bytes(3));
  EXPECT_EQ(port.Text(Tagged(2, 1), 38), "typed") << "equal bytes change nothing";
  EXPECT_EQ(p.updating, 0);

  p.SetRowValue(1, Int32Bytes(1));
  EXPECT_EQ(port.Text(Tagged(1, 1), 45), "1.文本");
  p.SetRowValue(1, Int32Bytes(22));
  EXPECT_EQ(port.Text(Tagged(1, 1), 45), "22") << "a value outside the choices shows as its number";
  p.SetRowValue(2, Int32Bytes(-8));
  EXPECT_EQ(port.Text(Tagged(2, 1), 38), "-8");
  p.SetRowValue(3, Bytes(9));
  EXPECT_EQ(port.Text(Tagged(3, 1), 38), "数据长度9");
  EXPECT_EQ(p.updating, 0);
  // 0, 4 and -1 all fall outside rows 1 to 3.
  for (int32_t outside : {0, 4, -1}) p.SetRowValue(outside, Int32Bytes(5));  // nothing happens
  EXPECT_EQ(p.rows.size(), 3u);
}

TEST_F(PanelFixture, ReadParamRowsTakesTheTypedValues) {
  ParamEditPanel& p = Panel();
  p.BuildParamRows({MakeRow("整数", Int32Bytes(1)), MakeRow("逻辑", Int32Bytes(0)), MakeRow("字体", {}),
                    MakeRow("文本", EngineText(u"a")), MakeRow("图标", Bytes(3))},
                   0, 0);
  // "42abc" reads back as 42: the leading number is taken and the rest dropped.
  port.At(Tagged(1, 1)).props[38] = std::string("42abc");
  port.At(Tagged(2, 1)).props[16] = 1;
  port.At(Tagged(3, 1)).props[38] = std::string("宋体,12");
  port.At(Tagged(4, 1)).props[16] = EngineText(u"新");
  // The icon row's text is not parsed; its value stays the 3 bytes it was built with.
  port.At(Tagged(5, 1)).props[38] = std::string("ignored");
  std::vector<ParamRow> back;
  p.ReadParamRows(back);
  ASSERT_EQ(back.size(), 5u);
  EXPECT_EQ(back[0].value, Int32Bytes(42));
  EXPECT_EQ(back[1].value, Int32Bytes(1));
  EXPECT_EQ(back[2].value, FontTextToBlob("宋体,12"));
  EXPECT_EQ(back[3].value, EngineText(u"新"));
  EXPECT_EQ(back[4].value, Bytes(3));
}

// Showing an item and reading it back unchanged must not turn its empty font into a packed one.
TEST_F(PanelFixture, ReadParamRowsKeepsAnUntouchedFontsBytes) {
  ParamEditPanel& p = Panel();
  p.BuildParamRows({MakeRow("字体", {}), MakeRow("字体", Bytes{1, 2, 3})}, 0, 0);
  std::vector<ParamRow> back;
  p.ReadParamRows(back);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].value, Bytes{});
  EXPECT_EQ(back[1].value, (Bytes{1, 2, 3}));
}

TEST_F(PanelFixture, ScrollAndWheel) {
  ParamEditPanel& p = Panel();
  p.BuildParamRows({MakeRow("整数", Int32Bytes(1))}, 0, 0);
  // The bar's position event answers 0 and moves the content box to minus that position.
  EXPECT_EQ(Raise(bar, "内容滚动条Ex_进度位置改变", 120), 0);
  EXPECT_EQ(port.Int(content, 1), -120);
  Raise(Tagged(1, 1), "模版编辑框Ex_滚轮事件", 120);
  EXPECT_TRUE(port.wheels.empty()) << "the rows fit: the wheel does nothing";
  // Twenty rows no longer fit the 528-pixel viewport, so a wheel on a caption is forwarded with
  // its first and third arguments and zeros.
  p.BuildParamRows(std::vector<ParamRow>(20, MakeRow("整数", Int32Bytes(1))), 0, 0);
  Raise(Tagged(3, 0), "模版标签Ex_滚轮事件", 120, 7);
  EXPECT_EQ(port.wheels, (std::vector<std::array<int32_t, 4>>{{120, 0, 7, 0}}));
}

TEST_F(PanelFixture, TypingAColourRecoloursTheSwatchAndNotifies) {
  ParamEditPanel& p = Panel();
  p.BuildParamRows({MakeRow("颜色", Int32Bytes(0))}, 0, 0);
  EXPECT_EQ(redraws, 0) << "a build notifies nobody";
  const int32_t colourEdit = Tagged(1, 1);
  // A text that is no number at all is the colour 0, shown as the 0 it stores; a letter after a
  // number is put back: the field shows, and the swatch keeps, what it had.
  const struct {
    std::string typed, shown;
    int32_t colour;
  } typings[] = {{"-65536", "-65536", -65536}, {"abc", "0", 0}, {"255", "255", 255}, {"255x", "255", 255}};
  // Of the four typings, three change the colour and notify; "255x" is refused, so redraws ends at
  // 3.
  for (const auto& t : typings) {
    port.At(colourEdit).props[38] = t.typed;
    EXPECT_EQ(Raise(colourEdit, "模版编辑框Ex_内容被改变"), 0);
    EXPECT_EQ(port.Text(colourEdit, 38), t.shown) << t.typed;
    EXPECT_EQ(port.Int(Tagged(1, 3), 17), t.colour) << t.typed;
  }
  EXPECT_EQ(redraws, 3) << "a refused typing changes nothing";
  // A non-zero updating marks the panel as filling its own controls, so changes raise no notice.
  p.updating = 1;
  Raise(colourEdit, "模版编辑框Ex_内容被改变");
  EXPECT_EQ(redraws, 3) << "no notice while the panel fills its controls";
}

// A number row left empty or with a lone minus shows the 0 it stores once it loses the focus;
// a number stays as typed.
TEST_F(PanelFixture, ANumberRowShowsItsZeroWhenLeftPartTyped) {
  ParamEditPanel& p = Panel();
  p.BuildParamRows({MakeRow("整数", Int32Bytes(5))}, 0, 0);
  const int32_t edit = Tagged(1, 1);
  for (const auto& [typed, shown] : {std::pair<std::string, std::string>{"", "0"}, {"-", "0"}, {"-12", "-12"}}) {
    port.At(edit).props[38] = typed;
    Raise(edit, "模版编辑框Ex_内容被改变");
    // An a1 of 0 is the focus-losing event, as FocusColoursTheCaptions pairs 1 with gaining and 0
    // with losing.
    Raise(edit, "模版编辑框Ex_焦点事件", 0);
    EXPECT_EQ(port.Text(edit, 38), shown) << typed;
    std::vector<ParamRow> back;
    p.ReadParamRows(back);
    // The stored value matches what the edit shows: 0 for an empty text or a lone "-", -12 as
    // typed.
    EXPECT_EQ(back[0].value, Int32Bytes(std::stoi(shown))) << typed;
  }
}

TEST_F(PanelFixture, DropDownChoiceAnswersWhetherTheValueChanged) {
  ParamEditPanel& p = Panel();
  p.BuildParamRows({MakeRow("元素类型", Int32Bytes(0), "0.图片||1.文本")}, 0, 0);
  const int32_t dropDown = Tagged(1, 1);
  // Index 0 holds the value 0 the row already has, so the answer is 0 and nobody is notified.
  EXPECT_EQ(Raise(dropDown, "模版组合框Ex_列表被选择", 0), 0) << "the same choice";
  EXPECT_EQ(redraws, 0);
  EXPECT_EQ(Raise(dropDown, "模版组合框Ex_列表被选择", 1), 1);
  EXPECT_EQ(p.rows[0].value, Int32Bytes(1));
  EXPECT_EQ(port.Text(dropDown, 45), "1.文本");
  EXPECT_EQ(redraws, 1);
  // While updating, a choice still changes the row's value but answers 0 and does not notify.
  p.updating = 1;
  EXPECT_EQ(Raise(dropDown, "模版组合框Ex_列表被选择", 0), 0);
  EXPECT_EQ(p.rows[0].value, Int32Bytes(0)) << "the value is taken while updating";
  EXPECT_EQ(redraws, 1);
}

TEST_F(PanelFixture, FocusColoursTheCaptions) {
  ParamEditPanel& p = Panel();
  p.BuildParamRows(std::vector<ParamRow>(5, MakeRow("整数", Int32Bytes(1))), 0, 0);
  Raise(Tagged(2, 1), "模版编辑框Ex_焦点事件", 1);
  Raise(Tagged(2, 1), "模版编辑框Ex_焦点事件", 0);
  Raise(Tagged(5, 1), "模版编辑框Ex_焦点事件", 1);
  // The caption whose row lost the focus and the caption of the focused row end up with different
  // values in property 19.
  EXPECT_EQ(port.Int(Tagged(2, 0), 19), static_cast<int32_t>(0xFFC5C5C5));
  EXPECT_EQ(port.Int(Tagged(5, 0), 19), static_cast<int32_t>(0xFFFF0000));
  EXPECT_EQ(p.focusRow, 5);
}

// The row whose caption shows the focus takes the keys back from wherever they went (a click on
// the tree): the one focused last, or after a rebuild the one the rebuild marked.
TEST_F(PanelFixture, TheMarkedRowTakesTheKeys) {
  ParamEditPanel& p = Panel();
  p.BuildParamRows(std::vector<ParamRow>(5, MakeRow("整数", Int32Bytes(1))), 0, 0);
  // Focusing row 5 marks it; the port's focus is then cleared to stand for keys taken elsewhere.
  Raise(Tagged(5, 1), "模版编辑框Ex_焦点事件", 1);
  port.focus = 0;
  p.GiveKeysToFocusRow();
  EXPECT_EQ(port.focus, Tagged(5, 1));
  port.focusable = false;  // the rebuild leaves the keys where they are
  p.BuildParamRows({MakeRow("逻辑", Int32Bytes(0)), MakeRow("整数", Int32Bytes(1))}, 0, 0);
  port.focusable = true;
  port.focus = 0;
  p.GiveKeysToFocusRow();
  // The rebuild could not focus anything, yet it still marked a row, and that row's value control
  // gets the keys.
  EXPECT_EQ(port.focus, Tagged(p.focusRow, 1));
  // With no rows left there is no row to give the keys to.
  p.ClearRows();
  port.focus = 0;
  p.GiveKeysToFocusRow();
  EXPECT_EQ(port.focus, 0) << "no row, no keys";
}

TEST_F(PanelFixture, KeysToggleSlidesAndOpenPickersOnlyOnPlainEnter) {
  int texts = 0;
  // Counts text picker calls and answers a two-line text, so the stored value can be checked.
  pickers.text = [&](std::span<const uint8_t>) {
    ++texts;
    return EngineText(u"一\n二");
  };
  ParamEditPanel& p = Panel();
  p.BuildParamRows({MakeRow("逻辑", Int32Bytes(0)), MakeRow("整数", Int32Bytes(1)), MakeRow("文本", EngineText(u"x")),
                    MakeRow("元素类型", Int32Bytes(0), "0.a")},
                   0, 0);
  const int32_t slider = Tagged(1, 1);
  Raise(slider, "模版滑动按钮Ex_键盘事件", 257, 13);
  EXPECT_EQ(port.Int(slider, 16), 0) << "a key-up does nothing";
  // Event 256 toggles the slide from 0 to 1 and notifies once.
  Raise(slider, "模版滑动按钮Ex_键盘事件", 256, 13);
  EXPECT_EQ(port.Int(slider, 16), 1);
  EXPECT_EQ(redraws, 1);
  Raise(Tagged(2, 1), "模版编辑框Ex_键盘事件", 256, 13);  // no picker on an integer row
  EXPECT_EQ(redraws, 1);
  // With Ctrl held, none of the slide, text edit or drop-down acts on the same key.
  port.ctrl = true;
  Raise(slider, "模版滑动按钮Ex_键盘事件", 256, 13);
  Raise(Tagged(3, 1), "模版编辑框Ex_键盘事件", 256, 13);
  Raise(Tagged(4, 1), "模版组合框Ex_键盘事件", 256, 13);
  EXPECT_EQ(port.Int(slider, 16), 1);
  EXPECT_EQ(texts, 0);
  EXPECT_EQ(port.At(Tagged(4, 1)).popUps, 0);
  port.ctrl = false;
  // Without Ctrl, the text row's picker opens and its answer becomes the row value; property 28
  // becomes 1, as it is on the two-line text row of the first test.
  Raise(Tagged(3, 1), "模版编辑框Ex_键盘事件", 256, 13);
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(p.rows[2].value, EngineText(u"一\n二"));
  EXPECT_EQ(port.Int(Tagged(3, 1), 28), 1);
  Raise(Tagged(4, 1), "模版组合框Ex_键盘事件", 256, 13);
  EXPECT_EQ(port.At(Tagged(4, 1)).popUps, 1);
  // Two notices: one for the slide toggle and one for the text pick; popping the list adds none.
  EXPECT_EQ(redraws, 2);
}

TEST_F(PanelFixture, FilePickerChosenCancelledOrUnreadable) {
  std::string path;
  bool readable = true;
  std::string filter;
  // An empty path from openFile is the cancelled dialog.
  pickers.openFile = [&](std::string_view title, std::string_view f) {
    EXPECT_EQ(title, "选择文件");
    filter = f;
    return path;
  };
  // Bytes are written even when the read fails, so the panel must go by the answer alone.
  pickers.readFile = [&](const std::string&, Bytes& bytes) {
    bytes = Bytes(12, 7);
    return readable;
  };
  ParamEditPanel& p = Panel();
  p.BuildParamRows({MakeRow("文件", Bytes(3)), MakeRow("鼠标指针素材", Bytes(4))}, 0, 0);
  const int32_t fileEdit = Tagged(1, 1);
  Raise(Tagged(1, 2), "模版按钮Ex_鼠标左键单击");  // cancelled
  EXPECT_EQ(filter, "所有文件(*.*)|*.*");
  EXPECT_EQ(p.rows[0].value, Bytes(3));
  EXPECT_EQ(port.Text(fileEdit, 38), "数据长度3");
  path = "c:\\a.bin";
  readable = false;
  Raise(Tagged(1, 2), "模版按钮Ex_鼠标左键单击");
  EXPECT_EQ(p.rows[0].value, Bytes(3)) << "an unreadable file keeps the value";
  EXPECT_EQ(port.Text(fileEdit, 38), "数据长度3");
  readable = true;
  Raise(Tagged(1, 2), "模版按钮Ex_鼠标左键单击");
  EXPECT_EQ(p.rows[0].value, Bytes(12, 7));
  // A loaded file shows its length with a colon, unlike the "数据长度3" shown at build time.
  EXPECT_EQ(port.Text(fileEdit, 38), "数据长度:12");
  Raise(Tagged(2, 2), "模版按钮Ex_鼠标左键单击");
  EXPECT_EQ(filter, "cur(*.Cur)|*.cur|所有文件(*.*)|*.*");
  // All four clicks notify, the cancelled and unreadable ones included.
  EXPECT_EQ(redraws, 4) << "every click notifies";
}

TEST_F(PanelFixture, PendingPickerShowsTheBoxAndLeavesTheRow) {
  int pendings = 0;
  pickers.showPending = [&] { ++pendings; };
  // The colour picker answers its input plus one, so the colour row's 9 becomes 10.
  pickers.colour = [](int32_t c) { return c + 1; };
  ParamEditPanel& p = Panel();
  p.BuildParamRows({MakeRow("皮肤", Bytes(5)), MakeRow("布局模式", Int32Bytes(3)), MakeRow("颜色", Int32Bytes(9))},
                   0, 0);
  // The skin and layout mode pickers are left empty here, so both clicks show the pending notice
  // and keep their rows.
  Raise(Tagged(1, 2), "模版按钮Ex_鼠标左键单击");
  Raise(Tagged(2, 2), "模版按钮Ex_鼠标左键单击");
  EXPECT_EQ(pendings, 2);
  EXPECT_EQ(p.rows[0].value, Bytes(5));
  EXPECT_EQ(port.Text(Tagged(1, 1), 38), "数据长度5");
  EXPECT_EQ(port.Text(Tagged(2, 1), 38), "3");
  Raise(Tagged(3, 2), "模版按钮Ex_鼠标左键单击");
  EXPECT_EQ(port.Text(Tagged(3, 1), 38), "10");
  EXPECT_EQ(port.Int(Tagged(3, 3), 17), 10);
}

// The item editor as the owner: a new element type chosen on row 1 resets the element and
// rebuilds the panel, after the raising drop-down is done with; Ctrl+S closes the window from a
// clone's key event and nothing of the panel is touched afterwards.
TEST_F(PanelFixture, ItemEditorOwnerRebuildsAndCommits) {
  itemdata::ItemDataEditor e;
  e.EditType = 16;
  e.SetupDataKind();
  int commits = 0;
  PanelOwner owner;
  owner.itemEditor = &e;
  // Destroying the edit and combo clones mimics the window closing; missingTouches then catches
  // any later access by the panel.
  owner.commitAndClose = [&] {
    ++commits;
    for (FormControl c : panel->editClones) port.Destroy(c);
    for (FormControl c : panel->comboClones) port.Destroy(c);
  };
  ParamEditPanel& p = Panel(kTopLevelItemEditor, owner);
  e.Panel = &p;
  e.LoadItemData({});
  e.ChooseTreeItem(0);
  e.RunToolbarButton(0);  // a new element attribute, shown in the panel
  ASSERT_EQ(e.CurrentItemType(), itemdata::kElementAttribute);
  ASSERT_FALSE(p.rows.empty());
  ASSERT_EQ(p.rows[0].kind, "元素类型");
  const int32_t dropDown = Tagged(1, 1);
  const auto items = port.At(dropDown).items;
  ASSERT_GE(items.size(), 2u);
  const int32_t current = itemdata::Int32FromPrefix(p.rows[0].value);
  int32_t other = 0;
  while (items[static_cast<size_t>(other)].first == current) ++other;
  EXPECT_EQ(Raise(dropDown, "模版组合框Ex_列表被选择", other), 1);
  // The drop-down that raised the event is gone because the owner rebuilt the panel, yet no
  // destroyed control was touched.
  EXPECT_EQ(port.controls.count(dropDown), 0u) << "the owner rebuilt the panel";
  EXPECT_EQ(port.missingTouches, 0);
  // The item's record field 0 now holds the chosen type's data, and so does the rebuilt panel's
  // first row.
  EXPECT_EQ(itemdata::RecordFromBytes(e.GetItemRecord(e.CurrentItem())).GetInt(0), items[static_cast<size_t>(other)].first);
  EXPECT_EQ(itemdata::Int32FromPrefix(p.rows[0].value), items[static_cast<size_t>(other)].first);

  port.ctrl = true;
  Raise(Tagged(1, 1), "模版组合框Ex_键盘事件", 256, 83);
  EXPECT_EQ(commits, 1);
  EXPECT_EQ(port.missingTouches, 0);
}

// The item editor showing its rows on the panel gives the bytes it gives alone: untouched rows
// (an empty font among them) read back as they were loaded, the typed row as its text's number.
TEST_F(PanelFixture, ItemEditorWithThePanelCommitsWhatItCommitsAlone) {
  for (const auto& s : designer::kItemWindowSamples) {
    SCOPED_TRACE(s.edit_type);
    itemdata::ItemDataEditor e;
    e.EditType = s.edit_type;
    e.SetupDataKind();
    PanelOwner owner;
    owner.itemEditor = &e;
    e.Panel = &Panel(kTopLevelItemEditor, owner);
    const Bytes sample = golden::Hex(s.sample);
    // Counters are reset before each load so that the committed bytes can be compared with the
    // sample's expected bytes.
    itemdata::testing_hooks::ResetRotatingCounters();
    e.LoadItemData(sample);
    e.ChooseTreeItem(s.chosen_item);
    // This panel's own clone: earlier panels of the loop leave theirs in the port.
    const std::string tag = RowTag(s.typed_row, 1);
    // When the edit-clone lookup answers the edit template itself, the row has no edit clone, so
    // it is a drop-down.
    const bool dropDown = panel->FindEditClone(tag).control == edit;
    const FormControl typed = dropDown ? panel->FindComboClone(tag) : panel->FindEditClone(tag);
    ASSERT_NE(typed.control, dropDown ? combo : edit);
    // The typed text goes straight into the property; only an edit also raises its change event.
    port.Set(typed, dropDown ? 45 : 38, std::string(s.typed_text));
    if (!dropDown) Raise(typed.control, "模版编辑框Ex_内容被改变");
    e.RunToolbarButton(0);
    EXPECT_EQ(golden::ToHex(e.CommitItemData().value()), golden::ToHex(golden::Hex(s.changed)));
    // Cleared before the next sample's Panel call replaces this panel.
    e.Panel = nullptr;
  }
}

TEST(ParamRowFromMember, RecordMembersOrTheDefault) {
  std::vector<ParamRow> rows;
  int32_t index = 0;
  const Bytes fallback = Int32Bytes(77);
  // With an empty record the fallback is used; an index of 0 ends at 2 with the row at position 0.
  ParamEditPanel::SetRowFromMember(itemdata::RecordRef(), rows, index, "高", "h", "整数", fallback, "", 1);
  EXPECT_EQ(index, 2);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].value, fallback);
  EXPECT_EQ(rows[0].retitle, 1);
  EXPECT_EQ(rows[0].label, "高");

  itemdata::EngineRecord record;
  record.Append(3);
  record.SetInt(0, 5);
  record.SetText(1, EngineText(u"表"));
  rows.clear();
  index = 1;
  ParamEditPanel::SetRowFromMember(record, rows, index, "a", "a", "整数", fallback, "", 1);
  ParamEditPanel::SetRowFromMember(record, rows, index, "b", "b", "文本", {}, "", 1);
  // Jumping from index 3 to 4 grows the rows, so position 2 is an empty row and the next row lands
  // at position 3.
  index = 4;
  ParamEditPanel::SetRowFromMember(record, rows, index, "d", "d", "颜色", fallback, "0.x", 1);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].value, Int32Bytes(5));
  EXPECT_EQ(rows[1].value, EngineText(u"表"));
  EXPECT_TRUE(rows[2].kind.empty()) << "a row grown over stays empty";
  EXPECT_EQ(rows[3].value, fallback);
  EXPECT_EQ(rows[3].choices, "0.x");
  EXPECT_EQ(index, 5);
}

}  // namespace
}  // namespace lumo::editors

namespace lumo::editors {
namespace {

// The material editor's round: the grid is built from the fields, read back and written into them.
skin::ElementRecord ThroughTheGrid(ParamEditPanel& p, skin::ElementRecord record) {
  std::vector<ParamRow> rows;
  // Each material row becomes a panel row whose kind is the shape's value kind and whose value is
  // the field as 4 bytes.
  for (const skin::MaterialRow& row : skin::BuildMaterialRows(record))
    rows.push_back(MakeRow(row.shape->value_kind, Int32Bytes(row.value), row.shape->choices));
  p.BuildParamRows(rows, 0, 0);
  std::vector<ParamRow> back;
  p.ReadParamRows(back);
  std::vector<int32_t> values;
  // Every row is read back as a 32-bit number, since material fields are numbers.
  for (const ParamRow& r : back) values.push_back(itemdata::Int32FromPrefix(r.value));
  skin::CollectMaterialRows(values, record);
  return record;
}

TEST_F(PanelFixture, SwitchingMaterialKindAndBackKeepsEveryField) {
  ParamEditPanel& p = Panel();
  // A picture after a board click: crop 5,3,95,47 and nine-slice 45,22,0,0. The rectangle kind
  // reads field 2 as a fill mode (0-2) and the low half of field 6 as a line style (0-4).
  skin::ElementRecord record{skin::kMaterialPicture, 5, 3, 95, 47, 45, 22, 0, 0, 0, 0, 0, 0, 0};
  const skin::ElementRecord picture = record;
  // Passing through the rectangle's rows and back must keep fields the rectangle reads with
  // narrower ranges.
  record[0] = skin::kMaterialRectangle;
  record = ThroughTheGrid(p, record);
  record[0] = skin::kMaterialPicture;
  EXPECT_EQ(ThroughTheGrid(p, record), picture);
}

TEST_F(PanelFixture, EveryMaterialKindKeepsValuesOutsideItsChoices) {
  ParamEditPanel& p = Panel();
  for (int32_t kind = 0; kind <= 110; ++kind) {
    if (skin::MaterialRowShapes(kind).empty()) continue;
    skin::ElementRecord record{kind};
    // Field i gets 0x00070000 + 37*i, e.g. field 1 is 0x00070025 (458789), well outside any short
    // list of choices.
    for (size_t i = 1; i < record.size(); ++i) record[i] = static_cast<int32_t>(0x00070000 + 37 * i);
    skin::ElementRecord expected = record;
    if (kind == skin::kMaterialShadowRectangle) expected[1] = 0;
    EXPECT_EQ(ThroughTheGrid(p, record), expected) << "kind " << kind;
  }
}

}  // namespace
}  // namespace lumo::editors
