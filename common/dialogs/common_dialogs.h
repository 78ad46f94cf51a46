// The system's common dialogs for the editor windows: open one file, save to a file, open
// several files, choose a font. All texts are the program's code page 936 texts; the dialogs
// themselves are the W forms, converted at that boundary.
//
// Make one local `CommonDialogs` per use and call one operation; it holds no state. Every dialog
// is modal and runs on the user-interface thread, owned by the thread's active window.
//
// Tests answer the dialogs without showing them:
//   - in the same process, install a `DialogAnswerer` with SetDialogAnswerer (like the
//     framework's message-box answerer);
//   - from another process, start the program with LUMO_TEST_AUTOMATION=1 and
//     LUMO_TEST_DIALOG_ANSWERS=<file> (one answer per line, taken in order; dialog_script.h
//     gives the lines' form). Without both variables the system's dialogs are shown.
//
// Example (the text editor's "选择文件"):
//   std::string path = CommonDialogs().OpenFileDialog(
//       {.title = "选择文件", .filter = filter, .initial_folder = folder});
//   if (path.empty()) return;  // cancelled: change nothing
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace lumo {

// Filters alternate a display name and a pattern list, joined by "|", as in
// "cur(*.Cur)|*.cur|所有文件(*.*)|*.*".
struct OpenFileRequest {
  bool preview = false;            // the video library's dialog with a preview pane
  std::string title;
  std::string initial_file;        // put in the file name box; cut to 254 characters
  std::string filter;
  std::string initial_folder;
  std::string default_extension;   // added when the user types a name without one ("txt", no dot)
  bool create_prompt = false;      // ask before naming a file that does not exist
  bool file_must_exist = false;
  bool path_must_exist = false;
  bool keep_folder = false;        // leave the process's current folder as it was
};

struct SaveFileRequest {
  bool preview = false;
  std::string title;
  std::string initial_file;
  std::string filter;
  std::string initial_folder;
  std::string default_extension;
  bool overwrite_prompt = true;    // ask before replacing an existing file (否 goes back to the dialog)
  bool path_must_exist = false;
  bool keep_folder = false;
};

struct OpenFilesRequest {
  bool preview = false;
  std::string title;
  std::string filter;
  std::string initial_folder;
};

struct FontRequest {
  std::string face;                // cut to 31 characters
  int32_t point_size = 9;
  uint32_t colour = 0;             // COLORREF 0x00BBGGRR shown in the dialog; the choice is not returned
  bool bold = false;
  bool italic = false;
  bool strikeout = false;
  bool underline = false;
};

struct FontChoice {
  int32_t angle = 0;               // escapement in tenths of a degree (the dialog leaves it 0)
  bool bold = false;               // the chosen weight is exactly 700
  bool italic = false;
  bool strikeout = false;
  bool underline = false;
  int32_t size = 9;                // whole points (the dialog's tenths of a point, truncated)
  std::string face = "宋体";

  bool operator==(const FontChoice&) const = default;
};

// The style bits of a `FontBlob` (1 bold, 2 italic, 4 underline, 8 strikeout), as the font
// editor's style buttons carry them.
int32_t FontStyleBitsOf(const FontChoice& choice);

// The save dialog's question before it replaces an existing file: the path, then this text.
inline constexpr char kReplaceFileQuestion[] = " 已存在。\r\n要替换它吗？";
inline constexpr char kReplaceFileTitle[] = "确认另存为";

class CommonDialogs {
 public:
  // The chosen file's full path; "" when cancelled or when the dialog failed.
  [[nodiscard]] std::string OpenFileDialog(const OpenFileRequest& request) const;
  [[nodiscard]] std::string SaveFileDialog(const SaveFileRequest& request) const;
  // One chosen file: its full path; several: their full paths joined by CR LF; "" when cancelled.
  [[nodiscard]] std::string OpenFilesDialog(const OpenFilesRequest& request) const;
  // The chosen font; nothing when cancelled, so the caller leaves its font as it was.
  [[nodiscard]] std::optional<FontChoice> ChooseFontDialog(const FontRequest& request) const;
};

// Answers dialogs in place of the system. Each operation gets the request as the caller made it
// and answers what the dialog would: a path, "" for cancel, a font or nothing for cancel. The
// defaults answer "cancelled".
class DialogAnswerer {
 public:
  virtual ~DialogAnswerer() = default;
  virtual std::string AnswerOpenFile(const OpenFileRequest& request) { return {}; }
  virtual std::string AnswerSaveFile(const SaveFileRequest& request) { return {}; }
  // Several files are answered already joined by CR LF.
  virtual std::string AnswerOpenFiles(const OpenFilesRequest& request) { return {}; }
  virtual std::optional<FontChoice> AnswerFont(const FontRequest& request) { return std::nullopt; }
};

// Every dialog of the program goes to the answerer when one is set, else to the system. Answers
// the answerer it replaces; nullptr puts the system's dialogs back.
std::shared_ptr<DialogAnswerer> SetDialogAnswerer(std::shared_ptr<DialogAnswerer> answerer);

}  // namespace lumo
