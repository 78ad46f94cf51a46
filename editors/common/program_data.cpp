/*
 * Finds the program's built-in data as resources of type SKIN in the running executable, each
 * under a fixed numeric id, and hands them out as spans over the mapped resource memory. A missing
 * resource gives an empty span.
 */
#include "editors/common/program_data.h"

#include <windows.h>

#include "engine/abi/control_kinds.h"

namespace lumo::skineditor {
namespace {

constexpr int kDocumentIconId = 1;
// The box and menu skins use the engine's kind numbers as their resource ids.
constexpr int kDefaultBoxSkinId = engine::kKindDialog;
constexpr int kMenuSkinId = engine::kKindMenu;
constexpr int kDefaultIconPictureId = 2;
constexpr int kEyedropperIconId = 4;
constexpr int kEyedropperPointerId = 5;
// Picker button skins take consecutive ids in the enum's order, from kFavourite at 10 through
// kClose at 14.
constexpr int kFirstPickerButtonId = 10;

// Resources stay mapped for the life of the module: no owner to release.
std::span<const uint8_t> ProgramResource(int id) {
  HMODULE program = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(id), L"SKIN");
  if (!found) return {};
  HGLOBAL loaded = LoadResource(program, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  // A failed load or lock also yields an empty span, the same as a resource that was not found.
  if (!bytes) return {};
  // The span's length is the resource's size as the system records it.
  return {static_cast<const uint8_t*>(bytes), SizeofResource(program, found)};
}

}  // namespace

std::span<const uint8_t> MenuSkin() { return ProgramResource(kMenuSkinId); }
std::span<const uint8_t> DocumentIcon() { return ProgramResource(kDocumentIconId); }
std::span<const uint8_t> DefaultBoxSkin() { return ProgramResource(kDefaultBoxSkinId); }
std::span<const uint8_t> DefaultIconPicture() { return ProgramResource(kDefaultIconPictureId); }
std::span<const uint8_t> EyedropperIcon() { return ProgramResource(kEyedropperIconId); }
std::span<const uint8_t> EyedropperPointer() { return ProgramResource(kEyedropperPointerId); }
std::span<const uint8_t> PickerButtonSkin(PickerButton button) {
  return ProgramResource(kFirstPickerButtonId + static_cast<int>(button));
}

std::span<const uint8_t> EditorListSkin(int32_t kind_code) {
  // The program's resource ids of these skins are their kinds.
  switch (kind_code) {
    case 2600:
    case 2700:
    case 2900:
    case 3000:
    case 3100: return ProgramResource(kind_code);
    default: return {};
  }
}

}  // namespace lumo::skineditor
