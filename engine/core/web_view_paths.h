#pragma once
// The first-choice paths of the two variants of the web-view library that the engine's browser
// control loads, as a host gave them to the engine (internal function 2019). Empty when none was
// given: the browser control then looks in its usual places.
#include <string>

namespace lumo::engine {

void SetWebViewLibraryPaths(std::u16string first_variant, std::u16string second_variant);
// variant 0 or 1; empty for any other value or when no path was given.
std::u16string WebViewLibraryPath(int variant);

}  // namespace lumo::engine
