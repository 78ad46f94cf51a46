#include "common/files/whole_file.h"

#include <windows.h>

#include <algorithm>

#include "common/win/handle_owners.h"

namespace lumo {
namespace {

FileReadFault FaultOfError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
      return FileReadFault::kMissing;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_ACCESS_DENIED:
      return FileReadFault::kLocked;
    default:
      return FileReadFault::kFailed;
  }
}

// A new file beside the target, named after it and this process so that two copies of the
// program writing one target never share a temporary file.
UniqueFile CreateTemporaryBeside(const std::wstring& target, std::wstring* name) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = target + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter) + L".tmp";
    UniqueFile file = OwnFile(CreateFileW(name->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                     nullptr));
    if (file) return file;
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) return nullptr;
  }
  return nullptr;
}

bool WriteAll(HANDLE file, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

// The temporary file takes the target's place in one step. ReplaceFileW is given a backup name of
// our own: without one Wine makes its own temporary file beside the target and leaves it when the
// replace fails. The backup (the old file) goes once the new file is in place; when the replace
// stopped half-way with the old file under the backup name, the old file is put back. A target
// that does not exist yet is the temporary file renamed (never over a file made meanwhile).
bool PutInPlace(const std::wstring& temporary, const std::wstring& target) {
  const std::wstring backup = temporary + L".old";
  const bool replaced = ReplaceFileW(target.c_str(), temporary.c_str(), backup.c_str(),
                                     REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0;
  const DWORD error = GetLastError();
  if (GetFileAttributesW(backup.c_str()) != INVALID_FILE_ATTRIBUTES) {
    if (!replaced && GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) {
      MoveFileExW(backup.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    } else {
      DeleteFileW(backup.c_str());
    }
  }
  if (replaced) return true;
  if (error != ERROR_FILE_NOT_FOUND) return false;
  return MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

WholeFileRead ReadWholeFile(const std::wstring& path, uint64_t limit) {
  WholeFileRead read;
  UniqueFile file = OwnFile(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    read.fault = path.empty() ? FileReadFault::kMissing : FaultOfError(GetLastError());
    return read;
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) {
    read.fault = FileReadFault::kFailed;
    return read;
  }
  if (static_cast<uint64_t>(size.QuadPart) > limit) {
    read.fault = FileReadFault::kTooLarge;
    return read;
  }
  read.bytes.resize(static_cast<size_t>(size.QuadPart));
  size_t done = 0;
  while (done < read.bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(read.bytes.size() - done, 1u << 30));
    DWORD got = 0;
    if (!ReadFile(file.get(), read.bytes.data() + done, chunk, &got, nullptr)) {
      read.bytes.clear();
      read.fault = FaultOfError(GetLastError()) == FileReadFault::kLocked ? FileReadFault::kLocked
                                                                          : FileReadFault::kFailed;
      return read;
    }
    if (got == 0) break;  // the file shrank meanwhile: what is there now is the file
    done += got;
  }
  read.bytes.resize(done);
  return read;
}

bool ReplaceWholeFile(const std::wstring& path, std::span<const uint8_t> bytes) {
  if (path.empty()) return false;
  std::wstring temporary;
  UniqueFile file = CreateTemporaryBeside(path, &temporary);
  if (!file) return false;
  bool placed = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get());
  file.reset();
  if (placed) placed = PutInPlace(temporary, path);
  if (!placed) DeleteFileW(temporary.c_str());
  return placed;
}

}  // namespace lumo
