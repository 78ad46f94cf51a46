#include "binding/loader/engine_loader.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "common/files/whole_file.h"
#include "common/files/special_folders.h"
#include "common/text/wide_text.h"
#include "common/win/handle_owners.h"
#include "engine/abi/internal_function_codes.h"

namespace lumo::loader {
namespace {

constexpr size_t kPathBufferSize = 260;   // the binding loader works only in these bytes
constexpr size_t kMappingSize = 1024;
constexpr UINT kCodePage = 936;
constexpr DWORD kSafeSearch = LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;
const char* const kTempModuleName = "LumoCore_Win32_20230415.lib";
const size_t kTempModuleNameLength = std::strlen(kTempModuleName);

// ---- owners of system handles ----

struct ViewUnmapper {
  void operator()(void* view) const {
    if (view) UnmapViewOfFile(view);
  }
};
using View = std::unique_ptr<void, ViewUnmapper>;

// ---- texts: paths cross as code page 936 bytes, Windows takes UTF-16 ----
std::string Narrow(const std::wstring& text) {
  if (text.empty()) return {};
  BOOL lossy = FALSE;
  int length = WideCharToMultiByte(kCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                   &lossy);
  if (length <= 0 || lossy) return {};  // a path the code page cannot hold cannot be shared
  std::string out(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(kCodePage, 0, text.data(), static_cast<int>(text.size()), out.data(), length, nullptr,
                      nullptr);
  return out;
}

std::wstring ModulePath(HMODULE module) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
}

// The running program's folder, with its trailing backslash.
std::wstring ProgramFolder() { return RunningProgramFolder(); }

std::wstring TempFolder() {
  wchar_t buffer[MAX_PATH + 1];
  DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
  if (length == 0 || length > MAX_PATH) return {};
  std::wstring folder(buffer, length);
  if (folder.back() != L'\\') folder += L'\\';
  return folder;
}

bool IsAbsolute(const std::wstring& path) {
  return (path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/')) ||
         path.rfind(L"\\\\", 0) == 0;
}

// Loads a module file. Bare names are searched only in the program's folder and the system
// folders, relative paths are taken below the program's folder: never the current folder.
HMODULE LoadModuleFile(const std::string& path) {
  std::wstring wide = TextToWide(path);
  if (wide.empty()) return nullptr;
  if (IsAbsolute(wide)) return LoadLibraryExW(wide.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (wide.find_first_of(L"\\/") == std::wstring::npos) return LoadLibraryExW(wide.c_str(), nullptr, kSafeSearch);
  std::wstring full = ProgramFolder() + wide;
  return LoadLibraryExW(full.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

std::span<const uint8_t> CarriedImage() {
  return std::span<const uint8_t>(EngineImage(), static_cast<size_t>(EngineImageSize()));
}

// Whether the open file holds exactly `bytes`.
bool HandleHolds(HANDLE file, std::span<const uint8_t> bytes) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size) || static_cast<uint64_t>(size.QuadPart) != bytes.size()) return false;
  std::vector<uint8_t> chunk(1 << 16);
  size_t at = 0;
  while (at < bytes.size()) {
    DWORD want = static_cast<DWORD>(std::min(chunk.size(), bytes.size() - at)), got = 0;
    if (!ReadFile(file, chunk.data(), want, &got, nullptr) || got != want) return false;
    if (std::memcmp(chunk.data(), bytes.data() + at, want) != 0) return false;
    at += want;
  }
  return true;
}

bool FileEquals(const std::wstring& path, std::span<const uint8_t> bytes) {
  UniqueFile file = OwnFile(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file && HandleHolds(file.get(), bytes);
}

// Puts `bytes` at `path` whole or not at all, as every file of the program is written, so a copy
// of the program starting at the same moment never sees a part-written module. A target in use
// (loaded by another copy) cannot be replaced; it then counts as written when it already holds
// the same bytes.
bool PutModuleFile(const std::wstring& path, std::span<const uint8_t> bytes) {
  return ReplaceWholeFile(path, bytes) || FileEquals(path, bytes);
}

// Modules this process loaded from a file that held exactly the engine's image.
std::vector<HMODULE>& VerifiedModules() {
  static std::vector<HMODULE> modules;
  return modules;
}

// Loads the module file at the full path `path` only when it holds exactly `image`. The file is
// held open without write or delete sharing from the comparison until the module is mapped, so
// nothing can change or swap it in between. Its dependencies are searched in the program's folder
// and the system folders only, never beside it. A module this process already loaded that way is
// answered without reading the file again.
HMODULE LoadVerifiedModule(const std::wstring& path, std::span<const uint8_t> image) {
  if (image.empty() || !IsAbsolute(path)) return nullptr;
  if (HMODULE loaded = GetModuleHandleW(path.c_str())) {
    const auto& verified = VerifiedModules();
    return std::find(verified.begin(), verified.end(), loaded) != verified.end() ? loaded : nullptr;
  }
  UniqueFile file = OwnFile(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file || !HandleHolds(file.get(), image)) return nullptr;
  HMODULE module = LoadLibraryExW(path.c_str(), nullptr, kSafeSearch);
  if (module) VerifiedModules().push_back(module);
  return module;
}

// A path that came from outside the program (the shared mapping, a path file): a relative one is
// taken below the program's folder, and the file is loaded only when it is the carried engine.
HMODULE LoadOutsideModule(const std::string& path) {
  std::wstring wide = TextToWide(path);
  if (wide.empty()) return nullptr;
  if (!IsAbsolute(wide)) wide = ProgramFolder() + wide;
  return LoadVerifiedModule(wide, CarriedImage());
}

// The module file in the temporary folder is loaded only when it holds exactly `image`: a file
// left by another version (or by anyone else) is rewritten first, and when it cannot be
// rewritten it is not loaded. A symbolic link under that name is another program's file: it is
// never written, since a write would go to the file it names. The backups that ended writes of
// the module file left beside it go first (a copy of the module each).
HMODULE LoadCheckedModuleFile(const std::wstring& path, std::span<const uint8_t> image) {
  RemoveLeftOverBackups(path);
  if (HMODULE module = LoadVerifiedModule(path, image)) return module;
  if (image.empty() || GetModuleHandleW(path.c_str()) || IsLinkToElsewhere(path) || !PutModuleFile(path, image))
    return nullptr;
  return LoadVerifiedModule(path, image);
}

// The carried image under this process's own name in the temporary folder (the mapping's name),
// for when the shared temporary module file cannot be used: another program's file, or one that
// cannot be rewritten, stands there. No other process writes this name while this one runs.
// Removes the module files that processes which have ended left under their own names, so they do
// not pile up while the shared file stays unusable. A file of a running process (or of one this
// process may not look at) stays, and so does a link under such a name (another program's).
void RemoveEndedProcessesModuleFiles(const std::wstring& folder) {
  constexpr std::wstring_view kPrefix = L"LumoCore_Win32_", kSuffix = L".lib";
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((folder + L"LumoCore_Win32_*.lib").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring_view name(found.cFileName);
    if (name.size() <= kPrefix.size() + kSuffix.size()) continue;
    const std::wstring_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
      continue;
    const auto process_id = static_cast<DWORD>(std::stoul(std::wstring(digits)));
    if (process_id == GetCurrentProcessId() || name.substr(kPrefix.size()) == L"20230415.lib") continue;
    const std::wstring file = folder + std::wstring(name);
    if (!ProcessRuns(process_id) && !IsLinkToElsewhere(file)) DeleteFileW(file.c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

HMODULE LoadOwnModuleFile(std::span<const uint8_t> image) {
  const std::wstring folder = TempFolder();
  if (folder.empty() || image.empty()) return nullptr;
  HMODULE module = LoadCheckedModuleFile(folder + SharedPathMappingName(), image);
  if (module) RemoveEndedProcessesModuleFiles(folder);
  return module;
}

// The text of a path file (read as bytes, at most `limit`), or empty when it cannot be opened.
// `opened` tells whether the file could be opened at all.
std::string ReadPathFile(const wchar_t* path, size_t limit, bool* opened) {
  UniqueFile file =
      OwnFile(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  *opened = file != nullptr;
  if (!*opened) return {};
  std::string text(limit, '\0');
  DWORD got = 0;
  if (!ReadFile(file.get(), text.data(), static_cast<DWORD>(limit), &got, nullptr)) return {};
  text.resize(got);
  return text;
}

std::string UpToZero(const char* text, size_t limit) {
  return std::string(text, strnlen(text, limit));
}

// The mapping, opened or created once per process and never closed.
HANDLE SharedMapping() {
  static HANDLE mapping = nullptr;
  if (mapping) return mapping;
  std::wstring name = SharedPathMappingName();
  mapping = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, name.c_str());
  if (!mapping)
    mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kMappingSize, name.c_str());
  return mapping;
}

View MapShared() {
  HANDLE mapping = SharedMapping();
  if (!mapping) return View(nullptr);
  return View(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, kMappingSize));
}

// Puts a path into the first bytes of the mapping when it fits `limit` with its terminator.
bool PutPath(char* buffer, size_t limit, const std::string& path) {
  std::memset(buffer, 0, limit);
  if (path.empty() || path.size() >= limit) return false;
  std::memcpy(buffer, path.data(), path.size());
  return true;
}

// ---- entry tables ----
const char* const kExportNames[] = {
#define X(name) #name,
#include "engine/engine_export_names.inc"
#undef X
};

struct EntryTable {
  std::vector<std::string> names;
  std::vector<EngineAddress> entries;
  EngineAddress Find(std::string_view name) const {
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return entries[i];
    return 0;
  }
};

EntryTable& BindingTable() {
  static EntryTable table = [] {
    EntryTable t;
    for (const char* name : kExportNames)
      if (IsBindingLayerName(name)) t.names.push_back(name);
    t.entries.assign(t.names.size(), 0);
    return t;
  }();
  return table;
}

// ---- state ----
struct LoaderState {
  intptr_t binding_module = 0;  // after the handshake: its answer
  intptr_t program_module = 0;
  EngineAddress load_module_callback = 0, resolve_callback = 0, free_module_callback = 0;
};
LoaderState loader_state;

void BindBindingTable(HMODULE module) {
  EntryTable& table = BindingTable();
  for (size_t i = 0; i < table.names.size(); ++i)
    table.entries[i] = reinterpret_cast<EngineAddress>(GetProcAddress(module, table.names[i].c_str()));
}

void BindProgramSide(intptr_t module) {
  loader_state.load_module_callback = reinterpret_cast<EngineAddress>(&LoadModuleCallback);
  loader_state.resolve_callback = reinterpret_cast<EngineAddress>(&ResolveExportCallback);
  loader_state.free_module_callback = reinterpret_cast<EngineAddress>(&FreeModuleCallback);
  ResolveEngineExports(module, loader_state.resolve_callback);
  loader_state.program_module = module;
}

// Attempts 3 to 9 of the binding loader, each building its path in the cleared buffer.
HMODULE SearchFurther(char* buffer) {
  const std::wstring folder = ProgramFolder();
  const std::string folder_text = Narrow(folder);
  const std::string candidates[] = {
      kTempModuleName,
      folder_text.empty() ? std::string() : folder_text + kTempModuleName,
      "LumoCore_Win32.lib",
      folder_text.empty() ? std::string() : folder_text + "LumoCore_Win32.lib",
      "lib\\LumoCore\\LumoCore_Win32.lib",
      folder_text.empty() ? std::string() : folder_text + "lib\\LumoCore\\LumoCore_Win32.lib",
  };
  for (const std::string& candidate : candidates) {
    if (!PutPath(buffer, kPathBufferSize, candidate)) continue;
    if (HMODULE module = LoadModuleFile(UpToZero(buffer, kPathBufferSize))) return module;
  }
  // Attempt 9: the path file on C:, or only when that cannot be opened, the one on D:. Its bytes
  // are the path as they stand (a line break after it makes the load fail).
  std::memset(buffer, 0, kPathBufferSize);
  bool opened = false;
  std::string text = ReadPathFile(L"C:\\LumoCore_Win32.ini", kPathBufferSize - 1, &opened);
  if (!opened) text = ReadPathFile(L"D:\\LumoCore_Win32.ini", kPathBufferSize - 1, &opened);
  std::memcpy(buffer, text.data(), text.size());
  if (buffer[0] != 0) {
    if (HMODULE module = LoadOutsideModule(UpToZero(buffer, kPathBufferSize))) return module;
  }
  return nullptr;
}

intptr_t SearchForBindingLayer() {
  View view = MapShared();
  if (!view) return 0;
  char* buffer = static_cast<char*>(view.get());
  buffer[kPathBufferSize - 1] = 0;  // the path is read within the buffer, whatever it holds

  const std::string temp_path = Narrow(TempFolder()) + kTempModuleName;
  if (buffer[0] == 0 && !PutPath(buffer, kPathBufferSize, temp_path)) std::memset(buffer, 0, kPathBufferSize);

  // Attempts 1 and 2: the path this process loaded before, or the temporary module file (its
  // bytes checked against the carried image, rewritten when they differ). Any process of the
  // session can create the mapping first, so a path found there is loaded only when its file is
  // the carried engine; otherwise the temporary module file is taken.
  HMODULE module = nullptr;
  const std::string first = UpToZero(buffer, kPathBufferSize);
  if (!first.empty() && first != temp_path) module = LoadOutsideModule(first);
  if (!module && temp_path.size() > kTempModuleNameLength && temp_path.size() < kPathBufferSize)
    module = LoadCheckedModuleFile(TextToWide(temp_path), CarriedImage());
  if (!module) module = LoadOwnModuleFile(CarriedImage());
  if (!module) module = SearchFurther(buffer);
  if (!module) {
    std::memset(buffer, 0, kPathBufferSize);
    return 0;
  }
  // The mapping keeps the full path of the file that was loaded, so the other loader (and a
  // later search) loads exactly this file and never searches by a bare name.
  std::string loaded = Narrow(ModulePath(module));
  if (!loaded.empty()) PutPath(buffer, kPathBufferSize, loaded);
  view.reset();

  BindBindingTable(module);
  intptr_t handle = reinterpret_cast<intptr_t>(module);
  if (BindingEntry("CallInternalFunction_Ex")) handle = RunVersionHandshake(handle, kBindingVersionDate);
  loader_state.binding_module = handle;
  return handle;
}

intptr_t SearchForProgramSide(const std::string& path, std::span<const uint8_t> image, const std::string& version) {
  View view = MapShared();
  if (!view) return 0;
  char* mapped = static_cast<char*>(view.get());
  mapped[kMappingSize - 1] = 0;

  // The path in the mapping is loaded only when its file is the carried engine (any process of
  // the session can create the mapping first); when it is not, the search goes on as if the
  // mapping were empty.
  if (const std::string mapped_path = UpToZero(mapped, kMappingSize); !mapped_path.empty()) {
    if (HMODULE module = LoadOutsideModule(mapped_path)) {
      view.reset();
      intptr_t handle = reinterpret_cast<intptr_t>(module);
      BindProgramSide(handle);
      return handle;
    }
  }
  HMODULE module = nullptr;
  if (!image.empty()) {
    std::string name = version.empty() ? Narrow(SharedPathMappingName()) : "LumoCore_Win32_" + version + ".lib";
    module = LoadCheckedModuleFile(TempFolder() + TextToWide(name), image);
    if (!module && !version.empty()) module = LoadOwnModuleFile(image);
  } else if (!path.empty()) {
    module = LoadModuleFile(path);
  }
  if (!module) {
    std::wstring folder = ProgramFolder();
    if (!folder.empty()) folder.pop_back();  // here the folder has no trailing backslash
    const std::string folder_text = Narrow(folder);
    // Files of the program's own folder load as they are; a path file's path only when it names
    // the carried engine.
    struct Fallback {
      std::string path;
      bool from_outside;
    };
    std::vector<Fallback> fallbacks;
    if (!folder_text.empty()) {
      fallbacks.push_back({folder_text + "\\LumoCore_Win32.lib", false});
      fallbacks.push_back({folder_text + "\\lib\\LumoCore\\LumoCore_Win32.lib", false});
    }
    bool opened = false;
    for (const wchar_t* path_file : {L"C:\\LumoCore_win32.ini", L"D:\\LumoCore_win32.ini"})
      fallbacks.push_back({UpToZero(ReadPathFile(path_file, kMappingSize, &opened).c_str(), kMappingSize), true});
    fallbacks.push_back({"LumoCore_Win32.lib", false});
    for (const Fallback& fallback : fallbacks) {
      if (fallback.path.empty()) continue;
      if ((module = fallback.from_outside ? LoadOutsideModule(fallback.path) : LoadModuleFile(fallback.path))) break;
    }
  }
  if (module) {
    std::string loaded = Narrow(ModulePath(module));
    if (!loaded.empty()) PutPath(mapped, kMappingSize, loaded);
  }
  view.reset();
  if (!module) return 0;
  intptr_t handle = reinterpret_cast<intptr_t>(module);
  BindProgramSide(handle);
  return handle;
}

}  // namespace

std::wstring SharedPathMappingName() {
  return L"LumoCore_Win32_" + std::to_wstring(GetCurrentProcessId()) + L".lib";
}

bool IsBindingLayerName(std::string_view name) {
  auto starts = [&](std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; };
  if (starts("CreateFromStruct_") || starts("Rexc") || starts("ElemOn") || starts("Gdip")) return false;
  if (starts("Rex") && name != "RexMeasureStringEx") return false;
  if (starts("DrawImage") && name != "DrawImage_DrawPanelEx") return false;
  for (std::string_view single :
       {"ControlGetWinScale", "ControlSetWinScale", "ChengArgbA", "ClouseItemInputEx", "ClouseLiteInputEx"})
    if (name == single) return false;
  return true;
}

EngineAddress BindingEntry(std::string_view name) { return BindingTable().Find(name); }
intptr_t ProgramModule() { return loader_state.program_module; }

intptr_t RunVersionHandshake(intptr_t module, int32_t date) {
  using Internal = EngineAddress(LUMO_ENGINE_CALL*)(int32_t, EngineAddress, EngineAddress, EngineAddress,
                                                    EngineAddress);
  auto internal = reinterpret_cast<Internal>(BindingEntry("CallInternalFunction_Ex"));
  if (!internal) return module;
  return internal(engine::kInternalVersionHandshake, module, 0, 1, date);
}

EngineAddress BindingCallInternalFunction(int32_t code, EngineAddress a1, EngineAddress a2, EngineAddress a3,
                                          EngineAddress a4) {
  switch (code) {
    case engine::kInternalEntryAddress:
      return reinterpret_cast<EngineAddress>(&LoadEngineLibrary);
    case engine::kInternalVersionHandshake:
      return LoadEngineLibrary(a1, a2);
    case engine::kInternalControlValue:
      return a1;
    default:
      break;
  }
  if (!BindingEntry("CallInternalFunction_Ex")) LoadEngineLibrary(0, 0);
  using Internal = EngineAddress(LUMO_ENGINE_CALL*)(int32_t, EngineAddress, EngineAddress, EngineAddress,
                                                    EngineAddress);
  auto internal = reinterpret_cast<Internal>(BindingEntry("CallInternalFunction_Ex"));
  return internal ? internal(code, a1, a2, a3, a4) : 0;
}

intptr_t LoadEngineModule(const std::string& path, std::span<const uint8_t> image, EngineAddress loader,
                          const std::string& version) {
  if (loader_state.program_module) return loader_state.program_module;
  if (loader) {
    intptr_t module = CallByAddress2(loader, 0, -9);
    if (!module && !image.empty())
      module = CallByAddress2(loader, reinterpret_cast<intptr_t>(image.data()), static_cast<intptr_t>(image.size()));
    if (!module && !path.empty()) module = CallByAddress2(loader, reinterpret_cast<intptr_t>(path.c_str()), 0);
    if (module) {
      BindProgramSide(module);
      return module;
    }
  }
  return SearchForProgramSide(path, image, version);
}

intptr_t LUMO_ENGINE_CALL ResolveExportCallback(intptr_t module, intptr_t name) {
  if (!module || !name) return 0;
  std::string copy(reinterpret_cast<const char*>(name));
  return reinterpret_cast<intptr_t>(GetProcAddress(reinterpret_cast<HMODULE>(module), copy.c_str()));
}

intptr_t LUMO_ENGINE_CALL LoadModuleCallback(intptr_t name, intptr_t) {
  if (!name) return 0;
  std::string copy(reinterpret_cast<const char*>(name));
  return reinterpret_cast<intptr_t>(LoadModuleFile(copy));
}

intptr_t LUMO_ENGINE_CALL FreeModuleCallback(intptr_t module, intptr_t) {
  return module && FreeLibrary(reinterpret_cast<HMODULE>(module)) ? 1 : 0;
}

}  // namespace lumo::loader

LUMO_ENGINE_API intptr_t LUMO_ENGINE_CALL LoadEngineLibrary(intptr_t, intptr_t request) {
  using namespace lumo::loader;
  if (request == -9) return loader_state.binding_module;
  if (loader_state.binding_module) return loader_state.binding_module;
  return SearchForBindingLayer();
}
