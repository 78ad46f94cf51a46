#pragma once
// The portable half of the edit spine: the command file's request, the command-line modes, the
// service page address, and the frame geometry. Everything here is plain data and arithmetic so it
// can be tested without windows.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/bytes/byte_reader.h"

namespace lumo {

enum EditCommandCode : int32_t {
  kEditCommandStart = 100,
  kEditCommandFitFrame = 5,
  kEditCommandClose = 16,
  kEditCommandQuit = 9981,  // passed to the dispatcher only
};

// The command file: nine little-endian int32 from byte 0. Window handles are stored as int32 and
// widened by sign extension by whoever turns them into handles.
struct EditRequest {
  int32_t command = 0;
  int32_t control_kind = 0;
  int32_t property_index = 0;
  int32_t reserved1 = 0;
  int32_t control_window = 0;
  int32_t parent_window = 0;
  int32_t control_handle = 0;
  int32_t reserved2 = 0;
  int32_t host_flag = 0;
};
inline constexpr size_t kEditRequestSize = 36;

// The request at the start of `bytes`; bytes after the 36th are ignored. A file shorter than 36
// bytes (a damaged or half-written one) gives an all-zero request, whose command 0 does nothing,
// and a failure that says where the file ends.
ReadResult<EditRequest> ParseEditRequest(std::span<const uint8_t> bytes);
std::vector<uint8_t> PackEditRequest(const EditRequest& request);

// ---- command line -------------------------------------------------------------------------
enum class CommandLineMode { kHost, kFile, kEdit, kDefault };

struct CommandLineChoice {
  CommandLineMode mode = CommandLineMode::kDefault;
  int32_t edit_type = 0;        // kEdit: the third argument cut toward 0
  intptr_t host_window = 0;     // kHost: the third argument, 0 when it is no number
};
CommandLineChoice ChooseCommandLineMode(std::span<const std::string> arguments);

// Decimal text as the start routine reads numbers: the leading number (optional blanks and sign,
// digits, optional fraction and exponent), whatever follows it; text that begins with no number
// gives 0 (hexadecimal forms read as their leading 0; infinities and NaN are no number).
double ReadDecimalNumber(std::string_view text);
// The system's special window values (the broadcast handle and the z-order values), which name
// no host window.
bool IsSpecialWindowValue(intptr_t value);

// ---- service page ---------------------------------------------------------------------------
// The built-in root of the maker's web service; the settings file may name another.
inline constexpr std::string_view kDefaultServiceBaseAddress = "https://service.lumo.example";
// The base from a settings value: trailing slashes dropped; empty or not http(s) gives the default.
std::string ServiceBaseFromSetting(std::string_view setting);
// The same rules for any web root named by a setting, with `fallback` as the default.
std::string WebBaseFromSetting(std::string_view setting, std::string_view fallback);
std::string ServicePageAddress(std::string_view base, int32_t edit_type);
// The value of `key` in `[section]` of a settings file's text ("" when absent); blanks around
// names and values are dropped, lines starting with ";" are comments.
std::string IniValue(std::string_view text, std::string_view section, std::string_view key);

// ---- frame geometry -------------------------------------------------------------------------
struct FrameRect {
  int32_t x = 0, y = 0, width = 0, height = 0;
  bool operator==(const FrameRect&) const = default;
};
// Where the frame goes in a host client area of w x h.
FrameRect FramePlacement(bool embedded, int32_t client_width, int32_t client_height);

// One side (width or height) of a docked editor in a frame that may grow only up to `room` (the
// host's client area holds a frame in a host; the screen's work area one on its own).
struct DockSide {
  int32_t frame = 0;     // the frame's outer size
  int32_t inset = 0;     // the frame's outer size less its client size
  int32_t room = 0;      // the most the frame may grow to
  int32_t editor = 0;    // the editor's own outer size
  int32_t smallest = 0;  // the least the editor may be laid out to
  int32_t margin = 0;    // the least room around the editor in a grown frame (40 across, 100 down)
};
struct DockPlace {
  int32_t frame = 0;   // the frame's new outer size
  int32_t editor = 0;  // the editor's size
  int32_t at = 0;      // the editor's place in the frame
  bool operator==(const DockPlace&) const = default;
};
// The frame grows (never shrinks) to hold the editor with its margin, and the editor keeps its size
// and is centred in the frame's outer size, while the grown frame stays within the room.
// Otherwise the frame grows to the room and the editor is laid out to the frame's client size, not
// below its smallest, centred, and at the frame's start where it is larger still.
DockPlace FitDockSide(const DockSide& side);

// Top-left of a picture centred in a frame, cut toward 0.
FrameRect CentreRect(int32_t frame_width, int32_t frame_height, int32_t width, int32_t height);

}  // namespace lumo
