// Owners of the window, global lock and clipboard the framework uses; files and global memory
// blocks have theirs in common/win/handle_owners.h.
#pragma once

#include <windows.h>

#include <memory>

#include "common/win/handle_owners.h"

namespace lumo::framework {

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
