#pragma once
// How the engine's entry points are declared. Every export is a C function with one calling
// convention (__stdcall on i686, the only convention on x86-64) and an undecorated name (the DLL's
// .def file). The same functions are linked statically into native tests, so the core's export
// layer is tested without Windows.
#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
#define LUMO_ENGINE_CALL __stdcall
#else
#define LUMO_ENGINE_CALL
#endif

#define LUMO_ENGINE_API extern "C"

// A value that is an address inside the process (a block, an image, a text): pointer-sized.
using EngineAddress = intptr_t;
