/*
 * Converts between the 36-byte command file and EditRequest, picks the command-line mode from the
 * argument count and a leading decimal number, cleans a web base setting and builds the service
 * page address from it, reads one key from settings text, and computes frame and docked-editor
 * geometry. Every function is pure; ChooseCommandLineMode relies on ReadDecimalNumber and
 * IsSpecialWindowValue, and ServiceBaseFromSetting delegates to WebBaseFromSetting.
 */
#include "dispatch/edit_request.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/bytes/byte_reader.h"
#include "common/bytes/byte_writer.h"

namespace lumo {

ReadResult<EditRequest> ParseEditRequest(std::span<const uint8_t> bytes) {
  // The reader sees at most 36 bytes, and ok() is checked only after all nine reads, so a short
  // file yields a default request with the reader's failure.
  ByteReader reader(bytes.first(std::min(bytes.size(), kEditRequestSize)));
  EditRequest request;
  request.command = reader.ReadInt32();
  request.control_kind = reader.ReadInt32();
  request.property_index = reader.ReadInt32();
  request.reserved1 = reader.ReadInt32();
  request.control_window = reader.ReadInt32();
  request.parent_window = reader.ReadInt32();
  request.control_handle = reader.ReadInt32();
  request.reserved2 = reader.ReadInt32();
  request.host_flag = reader.ReadInt32();
  if (reader.ok()) return {request, {}};
  return {{}, reader.failure()};
}

std::vector<uint8_t> PackEditRequest(const EditRequest& request) {
  // Same field order as ParseEditRequest, so packing then parsing gives back the same request.
  const int32_t fields[] = {request.command,        request.control_kind,  request.property_index,
                            request.reserved1,      request.control_window, request.parent_window,
                            request.control_handle, request.reserved2,      request.host_flag};
  ByteWriter out(kEditRequestSize);
  for (int32_t field : fields) out.WriteInt32(field);
  return out.Take();
}

bool IsSpecialWindowValue(intptr_t value) {
  // HWND_BROADCAST, HWND_TOPMOST, HWND_NOTOPMOST, HWND_MESSAGE and HWND_BOTTOM: sending to
  // them reaches every top-level window, or no window at all.
  return value == 0xFFFF || value == -1 || value == -2 || value == -3 || value == 1;
}

double ReadDecimalNumber(std::string_view text) {
  // The leading decimal number: blanks, a sign, digits with an optional fraction and exponent;
  // whatever follows is not read. "0x10" reads as 0, and infinities and NaN hold no digits.
  auto digit = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
  size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
  const size_t start = at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  bool digits = false;
  while (digit(at)) ++at, digits = true;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (digit(at)) ++at, digits = true;
  }
  // A sign or point with no digit, such as "-.e5", reads as 0.
  if (!digits) return 0;
  // The exponent is taken only when a digit follows its optional sign, so "12e" reads as 12 and
  // "1e+" as 1.
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (digit(exponent)) {
      at = exponent;
      while (digit(at)) ++at;
    }
  }
  // A number too long to mean anything is no number.
  if (at - start > 400) return 0;
  // strtod sees only the scanned span, so it cannot read a form the scan rejected, such as
  // hexadecimal.
  const std::string number(text.substr(start, at - start));
  const double value = std::strtod(number.c_str(), nullptr);
  // An overflowing value such as "1e999" comes back infinite and reads as 0.
  return std::isfinite(value) ? value : 0;
}

CommandLineChoice ChooseCommandLineMode(std::span<const std::string> arguments) {
  CommandLineChoice choice;
  if (arguments.size() == 4) {
    choice.mode = CommandLineMode::kHost;
    const double number = ReadDecimalNumber(arguments[2]);
    // A window handle is a 32-bit value in the host's text; anything outside gives no window.
    if (number >= -2147483648.0 && number <= 4294967295.0) {
      // Going through int64 cuts the fraction, and the int32 cast wraps values above INT32_MAX:
      // "4294967295" becomes -1, which the next line then turns into 0.
      choice.host_window = static_cast<intptr_t>(static_cast<int32_t>(static_cast<int64_t>(number)));
    }
    if (IsSpecialWindowValue(choice.host_window)) choice.host_window = 0;
    return choice;
  }
  if (arguments.size() == 1) {
    choice.mode = CommandLineMode::kFile;
    return choice;
  }
  if (arguments.size() == 3) {
    const double number = ReadDecimalNumber(arguments[2]);
    // "12.9" gives edit type 12 and "-3.5" gives -3; a value within 1e-7 of zero or of magnitude
    // 2^31 or more leaves the mode at kDefault.
    if (std::fabs(number) > 0.0000001 && std::fabs(number) < 2147483648.0) {
      choice.mode = CommandLineMode::kEdit;
      choice.edit_type = static_cast<int32_t>(std::trunc(number));
      return choice;
    }
  }
  return choice;
}

std::string ServiceBaseFromSetting(std::string_view setting) {
  return WebBaseFromSetting(setting, kDefaultServiceBaseAddress);
}

std::string WebBaseFromSetting(std::string_view setting, std::string_view fallback) {
  while (!setting.empty() && (setting.back() == '/' || setting.back() == ' ')) setting.remove_suffix(1);
  while (!setting.empty() && setting.front() == ' ') setting.remove_prefix(1);
  const bool web = setting.starts_with("http://") || setting.starts_with("https://");
  // A setting holding a query, fragment, line break or quote falls back as a non-web one does.
  if (!web || setting.find_first_of("?#\r\n\"") != std::string_view::npos) return std::string(fallback);
  return std::string(setting);
}

std::string ServicePageAddress(std::string_view base, int32_t edit_type) {
  std::string address(base);
  address += "/yapi?action=ShowEditBack&EditType=";
  address += std::to_string(edit_type);
  address += "&username=";
  address += "&EditVison=20210921&LumoVison=20210921";
  return address;
}

std::string IniValue(std::string_view text, std::string_view section, std::string_view key) {
  auto trim = [](std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
  };
  bool in_section = false;
  while (!text.empty()) {
    // With no newline left, npos takes the rest of the text as the last line.
    const size_t end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      // A header counts only when it ends in ']'; the first matching key returns, so later
      // duplicates are ignored.
      in_section = line.back() == ']' && trim(line.substr(1, line.size() - 2)) == section;
      continue;
    }
    // The value is everything after the first '=', trimmed.
    const size_t equals = line.find('=');
    if (in_section && equals != std::string_view::npos && trim(line.substr(0, equals)) == key) {
      return std::string(trim(line.substr(equals + 1)));
    }
  }
  return {};
}

FrameRect FramePlacement(bool embedded, int32_t client_width, int32_t client_height) {
  // An 800x600 client gives {2, 32, 796, 566} embedded and {0, 30, 800, 570} otherwise.
  if (embedded) return {2, 32, client_width - 4, client_height - 34};
  return {0, 30, client_width, client_height - 30};
}

DockPlace FitDockSide(const DockSide& side) {
  const int32_t grown = std::max(side.frame, side.editor + side.margin);
  // Frame 500, editor 600, margin 40, room 700: grown 640 fits, giving {640, 600, 20}.
  if (grown <= std::max(side.frame, side.room)) return {grown, side.editor, (grown - side.editor) / 2};
  const int32_t frame = std::max(side.frame, side.room);
  const int32_t client = frame - side.inset;
  // Room 620, inset 20, editor 700, smallest 650: client 600, editor max(600, 650) = 650, and at
  // clamps (600 - 650) / 2 to 0.
  const int32_t editor = std::max(std::min(side.editor, client), std::min(side.smallest, side.editor));
  return {frame, editor, std::max(0, (client - editor) / 2)};
}

FrameRect CentreRect(int32_t frame_width, int32_t frame_height, int32_t width, int32_t height) {
  // A picture larger than the frame gets a negative offset: (40 - 50) / 2 = -5.
  return {(frame_width - width) / 2, (frame_height - height) / 2, width, height};
}

}  // namespace lumo
