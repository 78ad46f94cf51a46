// How the library tree panel reads its wildcard text and names its items.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumo::editors {

// The wildcard text split at ";" ("*.jpg;*.png" -> "*.jpg", "*.png"); an empty text lists "*.*".
std::vector<std::string> SplitWildcards(std::string_view text);
// A folder with its trailing backslash.
std::string WithTrailingBackslash(std::string_view folder);
// The last component of a path with its extension; empty when the path ends in a backslash.
std::string FileNameOfPath(std::string_view path);

}  // namespace lumo::editors
