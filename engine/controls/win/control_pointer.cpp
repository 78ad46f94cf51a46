#include "engine/controls/win/control_pointer.h"

#include <map>
#include <vector>

#include "engine/controls/control_kinds.h"
#include "engine/controls/control_tree.h"
#include "engine/controls/pointer_bytes.h"

namespace lumo::engine {
namespace {

// The cursor made from a pointer value; cursors of standard ids are shared and never destroyed.
struct MadePointer {
  std::vector<uint8_t> value;
  HCURSOR cursor = nullptr;
  bool owned = false;
};

std::map<int32_t, MadePointer>& Made() {
  static std::map<int32_t, MadePointer> made;
  return made;
}

void Release(MadePointer& made) {
  if (made.owned && made.cursor) DestroyCursor(made.cursor);
  made.cursor = nullptr;
  made.owned = false;
}

MadePointer Make(std::vector<uint8_t> value) {
  MadePointer made;
  made.value = std::move(value);
  const ControlPointer pointer = ReadControlPointer(made.value);
  if (pointer.source == ControlPointer::Source::kStandard) {
    made.cursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(pointer.id));
  } else if (pointer.source == ControlPointer::Source::kCursorFile) {
    std::vector<uint8_t> resource = CursorResourceOfFile(pointer.file);
    if (!resource.empty()) {
      made.cursor = reinterpret_cast<HCURSOR>(CreateIconFromResourceEx(
          resource.data(), static_cast<DWORD>(resource.size()), FALSE, 0x00030000, 0, 0, LR_DEFAULTCOLOR));
      made.owned = made.cursor != nullptr;
    }
  }
  return made;
}

HCURSOR CursorOf(int32_t handle) {
  std::vector<uint8_t> value = PropertyBytes(handle, kPropIndexCursor);
  auto it = Made().find(handle);
  if (it != Made().end() && it->second.value == value) return it->second.cursor;
  if (it != Made().end()) {
    Release(it->second);
    Made().erase(it);
  }
  if (value.empty()) return nullptr;
  return Made().emplace(handle, Make(std::move(value))).first->second.cursor;
}

}  // namespace

bool ShowControlPointer(int32_t handle) {
  HCURSOR cursor = CursorOf(handle);
  if (!cursor) return false;
  SetCursor(cursor);
  return true;
}

void PointerChanged(int32_t handle, HWND window) {
  POINT at{};
  const bool over = GetCursorPos(&at) && WindowFromPoint(at) == window;
  if (!over && GetCapture() != window) {
    CursorOf(handle);
    return;
  }
  if (!ShowControlPointer(handle)) SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)));
}

void ForgetControlPointer(int32_t handle) {
  auto it = Made().find(handle);
  if (it == Made().end()) return;
  Release(it->second);
  Made().erase(it);
}

}  // namespace lumo::engine
