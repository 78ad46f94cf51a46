#pragma once
// Exports of the browser control (WebBrowserEx) over the web view library "node.dll". The engine
// never searches for that library: it loads it only from a full path a host gave it (internal
// function 2019, the first variant's path, else the second's); until then every browser call
// does nothing and answers 0, and a browser control shows its plain panel. Each call takes a
// control of the browser kind and does nothing (answers 0) for any other handle. Texts arrive as
// engine texts or as the system's byte arrays of UTF-16LE units; texts leave as engine texts in
// the text ring (0 when empty).
#include <cstdint>

#include "engine/abi/engine_abi.h"

#define LUMO_BROWSER_EXPORTS(X)      \
  X(Load_WebBrowserEx)               \
  X(RunJS_WebBrowserEx)              \
  X(BindFunction_WebBrowserEx)       \
  X(GetSource_WebBrowserEx)          \
  X(RunCmd_WebBrowserEx)             \
  X(GetDownloadAddress_WebBrowserEx) \
  X(GetPageAddress_WebBrowserEx)

// Loads a page: an address, or page text when the text begins with '<'. The second text and the
// mode are not used.
LUMO_ENGINE_API void LUMO_ENGINE_CALL Load_WebBrowserEx(int32_t browser, EngineAddress page, EngineAddress, int32_t);
// Runs the script (UTF-16LE bytes) in the page; its result as text, 0 when it gives none.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL RunJS_WebBrowserEx(int32_t browser, EngineAddress script, int32_t,
                                                                  int32_t);
// Makes `name` (UTF-16LE bytes) a function the page's scripts can call. A call runs `routine`
// (a PageFunctionRoutine) with the call's first three arguments as engine texts (0 for one not
// given) and hands its int32 answer back to the script as text. The name is one for the whole
// process (the library binds names globally): binding it again replaces the routine; routine 0
// unbinds it.
LUMO_ENGINE_API void LUMO_ENGINE_CALL BindFunction_WebBrowserEx(int32_t browser, EngineAddress name,
                                                                EngineAddress routine, int32_t, int32_t);
// The page's source as text, 0 when the library keeps none.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetSource_WebBrowserEx(int32_t browser);
// Browser commands. 999 (value, form): with form 1, the address of the download that event 6
// announced with a1 = value, as an engine text; as an int32 only where an address fits one
// (32-bit builds), otherwise 0 (GetDownloadAddress_WebBrowserEx answers it at full width).
// Every other command answers 0.
LUMO_ENGINE_API int32_t LUMO_ENGINE_CALL RunCmd_WebBrowserEx(int32_t browser, int32_t command, int32_t value,
                                                             int32_t form, int32_t, int32_t);

// The address of a download that event 6 announced (a1 = value, a4 = form 1), as an engine
// text; 0 for an unknown download.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetDownloadAddress_WebBrowserEx(int32_t browser, int32_t value,
                                                                               int32_t form);

// The address of the page the browser shows now, as the web view library reports it (after a
// link or a redirect, not the address that was loaded), as an engine text; 0 when it shows none.
LUMO_ENGINE_API EngineAddress LUMO_ENGINE_CALL GetPageAddress_WebBrowserEx(int32_t browser);

// What a bound page function runs: three engine texts in, an int32 out.
using PageFunctionRoutine = int32_t(LUMO_ENGINE_CALL*)(EngineAddress arg1, EngineAddress arg2, EngineAddress arg3);
