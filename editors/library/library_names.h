// Names the library tree panel makes and checks: the path of a new folder, the folder names it
// refuses, and the name an imported file gets in its target folder.
#pragma once

#include <string>
#include <string_view>

namespace lumo::editors {

// The import mode of the material library: pictures are imported as material files.
inline constexpr char kMaterialImportMode[] = "转素材配置文件";
inline constexpr char kMaterialFileExtension[] = ".skinrc";

// parent + "\" + name with every doubled backslash made single (twice over, so runs of up to four
// shrink to one). The parent is a UTF-16 path (it may hold names outside code page 936), the name
// the typed code page 936 text: a character whose trail byte is 0x5C is no backslash.
std::u16string NewFolderPath(std::u16string_view parent, std::string_view name);

// A typed folder name that stays one folder inside its parent: not empty, no path separator or
// drive colon, not only dots and blanks ("." and ".." among them), and not a device name (CON,
// NUL, COM1 ...). Dots inside a name ("a..b") are a name's own.
bool IsSafeFolderName(std::string_view name);

// Whether an import in this mode turns the file into a material file first: the material mode,
// for a file whose extension is neither ".json" nor ".skinrc" (compared exactly).
bool ImportTurnsIntoMaterial(std::string_view path, std::string_view import_mode);

// The imported file's name in its target folder: its own name, or as a material file its name
// without extension plus ".skinrc".
std::string ImportedFileName(std::string_view path, bool as_material);

}  // namespace lumo::editors
