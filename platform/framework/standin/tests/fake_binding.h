// A stand-in for the binding layer in tests: registers a start entry and host routines for a
// few Lumo kinds, keeps each control's own properties by index in memory, and tells the
// framework when its host windows are destroyed, as the binding does.
#pragma once

#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/framework/framework.h"
#include "platform/framework/standin/tests/message_pump.h"

namespace lumo::framework::testing {

// One fake host per created control, kept in FakeBinding::hosts under its window handle. The ints,
// texts and bytes maps hold the control's own properties by index, and FakeTypeOf picks which map
// an index uses.
struct FakeHost {
  HWND window = nullptr;
  intptr_t object = 0;
  int32_t window_id = 0;
  int32_t control_id = 0;
  int32_t page = 0;           // from the property block's head
  // The size FakeCreate received, kept so tests can tell whether a property block came and how
  // long it was; it is 0 when none was passed.
  int32_t block_size = 0;
  HWND parent = nullptr;
  std::map<int32_t, int32_t> ints;
  std::map<int32_t, std::string> texts;
  std::map<int32_t, std::vector<uint8_t>> bytes;
};

// Process-wide state shared by all the fake routines and reached through Get(). Tests read log and
// hosts, and set refuse_create around a window's opening.
struct FakeBinding {
  std::vector<std::string> log;  // "notice 1", "start code", "gone 5 7", ...
  // The framework's service routine, stored only when FakeLibraryNotify receives the start notice.
  // Until then it is null, and Raise and the teardown in FakeHostProc would call through null.
  FrameworkServiceRoutine service = nullptr;
  std::map<HWND, FakeHost> hosts;
  int32_t kind_of_create = 0;
  bool refuse_create = false;  // the host makes no control, as one without its engine

  static FakeBinding& Get() {
    static FakeBinding binding;
    return binding;
  }
  // Linear search over every host, returning the first match. It answers null once the control's
  // window is destroyed, because FakeHostProc erases the host then.
  FakeHost* HostOf(int32_t window_id, int32_t control_id) {
    for (auto& [handle, host] : hosts) {
      if (host.window_id == window_id && host.control_id == control_id) return &host;
    }
    return nullptr;
  }
  // Raises an engine event of a control through the framework, as the binding's forwarder does.
  EventNotice Raise(int32_t window_id, int32_t control_id, int32_t event, int32_t a1 = 0) {
    // The result fields start at zero and the service writes into this same notice, which is why
    // the notice is returned after the call for tests to read.
    EventNotice notice{window_id, control_id, event, 4, {a1, 0, 0, 0, 0}, 0, 0};
    service(kServiceRaiseEvent, reinterpret_cast<intptr_t>(&notice), 0);
    return notice;
  }
};

// ButtonEx own types "ffiiibibbbiitbb": index 0 and 1 flags, 12 text, 5/7/8/9/13/14 bytes.
inline char FakeTypeOf(int32_t index) {
  // Index 12 gives 't' and index 5 gives 'b'. A negative index, or one from 15 up, falls back to
  // 'i', an int.
  static constexpr std::string_view kTypes = "ffiiibibbbiitbb";
  return index >= 0 && static_cast<size_t>(index) < kTypes.size() ? kTypes[index] : 'i';
}

inline LRESULT CALLBACK FakeHostProc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
  auto& binding = FakeBinding::Get();
  // The host is erased at WM_NCDESTROY, the last message its window receives, so each host is torn
  // down once.
  if (message == WM_NCDESTROY) {
    auto it = binding.hosts.find(handle);
    if (it != binding.hosts.end()) {
      // This is a copy, not a reference, because erase destroys the map entry while its ids and
      // object are still needed for the service calls below.
      const FakeHost host = it->second;
      binding.hosts.erase(it);
      binding.log.push_back("gone " + std::to_string(host.window_id) + " " + std::to_string(host.control_id));
      // The framework hears that the control is gone before its window object is detached and then
      // deleted; the object is not used after the delete.
      binding.service(kServiceEngineControlGone, host.window_id, host.control_id);
      binding.service(kServiceDetachWindowObject, host.object, 0);
      binding.service(kServiceDeleteWindowObject, host.object, 0);
    }
  }
  return DefWindowProcW(handle, message, wparam, lparam);
}

inline intptr_t FakeCreate(intptr_t block, int32_t size, uint32_t style, HWND parent, int32_t child_id, int32_t,
                           int32_t x, int32_t y, int32_t width, int32_t height, int32_t window_id,
                           int32_t control_id, int32_t, int32_t) {
  // The class is registered on the first create only. If registration failed, this and every later
  // create returns 0.
  static const bool registered = [] {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = FakeHostProc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"FakeLumoHost";
    return RegisterClassW(&window_class) != 0;
  }();
  if (!registered) return 0;
  auto& binding = FakeBinding::Get();
  // With refuse_create set, the host returns 0 as a control it could not make; the framework then
  // opens the window without that control.
  if (binding.refuse_create) return 0;
  HWND handle = CreateWindowExW(0, L"FakeLumoHost", L"", style | WS_CHILD, x, y, width, height, parent,
                                reinterpret_cast<HMENU>(static_cast<intptr_t>(child_id & 0xFFFF)),
                                GetModuleHandleW(nullptr), nullptr);
  if (handle == nullptr) return 0;
  FakeHost host;
  host.window = handle;
  // The framework makes the window object for this handle, and that object's address is what every
  // other host routine receives as object.
  host.object = binding.service(kServiceMakeWindowObject, reinterpret_cast<intptr_t>(handle), 0);
  host.window_id = window_id;
  host.control_id = control_id;
  host.parent = parent;
  host.block_size = size;
  if (block != 0) {
    // The block is read as int32 words: words[1] is the page, and from byte 8 on each 8-byte pair
    // is (index, value). A size of 24 gives pairs at offsets 8 and 16, and any size under 16 gives
    // none.
    const auto* words = reinterpret_cast<const int32_t*>(block);
    host.page = words[1];
    // Our fake whole data: pairs of (index, int32) after the head.
    for (int32_t offset = 8; offset + 8 <= size; offset += 8) host.ints[words[offset / 4]] = words[offset / 4 + 1];
  }
  // The host is stored by value. HostOfObject finds it again through the window object's window
  // field.
  binding.hosts[handle] = host;
  return host.object;
}

inline FakeHost* HostOfObject(intptr_t object) {
  // A null object looks up a null handle, which no host has, so the answer is null.
  auto* window_object = reinterpret_cast<WindowObject*>(object);
  auto& hosts = FakeBinding::Get().hosts;
  auto it = hosts.find(window_object ? window_object->window : nullptr);
  return it == hosts.end() ? nullptr : &it->second;
}

// Returns 1 once the value is stored and 0 when the object has no host. Which slot member is read
// depends on the index's type letter.
inline int32_t FakePropertyChanged(intptr_t object, int32_t index, void* value, int32_t) {
  FakeHost* host = HostOfObject(object);
  if (host == nullptr) return 0;
  const auto* slot = static_cast<const HostPropertySlot*>(value);
  switch (FakeTypeOf(index)) {
    case 'f': host->ints[index] = slot->flag; break;
    case 't': host->texts[index] = slot->text ? slot->text : ""; break;
    // The bytes are copied out of the slot, so the caller's buffer is not kept.
    case 'b': host->bytes[index].assign(slot->bytes.data, slot->bytes.data + slot->bytes.length); break;
    default: host->ints[index] = slot->int_value; break;
  }
  return 1;
}

// The return codes are the reverse of FakePropertyChanged's: 0 when the slot was filled, 1 when no
// host is found.
inline int32_t FakeOneProperty(intptr_t object, int32_t index, void* value) {
  FakeHost* host = HostOfObject(object);
  if (host == nullptr) return 1;
  auto* slot = static_cast<HostPropertySlot*>(value);
  switch (FakeTypeOf(index)) {
    // operator[] creates an entry for an index never set, so an unset property reads as 0, empty
    // text or no bytes.
    case 'f': slot->flag = static_cast<uint8_t>(host->ints[index]); break;
    // The slot points into the host's own string or vector. A later change to that property, or
    // the host's erase when its window is destroyed, can leave the pointer dangling.
    case 't': slot->text = host->texts[index].c_str(); break;
    case 'b': {
      auto& data = host->bytes[index];
      slot->bytes = {data.data(), static_cast<int32_t>(data.size())};
      break;
    }
    default: slot->int_value = host->ints[index]; break;
  }
  return 0;
}

inline intptr_t FakeAllPropertyData(intptr_t object) {
  FakeHost* host = HostOfObject(object);
  if (host == nullptr) return 0;
  // Only the int map goes into the block: an 8-byte head plus 8 bytes per pair, so two ints give
  // 24 bytes. Texts and bytes are left out, so a control rebuilt through FakeCreate gets back its
  // ints only.
  const size_t size = 8 + host->ints.size() * 8;
  // Movable, zero-filled global memory that goes to the caller, laid out as FakeCreate reads it,
  // with kPropertyBlockMark in the first word.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  auto* words = static_cast<int32_t*>(GlobalLock(block));
  words[0] = kPropertyBlockMark;
  words[1] = host->page;
  size_t i = 2;
  // std::map keeps keys in order, so the indexes come out sorted.
  for (auto [index, value] : host->ints) {
    words[i++] = index;
    words[i++] = value;
  }
  GlobalUnlock(block);
  return reinterpret_cast<intptr_t>(block);
}

// Returns the routine for each request the fake answers, and null for any other. Each routine is
// cast to the common HostRoutine type, so the caller must call it through its real signature.
inline HostRoutine FakeInterface(int32_t request) {
  switch (request) {
    case kHostCreate: return reinterpret_cast<HostRoutine>(&FakeCreate);
    case kHostPropertyChanged: return reinterpret_cast<HostRoutine>(&FakePropertyChanged);
    case kHostOneProperty: return reinterpret_cast<HostRoutine>(&FakeOneProperty);
    case kHostAllPropertyData: return reinterpret_cast<HostRoutine>(&FakeAllPropertyData);
    default: return nullptr;
  }
}

// Every notice is logged. Only the start notice is accepted: it stores the service routine and
// answers 0, and any other notice answers -1.
inline int32_t FakeLibraryNotify(int32_t notice, FrameworkServiceRoutine service) {
  auto& binding = FakeBinding::Get();
  binding.log.push_back("notice " + std::to_string(notice));
  if (notice != kLibraryNoticeStart) return -1;
  binding.service = service;
  return 0;
}

// Registers the fake with the framework and starts it once per test program.
inline void StartWithFakeBinding() {
  // The static runs this once per test program. The library and the kinds are registered before
  // RunFramework, and the start code quits the loop at once, so the call comes back with the
  // notice and start code logged in that order.
  static const bool started = [] {
    RegisterSupportLibrary(&FakeLibraryNotify);
    // Kinds missing from this list get no host routines, so the framework keeps such controls
    // without a host window.
    for (int32_t kind : {3, 4, 7}) RegisterHostKind(kind, &FakeInterface);
    RunFramework([] {
      FakeBinding::Get().log.push_back("start code");
      QuitMessageLoop(0);
    });
    return true;
  }();
  (void)started;
}

}  // namespace lumo::framework::testing
