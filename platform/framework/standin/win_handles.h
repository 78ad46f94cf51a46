// Owners of the Windows handles the framework uses.
#pragma once

#include <windows.h>

#include <memory>

namespace lumo::framework {

struct FileHandleCloser {
  void operator()(HANDLE handle) const {
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
};
using UniqueFile = std::unique_ptr<void, FileHandleCloser>;

inline UniqueFile OwnFile(HANDLE handle) {
  return UniqueFile(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

struct GlobalFreer {
  void operator()(HGLOBAL memory) const {
    if (memory != nullptr) GlobalFree(memory);
  }
};
using UniqueGlobal = std::unique_ptr<void, GlobalFreer>;

struct WindowDestroyer {
  void operator()(HWND window) const {
    if (window != nullptr && IsWindow(window)) DestroyWindow(window);
  }
};
using UniqueWindow = std::unique_ptr<HWND__, WindowDestroyer>;

// Locks a global memory block for the life of the object.
class GlobalLockGuard {
 public:
  explicit GlobalLockGuard(HGLOBAL memory) : memory_(memory), data_(memory ? GlobalLock(memory) : nullptr) {}
  ~GlobalLockGuard() {
    if (data_ != nullptr) GlobalUnlock(memory_);
  }
  GlobalLockGuard(const GlobalLockGuard&) = delete;
  GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;
  void* data() const { return data_; }

 private:
  HGLOBAL memory_;
  void* data_;
};

// An open clipboard, closed when the object goes.
class ClipboardSession {
 public:
  ClipboardSession();
  ~ClipboardSession() {
    if (open_) CloseClipboard();
  }
  ClipboardSession(const ClipboardSession&) = delete;
  ClipboardSession& operator=(const ClipboardSession&) = delete;
  bool is_open() const { return open_; }

 private:
  bool open_ = false;
};

}  // namespace lumo::framework
