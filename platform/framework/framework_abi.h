// What the binding layer and the framework exchange: the start notice, the framework's service
// routine, window objects, event notices, and the per-kind host routines the binding registers.
#pragma once

#include <windows.h>

#include <cstdint>

namespace lumo::framework {

enum FrameworkServiceCode : int32_t {
  kServiceMakeWindowObject = 1,    // (window handle) -> window object
  kServiceDeleteWindowObject = 2,  // (window object)
  kServiceDetachWindowObject = 3,  // (window object)
  kServiceEngineControlGone = 4,   // (window id, control id)
  kServiceWindowObjectOfControl = 5,  // (window id, control id) -> window object
  kServiceRaiseEvent = 6,          // (EventNotice*)
  kServiceControlValue = 7,        // not served: answers 0
  kServiceAllocate = 8,            // (byte count) -> address on the framework's heap
  kServiceFree = 9,                // (address)
};

using FrameworkServiceRoutine = intptr_t (*)(int32_t service, intptr_t first, intptr_t second);

inline constexpr int32_t kLibraryNoticeStart = 1;
using LibraryNotifyRoutine = int32_t (*)(int32_t notice, FrameworkServiceRoutine service);

// The framework's object for a control's window. The window handle is its first field.
struct WindowObject {
  HWND window = nullptr;
  int32_t window_id = 0;
  int32_t control_id = 0;
};

struct EventNotice {
  int32_t window_id;
  int32_t control_id;
  int32_t event;
  int32_t argument_count;  // always 4
  int32_t arguments[5];    // the fifth is not used
  int32_t has_result;      // set to 1 when the handler gave an answer
  int32_t result;
};

enum HostRequest : int32_t {
  kHostCreate = 1,
  kHostCustomize = 2,
  kHostPropertyChanged = 3,
  kHostAllPropertyData = 4,
  kHostOneProperty = 5,
};

using HostRoutine = void (*)();
using HostInterfaceRoutine = HostRoutine (*)(int32_t request);

// Create routine: property block address (or 0), its size, style, parent window, child id, -,
// x, y, width, height, window id, control id, -, -. Answers the control's window object.
using HostCreateRoutine = intptr_t (*)(intptr_t property_block, int32_t size, uint32_t style, HWND parent,
                                       int32_t child_id, int32_t, int32_t x, int32_t y, int32_t width,
                                       int32_t height, int32_t window_id, int32_t control_id, int32_t,
                                       int32_t);
using HostPropertyChangedRoutine = int32_t (*)(intptr_t window_object, int32_t index, void* value, int32_t);
using HostOnePropertyRoutine = int32_t (*)(intptr_t window_object, int32_t index, void* value);
// Answers a movable global memory block holding the whole property data, or 0.
using HostAllPropertyDataRoutine = intptr_t (*)(intptr_t window_object);

// The value a property routine reads or writes, laid out by the property's type.
struct HostBytesSlot {
  const uint8_t* data;
  int32_t length;
};
union HostPropertySlot {
  int32_t int_value;    // i, n
  uint8_t flag;         // f: 0 or 1
  const char* text;     // t: zero-terminated code page 936 text
  HostBytesSlot bytes;  // b
};

// The property block head: 17, then the page number.
inline constexpr int32_t kPropertyBlockMark = 17;

// Support libraries (the binding layer) register their start entry before the framework
// starts; the framework sends each the start notice first thing in Start().
void RegisterSupportLibrary(LibraryNotifyRoutine notify);
// The binding registers the interface routine of each Lumo kind by kind number.
bool RegisterHostKind(int32_t kind_number, HostInterfaceRoutine routine);

intptr_t FrameworkService(int32_t service, intptr_t first, intptr_t second);

}  // namespace lumo::framework
