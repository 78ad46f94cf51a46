#pragma once
// The control hosts' calls into the engine, in one place: a view of the binding's bound entry
// table, so that controls and commands meet in one engine. The table is bound to the module at
// the engine start; in a program without one (tests, demos) to the control exports linked in.
#include <windows.h>

#include <array>
#include <cstdint>

#include "engine/abi/controls_exports.h"

namespace lumo::hosts {

// Lists of N zero int32 arguments.
#define LUMO_ZEROS_1 0
#define LUMO_ZEROS_2 LUMO_ZEROS_1, 0
#define LUMO_ZEROS_3 LUMO_ZEROS_2, 0
#define LUMO_ZEROS_4 LUMO_ZEROS_3, 0
#define LUMO_ZEROS_5 LUMO_ZEROS_4, 0
#define LUMO_ZEROS_6 LUMO_ZEROS_5, 0
#define LUMO_ZEROS_7 LUMO_ZEROS_6, 0
#define LUMO_ZEROS_8 LUMO_ZEROS_7, 0
#define LUMO_ZEROS_9 LUMO_ZEROS_8, 0
#define LUMO_ZEROS_10 LUMO_ZEROS_9, 0
#define LUMO_ZEROS_11 LUMO_ZEROS_10, 0
#define LUMO_ZEROS_12 LUMO_ZEROS_11, 0
#define LUMO_ZEROS_13 LUMO_ZEROS_12, 0
#define LUMO_ZEROS_14 LUMO_ZEROS_13, 0
#define LUMO_ZEROS_15 LUMO_ZEROS_14, 0
#define LUMO_ZEROS_16 LUMO_ZEROS_15, 0
#define LUMO_ZEROS_17 LUMO_ZEROS_16, 0
#define LUMO_ZEROS_18 LUMO_ZEROS_17, 0
#define LUMO_ZEROS_19 LUMO_ZEROS_18, 0
#define LUMO_ZEROS_20 LUMO_ZEROS_19, 0
#define LUMO_ZEROS_21 LUMO_ZEROS_20, 0
#define LUMO_ZEROS_22 LUMO_ZEROS_21, 0
#define LUMO_ZEROS_23 LUMO_ZEROS_22, 0
#define LUMO_ZEROS_24 LUMO_ZEROS_23, 0
#define LUMO_ZEROS_25 LUMO_ZEROS_24, 0
#define LUMO_ZEROS_26 LUMO_ZEROS_25, 0
#define LUMO_ZEROS_27 LUMO_ZEROS_26, 0
#define LUMO_ZEROS_28 LUMO_ZEROS_27, 0
#define LUMO_ZEROS_29 LUMO_ZEROS_28, 0
#define LUMO_ZEROS_30 LUMO_ZEROS_29, 0
#define LUMO_ZEROS_31 LUMO_ZEROS_30, 0
#define LUMO_ZEROS_32 LUMO_ZEROS_31, 0
#define LUMO_ZEROS_33 LUMO_ZEROS_32, 0
#define LUMO_ZEROS_34 LUMO_ZEROS_33, 0
#define LUMO_ZEROS_35 LUMO_ZEROS_34, 0
#define LUMO_ZEROS_36 LUMO_ZEROS_35, 0
#define LUMO_ZEROS_37 LUMO_ZEROS_36, 0
#define LUMO_ZEROS_38 LUMO_ZEROS_37, 0
#define LUMO_ZEROS_39 LUMO_ZEROS_38, 0

using GenericEntry = void (*)();

struct HostEngineEntries {
  // CreateControl_<kind> by kind, in the order of LUMO_CONTROL_KINDS; null when not bound.
#define LUMO_CREATE_ENTRY_TYPE(name, extra)            \
  using Create##name = decltype(&::CreateControl_##name); \
  Create##name create_##name = nullptr;
  LUMO_CONTROL_KINDS(LUMO_CREATE_ENTRY_TYPE)
#undef LUMO_CREATE_ENTRY_TYPE
  decltype(&::ControlDestroy) destroy = nullptr;
  decltype(&::ControlGetLeft) get_left = nullptr;
  decltype(&::ControlGetTop) get_top = nullptr;
  decltype(&::ControlGetWidth) get_width = nullptr;
  decltype(&::ControlGetHeight) get_height = nullptr;
  decltype(&::ControlSetRect) set_rect = nullptr;
  decltype(&::ControlGetNestingLevel) nesting_level = nullptr;
  decltype(&::ControlGetParentControl) parent = nullptr;
  decltype(&::ControlSendMessage) send_message = nullptr;
  decltype(&::ControlEnumerateChild) enumerate_children = nullptr;
};

// The entries in use, taken from the binding's table at each call (binding it first when needed).
const HostEngineEntries& EngineEntries();

// Fields of a live engine control that the hosts read: from the engine's control object when the
// linked engine is the one bound, else as the hosts remembered them at creation; false for a
// dead or unknown handle.
struct EngineControlFields {
  int32_t window_id = 0;
  int32_t control_id = 0;
  int32_t event_offset = 0;
  int32_t kind_code = 0;
  int32_t index_in_parent = -1;
};
bool ReadEngineControl(int32_t control, EngineControlFields* fields);

// Told the module the binding's start loaded. The binding has bound its table to that module
// already, so nothing is left to bind; kept for the start's notice. The module's control objects
// are out of reach, so the hosts remember the fields of each control they create
// (RememberEngineControl) and forget them when its host window goes.
void UseEngineModule(HMODULE module);
void RememberEngineControl(int32_t control, const EngineControlFields& fields);
void ForgetEngineControl(int32_t control);

}  // namespace lumo::hosts
