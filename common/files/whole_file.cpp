#include "common/files/whole_file.h"

#include <windows.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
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

bool NameTaken(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES || GetLastError() != ERROR_FILE_NOT_FOUND;
}

// A new file beside the target, named after it and this process so that two copies of the
// program writing one target never share a temporary file. The name of its backup ("<name>.old",
// where the replace puts the old file aside) is free as well, so that what is found there after the
// replace is the old file and nothing else.
UniqueFile CreateTemporaryBeside(const std::wstring& target, std::wstring* name) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = target + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter) + L".tmp";
    if (NameTaken(*name + L".old")) continue;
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

// Whether nothing at all stands at `path`, not even something the system does not show: under Wine
// a symbolic link whose target is missing looks missing, yet a file cannot be made under its
// name (the probe is removed as it closes).
bool NameFree(const std::wstring& path) {
  HANDLE probe = CreateFileW(path.c_str(), DELETE, 0, nullptr, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (probe == INVALID_HANDLE_VALUE) return false;
  CloseHandle(probe);
  return true;
}

// The temporary file takes the target's place in one step. ReplaceFileW is given a backup name of
// our own: without one Wine makes its own temporary file beside the target and leaves it when the
// replace fails. The backup (the old file) goes once the new file is in place; when the replace
// stopped half-way with the old file under the backup name, the old file is put back, and when it
// cannot be, it stays there. A target that does not exist yet is the temporary file renamed (never
// over a file made meanwhile).
bool PutInPlace(const std::wstring& temporary, const std::wstring& target) {
  const std::wstring backup = temporary + L".old";
  if (StampOfFile(target).folder) return false;  // a folder put there meanwhile stays as it is
  const bool replaced = ReplaceFileW(target.c_str(), temporary.c_str(), backup.c_str(),
                                     REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0;
  const DWORD error = GetLastError();
  // The backup name was free before the replace: whatever stands there now is the old file.
  if (GetFileAttributesW(backup.c_str()) != INVALID_FILE_ATTRIBUTES) {
    if (replaced) {
      DeleteFileW(backup.c_str());
    } else if (GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) {
      MoveFileExW(backup.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    }
  }
  if (replaced) return true;
  if (error != ERROR_FILE_NOT_FOUND || !NameFree(target)) return false;
  return MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}

// The path an open file has now, without the "\\?\" prefix where the path does without it.
std::optional<std::wstring> FinalPathOfHandle(HANDLE file) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return std::nullopt;
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    if (length > 32768) return std::nullopt;
    path.resize(length + 1);
  }
  if (path.size() < MAX_PATH) {
    if (path.starts_with(L"\\\\?\\UNC\\")) return L"\\" + path.substr(7);
    if (path.starts_with(L"\\\\?\\") && path.size() >= 7 && path[5] == L':') return path.substr(4);
  }
  return path;
}

UniqueFile OpenForAttributes(const std::wstring& path) {
  return OwnFile(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

bool IsReparsePoint(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// The file a write of `path` replaces: the file that symbolic links on the way name, or `path`
// itself when it names no file yet (or the system cannot say where a plain file is). None when
// `path` is a link whose target cannot be found: writing there would replace the link.
std::optional<std::wstring> FileToReplace(const std::wstring& path) {
  if (UniqueFile file = OpenForAttributes(path)) {
    if (std::optional<std::wstring> final_path = FinalPathOfHandle(file.get())) return final_path;
  }
  if (IsReparsePoint(path)) return std::nullopt;
  return path;
}

bool SameName(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}

// 64-bit FNV-1a: what this program wrote is recognised by its bytes without keeping them.
uint64_t HashOf(std::span<const uint8_t> bytes) {
  uint64_t hash = 0xCBF29CE484222325ull;
  for (const uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001B3ull;
  return hash;
}

// This program's last writes: the file (its final path), how it stood right after, its bytes' hash.
struct OwnWrite {
  std::wstring file;
  FileStamp stamp;
  uint64_t hash = 0;
};
constexpr size_t kOwnWritesKept = 32;
std::deque<OwnWrite>& OwnWrites() {
  static std::deque<OwnWrite> writes;
  return writes;
}

void NoteOwnWrite(const std::wstring& file, std::span<const uint8_t> bytes) {
  auto& writes = OwnWrites();
  std::erase_if(writes, [&](const OwnWrite& write) { return SameName(write.file, file); });
  writes.push_back({file, StampOfFile(file), HashOf(bytes)});
  if (writes.size() > kOwnWritesKept) writes.pop_front();
}

}  // namespace

FileStamp StampOfFile(const std::wstring& path) {
  if (path.empty()) return {};
  // Through the open file, so that a symbolic link gives the file it names (GetFileAttributesExW
  // on Windows gives the link's own size and time).
  if (UniqueFile file = OpenForAttributes(path)) {
    BY_HANDLE_FILE_INFORMATION data{};
    if (GetFileInformationByHandle(file.get(), &data)) {
      return {.exists = true,
              .folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
              .size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
              .last_write = (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                            data.ftLastWriteTime.dwLowDateTime};
    }
  }
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return {};
  return {.exists = true,
          .folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
          .size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
          .last_write = (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                        data.ftLastWriteTime.dwLowDateTime};
}

bool IsLinkToElsewhere(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos || slash + 1 >= path.size()) return IsReparsePoint(path);
  UniqueFile file = OpenForAttributes(path);
  if (!file) return IsReparsePoint(path);
  UniqueFile folder = OpenForAttributes(path.substr(0, slash + 1));
  const std::optional<std::wstring> final_path = FinalPathOfHandle(file.get());
  std::optional<std::wstring> folder_path = folder ? FinalPathOfHandle(folder.get()) : std::nullopt;
  if (!final_path || !folder_path) return IsReparsePoint(path);
  if (!folder_path->ends_with(L'\\')) *folder_path += L'\\';
  // The name's own letters may differ in case; any other difference is a link on the last step.
  return !SameName(*final_path, *folder_path + path.substr(slash + 1));
}

bool ProcessRuns(uint32_t id) {
  if (id == GetCurrentProcessId()) return false;
  UniqueFile process = OwnFile(OpenProcess(SYNCHRONIZE, FALSE, id));
  if (!process) return GetLastError() != ERROR_INVALID_PARAMETER;  // no such process
  return WaitForSingleObject(process.get(), 0) != WAIT_OBJECT_0;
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
  // One another program still holds goes when that program lets go of it. A link under a backup's
  // name is no backup of ours (under Wine its delete would remove the file it names).
  for (const std::wstring& backup : left_over) {
    if (!IsLinkToElsewhere(backup)) DeleteFileW(backup.c_str());
  }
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

namespace {

FileWrite WriteWholeFile(const std::wstring& path, std::span<const uint8_t> bytes, const ExpectedFile* expected) {
  if (path.empty()) return FileWrite::kFailed;
  const std::optional<std::wstring> target = FileToReplace(path);
  if (!target || StampOfFile(*target).folder) return FileWrite::kFailed;
  RemoveLeftOverBackups(*target);
  std::wstring temporary;
  UniqueFile file = CreateTemporaryBeside(*target, &temporary);
  if (!file) return FileWrite::kFailed;
  bool placed = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get());
  file.reset();
  if (placed && expected && !FileStillAsExpected(*target, *expected)) {
    DeleteFileW(temporary.c_str());
    return FileWrite::kChangedMeanwhile;
  }
  if (placed) placed = PutInPlace(temporary, *target);
  if (!placed) {
    DeleteFileW(temporary.c_str());
    return FileWrite::kFailed;
  }
  NoteOwnWrite(FileToReplace(*target).value_or(*target), bytes);
  return FileWrite::kWritten;
}

}  // namespace

bool ReplaceWholeFile(const std::wstring& path, std::span<const uint8_t> bytes) {
  return WriteWholeFile(path, bytes, nullptr) == FileWrite::kWritten;
}

FileWrite ReplaceWholeFileIfUnchanged(const std::wstring& path, std::span<const uint8_t> bytes,
                                      const ExpectedFile& expected) {
  return WriteWholeFile(path, bytes, &expected);
}

bool FileAsThisProgramWroteIt(const std::wstring& path) {
  const std::optional<std::wstring> file = FileToReplace(path);
  if (!file) return false;
  const auto& writes = OwnWrites();
  const auto write = std::find_if(writes.begin(), writes.end(), [&](const OwnWrite& w) { return SameName(w.file, *file); });
  if (write == writes.end() || StampOfFile(*file) != write->stamp) return false;
  const WholeFileRead now = ReadWholeFile(*file, write->stamp.size);
  return now.ok() && HashOf(now.bytes) == write->hash;
}

bool FileStillAsExpected(const std::wstring& path, const ExpectedFile& expected) {
  return FileStillAsRead(path, expected.stamp, expected.bytes) || FileAsThisProgramWroteIt(path);
}

}  // namespace lumo
