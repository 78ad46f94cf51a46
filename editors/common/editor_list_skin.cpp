/*
 * Gives one control the program's built-in dark skin for its list-like kind by writing the skin
 * bytes into the control's skin property. Kinds with no built-in skin leave the control unchanged.
 */
#include "editors/common/editor_list_skin.h"

#include "editors/common/program_data.h"
#include "engine/abi/control_properties.h"
#include "platform/framework/framework.h"

namespace lumo::editors {

// Every one of these kinds keeps its skin under the same number.
static_assert(props::ComboboxEx::kSkin == props::ToolbarEx::kSkin &&
              props::ToolbarEx::kSkin == props::IcoListboxEx::kSkin &&
              props::IcoListboxEx::kSkin == props::SuperListboxEx::kSkin &&
              props::SuperListboxEx::kSkin == props::TreeListEx::kSkin);

void UseEditorListSkin(ControlRef control, int32_t kind_code) {
  const std::span<const uint8_t> skin = skineditor::EditorListSkin(kind_code);
  // An empty span means either an unsupported kind or a program that carries no such resource; in
  // both cases the control keeps its current skin.
  if (skin.empty()) return;
  // All these kinds share one skin property number (see the static_assert), so TreeListEx's
  // constant addresses the skin of whichever kind is passed.
  framework::SetProperty(control.window_id, control.control_id, props::TreeListEx::kSkin,
                         framework::Bytes(skin.begin(), skin.end()));
}

}  // namespace lumo::editors
