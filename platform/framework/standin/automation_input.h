// The automation channel's input requests: set a property as a user's input would, choose an
// entry of an open engine menu or drop list, click an item, read an item's title or where a part
// of a control lies, type into a cell, hold Ctrl or Shift (see automation_server.h for their
// fields and answers).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumo::framework {

// The answer to an input request; nothing when the request is none of them.
std::optional<std::vector<std::string>> ServeInputRequest(const std::vector<std::string>& request);

// Lets go of the keys a "hold" request pressed, once the request served after it and what that
// request raises have run. Nothing when no key is held.
void ReleaseHeldKeysAfterAnswer();

}  // namespace lumo::framework
