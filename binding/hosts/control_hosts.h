#pragma once
// Control hosts: the 34 Lumo control kinds registered with the window framework. For each control
// the framework builds, a host window (a plain child window that the framework moves, shows and
// destroys) is made and the engine creates its control there; the host carries the engine
// control in its property "Tab_Control", keeps the control's rectangle equal to its own,
// destroys it with itself and passes the framework's property requests to the engine. Engine
// events come back through ForwardEngineEvent as numbered events of the control's window.
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/abi/engine_abi.h"
#include "platform/framework/framework_abi.h"

namespace lumo::hosts {

// Registers the binding's start notice (binding::LibraryNotify: it runs the engine start that
// binding::InstallBindingEngineStart set, and stores the framework's services, which the hosts
// use too), the 34 kinds' interface routines and the binding's control resolver over the hosts'
// "Tab_Control". The hosts reach the engine only through the binding's entry table, bound at the
// engine start. Call before the framework starts; later calls do nothing.
void RegisterControlHosts();

// What a host says, once per kind, when no engine is loaded (it then makes no control).
inline constexpr char kMissingEngineText[] =
    "程序缺少界面运行库必须依赖的核心文件 LumoCore_Win32.lib 文件,请在软件发布时携带此文件";

// The class name a kind's hosts get.
std::string HostClassName(std::string_view kind_name);

// The routines every kind hands the framework after its create routine.
int32_t HostCustomizeStub(intptr_t, intptr_t, intptr_t, intptr_t);
int32_t HostPropertyChanged(intptr_t window_object, int32_t index, void* value, int32_t);
int32_t HostGetPropertyData(intptr_t window_object, int32_t index, void* value);
intptr_t HostGetAllPropertyData(intptr_t window_object);
LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The event routine handed to every engine control.
int32_t LUMO_ENGINE_CALL ForwardEngineEvent(int32_t control, int32_t code, int32_t a1, int32_t a2, int32_t a3,
                                            int32_t a4);

// The interface routine of a kind by its framework number, null for numbers without a kind.
framework::HostInterfaceRoutine HostInterfaceOf(int32_t kind_number);

}  // namespace lumo::hosts
