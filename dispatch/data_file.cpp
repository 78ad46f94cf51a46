/*
 * Reads a value's data file when an edit starts and writes the confirmed result back, telling the
 * user of each failure in one box naming the file. ReadDataFile feeds OpenedValueFile, whose
 * ValueFile then decides through CommitOfResult whether to write and through ExpectedOf what the
 * write must still find. SeeFile and AskAboutChangedFile handle a file that changed meanwhile.
 */
#include "dispatch/data_file.h"

#include <algorithm>

#include "common/dialogs/common_dialogs.h"
#include "common/text/wide_text.h"
#include "platform/framework/services.h"

namespace lumo {

// kNone and kFailed get the general unreadable text after the switch, as does any value the switch
// does not name.
std::string_view UnreadableFileText(FileReadFault fault) {
  switch (fault) {
    case FileReadFault::kMissing:
      return "找不到文件，编辑从空值开始；修改后按“确定”才会创建它：";
    case FileReadFault::kTooLarge:
      return "文件太大，无法读取；编辑从空值开始，不修改就按“确定”不会改动它：";
    case FileReadFault::kLocked:
      return "文件被其他程序占用或无权读取；编辑从空值开始，不修改就按“确定”不会改动它：";
    case FileReadFault::kFolder:
      return "这是一个文件夹，不是文件；编辑从空值开始，结果不会写入它，可用“保存到文件”另存：";
    case FileReadFault::kNone:
    case FileReadFault::kFailed:
      break;
  }
  return "无法完整读取文件；编辑从空值开始，不修改就按“确定”不会改动它：";
}

DataFileRead ReadDataFile(const std::wstring& path, HWND owner) {
  // The edit of this file starts here: what an ended write of it left beside it goes now.
  RemoveLeftOverBackups(path);
  WholeFileRead read = ReadWholeFile(path);
  if (read.ok()) return {std::move(read.bytes), true, read.stamp};
  // The stamp is returned even when the read fails, so ExpectedOf still knows how the file stood.
  framework::ShowFileMessage(owner, UnreadableFileText(read.fault), std::wstring_view(path),
                             MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
  return {{}, false, read.stamp};
}

ValueFile OpenedValueFile(const std::wstring& path, const DataFileRead& read) {
  ValueFile file{.path = path, .read = read.readable, .stamp = read.stamp};
  // A file over kComparedFileSize keeps no bytes, so later comparisons rest on its stamp alone.
  if (read.readable && read.bytes.size() <= kComparedFileSize) file.bytes = read.bytes;
  return file;
}

FileCommit CommitOfResult(const ValueFile& file, std::span<const uint8_t> bytes, bool changed) {
  if (file.path.empty()) return FileCommit::kNothing;
  if (changed) return FileCommit::kWrite;
  // An unchanged result for a file that was never read whole is not written, so it answers as a
  // cancel does.
  if (!file.read) return FileCommit::kNothing;
  // An unchanged result of a file too large to keep is the file's own bytes.
  const bool held = !file.bytes || std::ranges::equal(*file.bytes, bytes);
  return held ? FileCommit::kNothing : FileCommit::kWrite;
}

ExpectedFile ExpectedOf(const ValueFile& file) { return {file.stamp, file.bytes ? &*file.bytes : nullptr}; }

bool ValueFileUnchanged(const ValueFile& file) { return FileStillAsExpected(file.path, ExpectedOf(file)); }

SeenFile SeeFile(const std::wstring& path) {
  // Bytes are kept only when a read limited to kComparedFileSize succeeds; otherwise the stamp
  // alone describes the file.
  WholeFileRead read = ReadWholeFile(path, kComparedFileSize);
  SeenFile seen{.stamp = read.stamp};
  if (read.ok()) seen.bytes = std::move(read.bytes);
  return seen;
}

ChangedFileChoice AskAboutChangedFile(const std::wstring& path, std::span<const uint8_t> bytes, HWND owner) {
  const int answer = framework::ShowFileMessage(owner, kDataFileChangedText, std::wstring_view(path),
                                                MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON3 | MB_SETFOREGROUND);
  if (answer == IDYES) return ChangedFileChoice::kReplace;
  // Cancel, or any answer other than yes or no, goes back to the editor.
  if (answer != IDNO) return ChangedFileChoice::kBackToEditor;
  const std::string name = WideToText(path);
  // The dialog offers the same name in the same folder by splitting at the last slash or
  // backslash, so C:\d\v.bin gives folder C:\d and file v.bin.
  const size_t slash = name.find_last_of("\\/");
  const std::string chosen = CommonDialogs().SaveFileDialog(
      {.title = "保存到文件",
       .initial_file = slash == std::string::npos ? name : name.substr(slash + 1),
       .initial_folder = slash == std::string::npos ? std::string() : name.substr(0, slash),
       .overwrite_prompt = true});
  if (chosen.empty()) return ChangedFileChoice::kBackToEditor;
  // The chosen file is replaced without the changed-file check, and the file being edited is left
  // as it is.
  if (!ReplaceWholeFile(TextToWide(chosen), bytes)) {
    framework::ShowFileMessage(owner, kSaveFileFailedText, chosen);
    return ChangedFileChoice::kBackToEditor;
  }
  return ChangedFileChoice::kSavedElsewhere;
}

FileWrite WriteDataFile(const std::wstring& path, std::span<const uint8_t> bytes, HWND owner,
                        const ExpectedFile& expected) {
  const FileWrite write = ReplaceWholeFileIfUnchanged(path, bytes, expected);
  // Only kFailed shows the box; every other result goes back to the caller without a message.
  if (write == FileWrite::kFailed) {
    framework::ShowFileMessage(owner, kDataFileNotWrittenText, std::wstring_view(path),
                               MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
  }
  return write;
}

}  // namespace lumo
