#include "dispatch/data_file.h"

#include "platform/framework/services.h"

namespace lumo {

std::string_view UnreadableFileText(FileReadFault fault) {
  switch (fault) {
    case FileReadFault::kMissing:
      return "找不到文件，编辑从空值开始；修改后按“确定”才会创建它：";
    case FileReadFault::kTooLarge:
      return "文件太大，无法读取；编辑从空值开始，不修改就按“确定”不会改动它：";
    case FileReadFault::kLocked:
      return "文件被其他程序占用或无权读取；编辑从空值开始，不修改就按“确定”不会改动它：";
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
  if (read.ok()) return {std::move(read.bytes), true};
  framework::ShowFileMessage(owner, UnreadableFileText(read.fault), std::wstring_view(path),
                             MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
  return {{}, false};
}

bool ResultReplacesFile(bool file_was_read, bool changed) { return file_was_read || changed; }

bool WriteDataFile(const std::wstring& path, std::span<const uint8_t> bytes, HWND owner) {
  if (ReplaceWholeFile(path, bytes)) return true;
  framework::ShowFileMessage(owner, kDataFileNotWrittenText, std::wstring_view(path),
                             MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
  return false;
}

}  // namespace lumo
