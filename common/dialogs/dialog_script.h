// Dialog answers written by a test program in another process. With LUMO_TEST_AUTOMATION=1 and
// LUMO_TEST_DIALOG_ANSWERS=<file> in the environment, each dialog takes the first line of the
// file (code page 936 text, LF or CR LF) as its answer and removes it from the file:
//   open and save dialogs  the full path; an empty line cancels
//   several files          the full paths separated by "|"; an empty line cancels
//   font dialog            face|size|bold|italic|strikeout|underline (flags 0 or 1), as in
//                          "微软雅黑|12|1|0|0|1"; "cancel" (or any other line) cancels
// No line left cancels. With LUMO_TEST_DIALOG_LOG=<file> as well, each request is appended to
// that file as one line of tab-separated fields (see DescribeRequest).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/dialogs/common_dialogs.h"

namespace lumo {

// Removes the first line from the script and answers it without its line end.
[[nodiscard]] std::optional<std::string> TakeScriptLine(std::string& script);

std::string PathsFromScriptLine(std::string_view line);
[[nodiscard]] std::optional<FontChoice> FontFromScriptLine(std::string_view line);

// One log line: the operation ("open", "save", "files", "font") and the request's fields in
// their declared order, flags as 0 or 1.
std::string DescribeRequest(const OpenFileRequest& request);
std::string DescribeRequest(const SaveFileRequest& request);
std::string DescribeRequest(const OpenFilesRequest& request);
std::string DescribeRequest(const FontRequest& request);

}  // namespace lumo
