// Owners of the Windows handles that are no GDI objects: files (and other kernel handles closed by
// CloseHandle), global memory blocks and COM streams. GDI and GDI+ objects, and the DC of
// GetDC, have theirs in common/gdi/gdi_owners.h.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <memory>

namespace lumo {

struct FileCloser {
  void operator()(HANDLE handle) const {
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
};
// A kernel handle closed by CloseHandle: a file, a mapping, a process or a thread.
using UniqueFile = std::unique_ptr<void, FileCloser>;

// CreateFileW answers INVALID_HANDLE_VALUE on failure: the owner holds null then.
inline UniqueFile OwnFile(HANDLE handle) { return UniqueFile(handle == INVALID_HANDLE_VALUE ? nullptr : handle); }

struct GlobalFreer {
  void operator()(HGLOBAL memory) const {
    if (memory != nullptr) GlobalFree(memory);
  }
};
using UniqueGlobal = std::unique_ptr<void, GlobalFreer>;

struct StreamReleaser {
  void operator()(IStream* stream) const {
    if (stream != nullptr) stream->Release();
  }
};
using UniqueStream = std::unique_ptr<IStream, StreamReleaser>;

}  // namespace lumo
