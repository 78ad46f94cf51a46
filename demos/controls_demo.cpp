// Shows one control of each Lumo kind, hosted and drawn by the engine. The status label reports
// the button presses, check box toggles and edits. Usage: controls_demo.exe [close-after-ms]
#include <windows.h>

#include <cstdlib>
#include <initializer_list>
#include <vector>
#include <string>

#include "binding/hosts/control_hosts.h"
#include "testing/linked_engine/linked_engine.h"
#include "demos/forms/controls_demo_window.h"
#include "engine/abi/control_properties.h"
#include "engine/core/engine_blocks.h"
#include "engine/core/record_store.h"
#include "engine/items/win/item_views.h"
#include "platform/framework/framework.h"
#if LUMO_DEMO_BUILTIN_DATA
#include "engine/shell/win/engine_shell.h"
#endif

using namespace lumo;
using Ids = forms::ControlsDemoWindowIds;

namespace {

// The demo window and what its status line counts, kept between its event handlers.
struct ControlsDemoState {
  int32_t window = 0;
  int presses = 0;
} demo;

void ShowStatus(const std::string& text) {
  framework::SetProperty(demo.window, Ids::kLabelEx, props::LabelEx::kText, text);
}

std::optional<int32_t> OnButtonPressed(const framework::EventArgs&) {
  ShowStatus("按钮被按下 " + std::to_string(++demo.presses) + " 次");
  return std::nullopt;
}

std::optional<int32_t> OnCheckToggled(const framework::EventArgs& args) {
  const auto ticked = framework::GetProperty(demo.window, args.control_id, props::ChoiceboxEx::kTicked);
  const auto third = framework::GetProperty(demo.window, args.control_id, props::ChoiceboxEx::kThirdState);
  const bool is_third = std::holds_alternative<int32_t>(third) && std::get<int32_t>(third) != 0;
  ShowStatus(is_third ? "选择框: 三态" : std::get<bool>(ticked) ? "选择框: 已选中" : "选择框: 未选中");
  return std::nullopt;
}

std::optional<int32_t> OnPageChanged(const framework::EventArgs& args) {
  ShowStatus("选择夹: 第 " + std::to_string(args.args[0] + 1) + " 页");
  return std::nullopt;
}

std::optional<int32_t> OnDayChosen(const framework::EventArgs&) {
  auto number = [](int32_t property) {
    const auto value = framework::GetProperty(demo.window, Ids::kCalendarBoxEx, property);
    return std::holds_alternative<int32_t>(value) ? std::get<int32_t>(value) : 0;
  };
  ShowStatus("日历框: " + std::to_string(number(props::CalendarBoxEx::kYear)) + "-" +
             std::to_string(number(props::CalendarBoxEx::kMonth)) + "-" + std::to_string(number(props::CalendarBoxEx::kDay)));
  return std::nullopt;
}

std::optional<int32_t> OnEditChanged(const framework::EventArgs&) {
  const auto text = framework::GetProperty(demo.window, Ids::kEditboxEx, props::EditboxEx::kContentCp936);
  ShowStatus("编辑框: " + std::get<std::string>(text));
  return std::nullopt;
}

// The calendar's item data: one item per day cell, each showing a 6 x 6 colour swatch in its
// top-left corner, visible on the cells of 24 and 25 December 2026 (the grid starts on Monday
// 30 November).
std::vector<uint8_t> MarkedDays() {
  using namespace lumo::engine;
  auto add = [](RecordNode& parent, int32_t kind) {
    RecordNode* member = AppendMember(parent);
    member->kind = kind;
    return member;
  };
  auto ints = [&](RecordNode& parent, std::initializer_list<int32_t> values) {
    for (int32_t value : values) add(parent, kIntMember)->bits = static_cast<uint32_t>(value);
  };
  RecordNodePtr root = NewRecordNode();
  MakeEmptyRecord(*root);
  ints(*root, {3300});
  RecordNode* items = add(*root, kStructMember);
  for (int cell = 0; cell < 42; ++cell) add(*add(*items, kStructMember), kEmptyMember);
  add(*root, kEmptyMember);
  add(*root, kEmptyMember);
  ints(*add(*add(*root, kStructMember), kStructMember), {8, 0, 3, 3, 6, 6, 0});  // the swatch's attribute
  RecordNode* cells = add(*root, kStructMember);
  for (int cell = 0; cell < 42; ++cell)
    ints(*add(*add(*cells, kStructMember), kStructMember),
         {cell == 24 || cell == 25 ? 1 : 0, 0, 0, static_cast<int32_t>(0xFFE04040)});
  for (int member = 6; member < 10; ++member) add(*root, kEmptyMember);
  uint8_t* block = PackRecordNode(*root);
  const auto packed = BlockData(block);
  std::vector<uint8_t> bytes(packed.begin(), packed.end());
  ReleaseBlock(block);
  return bytes;
}

void CALLBACK CloseDemo(HWND, UINT, UINT_PTR, DWORD) { framework::DestroyFormWindow(demo.window); }

}  // namespace

int main(int argc, char** argv) {
#if LUMO_DEMO_BUILTIN_DATA
  engine::InstallCoreHooks();  // the built-in skins, from this program's resources
#endif
  lumo::testing::InstallLinkedEngineStart();  // the engine linked into this program
  hosts::RegisterControlHosts();
  engine::InstallItemViews();  // the item kinds, and the cell elements over the calendar's days
  const int close_after = argc > 1 ? std::atoi(argv[1]) : 0;
  return framework::RunFramework([close_after] {
    framework::HandlerMap handlers{{"OnButtonPressed", &OnButtonPressed},
                                   {"OnCheckToggled", &OnCheckToggled},
                                   {"OnEditChanged", &OnEditChanged},
                                   {"OnPageChanged", &OnPageChanged},
                                   {"OnDayChosen", &OnDayChosen}};
    framework::OpenOptions options;
    options.on_destroyed = [] { framework::QuitMessageLoop(0); };
    demo.window = framework::OpenWindow(forms::kControlsDemoWindowLayout, handlers, options);
    if (demo.window == 0) framework::QuitMessageLoop(1);
    framework::SetProperty(demo.window, Ids::kCalendarBoxEx, props::CalendarBoxEx::kCalendarData, MarkedDays());
    if (close_after > 0) {
      SetTimer(nullptr, 0, static_cast<UINT>(close_after), &CloseDemo);
    }
  });
}
