#pragma once
// The value's file in file, edit and host mode: read whole once when the edit starts, written back
// whole when it ends. Each failure is said in one message box naming the file; a file that could
// not be read is never replaced by an edit the user did not change.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/whole_file.h"

namespace lumo {

struct DataFileRead {
  std::vector<uint8_t> bytes;  // empty when the file could not be read
  bool readable = true;
};

// The text said about a file that cannot be read, by why.
std::string_view UnreadableFileText(FileReadFault fault);

// Reads the file at the start of its edit, after removing the backups that ended writes of it left
// beside it; when it cannot be read whole the user is told (one box naming it).
[[nodiscard]] DataFileRead ReadDataFile(const std::wstring& path, HWND owner);

// The file a running edit's value came from and its confirmed result goes to.
struct ValueFile {
  std::wstring path;  // none: the result goes to no file (default mode)
  bool read = true;   // read whole when the edit started (a zero-length file is read whole)
  // Set once a confirmed result was committed: whether it is in the file. A result left out by
  // the rule below answers as a cancel does.
  std::optional<bool> written;
};

// Whether the result of a confirmed edit goes into the file: always when the file was read whole;
// when it could not be read or was missing, only once the user changed the value the editor opened.
bool ResultReplacesFile(bool file_was_read, bool changed);

// Writes the result; when that fails the user is told (one box naming the file) and the file keeps
// its old bytes. The answer says whether the result is in the file.
bool WriteDataFile(const std::wstring& path, std::span<const uint8_t> bytes, HWND owner);

// Shown when the result cannot be written into the data file (the editor stays open with the edit).
inline constexpr char kDataFileNotWrittenText[] =
    "无法写入数据文件，本次编辑的结果还没有保存。编辑器仍然打开：文件可写后再按“确定”，"
    "或用“保存到文件”另存，或按“取消”放弃：";

}  // namespace lumo
