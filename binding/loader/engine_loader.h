#pragma once
// Bringing the LumoCore engine module into the process. The program carries the module's image;
// two loaders find or write the module file and bind its entry points:
//  - the binding layer's `LoadEngineLibrary` (runs first, binds `BindingEntryTable`, and runs the
//    version handshake);
//  - the program side's `LoadEngineModule` (asks the first for its module, else searches itself,
//    and binds `EngineExportTable` for the program's few direct calls).
// They meet in the per-process mapping "LumoCore_Win32_<pid>.lib", which holds the path of the
// module file that was loaded, so both bind the very same module.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/abi/engine_abi.h"

// The carried module image, byte for byte the built engine DLL.
const uint8_t* EngineImage();
int32_t EngineImageSize();

// request -9: the binding layer's module handle (0 when none) and nothing else; any other
// request: the stored handle, or a search (Algorithm of the binding loader) when there is none.
// The first argument is never examined.
LUMO_ENGINE_API intptr_t LUMO_ENGINE_CALL LoadEngineLibrary(intptr_t unused, intptr_t request);

namespace lumo::loader {

using LoaderRoutine = intptr_t(LUMO_ENGINE_CALL*)(intptr_t, intptr_t);

constexpr int32_t kBindingVersionDate = 20230415;
constexpr const char* kEngineVersionText = "20230415";

// ---- program side ----
// Returns the bound module at once when there is one. `path` is code page 936 text; `loader` is
// the address of a LoaderRoutine (0: none). All inputs may be empty.
intptr_t LoadEngineModule(const std::string& path, std::span<const uint8_t> image, EngineAddress loader,
                          const std::string& version);
// Fills EngineExportTable by calling resolver(module, name) for each of its names in order.
void ResolveEngineExports(intptr_t module, EngineAddress resolver);
// The program side's recorded module operations. `name` is the address of a zero-terminated
// code page 936 text.
intptr_t LUMO_ENGINE_CALL ResolveExportCallback(intptr_t module, intptr_t name);
intptr_t LUMO_ENGINE_CALL LoadModuleCallback(intptr_t name, intptr_t unused);
intptr_t LUMO_ENGINE_CALL FreeModuleCallback(intptr_t module, intptr_t unused);
// Calls the LoaderRoutine-shaped routine at `routine` with (x, y); 0 for a null routine.
intptr_t CallByAddress2(EngineAddress routine, intptr_t x, intptr_t y);

// The program side's table: its names in fixed order and the bound entry of a name (0 when the
// module lacks it or nothing is bound).
const std::vector<std::string>& EngineExportNames();
EngineAddress ProgramEntry(std::string_view name);
intptr_t ProgramModule();

// The program's six direct engine calls, each lazy: it binds the table first while its
// CallInternalFunction_Ex entry is null, then calls the entry of its name with its arguments
// unchanged; 0 when no engine can be loaded. The skin model's load and pack use the five Rexc
// calls; FetchEngineData uses CallEngineInternal.
EngineAddress CallEngineInternal(int32_t code, EngineAddress a1, EngineAddress a2, EngineAddress a3,
                                 EngineAddress a4);
int32_t EngineRexcCreateSkinInfo();
int32_t EngineRexcUnSkinToSkinInfo(int32_t handle, EngineAddress block);
int32_t EngineRexcDisposeSkinInfo(int32_t handle);
EngineAddress EngineRexcSetSkinData(int32_t handle, int32_t index, int32_t sub_index, EngineAddress value);
EngineAddress EngineRexcPackSkinInfo(int32_t handle);

// The built-in data of `kind` (low 16 bits choose it), or the kind as 4 little-endian bytes.
std::vector<uint8_t> FetchEngineData(int32_t kind);
// A copy of an engine data block's bytes; empty for 0.
std::vector<uint8_t> EngineBinToBytes(EngineAddress block);

// ---- binding side ----
// Whether the binding layer binds an export name (it leaves out the Rexc, CreateFromStruct_,
// ElemOn, Gdip and DrawImage families and a few single names).
bool IsBindingLayerName(std::string_view name);
EngineAddress BindingEntry(std::string_view name);
// Runs the version handshake (engine code 2008) with the given date; the engine's answer.
intptr_t RunVersionHandshake(intptr_t module, int32_t date);
// The binding layer's command CallInternalFunction_Ex: code 0 the loader's address, 2008 the
// loader (a1, a2), 9000 the control reference a1; any other code goes to the engine.
EngineAddress BindingCallInternalFunction(int32_t code, EngineAddress a1, EngineAddress a2, EngineAddress a3,
                                          EngineAddress a4);

// The name of this process's shared path mapping.
std::wstring SharedPathMappingName();

}  // namespace lumo::loader
