/*
 * Describes the colour picker window as constant tables. Event lists pair an event code with a
 * handler name, and property lists carry the title bar's and the card list's settings. Twelve
 * ControlLayout entries are placed in pixels with ids from ColourPickerIds. The eyedropper, the
 * label and four buttons name kBoard as parent, and their boxes fit inside the board's 440 by 447
 * (y 407 + 32 = 439). The toolbar button tables are exported as spans beside kColourPickerLayout.
 */
#include "forms/colour_picker_window.h"

#include <array>
#include <string_view>

#include "engine/abi/control_properties.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutEvent;
using framework::LayoutProperty;
using Ids = ColourPickerIds;

// The title bar's control buttons: none (the engine's older form, 1 then a count of 0). The
// picker's own close button "图片按钮EX5" stands where the bar would draw its built-in set, and a
// modal picker is neither minimised (its owner would stay disabled) nor maximised.
constexpr std::string_view kNoControlButtons{"\x01\0\0\0\0\0\0\0", 8};
constexpr std::array<LayoutProperty, 2> kTitleBarProperties{
    {framework::TextProperty(props::WindowEx::kTitle, "Lumo取色器"),
     framework::BytesProperty(props::WindowEx::kControlButtons, kNoControlButtons)}};
constexpr std::array<LayoutEvent, 1> kBoardEvents{{{0, "OnBoardColour"}}};
constexpr std::array<LayoutEvent, 3> kEyedropperEvents{{{2, "OnEyedropperDown"}, {4, "OnEyedropperUp"}, {8, "OnEyedropperMove"}}};
// Add, copy and paste all send code 9 to the same OnTipButtonHover handler.
constexpr std::array<LayoutEvent, 2> kAddEvents{{{0, "OnAddFavourite"}, {9, "OnTipButtonHover"}}};
constexpr std::array<LayoutEvent, 2> kCopyEvents{{{0, "OnCopyColour"}, {9, "OnTipButtonHover"}}};
constexpr std::array<LayoutEvent, 2> kPasteEvents{{{0, "OnPasteColour"}, {9, "OnTipButtonHover"}}};
constexpr std::array<LayoutEvent, 1> kTransparentEvents{{{0, "OnTransparent"}}};
constexpr std::array<LayoutEvent, 1> kCloseEvents{{{0, "OnCloseButton"}}};
constexpr std::array<LayoutEvent, 1> kCommandEvents{{{0, "OnCommandButton"}}};
constexpr std::array<LayoutEvent, 1> kCardEvents{{{0, "OnCardButton"}}};
constexpr std::array<LayoutEvent, 2> kListEvents{{{4, "OnCardItemPressed"}, {1, "OnCardItemRightClick"}}};
constexpr std::array<LayoutProperty, 1> kCardListProperties{
    {framework::IntProperty(props::IcoListboxEx::kItemWidth, kColourCardItemWidth)}};

// Margins are 8 pixels. The close button, the command bar (8 + 903) and the card column (456 +
// 455) all end at 911. The column starts at 456 = 8 + 440 + 8, just right of the board. The card
// list starts at 122 = 84 + 34 + 4 and ends at 531, level with the board's bottom (84 + 447).
constexpr std::array<ControlLayout, 12> kControls{{
    {.kind = "WindowEx", .name = "窗口EX1", .id = Ids::kTitleBar, .x = 0, .y = 0, .width = 919, .height = 34,
     .properties = kTitleBarProperties},
    {.kind = "ImagebuttonEx", .name = "图片按钮EX5", .id = Ids::kClose, .x = 887, .y = 5, .width = 24, .height = 24, .events = kCloseEvents},
    {.kind = "ToolbarEx", .name = "辅助功能工具条EX7", .id = Ids::kCommandBar, .x = 8, .y = 42, .width = 903,
     .height = 34, .events = kCommandEvents},
    {.kind = "ColorPickEx", .name = "选色板EX1", .id = Ids::kBoard, .x = 8, .y = 84, .width = 440, .height = 447,
     .events = kBoardEvents},
    {.kind = "PictureBoxEx", .name = "图片框EX1", .id = Ids::kEyedropper, .parent = Ids::kBoard, .x = 8, .y = 407,
     .width = 32, .height = 32, .events = kEyedropperEvents},
    {.kind = "LabelEx", .name = "标签EX1", .id = Ids::kColourLabel, .parent = Ids::kBoard, .x = 46, .y = 407,
     .width = 170, .height = 32},
    {.kind = "ImagebuttonEx", .name = "图片按钮EX1", .id = Ids::kAddFavourite, .parent = Ids::kBoard, .x = 222,
     .y = 407, .width = 48, .height = 32, .events = kAddEvents},
    {.kind = "ImagebuttonEx", .name = "图片按钮EX2", .id = Ids::kCopy, .parent = Ids::kBoard, .x = 274, .y = 407,
     .width = 48, .height = 32, .events = kCopyEvents},
    {.kind = "ImagebuttonEx", .name = "图片按钮EX3", .id = Ids::kPaste, .parent = Ids::kBoard, .x = 326, .y = 407,
     .width = 48, .height = 32, .events = kPasteEvents},
    {.kind = "ImagebuttonEx", .name = "图片按钮EX6", .id = Ids::kTransparent, .parent = Ids::kBoard, .x = 378,
     .y = 407, .width = 54, .height = 32, .events = kTransparentEvents},
    {.kind = "ToolbarEx", .name = "项目管理工具条EX1", .id = Ids::kCardBar, .x = 456, .y = 84, .width = 455,
     .height = 34, .events = kCardEvents},
    {.kind = "IcoListboxEx", .name = "图标列表框_推荐色卡", .id = Ids::kCardList, .x = 456, .y = 122, .width = 455,
     .height = 409, .properties = kCardListProperties, .events = kListEvents},
}};

// The three text forms are wide enough for their longest titles ("ARGB:-2147483648",
// "RGB:16777215", "HEX:#FFFFFF") in the toolbar's font, so none is cut.
constexpr std::array<ToolbarButtonLayout, 9> kButtons{{
    {"ARGB:", 150, 0},
    {"RGB:", 120, 1},
    {"HEX:#", 110, 2},
    {"占位1", kToolbarButtonHidden},
    {"占位2", kToolbarButtonHidden},
    {"占位3", kToolbarButtonHidden},
    {"占位4", kToolbarButtonHidden},
    {"确定", 100},
    {"取消", 100},
}};

// Only names are given; the other fields take ToolbarButtonLayout's defaults.
constexpr std::array<ToolbarButtonLayout, 5> kCards{{
    {"我的收藏"}, {"传统色"}, {"OpenColor"}, {"Meterial"}, {"常用色"},
}};

}  // namespace

// The size is the controls' far edges plus the 8-pixel margin: 911 + 8 = 919 and 531 + 8 = 539.
const framework::WindowLayout kColourPickerLayout{
    .id = Ids::kWindow,
    .name = "ColourPicker",
    .title = "Lumo取色器",
    .width = 919,
    .height = 539,
    .style = 0,
    .controls = kControls,
};

// These spans view arrays of static storage, so they stay valid for the whole program.
const std::span<const ToolbarButtonLayout> kColourPickerButtons = kButtons;
const std::span<const ToolbarButtonLayout> kColourCardButtons = kCards;

}  // namespace lumo::forms
