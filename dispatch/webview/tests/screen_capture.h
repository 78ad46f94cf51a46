// Screenshots taken by the Windows tests: a rectangle of the screen as drawn now, as a PNG file
// in build/screenshots/.
#pragma once

#include <windows.h>

#include <string>

namespace lumo::test {

// build\screenshots\<name> for a test program in build\<build>\<area>\; the folder is made.
std::wstring ScreenshotPath(const std::wstring& name);

// Copies the rectangle of the screen and writes it to `path` as PNG; false when it could not.
bool WriteScreenPng(const RECT& rect, const std::wstring& path);

}  // namespace lumo::test
