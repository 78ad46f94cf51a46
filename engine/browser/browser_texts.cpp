/*
 * Classifies browser texts by their first characters and numbers download addresses in a short,
 * bounded list.
 */
#include "engine/browser/browser_texts.h"

#include <limits>

namespace lumo::engine {

namespace {

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }
bool IsLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

}  // namespace

bool IsFullLibraryPath(std::u16string_view path) {
  // Drive form is a letter, a colon, then a separator, so "C:node.dll" fails at index 2.
  if (path.size() >= 3 && IsLetter(path[0]) && path[1] == u':' && IsSeparator(path[2])) return true;
  // UNC form is two separators, then a non-separator: "\\?\C:\..." passes, and three leading
  // separators fail.
  return path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && !IsSeparator(path[2]);
}

bool IsPageText(std::u16string_view text) {
  for (char16_t c : text) {
    // A byte-order mark counts as white space; empty or all-white text answers false.
    if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0xFEFF) continue;
    return c == u'<';
  }
  return false;
}

int32_t DownloadList::Add(std::u16string address) {
  // Numbers wrap from the int32 maximum back to 1, so 0 and negatives never occur.
  last_ = last_ == std::numeric_limits<int32_t>::max() ? 1 : last_ + 1;
  entries_.push_back({last_, std::move(address)});
  // Only the newest kKept entries stay; Find scans them linearly.
  if (entries_.size() > kKept) entries_.pop_front();
  return last_;
}

const std::u16string* DownloadList::Find(int32_t number) const {
  for (const Entry& entry : entries_) {
    if (entry.number == number) return &entry.address;
  }
  return nullptr;
}

}  // namespace lumo::engine
