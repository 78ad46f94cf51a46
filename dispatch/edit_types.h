#pragma once
// The catalogue of edit types: what is edited decides the editor window, the library folder, the
// file dialogs' filters, the file extension and the clipboard name of the value.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lumo {

constexpr int32_t kEditTypeImage = 1;
constexpr int32_t kEditTypeText = 2;
constexpr int32_t kEditTypeSkin = 3;
constexpr int32_t kEditTypeFont = 4;
constexpr int32_t kEditTypeCursor = 10;
constexpr int32_t kEditTypeInts = 12;
constexpr int32_t kEditTypeElements = 17;
constexpr int32_t kEditTypeLayout = 25;
constexpr int32_t kEditTypeMenu = 27;
constexpr int32_t kEditTypeMaterialLibrary = -555555;  // "json"

enum EditTypeField : int32_t {
  kEditTypeName = 0,
  kEditTypeFilter = 1,
  kEditTypeFolder = 2,
  kEditTypeWildcard = 3,
  kEditTypeExtension = 4,
};

// Field of an edit type. Folders are built from `library_folder` (no trailing backslash).
std::string EditTypeInfo(int32_t edit_type, int32_t field, std::string_view library_folder);

// The edit type of a control kind's property; 0 when the pair is not supported. A negative kind
// names the edit type itself. For an unsupported pair `notice` (when given) receives the message
// text and title the user must see.
using NoticeFn = std::function<void(const std::string& text, const std::string& title)>;
int32_t EditTypeForProperty(int32_t control_kind, int32_t property_index, const NoticeFn& notice = nullptr);

// The edit type of a data file, by its extension (case-sensitive); 3 (skin) when nothing matches.
int32_t EditTypeFromExtension(std::string_view path);

// The extension of a path with its leading dot ("" when none), found as the platform's
// PathFindExtensionA does: from the last "." of the last path component, stepping over
// double-byte characters of code page 936 as units.
std::string GetFileExtension(std::string_view path);

}  // namespace lumo
