#pragma once
// The data selector in this process, as the program plugs it in, over an editor window that a
// second edit of the same kind finds open: the framework with the engine beside the program, the
// editor window and the selector registered, and the windows driven by steps inside their modal
// loops.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "dispatch/editor_launchers.h"
#include "editors/items/data_selector_window.h"
#include "forms/data_selector_window.h"
#include "testing/form_window_test.h"
#include "testing/modal_steps.h"

namespace lumo::testing {

// The selector under test, owned here as the program's registry owns it.
inline editors::DataSelectorWindow& TestDataSelector() {
  static editors::DataSelectorWindow selector;
  return selector;
}

// Starts the framework (once) and registers `editor` as the window of `kind` and the selector.
inline void StartDataSelectorOver(EditorKind kind, EditorWindowPlug editor) {
  StartFrameworkWithEngine();
  RegisterEditorWindow(kind, std::move(editor));
  RegisterDataSelector(TestDataSelector().Plug());
}

// Runs `body` with the steps; a step that never comes closes the selector and `editor_window`,
// so that every modal loop ends and the test fails instead of hanging.
inline void RunSelectorSteps(int32_t editor_window, std::deque<ModalStep> steps, const std::function<void()>& body) {
  const ModalStepsOutcome outcome = RunModalSteps(std::move(steps), body, [editor_window] {
    framework::DestroyFormWindow(forms::DataSelectorIds::kWindow);
    framework::DestroyFormWindow(editor_window);
  });
  EXPECT_TRUE(outcome.ok()) << outcome;
}

}  // namespace lumo::testing
