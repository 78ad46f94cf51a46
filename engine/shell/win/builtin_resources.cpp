/*
 * Connects the shell's Win32 services to the engine core. It records the module that built-in data
 * is read from, looks up "SKIN" resources there, and adapts packed-skin decoding to the core's
 * skin record. InstallCoreHooks reserves the image handle range, then hands the core one hook
 * table naming these routines and the image helpers. Until SetShellModule is called, lookups read
 * the program's own module.
 */
#include <windows.h>

#include "engine/core/engine_hooks.h"
#include "engine/shell/win/engine_shell.h"
#include "engine/shell/win/shell_state.h"
#include "engine/skininfo/packed_skin.h"

namespace lumo::engine {
namespace {

bool DecodeSkinForCore(std::span<const uint8_t> bytes, SkinRecordSource* skin) {
  SkinContent content;
  // Any result other than kPackedSkin leaves the record untouched; on success the strings and
  // pictures are moved out of the local content.
  if (DecodePackedSkin(bytes, content) != SkinDecodeResult::kPackedSkin) return false;
  skin->version = content.version;
  skin->control_kind = content.kind;
  skin->name = std::move(content.name);
  skin->author = std::move(content.author);
  skin->extra_params = std::move(content.params);
  skin->elements.assign(content.elements.begin(), content.elements.end());
  skin->pictures = std::move(content.pictures);
  return true;
}

}  // namespace

void SetShellModule(HMODULE module) { ShellArea().module = module; }

HMODULE ShellModule() {
  const HMODULE module = ShellArea().module;
  return module ? module : GetModuleHandleW(nullptr);
}

bool FindBuiltinData(int32_t id, std::span<const uint8_t>* bytes) {
  // Only the low 16 bits choose the resource.
  const WORD resource_id = static_cast<WORD>(id & 0xFFFF);
  // For example, id 0x10002 reads resource 2, while 0x10000 gives 0 and is refused.
  if (resource_id == 0) return false;
  HMODULE module = ShellModule();
  HRSRC found = FindResourceExW(module, L"SKIN", MAKEINTRESOURCEW(resource_id),
                                MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED));
  if (!found) return false;
  DWORD size = SizeofResource(module, found);
  HGLOBAL loaded = LoadResource(module, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data || size == 0) return false;
  *bytes = std::span<const uint8_t>(static_cast<const uint8_t*>(data), size);
  return true;
}

void InstallCoreHooks() {
  // The range is reserved before the hooks are set, so the image test handed to the core already
  // sees it.
  ReserveImageHandleRange();
  EngineCoreHooks hooks;
  hooks.find_builtin_data = &FindBuiltinData;
  hooks.decode_packed_skin = &DecodeSkinForCore;
  hooks.image_bytes = &CopyImageBytes;
  hooks.taken_as_image = &TakenAsImageValue;
  SetEngineCoreHooks(hooks);
}

}  // namespace lumo::engine
