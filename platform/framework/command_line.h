// Command lines for starting programs: each argument quoted the way the C runtime splits them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace lumo::framework {

// The argument as one command-line word: quoted when it is empty or holds a space, tab or quote,
// with backslashes before a quote (and before the closing quote) doubled.
std::u16string QuoteCommandLineArgument(std::u16string_view argument);

// The program path, always quoted, followed by the arguments, each quoted as needed.
std::u16string BuildCommandLine(std::u16string_view program, std::span<const std::u16string> arguments);

}  // namespace lumo::framework
