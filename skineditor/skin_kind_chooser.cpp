/*
 * Runs a modal window in which the user picks a skin's control kind. On creation the list is
 * filled with the offered kinds, and each item stores its kind number as item data. Confirming
 * reads the selected item's data into `result`, which the handler captures by reference, and both
 * buttons destroy the window. Escape and Enter press the cancel and confirm buttons, and the arrow
 * keys move the selection across the icon grid.
 */
#include "skineditor/skin_kind_chooser.h"

#include <string>

#include "binding/commands.h"
#include "editors/common/editor_list_skin.h"
#include "engine/abi/control_properties.h"
#include "forms/skin_kind_chooser.h"
#include "platform/framework/framework.h"
#include "skin/skin_catalogue.h"
#include "skineditor/chooser_kinds.h"
#include "skineditor/element_commands.h"

namespace lumo::skineditor {
namespace {

constexpr uint32_t kItemColour = 0xFFC5C5C5;
const forms::SkinKindChooserIds& kIds = forms::kSkinKindChooserIds;

}  // namespace

int32_t OpenSkinKindChooser(bool leave_out_first_three) {
  // Stays 0 when the window is cancelled or closed, or when confirm finds no item selected.
  int32_t result = 0;
  framework::HandlerMap handlers{
      {"OnKindConfirmed",
       [&result](const framework::EventArgs& args) -> std::optional<int32_t> {
         framework::PropertyValue value =
             framework::GetProperty(args.window_id, kIds.kind_list, props::IcoListboxEx::kSelectedItem);
         // The property may hold some other alternative; get_if yields null then, and that case is
         // treated like no selection (-1).
         const auto* selected = std::get_if<int32_t>(&value);
         if (selected && *selected != -1)
           result = GetItemData_IcoListboxEx(ControlRef{args.window_id, kIds.kind_list}, *selected);
         // Runs after the result is stored, so confirm with nothing selected still closes the
         // window and answers 0.
         framework::DestroyFormWindow(args.window_id);
         return std::nullopt;
       }},
      {"OnKindListKey",
       [](const framework::EventArgs& args) -> std::optional<int32_t> {
         // The arrows move the choice, as they do among the skin editor's icons.
         const ControlRef list{args.window_id, kIds.kind_list};
         framework::PropertyValue value = framework::GetProperty(args.window_id, kIds.kind_list, props::IcoListboxEx::kSelectedItem);
         const auto* selected = std::get_if<int32_t>(&value);
         // Only key-down messages count, and only while the list reports an integer selection; the
         // third argument is handed on as the key.
         if (args.args[0] != kKeyDownMessage || !selected) return std::nullopt;
         // When the grid step answers a new index, it is selected and scrolled into view;
         // otherwise the selection stays put.
         if (const auto next = IconGridStep(args.args[2], *selected, GetItemCount_IcoListboxEx(list))) {
           framework::SetProperty(args.window_id, kIds.kind_list, props::IcoListboxEx::kSelectedItem, *next);
           GuaranteeVisible_IcoListboxEx(list, *next, 0);
         }
         return std::nullopt;
       }},
      {"OnKindCancelled",
       [](const framework::EventArgs& args) -> std::optional<int32_t> {
         framework::DestroyFormWindow(args.window_id);
         return std::nullopt;
       }},
  };
  framework::OpenOptions options;
  // Escape and Enter become presses of the buttons, so they run the same handlers as clicks.
  options.on_escape = framework::PressOf(kIds.window, kIds.cancel_button);
  options.on_enter = framework::PressOf(kIds.window, kIds.confirm_button);
  // `leave_out_first_three` is captured by value because this callback runs later, inside
  // RunModal.
  options.on_created = [leave_out_first_three](int32_t window_id) {
    framework::SetProperty(window_id, 0, framework::kWindowPropAlwaysOnTop, true);
    const ControlRef list{window_id, kIds.kind_list};
    editors::UseEditorListSkin(list, 2900);
    for (int32_t kind : ChooserKindsOffered(leave_out_first_three)) {
      InsertItemA_IcoListboxEx(list, -1, 1, 0, 0, std::string(skin::SkinKindCaption(kind)),
                               static_cast<int32_t>(kItemColour));
      // Inserting at -1 adds the item at the end, so the new item is the last one (count - 1), and
      // the kind is stored there.
      SetItemData_IcoListboxEx(list, GetItemCount_IcoListboxEx(list) - 1, kind);
    }
    // Preselects the first kind, so Enter alone confirms it.
    framework::SetProperty(window_id, kIds.kind_list, props::IcoListboxEx::kSelectedItem, 0);
  };
  framework::RunModal(forms::kSkinKindChooserLayout, handlers, std::move(options));
  return result;
}

}  // namespace lumo::skineditor
