// The program side's table of engine entries and the program's six direct engine calls. Platform
// free: the table is filled through a resolver routine, and an unbound table is bound by
// `LoadEngineModule` (the Windows loader, or the build without module files).
#include <algorithm>
#include <cstring>

#include "binding/loader/engine_loader.h"
#include "engine/abi/internal_function_codes.h"
#include "engine/abi/module_exports.h"

namespace lumo::loader {
namespace {

// `EngineExportTable`: every export name, the fixed first names in their order, then the rest of
// the module's list.
struct ProgramTable {
  std::vector<std::string> names;
  std::vector<EngineAddress> entries;

  ProgramTable() {
    names = {"CallInternalFunction_Ex", "CreateBinEx", "DeleteBinEx", "GetBinExDataPointer", "GetBinExDatalength",
             "GetBInExCache", "ControlCreate", "ControlDestroy", "RexcCreateSkinInfo", "RexcUnSkinToSkinInfo",
             "RexcDisposeSkinInfo", "RexcSetSkinData", "RexcPackSkinInfo"};
#define LUMO_PROGRAM_NAME(name) \
  if (std::find(names.begin(), names.end(), #name) == names.end()) names.push_back(#name);
    LUMO_ENGINE_MODULE_EXPORTS(LUMO_PROGRAM_NAME)
#undef LUMO_PROGRAM_NAME
    entries.assign(names.size(), 0);
  }
};

ProgramTable& Table() {
  static ProgramTable table;
  return table;
}

// The lazy step of every direct call: bind while the table's CallInternalFunction_Ex is null,
// then take the entry of the call's own name (null when the engine lacks it or none loads).
template <class Pointer>
Pointer BoundEntry(std::string_view name) {
  if (!ProgramEntry("CallInternalFunction_Ex")) LoadEngineModule({}, {}, 0, {});
  return reinterpret_cast<Pointer>(ProgramEntry(name));
}
#define LUMO_BOUND_ENTRY(name) BoundEntry<decltype(&::name)>(#name)

}  // namespace

const std::vector<std::string>& EngineExportNames() { return Table().names; }

EngineAddress ProgramEntry(std::string_view name) {
  const ProgramTable& table = Table();
  auto found = std::find(table.names.begin(), table.names.end(), name);
  return found == table.names.end() ? 0 : table.entries[static_cast<size_t>(found - table.names.begin())];
}

void ResolveEngineExports(intptr_t module, EngineAddress resolver) {
  ProgramTable& table = Table();
  for (size_t i = 0; i < table.names.size(); ++i)
    table.entries[i] = CallByAddress2(resolver, module, reinterpret_cast<intptr_t>(table.names[i].c_str()));
}

intptr_t CallByAddress2(EngineAddress routine, intptr_t x, intptr_t y) {
  if (!routine) return 0;
  return reinterpret_cast<LoaderRoutine>(routine)(x, y);
}

EngineAddress CallEngineInternal(int32_t code, EngineAddress a1, EngineAddress a2, EngineAddress a3,
                                 EngineAddress a4) {
  auto entry = LUMO_BOUND_ENTRY(CallInternalFunction_Ex);
  return entry ? entry(code, a1, a2, a3, a4) : 0;
}

int32_t EngineRexcCreateSkinInfo() {
  auto entry = LUMO_BOUND_ENTRY(RexcCreateSkinInfo);
  return entry ? entry() : 0;
}

int32_t EngineRexcUnSkinToSkinInfo(int32_t handle, EngineAddress block) {
  auto entry = LUMO_BOUND_ENTRY(RexcUnSkinToSkinInfo);
  return entry ? entry(handle, block) : 0;
}

int32_t EngineRexcDisposeSkinInfo(int32_t handle) {
  auto entry = LUMO_BOUND_ENTRY(RexcDisposeSkinInfo);
  return entry ? entry(handle) : 0;
}

EngineAddress EngineRexcSetSkinData(int32_t handle, int32_t index, int32_t sub_index, EngineAddress value) {
  auto entry = LUMO_BOUND_ENTRY(RexcSetSkinData);
  return entry ? entry(handle, index, sub_index, value) : 0;
}

EngineAddress EngineRexcPackSkinInfo(int32_t handle) {
  auto entry = LUMO_BOUND_ENTRY(RexcPackSkinInfo);
  return entry ? entry(handle) : 0;
}

std::vector<uint8_t> FetchEngineData(int32_t kind) {
  EngineAddress block = CallEngineInternal(engine::kInternalBuiltinData, kind, 0, 0, 0);
  if (block) return EngineBinToBytes(block);
  auto bits = static_cast<uint32_t>(kind);
  return {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
          static_cast<uint8_t>(bits >> 24)};
}

std::vector<uint8_t> EngineBinToBytes(EngineAddress block) {
  if (!block) return {};
  const auto* bytes = reinterpret_cast<const uint8_t*>(block);
  int32_t length;
  std::memcpy(&length, bytes + 4, 4);
  if (length <= 0) return {};
  return std::vector<uint8_t>(bytes + 8, bytes + 8 + length);
}

}  // namespace lumo::loader
