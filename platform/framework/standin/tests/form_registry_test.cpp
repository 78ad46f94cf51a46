/*
 * Tests FormRegistry on one window, number 100, holding a container 1, a button 2 inside it and a
 * label 3. The tests cover lookup by number and name, and removal that takes a container's
 * contents with it. They also cover Raise, which calls the handler bound to a control's event and
 * records which window and control the running event belongs to. That record must hold when
 * handlers raise again or remove their own control or window.
 */
#include "platform/framework/form_registry.h"

#include <gtest/gtest.h>

namespace lumo::framework {
namespace {

class FormRegistryTest : public ::testing::Test {
 protected:
  // AddWindow answers null for a number that is already loaded, so the fixture asserts that it got
  // a fresh window before adding controls.
  void SetUp() override {
    window_ = registry_.AddWindow(100, nullptr);
    ASSERT_TRUE(window_);
    Add(1, "分组框", "MinutesboxEx", 0);
    Add(2, "确定", "ButtonEx", 1);
    Add(3, "标签", "LabelEx", 0);
  }
  // Returns the new entry, or null when AddControl refuses it because the number or name is taken
  // or the number is 0.
  std::shared_ptr<ControlEntry> Add(int32_t id, std::string name, std::string_view kind, int32_t parent) {
    ControlEntry entry;
    entry.id = id;
    entry.name = std::move(name);
    entry.kind = FindControlKind(kind);
    entry.parent = parent;
    return window_->AddControl(std::move(entry));
  }
  void Bind(int32_t control, int32_t event, EventHandler handler) {
    // Handlers are held as shared pointers to const, so copies of a control can share one handler
    // and a handler can stay alive while it runs.
    registry_.FindControl(100, control)->bindings[event] = std::make_shared<const EventHandler>(std::move(handler));
  }

  FormRegistry registry_;
  std::shared_ptr<WindowEntry> window_;
};

TEST_F(FormRegistryTest, FindsWindowsAndControlsByNumberAndName) {
  EXPECT_EQ(registry_.AddWindow(100, nullptr), nullptr);  // loaded already
  EXPECT_EQ(registry_.FindControl(100, 2)->name, "确定");
  EXPECT_EQ(window_->FindControl("标签")->id, 3);
  EXPECT_EQ(window_->FindControl("没有"), nullptr);
  EXPECT_EQ(registry_.FindControl(101, 2), nullptr);
  EXPECT_EQ(Add(2, "另一个", "ButtonEx", 0), nullptr);  // number taken
  EXPECT_EQ(Add(9, "确定", "ButtonEx", 0), nullptr);    // name taken
  EXPECT_EQ(Add(0, "零", "ButtonEx", 0), nullptr);
  // With numbers 1 to 3 in use, the next number handed out is 4.
  EXPECT_EQ(window_->NewControlId(), 4);
}

TEST_F(FormRegistryTest, RemovingAContainerRemovesWhatItHolds) {
  // Control 4 sits in button 2, which sits in container 1. Removing 1 therefore removes three
  // controls, the container first, and leaves only the label.
  Add(4, "内层", "LabelEx", 2);
  auto removed = window_->RemoveControl(1);
  ASSERT_EQ(removed.size(), 3u);
  EXPECT_EQ(removed[0]->id, 1);
  for (const auto& control : removed) EXPECT_FALSE(control->alive);
  EXPECT_EQ(window_->Controls().size(), 1u);
  EXPECT_EQ(window_->FindControl("确定"), nullptr);
  // A second removal of the same number finds nothing and returns an empty list.
  EXPECT_TRUE(window_->RemoveControl(1).empty());
}

TEST_F(FormRegistryTest, RaiseCallsTheBoundHandlerWithItsArguments) {
  EventArgs seen;
  Bind(2, 0, [&](const EventArgs& args) -> std::optional<int32_t> {
    seen = args;
    EXPECT_EQ(registry_.CurrentEventControl(), 2);
    EXPECT_EQ(registry_.CurrentEventWindow(), 100);
    return 1;
  });
  // Raise passes back the handler's value. With no binding, no such control or no such window, it
  // returns nullopt, and after each call the current event control is back to 0.
  EXPECT_EQ(registry_.Raise({100, 2, 0, {5, 6, 7, 8}}), 1);
  EXPECT_EQ(seen.args[3], 8);
  EXPECT_EQ(registry_.Raise({100, 2, 11, {}}), std::nullopt);  // no binding for event 11
  EXPECT_EQ(registry_.Raise({100, 3, 0, {}}), std::nullopt);
  EXPECT_EQ(registry_.Raise({7, 2, 0, {}}), std::nullopt);
  EXPECT_EQ(registry_.CurrentEventControl(), 0);
}

TEST_F(FormRegistryTest, NestedRaisesTrackTheInnermostControl) {
  std::vector<int32_t> order;
  Bind(3, 0, [&](const EventArgs&) -> std::optional<int32_t> {
    order.push_back(registry_.CurrentEventControl());
    return std::nullopt;
  });
  Bind(2, 0, [&](const EventArgs&) -> std::optional<int32_t> {
    // The inner Raise sets the current control to 3 and restores 2 when it returns, so the outer
    // handler still sees 2.
    registry_.Raise({100, 3, 0, {}});
    order.push_back(registry_.CurrentEventControl());
    return 0;
  });
  EXPECT_EQ(registry_.Raise({100, 2, 0, {}}), 0);
  EXPECT_EQ(order, (std::vector<int32_t>{3, 2}));
}

TEST_F(FormRegistryTest, HandlerMayRemoveItsControlOrWindow) {
  int calls = 0;
  // Removes the window while its own closure (captured state) is still running.
  Bind(2, 0, [&, keep = std::string(1000, 'x')](const EventArgs&) -> std::optional<int32_t> {
    registry_.RemoveWindow(100);
    // The fixture's pointer is dropped as well, so nothing but the call in progress keeps the
    // window's handlers.
    window_.reset();
    ++calls;
    EXPECT_EQ(keep.size(), 1000u);  // the handler object is still alive
    return 3;
  });
  Bind(3, 0, [&](const EventArgs&) -> std::optional<int32_t> {
    window_->RemoveControl(3);
    ++calls;
    return std::nullopt;
  });
  EXPECT_EQ(registry_.Raise({100, 3, 0, {}}), std::nullopt);
  EXPECT_EQ(registry_.FindControl(100, 3), nullptr);
  // The handler's 3 still comes back after its window is gone.
  EXPECT_EQ(registry_.Raise({100, 2, 0, {}}), 3);
  EXPECT_EQ(registry_.FindWindowEntry(100), nullptr);
  EXPECT_EQ(calls, 2);
  // With the window removed, the same raise finds nothing.
  EXPECT_EQ(registry_.Raise({100, 2, 0, {}}), std::nullopt);
}

TEST_F(FormRegistryTest, LayoutEventsBindByHandlerName) {
  // Event 10 names a handler that is not in the map. BindLayoutEvents binds the other events and
  // returns the missing names.
  constexpr std::array<LayoutEvent, 2> kEvents{{{0, "OnPressed"}, {10, "OnMissing"}}};
  ControlLayout layout{.kind = "ButtonEx", .name = "x", .id = 5, .events = kEvents};
  HandlerMap handlers{{"OnPressed", [](const EventArgs& args) -> std::optional<int32_t> { return args.event + 40; }}};
  auto control = Add(5, "x", "ButtonEx", 0);
  EXPECT_EQ(BindLayoutEvents(*control, layout, handlers), std::vector<std::string>{"OnMissing"});
  // Event 0 plus 40 gives 40.
  EXPECT_EQ(registry_.Raise({100, 5, 0, {}}), 40);
  // A copy of the control shares its handlers.
  auto copy = Add(window_->NewControlId(), "x#6", "ButtonEx", 0);
  // Copying the bindings map copies the shared handler pointers, so both controls run the same
  // handler.
  copy->bindings = control->bindings;
  EXPECT_EQ(registry_.Raise({100, copy->id, 0, {}}), 40);
}

}  // namespace
}  // namespace lumo::framework
