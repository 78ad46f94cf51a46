// Shows a parameter panel with one row of each of the sixteen value kinds in the panel's test
// window, for a look at the clones (tools/run.sh with LUMO_RUN_PROGRAM=editors/param_panel_show.exe).
#include <memory>

#include "binding/hosts/control_hosts.h"
#include "editors/params/framework_panel_port.h"
#include "editors/params/param_edit_panel.h"
#include "editors/params/param_panel_layout.h"
#include "editors/params/row_pickers.h"
#include "forms/param_edit_panel.h"
#include "itemdata/engine_record.h"
#include "platform/framework/framework.h"
#include "testing/engine_module_beside.h"

namespace {

using lumo::editors::ParamRow;
using lumo::itemdata::Bytes;
using lumo::itemdata::EngineText;
using lumo::itemdata::Int32Bytes;

// Every row built here gets retitle 1. Choices default to empty, and only the drop-down kinds
// below pass any.
ParamRow Row(std::string label, std::string kind, Bytes value, std::string choices = {}) {
  ParamRow r;
  r.label = std::move(label);
  r.kind = std::move(kind);
  r.value = std::move(value);
  r.choices = std::move(choices);
  r.retitle = 1;
  return r;
}

}  // namespace

int main() {
  using namespace lumo;
  using forms::ParamEditPanelIds;
  // The engine module and the control hosts are set up before the framework starts running the
  // callback below.
  testing::InstallEngineModuleBesideProgram();
  hosts::RegisterControlHosts();
  editors::FrameworkPanelPort port;
  std::unique_ptr<editors::ParamEditPanel> panel;
  int32_t window = 0;
  // The callback builds the handlers, then the panel, then the window, then the geometry and rows,
  // in that order. Its result becomes main's return value.
  return framework::RunFramework([&] {
    framework::HandlerMap handlers;
    // Each panel event name routes to the panel's row dispatcher with the event's first four
    // arguments. Panel is captured by reference, so it only has to exist by the time an event
    // fires, not when the handler is made.
    for (std::string_view name : forms::ParamPanelEventNames())
      handlers.emplace(std::string(name), [&panel, name](const framework::EventArgs& e) -> std::optional<int32_t> {
        return panel->DispatchRowEvent(name, e.args[0], e.args[1], e.args[2], e.args[3]);
      });
    framework::OpenOptions options;
    // Closing the window ends the message loop with 0.
    options.on_destroyed = [] { framework::QuitMessageLoop(0); };
    // The pickers read window through a reference lambda because the window is opened only after
    // the panel exists. Until then the handle lambda would see 0.
    panel = std::make_unique<editors::ParamEditPanel>(
        port, editors::PanelOwner{}, editors::MakeRowPickers([&window] { return framework::WindowHandle(window); }));
    window = framework::OpenWindow(forms::kParamPanelTestLayout, handlers, options);
    auto at = [&](int32_t id) { return itemdata::FormControl{window, id}; };
    // This tells the panel which controls of the opened layout serve as viewport, content and
    // scroll bar, plus the five templates it clones, in the material-editor mode.
    panel->SetPanelGeometry({at(ParamEditPanelIds::kViewport), at(ParamEditPanelIds::kContent), at(ParamEditPanelIds::kScrollBar),
                             at(ParamEditPanelIds::kLabelTemplate), at(ParamEditPanelIds::kButtonTemplate),
                             at(ParamEditPanelIds::kSlideTemplate), at(ParamEditPanelIds::kEditTemplate),
                             at(ParamEditPanelIds::kComboTemplate)},
                            editors::kMaterialEditor);
    // One row per value kind, sixteen in all. Only the element-type and choice-value rows carry
    // "||" choices, and the font row's bytes come from the same text-to-blob conversion the layout
    // tests check.
    panel->BuildParamRows({Row("整数", "整数", Int32Bytes(-5)),
                           Row("颜色", "颜色", Int32Bytes(static_cast<int32_t>(0xFF2080E0))),
                           Row("布局模式", "布局模式", Int32Bytes(66)),
                           Row("逻辑", "逻辑", Int32Bytes(1)),
                           Row("元素类型", "元素类型", Int32Bytes(1), "0.图片||1.文本"),
                           Row("待选数值", "不可编辑待选数值型", Int32Bytes(3), "2.二||3.三"),
                           Row("文本", "文本", EngineText(u"一行文本")),
                           Row("只读文本", "不可编辑文本", EngineText(u"只读")),
                           Row("只读数据", "不可编辑数据", Bytes(7, 1)),
                           Row("字体", "字体", editors::FontTextToBlob("宋体,9")),
                           Row("图标", "图标", Bytes(3, 2)),
                           Row("控制钮皮肤", "控制钮皮肤", Bytes(4, 2)),
                           Row("皮肤", "皮肤", Bytes(5, 2)),
                           Row("鼠标指针", "鼠标指针", Bytes(6, 2)),
                           Row("指针素材", "鼠标指针素材", Bytes(8, 2)),
                           Row("文件", "文件", Bytes(1234, 2))},
                          0, 0);
  });
}
