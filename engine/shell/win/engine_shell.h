#pragma once
// Internals of the engine module's Win32 shell shared between its files.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "common/win/handle_owners.h"
#include "engine/abi/engine_abi.h"

namespace lumo::engine {


// The module the built-in resources are read from: the DLL itself, or the program when the
// shell is linked statically (tests).
void SetShellModule(HMODULE module);
HMODULE ShellModule();

// The bytes of the built-in "SKIN" resource `id` (language 2052); false when there is none or
// it is empty. The bytes live as long as the module.
bool FindBuiltinData(int32_t id, std::span<const uint8_t>* bytes);

// When `image` is an image handle the shell issued and still holds, copies its bytes (as
// GetImageData gives them) and answers true.
bool CopyImageBytes(int32_t image, std::vector<uint8_t>* bytes);

// Starts GDI+ on first use (never under the loader lock); false when it cannot start.
bool StartGdiplus();

// An engine image of the built-in picture `id` at its own size (0 when there is none); the
// caller holds it.
int32_t LoadBuiltinImage(int32_t id);
// Draws an image the shell issued and still holds into `dc`, stretched to the rectangle; false
// for anything else.
bool DrawImageToDc(HDC dc, int32_t image, int x, int y, int width, int height);

// Whether a host asked for the alternative handling of the engine windows' messages (internal
// function 2021 with a4 = 9), and the value it passed with it.
bool AlternativeMessageHandling();
EngineAddress AlternativeMessageValue();

// True for an image handle the shell issued and still holds.
bool IsHeldImage(int32_t image);

// Reserves the free parts of the image handles' address range (0x49000000 to 0x49FFFFFF) so that
// no caller's bytes can come to lie there; safe under the loader lock, and done once.
void ReserveImageHandleRange();
// For a value of the image handles' form: true when it is taken as an image: it lies in a part of
// the range reserved at load, or it is a held image. A value in a part that was in use before the
// engine loaded and names no held image may be a caller's bytes and is read as an address.
bool TakenAsImageValue(int64_t value);

// Fills the core's hook table with the shell's services (built-in data, images, skin decoding,
// the image handles' range, reserved first).
void InstallCoreHooks();

// Cancels the version-mismatch timer when the module is unloaded.
void StopEngineTimers();
// Deletes the temporary files of the fonts registered from data (at unload and at process end).
void RemoveDataFontFiles(bool process_ending);

// The engine's own version date (yyyymmdd).
constexpr int32_t kEngineVersionDate = 20230415;

}  // namespace lumo::engine
