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
  FileStamp stamp;  // how the file stood when it was read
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
  FileStamp stamp;    // how it stood then
  // What was read then, kept to compare when it is at most kComparedFileSize bytes.
  std::optional<std::vector<uint8_t>> bytes;
  // Set once a confirmed result was committed: whether it is in the file. A result left out by
  // the rule below answers as a cancel does.
  std::optional<bool> written;
};

// The largest file whose bytes are kept to compare; a larger one is compared by its stamp.
inline constexpr size_t kComparedFileSize = 64u << 20;

// The value file of an edit that starts on what was read of `path`.
[[nodiscard]] ValueFile OpenedValueFile(const std::wstring& path, const DataFileRead& read);

// What a confirmed result does to the file.
enum class FileCommit {
  kNothing,   // left as it is: the result is in it already, or it answers as a cancel does
  kWrite,     // the result replaces it
};
// An unchanged result (`changed` false: what the editor was given) is written only when the file
// was read whole and does not hold it (an empty file whose type's empty value is not empty); a
// file that could not be read or was missing is written only once the user changed the value.
[[nodiscard]] FileCommit CommitOfResult(const ValueFile& file, std::span<const uint8_t> bytes, bool changed);

// What the file was when the edit started: what a write of the result expects to replace.
[[nodiscard]] ExpectedFile ExpectedOf(const ValueFile& file);

// Whether the file is still what was read of it when the edit started, or what this program last
// wrote to it since (a "保存到文件" onto the file itself is no other program's change).
[[nodiscard]] bool ValueFileUnchanged(const ValueFile& file);

// How a file stands now: its stamp, and its bytes when it is at most kComparedFileSize bytes and
// can be read. What the user saw when asked whether to replace it.
struct SeenFile {
  FileStamp stamp;
  std::optional<std::vector<uint8_t>> bytes;
  ExpectedFile expected() const { return {stamp, bytes ? &*bytes : nullptr}; }
};
[[nodiscard]] SeenFile SeeFile(const std::wstring& path);

// What the user chose when another program changed the file during the edit.
enum class ChangedFileChoice { kReplace, kSavedElsewhere, kBackToEditor };
// Asks the user (one box naming the file): replace it, save the result to another file, or go back
// to the editor. "否" opens the save dialog for another file; a cancelled dialog or a failed save
// goes back to the editor too.
[[nodiscard]] ChangedFileChoice AskAboutChangedFile(const std::wstring& path, std::span<const uint8_t> bytes,
                                                    HWND owner);

// Writes the result, when the file is still as `expected` right before the replace; when the
// write fails the user is told (one box naming the file) and the file keeps its old bytes. A file
// changed meanwhile is left as it is, without a box (the caller asks).
[[nodiscard]] FileWrite WriteDataFile(const std::wstring& path, std::span<const uint8_t> bytes, HWND owner,
                                      const ExpectedFile& expected);

// Shown when "保存到文件" could not write the chosen file.
inline constexpr char kSaveFileFailedText[] = "保存文件失败，文件没有写入。";

// Shown when another program changed the data file while it was edited.
inline constexpr char kDataFileChangedText[] =
    "编辑期间，其他程序改动了这个文件。按“是”用本次编辑的结果替换它；按“否”把结果保存到另一个文件"
    "（保存到文件），这个文件不变，编辑器仍然打开；按“取消”回到编辑器：";

// Shown when the result cannot be written into the data file (the editor stays open with the edit).
inline constexpr char kDataFileNotWrittenText[] =
    "无法写入数据文件，本次编辑的结果还没有保存。编辑器仍然打开：文件可写后再按“确定”，"
    "或用“保存到文件”另存，或按“取消”放弃：";

}  // namespace lumo
