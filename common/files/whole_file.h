// Reading and writing a user's file whole (Windows). Every write of the program goes through
// ReplaceWholeFile: the bytes go to a temporary file beside the target, are flushed, and then
// replace the target in one step, so the old file stays whole until the new one is. The replaced
// original is deleted at once; while another program still holds it open it stays beside the
// target as "<name>.<pid>-<n>.tmp.old" until that program lets go; what is left of it (a program
// that ended before its delete was done) is removed at the next write of the target, and at the
// start of an edit of it (RemoveLeftOverBackups). A read leaves the folder as it is: a skin's
// pictures are many reads.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lumo {

// Why a file could not be read whole.
enum class FileReadFault {
  kNone,
  kMissing,   // no such file (or folder on its path)
  kTooLarge,  // over the limit the reader was given
  kLocked,    // another program holds it without letting us read, or access is denied
  kFolder,    // the path names a folder: not a file
  kFailed,    // anything else: a read error, a file that changed size while read
};

// How a file stood when it was looked at: whether it was there, its size and last-write time. Two
// stamps that differ mean the file was changed (or made, or removed) in between.
struct FileStamp {
  bool exists = false;
  bool folder = false;
  uint64_t size = 0;
  uint64_t last_write = 0;
  bool operator==(const FileStamp&) const = default;
};

// How the file at `path` stands now.
[[nodiscard]] FileStamp StampOfFile(const std::wstring& path);

struct WholeFileRead {
  std::vector<uint8_t> bytes;
  FileReadFault fault = FileReadFault::kNone;
  FileStamp stamp;  // how the file stood when it was read (also when it could not be read)
  bool ok() const { return fault == FileReadFault::kNone; }
};

// Whether the file at `path` still is what was looked at: the same stamp and, when the bytes read
// then are given, the same bytes.
[[nodiscard]] bool FileStillAsRead(const std::wstring& path, const FileStamp& stamp,
                                   const std::vector<uint8_t>* bytes = nullptr);

// The largest file the program reads: the biggest size an int32 length can carry.
inline constexpr uint64_t kLargestReadableFile = 0x7FFFFFFF;

// Removes the replaced originals that earlier writes of `target` left beside it
// ("<name>.<pid>-<n>.tmp.old"). One whose writing program still runs may be a write in progress
// and stays, and none is touched while the target is missing (then a backup may be the only copy
// of the file). One another program still holds goes when it lets go.
void RemoveLeftOverBackups(const std::wstring& target);

// Reads the file with read, write and delete sharing, so a file another program is writing or
// replacing can still be read.
[[nodiscard]] WholeFileRead ReadWholeFile(const std::wstring& path, uint64_t limit = kLargestReadableFile);

// Puts `bytes` at `path` whole or not at all, after removing left-over backups beside it. A path
// that names a folder is refused: a folder is never renamed or replaced. The
// temporary file is removed on failure, and the target then keeps its old bytes. ReplaceFileW, not MoveFileExW: under Wine, MoveFileExW fails
// with ERROR_ACCESS_DENIED while another program reads the target with all sharing.
[[nodiscard]] bool ReplaceWholeFile(const std::wstring& path, std::span<const uint8_t> bytes);

}  // namespace lumo
