/*
 * Runs a ComboboxEx as a fixed-choice list. FillChoiceList sets its style and skin, appends each
 * ValueChoice with its number as item data, and shows the first one. ShowChoice selects an item by
 * ChoiceIndexOf and writes its title as the content. ChosenValue reads the selected index and
 * returns that item's data. Item indices match the span's order, so ShowChoice must be given the
 * same span FillChoiceList used.
 */
#include "editors/values/value_choice_list.h"

#include "binding/commands.h"
#include "editors/common/editor_list_skin.h"
#include "engine/abi/control_properties.h"
#include "platform/framework/framework.h"

namespace lumo::editors {
namespace {

constexpr int32_t kFilledListStyle = 263033;  // every drop-down the program fills itself
// 0xFFC5C5C5 stored as an int32 bit pattern.
constexpr int32_t kItemTitleColour = static_cast<int32_t>(0xFFC5C5C5);
constexpr int32_t kItemHeight = 40;

void SetInt(ControlRef list, int32_t number, int32_t value) {
  framework::SetProperty(list.window_id, list.control_id, number, value);
}

}  // namespace

void FillChoiceList(ControlRef list, std::span<const ValueChoice> choices) {
  SetInt(list, props::ComboboxEx::kStyle, kFilledListStyle);
  UseEditorListSkin(list, 2600);
  for (const ValueChoice& choice : choices) {
    (void)InsertItemA_DownlistEx_ComboboxEx(list, -1, 1, choice.value, 0, std::string(choice.title), kItemTitleColour,
                                            kItemHeight);
  }
  // An empty span picks no item, because ShowChoice returns at once.
  ShowChoice(list, choices, choices.empty() ? 0 : choices[0].value);
}

void ShowChoice(ControlRef list, std::span<const ValueChoice> choices, int32_t value) {
  if (choices.empty()) return;
  const size_t index = ChoiceIndexOf(choices, value);
  SetInt(list, props::ComboboxEx::kSelectedIndex, -1);
  SetInt(list, props::ComboboxEx::kSelectedIndex, static_cast<int32_t>(index));
  // The title is also written as the code-page 936 content text.
  framework::SetProperty(list.window_id, list.control_id, props::ComboboxEx::kContentCp936,
                         std::string(choices[index].title));
}

int32_t ChosenValue(ControlRef list) {
  const framework::PropertyValue selected =
      framework::GetProperty(list.window_id, list.control_id, props::ComboboxEx::kSelectedIndex);
  const auto* index = std::get_if<int32_t>(&selected);
  // A missing selection, or a property that is not an int, gives 0, which is also the first item's
  // value in both shown tables.
  if (!index || *index < 0) return 0;
  return GetItemData_DownlistEx_ComboboxEx(list, *index);
}

}  // namespace lumo::editors
