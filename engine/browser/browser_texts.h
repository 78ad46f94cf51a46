#pragma once
// The browser's bookkeeping that needs no window: what counts as a full path to the web view
// library, page text versus address, and the downloads the control announced. Platform-free.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "engine/abi/control_kinds.h"

namespace lumo::engine {

// The browser's own event that announces a download, and RunCmd's command for its address.
inline constexpr int32_t kBrowserDownloadEvent = 6;
inline constexpr int32_t kBrowserCommandEventText = 999;
inline constexpr int32_t kBrowserTextFormDownload = 1;

// A drive path ("C:\..." or "C:/...") or a UNC path ("\\server\..."); nothing relative, no bare
// name, no drive-relative "C:name".
bool IsFullLibraryPath(std::u16string_view path);

// Page text (its first character that is not white space is '<') rather than an address.
bool IsPageText(std::u16string_view text);

// The addresses of the latest downloads, each under the number its event carried.
class DownloadList {
 public:
  static constexpr size_t kKept = 8;
  // Keeps the address and answers its number (1, 2, ...); the oldest is forgotten beyond kKept.
  int32_t Add(std::u16string address);
  // The address kept under `number`, null when it is not (or no longer) kept.
  const std::u16string* Find(int32_t number) const;

 private:
  struct Entry {
    int32_t number;
    std::u16string address;
  };
  std::deque<Entry> entries_;
  int32_t last_ = 0;
};

}  // namespace lumo::engine
