#pragma once
// The program's start routine and its four command-line modes: host mode (the designer drives the
// program through the link window), file mode, edit mode (a second copy answering on the
// clipboard) and default mode (the built-in window skin, nothing written).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "dispatch/edit_session.h"

namespace lumo {

struct StartUpValues {
  EditDispatcher dispatcher = nullptr;
  PageCommandHandler page_handler = nullptr;
};
StartUpValues& StartValues();

// Returns only in host mode. `arguments`: the command line's words after the program path, as wide
// text, so that a path with characters code page 936 cannot hold opens all the same.
void StartUp(std::span<const std::wstring> arguments);
int32_t DispatchCommandLine(EditDispatcher dispatcher, PageCommandHandler page_handler, int32_t default_edit_type,
                            const EditBytes& default_data, std::span<const std::wstring> arguments);
int32_t RunEditLoop(int32_t edit_type, EditDispatcher dispatcher, PageCommandHandler page_handler,
                    const EditBytes& data, EditBytes* result);

}  // namespace lumo
