// Folders of the system (Windows only), as code page 936 texts ending in a backslash.
#pragma once

#include <string>

namespace lumo {

enum SpecialFolderKind {
  kFolderDocuments = 1,
  kFolderFavorites = 2,
  kFolderDesktop = 3,
  kFolderFonts = 4,
  kFolderStartMenu = 5,
  kFolderPrograms = 6,
  kFolderStartup = 7,
  kFolderAppData = 8,
  kFolderWindows = 9,
  kFolderSystem = 10,
  kFolderTemp = 11,
  kFolderInternetCache = 12,
  kFolderCommonAppData = 13,
};

// The folder of that kind; a kind outside 1 to 13 counts as the desktop folder. "" on failure.
std::string GetSpecialFolder(int kind);
// The temporary folder as GetTempPathW gives it, with its trailing backslash; "" on failure.
std::string GetTempFolder();

// The running program's file, of any length; empty on failure.
std::wstring RunningProgramFile();
// The running program's folder, with its trailing backslash; empty on failure.
std::wstring RunningProgramFolder();

}  // namespace lumo
