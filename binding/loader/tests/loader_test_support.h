#pragma once
// Shared by the loader scenarios: every test process gets a temporary folder of its own, so the
// temporary module file of one process never meets another's.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/text/wide_text.h"

namespace lumo::loader::testing {

// The process's private temporary folder (with a trailing backslash), set up before main.
const std::wstring& PrivateTempFolder();
std::wstring TempModulePath();  // the folder + "LumoCore_Win32_20230415.lib"

std::vector<uint8_t> ReadFileBytes(const std::wstring& path);
bool WriteFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes);

// The text at the start of this process's shared path mapping; `exists` false when there is none.
std::string MappingText(bool* exists);

// The module that is not the engine, beside the test program, and whether anything loaded it
// (in any process: it leaves a file when loaded).
std::wstring ForeignModulePath();
bool ForeignModuleWasLoaded();

// Creates this process's shared path mapping before any loader does, as another process of the
// session could, and puts `path` at its start. The mapping stays until the process ends.
void PlantMapping(const std::string& path);

}  // namespace lumo::loader::testing
