/*
 * Runs the system's file-open, file-save, multi-file and font dialogs for requests, unless a
 * dialog answerer is in place. Each CommonDialogs method first asks CurrentAnswerer: one installed
 * through SetDialogAnswerer wins; otherwise, when the test-automation environment variables are
 * set, a ScriptedDialogAnswerer takes each answer from a file and logs each request. Without an
 * answerer, the file dialogs fill an OPENFILENAMEW that points into a FileDialogTexts, which must
 * outlive the dialog call, and may use the video library's preview variants. The font dialog turns
 * the request into a LOGFONTW and the result into a FontChoice.
 */
#include "common/dialogs/common_dialogs.h"

#include <windows.h>
#include <commdlg.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <utility>

#include "common/dialogs/dialog_forms.h"
#include "common/dialogs/dialog_script.h"
#include "common/gdi/gdi_owners.h"
#include "common/text/wide_text.h"
#include "common/win/key_filter.h"

namespace lumo {
namespace {

// Buffer sizes in UTF-16 units, terminating zero included: one path, or a folder and several
// names.
constexpr DWORD kSingleFileUnits = 255;
constexpr DWORD kSeveralFilesUnits = 4096;
constexpr size_t kFaceUnits = LF_FACESIZE - 1;

std::wstring Wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }
std::u16string U16(std::wstring_view text) { return std::u16string(text.begin(), text.end()); }

bool NamesExistingFile(const std::string& path) {
  // Any attributes mean the path names something, a folder included; INVALID_FILE_ATTRIBUTES
  // covers missing paths and those that cannot be queried.
  const DWORD attributes = GetFileAttributesW(TextToWide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES;
}

// The system dialog's question before it replaces an existing file, owned by the active window.
bool ConfirmReplace(const std::string& path, const std::string& title) {
  const std::wstring text = TextToWide(path) + TextToWide(kReplaceFileQuestion);
  const std::wstring caption = TextToWide(title.empty() ? std::string(kReplaceFileTitle) : title);
  // MB_DEFBUTTON2 makes No the default button, so Enter does not replace; only IDYES counts as
  // consent.
  return MessageBoxW(GetActiveWindow(), text.c_str(), caption.c_str(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) ==
         IDYES;
}

// Answers from a file that a test program in another process writes (see dialog_script.h).
class ScriptedDialogAnswerer final : public DialogAnswerer {
 public:
  ScriptedDialogAnswerer(std::filesystem::path answers, std::filesystem::path log)
      : answers_(std::move(answers)), log_(std::move(log)) {}

  // The request is logged before its answer is taken, so the log lists requests in the order they
  // were made; no answer gives the same empty path a cancelled dialog gives.
  std::string AnswerOpenFile(const OpenFileRequest& request) override {
    Log(DescribeRequest(request));
    return NextLine().value_or("");
  }
  std::string AnswerSaveFile(const SaveFileRequest& request) override {
    // As the system's dialog does: a name that exists is replaced only on 是; 否 goes back to the
    // dialog, which takes the next answer.
    while (true) {
      Log(DescribeRequest(request));
      const std::string path = NextLine().value_or("");
      // The loop ends on an empty path, when no prompt is wanted, when the name is new, or when
      // replacing is confirmed; otherwise it logs the request again and takes the next line.
      if (path.empty() || !request.overwrite_prompt || !NamesExistingFile(path) || ConfirmReplace(path, request.title))
        return path;
    }
  }
  std::string AnswerOpenFiles(const OpenFilesRequest& request) override {
    Log(DescribeRequest(request));
    return PathsFromScriptLine(NextLine().value_or(""));
  }
  std::optional<FontChoice> AnswerFont(const FontRequest& request) override {
    Log(DescribeRequest(request));
    return FontFromScriptLine(NextLine().value_or(""));
  }

 private:
  // Reads the whole answers file, lets TakeScriptLine take the next line out of that text, and
  // writes what remains back over the file, so each answer is used once; a file that cannot be
  // opened gives nullopt.
  std::optional<std::string> NextLine() {
    std::string script;
    {
      std::ifstream in(answers_, std::ios::binary);
      if (!in) return std::nullopt;
      script.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::optional<std::string> line = TakeScriptLine(script);
    std::ofstream(answers_, std::ios::binary | std::ios::trunc) << script;
    return line;
  }
  void Log(const std::string& line) {
    if (log_.empty()) return;
    std::ofstream(log_, std::ios::binary | std::ios::app) << line << "\r\n";
  }

  std::filesystem::path answers_;
  std::filesystem::path log_;
};

std::wstring EnvironmentValue(const wchar_t* name) {
  // A value longer than the buffer makes GetEnvironmentVariableW answer a length at least the
  // buffer size; that case and a missing variable (0) both give an empty string.
  wchar_t value[MAX_PATH * 2] = {};
  const DWORD length = GetEnvironmentVariableW(name, value, static_cast<DWORD>(std::size(value)));
  return length > 0 && length < std::size(value) ? std::wstring(value, length) : std::wstring();
}

std::shared_ptr<DialogAnswerer> ScriptedAnswererFromEnvironment() {
  // Scripted answers need LUMO_TEST_AUTOMATION set to exactly "1" and a non-empty answers path;
  // the log path may be empty, which turns logging off.
  if (EnvironmentValue(L"LUMO_TEST_AUTOMATION") != L"1") return nullptr;
  const std::wstring answers = EnvironmentValue(L"LUMO_TEST_DIALOG_ANSWERS");
  if (answers.empty()) return nullptr;
  return std::make_shared<ScriptedDialogAnswerer>(answers, EnvironmentValue(L"LUMO_TEST_DIALOG_LOG"));
}

struct AnswererSlot {
  std::mutex mutex;
  std::shared_ptr<DialogAnswerer> installed;
};

AnswererSlot& Slot() {
  static AnswererSlot slot;
  return slot;
}

// An installed answerer is returned while the lock is held; otherwise a new scripted answerer is
// built from the environment outside the lock, or none.
std::shared_ptr<DialogAnswerer> CurrentAnswerer() {
  AnswererSlot& slot = Slot();
  {
    std::lock_guard lock(slot.mutex);
    if (slot.installed) return slot.installed;
  }
  // Read at each dialog: the environment is the test program's to set.
  return ScriptedAnswererFromEnvironment();
}

using FileDialogRoutine = BOOL(WINAPI*)(OPENFILENAMEW*);

// The video library's dialogs with a preview pane; the plain dialog when the library or the
// routine is missing.
FileDialogRoutine PreviewRoutine(const char* name, FileDialogRoutine plain) {
  // Loaded only from the system folder, once, on the first call, and kept for the life of the
  // process.
  static HMODULE video = LoadLibraryExW(L"msvfw32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (video == nullptr) return plain;
  // A routine the library lacks falls back to the plain dialog.
  auto routine = reinterpret_cast<FileDialogRoutine>(reinterpret_cast<void*>(GetProcAddress(video, name)));
  return routine ? routine : plain;
}

FileDialogRoutine OpenRoutine(bool preview) {
  return preview ? PreviewRoutine("GetOpenFileNamePreviewW", GetOpenFileNameW) : GetOpenFileNameW;
}

FileDialogRoutine SaveRoutine(bool preview) {
  return preview ? PreviewRoutine("GetSaveFileNamePreviewW", GetSaveFileNameW) : GetSaveFileNameW;
}

// The texts a file dialog points at; they live as long as the dialog runs.
struct FileDialogTexts {
  std::wstring filter;
  std::wstring folder;
  std::wstring title;
  std::wstring extension;
  std::wstring file;  // the result buffer
};

OPENFILENAMEW FileDialogStructure(FileDialogTexts& texts, std::string_view filter, std::string_view folder,
                                  std::string_view title, std::string_view extension, std::string_view initial_file,
                                  DWORD buffer_units, DWORD flags) {
  if (!filter.empty()) texts.filter = Wide(FilterForDialog(filter));
  texts.folder = TextToWide(folder);
  texts.title = TextToWide(title);
  texts.extension = TextToWide(extension);
  // The initial name is converted with kCodePage936 and cut to buffer_units - 1 units, which
  // leaves room for the zero; resize then pads the buffer that the dialog writes into with zeros.
  texts.file = Wide(CutToUnits(TextToUtf16(initial_file, kCodePage936), buffer_units - 1));
  texts.file.resize(buffer_units, L'\0');

  OPENFILENAMEW dialog{};
  // The structure without the later extension fields.
  dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
  dialog.hwndOwner = GetActiveWindow();
  // Empty texts become null pointers, so the dialog uses its own defaults instead of an empty
  // filter, folder, title or extension.
  dialog.lpstrFilter = texts.filter.empty() ? nullptr : texts.filter.c_str();
  dialog.lpstrFile = texts.file.data();
  dialog.nMaxFile = buffer_units;
  dialog.lpstrInitialDir = texts.folder.empty() ? nullptr : texts.folder.c_str();
  dialog.lpstrTitle = texts.title.empty() ? nullptr : texts.title.c_str();
  dialog.lpstrDefExt = texts.extension.empty() ? nullptr : texts.extension.c_str();
  dialog.Flags = flags;
  return dialog;
}

std::string RunFileDialog(FileDialogRoutine routine, OPENFILENAMEW& dialog, FileDialogTexts& texts) {
  // A false answer (cancel or error) gives an empty path; otherwise the buffer is read up to its
  // first zero.
  if (!routine(&dialog)) return {};
  return WideToText(std::wstring_view(texts.file.c_str()));
}

// Empties the thread's message queue; FilterKeyMessage may consume key messages before the others
// are translated and dispatched.
void HandlePendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (FilterKeyMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

std::shared_ptr<DialogAnswerer> SetDialogAnswerer(std::shared_ptr<DialogAnswerer> answerer) {
  AnswererSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  return std::exchange(slot.installed, std::move(answerer));
}

std::string CommonDialogs::OpenFileDialog(const OpenFileRequest& request) const {
  if (auto answerer = CurrentAnswerer()) return answerer->AnswerOpenFile(request);
  DWORD flags = OFN_EXPLORER;
  if (request.create_prompt) flags |= OFN_CREATEPROMPT;
  if (request.file_must_exist) flags |= OFN_FILEMUSTEXIST;
  if (request.path_must_exist) flags |= OFN_PATHMUSTEXIST;
  if (request.keep_folder) flags |= OFN_NOCHANGEDIR;
  FileDialogTexts texts;
  OPENFILENAMEW dialog = FileDialogStructure(texts, request.filter, request.initial_folder, request.title,
                                             request.default_extension, request.initial_file, kSingleFileUnits, flags);
  return RunFileDialog(OpenRoutine(request.preview), dialog, texts);
}

std::string CommonDialogs::SaveFileDialog(const SaveFileRequest& request) const {
  if (auto answerer = CurrentAnswerer()) return answerer->AnswerSaveFile(request);
  DWORD flags = OFN_EXPLORER;
  if (request.overwrite_prompt) flags |= OFN_OVERWRITEPROMPT;
  if (request.path_must_exist) flags |= OFN_PATHMUSTEXIST;
  if (request.keep_folder) flags |= OFN_NOCHANGEDIR;
  FileDialogTexts texts;
  OPENFILENAMEW dialog = FileDialogStructure(texts, request.filter, request.initial_folder, request.title,
                                             request.default_extension, request.initial_file, kSingleFileUnits, flags);
  return RunFileDialog(SaveRoutine(request.preview), dialog, texts);
}

std::string CommonDialogs::OpenFilesDialog(const OpenFilesRequest& request) const {
  if (auto answerer = CurrentAnswerer()) return answerer->AnswerOpenFiles(request);
  FileDialogTexts texts;
  OPENFILENAMEW dialog = FileDialogStructure(texts, request.filter, request.initial_folder, request.title, "", "",
                                             kSeveralFilesUnits, OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_NOCHANGEDIR);
  HandlePendingMessages();
  // RunFileDialog is not used here: with several files the buffer holds the folder and then the
  // names, separated by zeros, and reading up to the first zero would keep only the folder.
  if (!OpenRoutine(request.preview)(&dialog)) return {};
  return WideToText(Wide(JoinChosenFiles(U16(texts.file))));
}

std::optional<FontChoice> CommonDialogs::ChooseFontDialog(const FontRequest& request) const {
  if (auto answerer = CurrentAnswerer()) return answerer->AnswerFont(request);
  LOGFONTW font{};
  // Points become a logical height: 9 points at 96 dots per inch give -MulDiv(9, 96, 72) = -12,
  // and the minus sign asks for the character height.
  font.lfHeight = -MulDiv(request.point_size, GetDeviceCaps(gdi::WindowDc(nullptr).get(), LOGPIXELSY), 72);
  font.lfWeight = request.bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = request.italic ? 1 : 0;
  font.lfUnderline = request.underline ? 1 : 0;
  font.lfStrikeOut = request.strikeout ? 1 : 0;
  font.lfCharSet = DEFAULT_CHARSET;
  // The face is cut to 31 units (LF_FACESIZE is 32) and copied into the zeroed lfFaceName, so a
  // zero always follows it.
  const std::u16string face = CutToUnits(TextToUtf16(request.face, kCodePage936), kFaceUnits);
  face.copy(reinterpret_cast<char16_t*>(font.lfFaceName), face.size());

  CHOOSEFONTW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = GetActiveWindow();
  dialog.lpLogFont = &font;
  // CF_INITTOLOGFONTSTRUCT starts the dialog from font, CF_LIMITSIZE keeps sizes within
  // nSizeMin..nSizeMax (8 to 72 points), and CF_EFFECTS offers underline, strikeout and colour.
  dialog.Flags = CF_SCREENFONTS | CF_PRINTERFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_LIMITSIZE |
                 CF_FORCEFONTEXIST;
  dialog.rgbColors = request.colour;
  dialog.nFontType = REGULAR_FONTTYPE;
  dialog.nSizeMin = 8;
  dialog.nSizeMax = 72;
  if (!ChooseFontW(&dialog)) return std::nullopt;
  // The dialog writes its choice back into font; iPointSize counts tenths of a point, for example
  // 120 for 12 points.
  return FontChoiceFromDialog({.weight = font.lfWeight,
                               .italic = font.lfItalic != 0,
                               .strikeout = font.lfStrikeOut != 0,
                               .underline = font.lfUnderline != 0,
                               .escapement = font.lfEscapement,
                               .point_size_tenths = dialog.iPointSize,
                               .face = U16(font.lfFaceName)});
}

}  // namespace lumo
