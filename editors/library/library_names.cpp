/*
 * Builds and checks the names the library tree panel works with: a new folder's UTF-16 path from
 * its parent and a typed code page 936 name, whether a typed name stays one folder, and an
 * imported file's kind and name. The byte walks step over a lead byte and its trail byte together,
 * so a trail byte equal to a separator never counts as one.
 */
#include "editors/library/library_names.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "common/text/text_convert.h"
#include "common/text/text_helpers.h"
#include "dispatch/edit_types.h"
#include "editors/library/library_patterns.h"

namespace lumo::editors {
namespace {

// The cast to unsigned char first hands bytes above 0x7F to the shared check as 128 to 255, not as
// negative values.
bool IsLeadByte(char c) { return lumo::IsLeadByte(static_cast<unsigned char>(c)); }

// One pass: a backslash that follows a backslash is dropped.
std::u16string SingleBackslashes(std::u16string_view path) {
  std::u16string out;
  bool after_backslash = false;
  // Example: a run of four backslashes keeps the first and third, giving two; a run of three keeps
  // the first and third, also two.
  for (const char16_t c : path) {
    const bool backslash = c == u'\\';
    if (backslash && after_backslash) {
      after_backslash = false;  // "\\\\" becomes "\\"; a third one starts a new pair
      continue;
    }
    out += c;
    after_backslash = backslash;
  }
  return out;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

bool IsDeviceName(std::string_view name) {
  // The device is named by the part before the first dot, trailing blanks aside.
  std::string base = Upper(name.substr(0, name.find('.')));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  static constexpr std::array<std::string_view, 6> kDevices{"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  if (std::find(kDevices.begin(), kDevices.end(), base) != kDevices.end()) return true;
  // COM or LPT with exactly one digit: "com1.txt" gives the base "COM1" and is refused, while
  // "COM10" has five characters and passes.
  return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '0' && base[3] <= '9';
}

}  // namespace

std::u16string NewFolderPath(std::u16string_view parent, std::string_view name) {
  std::u16string path(parent);
  path += u'\\';
  path += TextToUtf16(name);
  // A parent "C:\lib\" gives "C:\lib\\name", which becomes "C:\lib\name"; the second pass brings
  // runs of three or four, left as two by the first, down to one.
  return SingleBackslashes(SingleBackslashes(path));
}

bool IsSafeFolderName(std::string_view name) {
  if (name.empty()) return false;
  if (name.find_first_not_of(". ") == std::string_view::npos) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    // A lead byte is stepped over together with its trail byte, so a trail byte of 0x5C is no
    // separator; a lead byte at the very end is checked as a single byte.
    if (IsLeadByte(name[i]) && i + 1 < name.size()) {
      ++i;
      continue;
    }
    if (name[i] == '\\' || name[i] == '/' || name[i] == ':') return false;
  }
  return !IsDeviceName(name);
}

bool ImportTurnsIntoMaterial(std::string_view path, std::string_view import_mode) {
  if (import_mode != kMaterialImportMode) return false;
  const std::string extension = GetFileExtension(path);
  return extension != ".json" && extension != kMaterialFileExtension;
}

std::string ImportedFileName(std::string_view path, bool as_material) {
  std::string name = FileNameOfPath(path);
  if (!as_material) return name;
  // Exactly the extension's length is cut from the end: "a.png" becomes "a" and then "a.skinrc".
  name.resize(name.size() - GetFileExtension(name).size());
  return name + kMaterialFileExtension;
}

}  // namespace lumo::editors
