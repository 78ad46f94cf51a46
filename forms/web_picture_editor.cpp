#include "forms/web_picture_editor.h"

#include "engine/abi/control_properties.h"

namespace lumo::forms {
namespace {

using framework::ControlLayout;
using framework::LayoutEvent;
using framework::LayoutProperty;
using Ids = WebPictureEditorIds;

constexpr std::array<LayoutProperty, 1> kTitleBarProperties{{framework::TextProperty(props::WindowEx::kTitle, "在线图标库")}};
constexpr std::array<LayoutEvent, 1> kToolbarEvents{{{0, "OnPageButton"}}};
constexpr std::array<LayoutEvent, 1> kBrowserEvents{{{6, "OnDownload"}}};

constexpr std::array<ControlLayout, 3> kControls{{
    {.kind = "WindowEx", .name = "窗口EX1", .id = Ids::kTitleBar, .x = 0, .y = 0, .width = 1024, .height = 40,
     .properties = kTitleBarProperties},
    // On the title bar, left of its own buttons: a control of the title bar, so that it lies above
    // it and a click on a button reaches the toolbar, not the title bar.
    {.kind = "ToolbarEx", .name = "项目管理工具条EX1", .id = Ids::kToolbar, .parent = Ids::kTitleBar, .x = 560, .y = 6, .width = 340,
     .height = 30, .events = kToolbarEvents},
    {.kind = "WebBrowserEx", .name = "浏览框EX1", .id = Ids::kBrowser, .x = kWebPictureBrowserX,
     .y = kWebPictureBrowserY, .width = kWebPictureBrowserWidth, .height = kWebPictureBrowserHeight,
     .events = kBrowserEvents},
}};

}  // namespace

const framework::WindowLayout kWebPictureEditorLayout{
    .id = Ids::kWindow,
    .name = "WebPictureEditor",
    .title = "在线图标库",
    .width = 1024,
    .height = 600,
    .style = 0,
    .controls = kControls,
};

}  // namespace lumo::forms
