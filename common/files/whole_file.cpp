#include "common/files/whole_file.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string_view>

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

// A process that still runs, so that what it left beside a target may be a write in progress. A
// process we may not open is taken as running; so is any process when the question cannot be
// answered.
bool ProcessRuns(DWORD id) {
  if (id == GetCurrentProcessId()) return false;  // this program writes on one thread: nothing of ours is under way
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
  if (process == nullptr) return GetLastError() != ERROR_INVALID_PARAMETER;  // no such process
  const bool runs = WaitForSingleObject(process, 0) != WAIT_OBJECT_0;
  CloseHandle(process);
  return runs;
}

// The process id in the name of a backup that a write of the file `name` leaves:
// "<name>.<pid>-<n>.tmp.old"; 0 for any other name.
DWORD BackupWriter(const std::wstring& entry, const std::wstring& name) {
  static const std::wstring kEnd = L".tmp.old";
  if (entry.size() <= name.size() + 1 + kEnd.size() ||
      CompareStringOrdinal(entry.c_str(), static_cast<int>(name.size()), name.c_str(), static_cast<int>(name.size()),
                           TRUE) != CSTR_EQUAL ||
      entry[name.size()] != L'.' || entry.compare(entry.size() - kEnd.size(), kEnd.size(), kEnd) != 0) {
    return 0;
  }
  const std::wstring middle = entry.substr(name.size() + 1, entry.size() - name.size() - 1 - kEnd.size());
  const size_t dash = middle.find(L'-');
  const auto digits = [](std::wstring_view text) {
    return !text.empty() && text.size() <= 10 && text.find_first_not_of(L"0123456789") == std::wstring_view::npos;
  };
  if (dash == std::wstring::npos || !digits(std::wstring_view(middle).substr(0, dash)) ||
      !digits(std::wstring_view(middle).substr(dash + 1))) {
    return 0;
  }
  const unsigned long long id = std::stoull(middle.substr(0, dash));
  return id <= 0xFFFFFFFF ? static_cast<DWORD>(id) : 0;
}

// The temporary file takes the target's place in one step. ReplaceFileW is given a backup name of
// our own: without one Wine makes its own temporary file beside the target and leaves it when the
// replace fails. The backup (the old file) goes once the new file is in place; when the replace
// stopped half-way with the old file under the backup name, the old file is put back. A target
// that does not exist yet is the temporary file renamed (never over a file made meanwhile).
bool PutInPlace(const std::wstring& temporary, const std::wstring& target) {
  const std::wstring backup = temporary + L".old";
  if (StampOfFile(target).folder) return false;  // a folder put there meanwhile stays as it is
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

FileStamp StampOfFile(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (path.empty() || !GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return {};
  return {.exists = true,
          .folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
          .size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
          .last_write = (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                        data.ftLastWriteTime.dwLowDateTime};
}

bool FileStillAsRead(const std::wstring& path, const FileStamp& stamp, const std::vector<uint8_t>* bytes) {
  if (StampOfFile(path) != stamp) return false;
  if (bytes == nullptr) return true;
  const WholeFileRead now = ReadWholeFile(path, bytes->size());
  // A file that cannot be read now, with its stamp unchanged, is taken as unchanged.
  return !now.ok() || now.bytes == *bytes;
}

void RemoveLeftOverBackups(const std::wstring& target) {
  const size_t slash = target.find_last_of(L"\\/");
  const std::wstring folder = slash == std::wstring::npos ? L"" : target.substr(0, slash + 1);
  const std::wstring name = target.substr(folder.size());
  if (name.empty() || GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) return;
  std::vector<std::wstring> left_over;
  WIN32_FIND_DATAW entry{};
  HANDLE find = FindFirstFileW((target + L".*.tmp.old").c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const DWORD writer = BackupWriter(entry.cFileName, name);
    if (writer != 0 && !(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !ProcessRuns(writer)) {
      left_over.push_back(folder + entry.cFileName);
    }
  } while (FindNextFileW(find, &entry));
  FindClose(find);
  // One another program still holds goes when that program lets go of it.
  for (const std::wstring& backup : left_over) DeleteFileW(backup.c_str());
}

WholeFileRead ReadWholeFile(const std::wstring& path, uint64_t limit) {
  WholeFileRead read;
  read.stamp = StampOfFile(path);
  if (read.stamp.folder) {
    read.fault = FileReadFault::kFolder;
    return read;
  }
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
  // The stamp of what is read: taken from the open file, not from the name.
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileInformationByHandle(file.get(), &information)) {
    read.stamp.size = static_cast<uint64_t>(size.QuadPart);
    read.stamp.last_write = (static_cast<uint64_t>(information.ftLastWriteTime.dwHighDateTime) << 32) |
                            information.ftLastWriteTime.dwLowDateTime;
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
  if (path.empty() || StampOfFile(path).folder) return false;
  RemoveLeftOverBackups(path);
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
