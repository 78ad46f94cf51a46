#pragma once
// The binding's commands: plain callables the program uses like its own routines, e.g.
//   lumo::SetMemberTextA_StructEx(record, 0, "文本");
//   std::string title = lumo::GetItemTitleA_DownlistEx_ComboboxEx(ControlRef{window, control}, 2);
// Texts are code page 936 `std::string`s, byte arrays `std::vector<uint8_t>`/spans, controls
// `ControlRef`s. Trailing arguments may be left out; they read as 0, the empty text or empty bytes.
// Each command is one row of command_tables.h; the few with particulars are written out below.
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "binding/command_frame.h"
#include "binding/command_tables.h"
#include "binding/engine_entries.h"

namespace lumo::binding {

// ---- the frame of one command ----

// Control arguments are resolved before anything else reaches the engine: a control without an
// engine control makes the command call nothing.
inline bool Resolve(ControlArg& control) {
  if (!control.resolved) control.engine = EngineControlOfUnit(control.ref);
  return control.engine != 0;
}
template <class T>
bool Resolve(T&) {
  return true;
}

template <class T>
T Pass(T value) {
  return value;
}
inline int32_t Pass(const ControlArg& control) { return control.engine; }
inline int32_t Pass(const RealArg& real) { return std::bit_cast<int32_t>(real.value); }
inline EngineAddress Pass(const TextArg& text) { return PassText(text); }
inline EngineAddress Pass(BytesArg& bytes) { return PassBytes(bytes); }

template <class R, class Value>
typename ResultKind<R>::command ToResult(Value value) {
  if constexpr (std::is_same_v<R, sig::Text>) {
    return EngineTextToAnsi(value);
  } else if constexpr (std::is_same_v<R, sig::Bytes>) {
    return MakeBinResult(value);
  } else {
    return static_cast<typename ResultKind<R>::command>(value);
  }
}

template <class P, size_t I, class Given>
P Pick(Given& given) {
  if constexpr (I < std::tuple_size_v<Given>) {
    return P(std::get<I>(given));
  } else {
    return P{};
  }
}

// A command on the engine entry `Entry` (a member of EngineEntries) with result kind R and the
// argument forms P.
template <auto Entry, class R, class... P>
struct Command {
  using Result = typename ResultKind<R>::command;

  template <class... A>
    requires(sizeof...(A) <= sizeof...(P))
  Result operator()(A&&... given) const {
    auto refs = std::forward_as_tuple(std::forward<A>(given)...);
    return Run(refs, std::index_sequence_for<P...>{});
  }

 private:
  template <class Given, size_t... I>
  Result Run(Given& given, std::index_sequence<I...>) const {
    auto entry = BoundEntries().*Entry;
    if (!entry) return Result();
    std::tuple<P...> args{Pick<P, I>(given)...};
    if (!(Resolve(std::get<I>(args)) && ...)) return Result();
    if constexpr (std::is_same_v<R, sig::Nothing>) {
      entry(Pass(std::get<I>(args))...);
    } else {
      return ToResult<R>(entry(Pass(std::get<I>(args))...));
    }
  }
};

namespace sig {
#define LUMO_DEFINE_COMMAND(name, R, ...) \
  inline constexpr Command<&EngineEntries::name, R __VA_OPT__(, ) __VA_ARGS__> name{};
#define LUMO_DEFINE_COMMAND_A(name, entry, R, ...) \
  inline constexpr Command<&EngineEntries::entry, R __VA_OPT__(, ) __VA_ARGS__> name{};
LUMO_ENGINE_DECLARED_COMMANDS(LUMO_DEFINE_COMMAND, LUMO_DEFINE_COMMAND_A)
LUMO_BINDING_DECLARED_COMMANDS(LUMO_DEFINE_COMMAND, LUMO_DEFINE_COMMAND_A)
inline constexpr Command<&EngineEntries::PopUpTipBoxEx, Int32, i, t, i, i, i, i, i, i, i, i, i, i, i, i, i, i, i, i>
    kTipBoxEntry{};
inline constexpr Command<&EngineEntries::ControlGetBindControl, Int32, a> kBindControlEntry{};
#undef LUMO_DEFINE_COMMAND
#undef LUMO_DEFINE_COMMAND_A
}  // namespace sig

// ---- commands with particulars ----

struct DestroyStructCommand {
  void operator()(int32_t record) const;
  // Packed record bytes given where a handle belongs: nothing is called, the bytes stay as they are.
  void operator()(std::span<const uint8_t>) const {}
};

struct BindControlCommand {
  // A window handle: the engine control bound to that window.
  int32_t operator()(intptr_t window) const { return sig::kBindControlEntry(window); }
  // A control of the window layouts: its EngineControl, without an engine call.
  int32_t operator()(ControlRef control) const { return EngineControlOfUnit(control); }
};

// The routine an edit-text element tells about its edits (the last argument of
// ControlSetElemAttribute_EditText): (control, code, -, row, -, -, -, -, text); code 65558 says the
// editing of a cell ended with `text`, an engine text. It answers 0.
using ElemEditTextRoutine = int32_t(LUMO_ENGINE_CALL*)(int32_t control, int32_t code, int32_t a3, int32_t row,
                                                       int32_t a5, int32_t a6, int32_t a7, int32_t a8,
                                                       EngineAddress text);
inline constexpr int32_t kElemEditEnded = 65558;

// Element data readers: the sixth argument 4 asks for the element's text (an engine text), any
// other value for its int32; the kind of the answer is decided before the engine call.
inline constexpr int32_t kElemDataText = 4;
using ElemBytesOrInt = std::variant<int32_t, std::vector<uint8_t>>;
using ElemTextOrInt = std::variant<int32_t, std::string>;

template <auto Entry, bool kAsText>
struct ElemDataCommand {
  using Result = std::conditional_t<kAsText, ElemTextOrInt, ElemBytesOrInt>;
  Result operator()(int32_t control, int32_t level = 0, int32_t item = 0, int32_t column = 0, int32_t element = 0,
                    int32_t what = 0) const {
    bool text = what == kElemDataText;
    auto entry = BoundEntries().*Entry;
    if (!entry) {
      if (!text) return Result(int32_t{0});
      return Result(typename std::variant_alternative_t<1, Result>{});
    }
    EngineAddress answer = entry(control, level, item, column, element, what);
    if (!text) return Result(static_cast<int32_t>(answer));
    if constexpr (kAsText) {
      return Result(EngineTextToAnsi(answer));
    } else {
      return Result(MakeBinResult(answer));
    }
  }
};

// The tip box: a text and up to 17 int32 values (the program leaves the last three out). The engine
// receives 0, the text, then the second to seventeenth arguments.
struct TipBoxCommand {
  template <class... V>
    requires(sizeof...(V) <= 17)
  int32_t operator()(const TextArg& text, V... values) const {
    std::array<int32_t, 17> v{static_cast<int32_t>(values)...};
    return sig::kTipBoxEntry(0, text, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11],
                             v[12], v[13], v[14], v[15]);
  }
  int32_t operator()() const { return (*this)(TextArg{}); }
};

}  // namespace lumo::binding

namespace lumo {

#define LUMO_EXPORT_COMMAND(name, ...) using binding::sig::name;
LUMO_ENGINE_DECLARED_COMMANDS(LUMO_EXPORT_COMMAND, LUMO_EXPORT_COMMAND)
LUMO_BINDING_DECLARED_COMMANDS(LUMO_EXPORT_COMMAND, LUMO_EXPORT_COMMAND)
#undef LUMO_EXPORT_COMMAND

inline constexpr binding::DestroyStructCommand Destroy_StructEx{};
inline constexpr binding::BindControlCommand ControlGetBindControl{};
inline constexpr binding::ElemDataCommand<&binding::EngineEntries::ControlGetElemData_Text, false>
    ControlGetElemData_Text{};
inline constexpr binding::ElemDataCommand<&binding::EngineEntries::ControlGetElemData_Text, true>
    ControlGetElemDataA_Text{};
inline constexpr binding::ElemDataCommand<&binding::EngineEntries::ControlGetElemData_EditText, true>
    ControlGetElemData_EditText{};
inline constexpr binding::TipBoxCommand PopUpTipBoxEx{};
using binding::ElemEditTextRoutine;
using binding::kElemEditEnded;

}  // namespace lumo
