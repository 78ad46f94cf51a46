#pragma once
// Internals of the engine module's Win32 shell shared between its files.
#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

namespace lumo::engine {

// The module the built-in resources are read from: the DLL itself, or the program when the
// shell is linked statically (tests).
void SetShellModule(HMODULE module);
HMODULE ShellModule();

// The bytes of the built-in "SKIN" resource `id` (language 2052); false when there is none or
// it is empty. The bytes live as long as the module.
bool FindBuiltinData(int32_t id, std::span<const uint8_t>* bytes);

// When `object` is an image the shell issued and still holds, copies its bytes (as GetImageData
// gives them) and answers true.
bool CopyImageBytes(const void* object, std::vector<uint8_t>* bytes);

// Fills the core's hook table with the shell's services (built-in data, images, skin decoding).
void InstallCoreHooks();

// Cancels the version-mismatch timer when the module is unloaded.
void StopEngineTimers();

// The engine's own version date (yyyymmdd).
constexpr int32_t kEngineVersionDate = 20230415;

}  // namespace lumo::engine
