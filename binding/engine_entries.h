#pragma once
// The binding's table of engine entry points, bound by name at run time.
//
// Records, byte blocks, images, controls and skin infos have the types their export headers
// declare. The entries of the
// other families are typed from the command tables' argument letters (command_tables.h). A name
// the module lacks leaves its entry null; the command then calls nothing and answers 0 or empty.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "binding/command_frame.h"
#include "binding/command_tables.h"
#include "engine/abi/controls_exports.h"
#include "engine/abi/block_exports.h"
#include "engine/abi/engine_abi.h"
#include "engine/abi/record_exports.h"
#include "engine/abi/shell_exports.h"
#include "engine/abi/skininfo_exports.h"

namespace lumo::binding {

// Argument letters and result kinds of the command tables.
namespace sig {
using C = ControlArg;
using i = int32_t;
using o = int32_t;
using f = int32_t;
using r = RealArg;
using t = TextArg;
using b = BytesArg;
using a = EngineAddress;
struct Nothing {};
struct Int32 {};
struct Text {};
struct Bytes {};
struct Address {};
}  // namespace sig

// What each argument form and result kind is at the engine's side.
template <class P>
struct EngineParamOf {
  using type = P;  // int32_t, EngineAddress
};
template <>
struct EngineParamOf<ControlArg> {
  using type = int32_t;
};
template <>
struct EngineParamOf<RealArg> {
  using type = int32_t;
};
template <>
struct EngineParamOf<TextArg> {
  using type = EngineAddress;
};
template <>
struct EngineParamOf<BytesArg> {
  using type = EngineAddress;
};

template <class R>
struct ResultKind;
template <>
struct ResultKind<sig::Nothing> {
  using engine = void;
  using command = void;
};
template <>
struct ResultKind<sig::Int32> {
  using engine = int32_t;
  using command = int32_t;
};
template <>
struct ResultKind<sig::Text> {
  using engine = EngineAddress;
  using command = std::string;
};
template <>
struct ResultKind<sig::Bytes> {
  using engine = EngineAddress;
  using command = std::vector<uint8_t>;
};
template <>
struct ResultKind<sig::Address> {
  using engine = EngineAddress;
  using command = EngineAddress;
};

template <class R, class... P>
using EntryPointer = typename ResultKind<R>::engine(LUMO_ENGINE_CALL*)(typename EngineParamOf<P>::type...);

// The image entries the binding binds (the shell also exports others), and the engine's internal
// services (a control's display scale).
#define LUMO_BINDING_IMAGE_ENTRIES(X) \
  X(LoadImageEx)                      \
  X(DestroyImageEx)                   \
  X(GetImageAttributeEx)              \
  X(GetImageData)                     \
  X(CallInternalFunction_Ex)

// Every control export: the commands' common operations and the control hosts' creation calls.
#define LUMO_BINDING_ENGINE_DECLARED_ENTRIES(X) \
  LUMO_BLOCK_EXPORTS(X)                         \
  LUMO_RECORD_EXPORTS(X)                        \
  LUMO_BINDING_IMAGE_ENTRIES(X)                 \
  LUMO_CONTROL_EXPORTS(X)                       \
  LUMO_SKININFO_EXPORTS(X)

namespace sig {
#define LUMO_BINDING_ENTRY_FIELD(name, R, ...) EntryPointer<R __VA_OPT__(, ) __VA_ARGS__> name = nullptr;
#define LUMO_BINDING_NO_FIELD(...)
struct BindingDeclaredEntries {
  LUMO_BINDING_DECLARED_COMMANDS(LUMO_BINDING_ENTRY_FIELD, LUMO_BINDING_NO_FIELD)
  LUMO_BINDING_EXTRA_ENTRIES(LUMO_BINDING_ENTRY_FIELD)
};
#undef LUMO_BINDING_ENTRY_FIELD
#undef LUMO_BINDING_NO_FIELD
}  // namespace sig

struct EngineEntries : sig::BindingDeclaredEntries {
#define LUMO_BINDING_ENGINE_FIELD(name) decltype(&::name) name = nullptr;
  LUMO_BINDING_ENGINE_DECLARED_ENTRIES(LUMO_BINDING_ENGINE_FIELD)
#undef LUMO_BINDING_ENGINE_FIELD
};

// Maps an entry name to its address in the engine module, 0 when the module lacks it. On Windows:
// GetProcAddress on the loaded module; in native tests: the statically linked exports.
using EntryResolver = std::function<EngineAddress(const char* name)>;

// Binds every entry through `resolver` (an empty resolver unbinds everything). Runs on the
// user-interface thread before the first command, and again when the module changes.
void BindEngineEntries(const EntryResolver& resolver);
// Binds only the entries that are still null (a program's own linked exports beside the module's).
void BindMissingEngineEntries(const EntryResolver& resolver);
void UnbindEngineEntries();
// True once entries were bound through a resolver, until they are unbound.
bool EngineEntriesBound();
const EngineEntries& BoundEntries();
// Every name the binding binds, in table order.
const std::vector<std::string>& EngineEntryNames();

}  // namespace lumo::binding
