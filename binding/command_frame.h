#pragma once
// The frame every binding command shares: the framework's service routine, control references,
// the argument forms that cross into the engine and the copies of what the engine answers.
//
// A command converts its arguments, calls its engine entry (bound by name, engine_entries.h) and
// copies the answer before returning, because the blocks the engine hands out live in its rings
// and the next engine call may reuse them. A missing entry or a control without an engine control
// makes the command call nothing and answer 0 or empty.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/abi/engine_abi.h"

namespace lumo {

// A Lumo control of the window layouts: (window id, control id) as the layouts number them.
struct ControlRef {
  int32_t window_id = 0;
  int32_t control_id = 0;
};

// A layout control's EngineControl, found once (ControlGetBindControl). Given where a command
// takes a control, it reaches the engine as it is: a view that makes thousands of calls on one
// control asks its host window for it once instead of on every call (each asking is a window
// property read, a round trip to the window server under Wine).
struct BoundControl {
  int32_t engine = 0;
};

}  // namespace lumo

namespace lumo::binding {

// ---- the framework's side ----

// The framework's service routine; values and answer are pointer-sized (window objects, heap
// addresses). The service codes are the framework's (platform/framework/framework_abi.h).
using HostServiceRoutine = intptr_t (*)(int32_t service, intptr_t first, intptr_t second);
inline constexpr int32_t kLibraryNoticeStart = 1;

// Runs once when the start notice arrives, before the service routine is stored: the engine's
// binding loader (LoadEngineLibrary(0, 0) on Windows). Unset: nothing is loaded.
using EngineStartRoutine = void (*)();
void SetEngineStartRoutine(EngineStartRoutine routine);

bool EngineStartInstalled();
// Runs the engine start routine once when no entries are bound yet, so that users of the engine
// reached before the start notice (the control hosts, the skin model) bind the same module as
// the commands. Answers whether entries are bound afterwards.
bool EnsureEngineBound();

// The start notice loads the engine, stores the service routine and answers 0; any other notice
// answers -1 and does nothing.
int32_t LibraryNotify(int32_t notice, HostServiceRoutine service);
// The framework's answer to a service; 0 while no service routine is stored.
intptr_t CallHostNotify(int32_t service, intptr_t first, intptr_t second);

// ---- control arguments ----

// Maps a control reference to the EngineControl its host window carries (its `Tab_Control`), or 0.
// The control hosts install it; until then every control argument reads as 0.
using EngineControlResolver = int32_t (*)(int32_t window_id, int32_t control_id);
void SetEngineControlResolver(EngineControlResolver resolver);
int32_t EngineControlOfUnit(ControlRef control);

// ---- results ----

// The data of an engine block, copied; empty for no block or a length below 1.
std::vector<uint8_t> MakeBinResult(EngineAddress block);
// An engine text (UTF-16LE up to its terminator) as code page 936 text; "" for no block or a
// length of 2 bytes or less.
std::string EngineTextToAnsi(EngineAddress block);
void ReplaceAnsiText(std::string& variable, EngineAddress text);
void ReplaceBinResult(std::vector<uint8_t>& variable, EngineAddress block);

// ---- argument forms ----

// A control argument: resolved to its EngineControl just before the engine call, unless it was
// given resolved.
struct ControlArg {
  ControlArg() = default;
  ControlArg(ControlRef control) : ref(control) {}
  ControlArg(BoundControl control) : engine(control.engine), resolved(true) {}
  ControlRef ref;
  int32_t engine = 0;
  bool resolved = false;
};

// A single real: reaches the engine as its 32-bit IEEE 754 pattern in an int32.
struct RealArg {
  RealArg() = default;
  RealArg(float v) : value(v) {}
  float value = 0;
};

// The system's text (code page 936). It becomes a new engine text in the engine's text ring
// (CreateBinEx(text, -4)); an empty text reaches the engine as no block.
struct TextArg {
  TextArg() = default;
  TextArg(const char* s) : text(s ? s : "") {}
  TextArg(std::string_view s) : text(s) {}
  TextArg(const std::string& s) : text(s) {}
  std::string text;
};

// The system's byte array (picture bytes, packed records, engine texts held as bytes). The engine
// sees it in the system's block form {int32 1, int32 length, bytes}, which it copies when it keeps
// it; an empty array is a block of length 0.
struct BytesArg {
  BytesArg() = default;
  BytesArg(std::span<const uint8_t> d) : data(d) {}
  BytesArg(const std::vector<uint8_t>& d) : data(d) {}
  BytesArg(const BytesArg&) = default;
  BytesArg(BytesArg&&) = default;
  BytesArg& operator=(const BytesArg&) = default;
  BytesArg& operator=(BytesArg&&) = default;
  // A large block's memory is kept for the next large array the thread passes.
  ~BytesArg();
  std::span<const uint8_t> data;
  // The block, made when passed and living for the call: in place for the small arrays most calls
  // pass (empty texts and records, short titles), so a command run for every item of a long list
  // allocates nothing for them; a large array (a picture, a skin) goes into the memory of the
  // last large block passed, whose pages are touched already.
  alignas(8) std::array<uint8_t, 64> small_block{};
  std::vector<uint8_t> block;
};

// The engine value of each argument form.
EngineAddress PassText(const TextArg& text);
EngineAddress PassBytes(BytesArg& bytes);

}  // namespace lumo::binding
