// Reading and writing a user's file whole (Windows). Every write of the program goes through
// ReplaceWholeFile: the bytes go to a temporary file beside the target, are flushed, and then
// replace the target in one step, so the old file stays whole until the new one is. A symbolic
// link is written through: the file it names is replaced, and the link stays a link. The replaced
// original is deleted at once (only a file the write itself put aside is ever deleted); while another program still holds it open it stays beside the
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

// How the file at `path` stands now (through a symbolic link: the file it names).
[[nodiscard]] FileStamp StampOfFile(const std::wstring& path);

// Whether the name `path` is a symbolic link (or another reparse point) to a file elsewhere, also
// one whose target cannot be found. False for a missing name and a plain file or folder.
[[nodiscard]] bool IsLinkToElsewhere(const std::wstring& path);

// Whether the process `id` still runs. A wait on the process, not its opening: a process that
// ended while another still holds its handle has ended. A process we may not look at is taken as
// running, and this process never is (it writes on one thread: nothing of its own is under way).
[[nodiscard]] bool ProcessRuns(uint32_t id);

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
// that names a folder is refused: a folder is never renamed or replaced; so is a link whose
// target cannot be found. The temporary file is removed on failure, and the target then keeps its
// old bytes. ReplaceFileW, not MoveFileExW: under Wine, MoveFileExW fails with
// ERROR_ACCESS_DENIED while another program reads the target with all sharing.
[[nodiscard]] bool ReplaceWholeFile(const std::wstring& path, std::span<const uint8_t> bytes);

// What the file is expected to be when a write replaces it: as it stood when it was read (its
// stamp, and its bytes when they were kept).
struct ExpectedFile {
  FileStamp stamp;
  const std::vector<uint8_t>* bytes = nullptr;
};

enum class FileWrite {
  kWritten,
  kFailed,            // nothing written; the target keeps its old bytes
  kChangedMeanwhile,  // nothing written: the file is no longer what was expected
};

// ReplaceWholeFile that first makes sure, right before the replace (after the temporary file is
// written), that the file is still as `expected` says or as this program last wrote it.
[[nodiscard]] FileWrite ReplaceWholeFileIfUnchanged(const std::wstring& path, std::span<const uint8_t> bytes,
                                                    const ExpectedFile& expected);

// Whether the file at `path` is what this program's last write of it put there (through any link
// or spelling that names the same file): the same stamp and the same bytes.
[[nodiscard]] bool FileAsThisProgramWroteIt(const std::wstring& path);

// Whether the file is as `expected` says, or as this program last wrote it.
[[nodiscard]] bool FileStillAsExpected(const std::wstring& path, const ExpectedFile& expected);

}  // namespace lumo
