/*
 * Lays out a small dialog of the NativeLabel, NativeEdit and NativeButton kinds with one engine
 * ButtonEx among them, each input control naming a handler for its event. OK and Cancel sit 10
 * apart (150 + 90 + 10 = 250). Cancel ends at 340, the right edge of the edit box and the skin
 * button (20 + 320), which leaves 20 to the window's width of 360, as at the left.
 */
#include "demos/forms/sample_window.h"

#include <array>

#include "engine/abi/control_properties.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutEvent;
using framework::LayoutProperty;
using Ids = SampleWindowIds;

constexpr std::array<LayoutEvent, 1> kOkEvents{{{0, "OnOkPressed"}}};
constexpr std::array<LayoutEvent, 1> kCancelEvents{{{0, "OnCancelPressed"}}};
constexpr std::array<LayoutEvent, 1> kNameEvents{{{0, "OnNameChanged"}}};
constexpr std::array<LayoutEvent, 1> kSkinButtonEvents{{{0, "OnSkinButton"}}};
// The skin button is the only entry with start properties: visible set to true and a tag number of
// 7.
constexpr std::array<LayoutProperty, 2> kSkinButtonProperties{{
    framework::FlagProperty(props::ButtonEx::kVisible, true),
    framework::IntProperty(props::ButtonEx::kTagNumber, 7),
}};

constexpr std::array<ControlLayout, 5> kControls{{
    {.kind = "NativeLabel", .name = "提示标签", .id = Ids::kPromptLabel,
     .x = 20, .y = 24, .width = 300, .height = 20, .text = "请输入皮肤名称:"},
    {.kind = "NativeEdit", .name = "名称编辑框", .id = Ids::kNameEdit,
     .x = 20, .y = 50, .width = 320, .height = 24, .text = "默认皮肤", .events = kNameEvents},
    {.kind = "ButtonEx", .name = "皮肤按钮EX1", .id = Ids::kSkinButton,
     .x = 20, .y = 90, .width = 320, .height = 40, .text = "预览皮肤",
     .properties = kSkinButtonProperties, .events = kSkinButtonEvents},
    {.kind = "NativeButton", .name = "确定", .id = Ids::kOkButton,
     .x = 150, .y = 150, .width = 90, .height = 30, .text = "确定", .events = kOkEvents},
    {.kind = "NativeButton", .name = "取消", .id = Ids::kCancelButton,
     .x = 250, .y = 150, .width = 90, .height = 30, .text = "取消", .events = kCancelEvents},
}};

}  // namespace

const framework::WindowLayout kSampleWindowLayout{
    .id = Ids::kWindow,
    .name = "SampleWindow",
    .title = "框架示例窗口",
    .width = 360,
    .height = 200,
    .style = framework::kWindowStandard,
    .controls = kControls,
};

}  // namespace lumo::forms
