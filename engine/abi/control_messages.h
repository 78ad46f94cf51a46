#pragma once
// What a creation call hands the engine about the control's host, the event routine the engine
// calls, and the numbers of the engine's control messages and events.
#include <cstdint>

#include "engine/abi/engine_abi.h"

namespace lumo::engine {

using EngineEventCallback = int32_t(LUMO_ENGINE_CALL*)(int32_t control, int32_t code, int32_t a1, int32_t a2,
                                                        int32_t a3, int32_t a4);

// What the binding hands to a creation export. In-process only: pointer-sized fields, and the
// property block's size so that its data are read within bounds.
struct HostRecord {
  EngineAddress host_window;
  int32_t control_id;
  int32_t window_id;
  int32_t event_offset;
  EngineAddress property_block;  // PropertyBlock: int32 17, int32 page, then the data; 0 = none
  int32_t property_block_size;   // bytes at property_block, head included
};

// What kMessageHostFields writes: the host record's numbers as the engine keeps them, the kind's
// code and the control's position among its parent's direct children (-1 for a control of level 1);
// for a control on a tab control, the index of its page (-1 when it sits on no page).
struct HostFields {
  int32_t window_id;
  int32_t control_id;
  int32_t event_offset;
  int32_t kind_code;
  int32_t index_in_parent;
};

// Codes of ControlSendMessage that the control answers itself (never raised as events).
enum EngineControlMessage : int32_t {
  // a1 property index, a2 address of the value; answers 1 when done.
  kMessageSetProperty = 10241,
  kMessageGetProperty = 10242,
  // a1 -1; answers the address of a byte-ring block with the whole property data.
  kMessageAllProperties = 10243,
  // a1 address of a HostFields; answers 1 and fills it for a live control, else 0.
  kMessageHostFields = 10244,
};

enum EngineEventCode : int32_t {
  kEventClick = 660,
  kEventRightClick = 661,
  kEventLeftDown = 662,
  kEventRightDown = 663,
  kEventLeftUp = 664,
  kEventRightUp = 665,
  kEventDoubleClick = 666,
  kEventRightDoubleClick = 667,
  kEventMouseMove = 668,
  kEventMouseEnterLeave = 669,
  kEventWheel = 670,
  kEventKey = 671,
  kEventChar = 672,
  kEventFocus = 673,
  kEventImeInput = 674,
  kEventFirstOwn = 659,  // a kind's first own event (edit box: content changed)
  kEventNeverRaised = 700,
};

// The event number under which a code reaches a window's handlers; -1 for codes of 700 and
// above, which are never raised.
constexpr int32_t EventNumberOf(int32_t event_offset, int32_t code) {
  return code >= kEventNeverRaised ? -1 : event_offset + code - kEventClick;
}
// The engine code of an event number of a kind with that offset.
constexpr int32_t EventCodeOf(int32_t event_offset, int32_t event_number) {
  return kEventClick - event_offset + event_number;
}

}  // namespace lumo::engine
