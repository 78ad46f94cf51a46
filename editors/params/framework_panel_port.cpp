#include "editors/params/framework_panel_port.h"

#include <algorithm>

#include "binding/commands.h"
#include "common/win/key_state.h"
#include "editors/common/editor_list_skin.h"
#include "editors/common/keyboard_focus.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"

namespace lumo::editors {
namespace {

ControlRef Ref(FormControl c) { return {c.window, c.control}; }
int32_t Engine(FormControl c) { return ControlGetBindControl(Ref(c)); }

constexpr int32_t kWheelMessage = 670;
constexpr int32_t kNoIcon = 0;
constexpr int32_t kItemTextColour = static_cast<int32_t>(0xFFC5C5C5);
constexpr int32_t kItemHeight = 30;
constexpr int32_t kKeepPosition = -999999;

}  // namespace

FormControl FrameworkPanelPort::Clone(FormControl templ, std::string_view tag) {
  return {templ.window, framework::CloneControl(templ.window, templ.control, tag)};
}

bool FrameworkPanelPort::Exists(FormControl c) {
  return c.control != 0 &&
         !std::holds_alternative<std::monostate>(framework::GetProperty(c.window, c.control, framework::kPropTag));
}

void FrameworkPanelPort::Destroy(FormControl c) { framework::DestroyControl(c.window, c.control); }

void FrameworkPanelPort::Move(FormControl c, int32_t left, int32_t top, int32_t width, int32_t height) {
  framework::SetProperty(c.window, c.control, framework::kPropLeft, left);
  framework::SetProperty(c.window, c.control, framework::kPropTop, top);
  framework::SetProperty(c.window, c.control, framework::kPropWidth, width);
  framework::SetProperty(c.window, c.control, framework::kPropHeight, height);
}

void FrameworkPanelPort::Set(FormControl c, int32_t number, const framework::PropertyValue& value) {
  framework::SetProperty(c.window, c.control, number, value);
}

framework::PropertyValue FrameworkPanelPort::Get(FormControl c, int32_t number) {
  return framework::GetProperty(c.window, c.control, number);
}

void FrameworkPanelPort::InsertInto(FormControl box, FormControl c, int32_t left, int32_t top) {
  InsertControl_MinutesboxEx(Ref(box), Engine(c), left, top);
}

void FrameworkPanelPort::SetParent(FormControl c, FormControl parent) {
  ControlSetParentControl(Engine(c), Engine(parent), 1, kKeepPosition, kKeepPosition);
}

void FrameworkPanelPort::PutBackText(FormControl c, int32_t number, std::string_view text) {
  // The engine's edit box types through a system edit field inside its window.
  HWND field = FindWindowExW(framework::ControlHandle(c.window, c.control), nullptr, L"Edit", nullptr);
  DWORD start = 0, caret = 0;
  const int before = field ? GetWindowTextLengthW(field) : 0;
  if (field) SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&caret));
  Set(c, number, std::string(text));
  if (!field) return;
  const int after = GetWindowTextLengthW(field);
  const int at = std::clamp(static_cast<int>(caret) - (before - after), 0, after);
  SendMessageW(field, EM_SETSEL, static_cast<WPARAM>(at), at);
}

bool FrameworkPanelPort::Focus(FormControl c) {
  const int32_t engine = Engine(c);
  if (engine == 0) return false;
  // The keys follow the mark: a rebuild that destroyed the row that had the keys (inside its own
  // key-down, or under a toolbar's click) left them nowhere, and the marked row takes them. Keys
  // that are somewhere (the tree, a field, another window) stay there, and no caption claims them.
  const HWND focus = GetFocus();
  if (focus != nullptr && IsWindow(focus)) return false;
  if (GetActiveWindow() == nullptr) return false;  // the user is in another program
  GiveKeyboardFocus(Ref(c));
  return ControlGetFocusControl() == engine;
}

void FrameworkPanelPort::GiveKeys(FormControl c) { GiveKeyboardFocus(Ref(c)); }

void FrameworkPanelPort::CloseDropList(FormControl combo) { Close_DownlistEx_ComboboxEx(Ref(combo)); }
void FrameworkPanelPort::PopUpDropList(FormControl combo) { PopUp_DownlistEx_ComboboxEx(Ref(combo)); }

void FrameworkPanelPort::AddDropItem(FormControl combo, int32_t data, std::string_view title) {
  // The entries' light colour needs the editors' dark drop-down list: given with the first entry.
  if (GetItemCount_DownlistEx_ComboboxEx(Ref(combo)) == 0) UseEditorListSkin(Ref(combo), 2600);
  InsertItemA_DownlistEx_ComboboxEx(Ref(combo), -1, 1, data, kNoIcon, std::string(title), kItemTextColour,
                                    kItemHeight);
}

int32_t FrameworkPanelPort::DropItemCount(FormControl combo) { return GetItemCount_DownlistEx_ComboboxEx(Ref(combo)); }
int32_t FrameworkPanelPort::DropItemData(FormControl combo, int32_t index) {
  return GetItemData_DownlistEx_ComboboxEx(Ref(combo), index);
}
std::string FrameworkPanelPort::DropItemTitle(FormControl combo, int32_t index) {
  return GetItemTitleA_DownlistEx_ComboboxEx(Ref(combo), index);
}
framework::Bytes FrameworkPanelPort::DropItemTitleBytes(FormControl combo, int32_t index) {
  return GetItemTitle_DownlistEx_ComboboxEx(Ref(combo), index);
}

void FrameworkPanelPort::SendWheel(FormControl bar, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
  ControlSendMessage(Engine(bar), kWheelMessage, a1, a2, a3, a4);
}

int32_t FrameworkPanelPort::ScreenHeight() {
  return screenHeight ? screenHeight() : framework::GetScreenSize().height;
}

// Ctrl as the key's message found it; a key the channel raises without a message of its own reads
// the keyboard's state now.
bool FrameworkPanelPort::CtrlDown() { return ModifierDownForKey(VK_CONTROL); }

FormControl FrameworkPanelPort::EventControl() {
  return {framework::CurrentEventWindow(), framework::CurrentEventControl()};
}

}  // namespace lumo::editors
