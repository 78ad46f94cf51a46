/*
 * Converts text between a numbered code page and UTF-16, and between UTF-16 and its
 * zero-terminated little-endian byte form. The public functions handle empty and pure-ASCII text
 * themselves and pass the rest to a platform pair ToUtf16/FromUtf16. On Windows that pair uses the
 * system conversion calls. Elsewhere it uses a per-thread cached iconv converter and RunIconv,
 * which writes a "?" for each sequence it cannot convert and goes on. A failure on either path
 * gives an empty result.
 */
#include "common/text/text_convert.h"

#include <cstring>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <iconv.h>
#endif

namespace lumo {
namespace {

// A text with no byte of 0x80 or above is widened or narrowed unit for unit by the callers below,
// with no call into the system or iconv.
bool IsAscii(std::string_view text) {
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

bool IsAscii(std::u16string_view text) {
  for (char16_t c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

std::u16string_view UpToZero(std::u16string_view text) {
  size_t zero = text.find(u'\0');
  return zero == std::u16string_view::npos ? text : text.substr(0, zero);
}

#ifdef _WIN32

std::u16string ToUtf16(std::string_view text, int codePage) {
  // The system calls take an int length, so an input longer than INT_MAX units or bytes is refused
  // as a failure rather than truncated.
  if (text.size() > 0x7fffffff) return {};
  int length = static_cast<int>(text.size());
  // The first call, with no buffer, asks for the unit count. The second fills a buffer of that
  // size, and the result is trimmed to the count it reports.
  int units = MultiByteToWideChar(static_cast<UINT>(codePage), 0, text.data(), length, nullptr, 0);
  if (units <= 0) return {};
  std::u16string result(static_cast<size_t>(units), u'\0');
  units = MultiByteToWideChar(static_cast<UINT>(codePage), 0, text.data(), length,
                              reinterpret_cast<wchar_t*>(result.data()), units);
  if (units <= 0) return {};
  result.resize(static_cast<size_t>(units));
  return result;
}

std::string FromUtf16(std::u16string_view text, int codePage) {
  if (text.size() > 0x7fffffff) return {};
  int length = static_cast<int>(text.size());
  const wchar_t* source = reinterpret_cast<const wchar_t*>(text.data());
  // No best-fit mapping: a character the code page lacks becomes "?", never a look-alike.
  DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  int bytes = WideCharToMultiByte(static_cast<UINT>(codePage), flags, source, length, nullptr, 0,
                                  nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string result(static_cast<size_t>(bytes), '\0');
  bytes = WideCharToMultiByte(static_cast<UINT>(codePage), flags, source, length, result.data(),
                              bytes, nullptr, nullptr);
  if (bytes <= 0) return {};
  result.resize(static_cast<size_t>(bytes));
  return result;
}

#else

std::string IconvName(int codePage) {
  if (codePage == kCodePageUtf8) return "UTF-8";
  return "CP" + std::to_string(codePage);
}

// One converter per direction and code page, kept for the thread: opening one costs more than
// converting a short text.
class Converter {
 public:
  Converter(const std::string& to, const std::string& from)
      : handle_(iconv_open(to.c_str(), from.c_str())) {}
  ~Converter() {
    if (ok()) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return handle_; }

 private:
  iconv_t handle_;
};

// Slot 0 holds the converter to UTF-16LE and slot 1 the one from it. A slot is reopened only when
// another code page is asked for, so a converter that failed to open stays cached and that page
// keeps failing on this thread until another page is asked for.
iconv_t ConverterFor(int codePage, bool toUtf16) {
  thread_local int cachedPage[2] = {-1, -1};
  thread_local std::unique_ptr<Converter> cached[2];
  int slot = toUtf16 ? 0 : 1;
  if (cachedPage[slot] != codePage || !cached[slot]) {
    std::string page = IconvName(codePage);
    cached[slot] = toUtf16 ? std::make_unique<Converter>("UTF-16LE", page)
                           : std::make_unique<Converter>(page, "UTF-16LE");
    cachedPage[slot] = codePage;
  }
  if (!cached[slot]->ok()) return reinterpret_cast<iconv_t>(-1);
  // Resets the converter's shift state, so nothing left from the previous text on this thread
  // carries into this one.
  iconv(cached[slot]->get(), nullptr, nullptr, nullptr, nullptr);
  return cached[slot]->get();
}

// Runs iconv over the whole input; a sequence it cannot convert becomes the replacement and
// conversion goes on after `skip(input)` bytes.
template <typename Skip>
bool RunIconv(iconv_t cd, const char* input, size_t inputBytes, std::string& output,
              std::string_view replacement, Skip skip) {
  // The buffer starts at twice the input plus 16 bytes, so 10 input bytes start with 36 bytes. It
  // grows by doubling when iconv reports E2BIG.
  output.resize(inputBytes * 2 + 16);
  char* in = const_cast<char*>(input);
  size_t inLeft = inputBytes;
  size_t used = 0;
  while (inLeft > 0) {
    char* out = output.data() + used;
    size_t outLeft = output.size() - used;
    size_t rc = iconv(cd, &in, &inLeft, &out, &outLeft);
    used = output.size() - outLeft;
    if (rc != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      output.resize(output.size() * 2);
    } else if (errno == EILSEQ || errno == EINVAL) {
      // One doubling is enough: the buffer is never under 16 bytes, and the callers' replacements
      // are at most two.
      if (output.size() - used < replacement.size()) output.resize(output.size() * 2);
      std::memcpy(output.data() + used, replacement.data(), replacement.size());
      used += replacement.size();
      // EILSEQ marks bytes iconv cannot convert and EINVAL an incomplete sequence at the end. skip
      // drops one byte when reading a code page, or one UTF-16 unit (two bytes) when writing one.
      size_t n = skip(in, inLeft);
      in += n;
      inLeft -= n;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    } else {
      return false;
    }
  }
  output.resize(used);
  return true;
}

std::u16string ToUtf16(std::string_view text, int codePage) {
  iconv_t cd = ConverterFor(codePage, true);
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string bytes;
  // '?' followed by a zero byte forms one UTF-16LE unit, the replacement for each byte the code
  // page cannot convert.
  static const char kQuestion[2] = {'?', '\0'};
  if (!RunIconv(cd, text.data(), text.size(), bytes, std::string_view(kQuestion, 2),
                [](const char*, size_t) -> size_t { return 1; })) {
    return {};
  }
  std::u16string result(bytes.size() / 2, u'\0');
  std::memcpy(result.data(), bytes.data(), result.size() * 2);
  return result;
}

std::string FromUtf16(std::u16string_view text, int codePage) {
  iconv_t cd = ConverterFor(codePage, false);
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string result;
  // Each unit that cannot be converted becomes one "?" (a surrogate pair gives two), as the
  // Windows conversion of code page 936 does.
  auto skip = [](const char*, size_t left) -> size_t { return left >= 2 ? 2 : left; };
  if (!RunIconv(cd, reinterpret_cast<const char*>(text.data()), text.size() * 2, result, "?",
                skip)) {
    return {};
  }
  return result;
}

#endif

}  // namespace

std::u16string TextToUtf16(std::string_view text, int codePage) {
  if (text.empty()) return {};
  // Each ASCII byte becomes the unit of the same value. Unlike Utf16ToText, a zero byte in the
  // input is kept rather than ending the text.
  if (IsAscii(text)) return std::u16string(text.begin(), text.end());
  return ToUtf16(text, codePage);
}

std::string Utf16ToText(std::u16string_view text, int codePage) {
  text = UpToZero(text);
  if (text.empty()) return {};
  if (IsAscii(text)) {
    std::string result(text.size(), '\0');
    for (size_t i = 0; i < text.size(); ++i) result[i] = static_cast<char>(text[i]);
    return result;
  }
  return FromUtf16(text, codePage);
}

std::vector<uint8_t> AnsiToUtf16(std::string_view text) {
  return Utf16ToBytes(TextToUtf16(text, kCodePage936));
}

std::string Utf16ToAnsi(std::span<const uint8_t> bytes) {
  return Utf16ToText(BytesToUtf16(bytes), kCodePage936);
}

std::vector<uint8_t> Utf16ToBytes(std::u16string_view text) {
  text = UpToZero(text);
  // The buffer is zero-filled, so its last two bytes are the terminator: u"A" gives {0x41, 0, 0,
  // 0}.
  std::vector<uint8_t> bytes(text.size() * 2 + 2, 0);
  for (size_t i = 0; i < text.size(); ++i) {
    bytes[2 * i] = static_cast<uint8_t>(text[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<uint8_t>(text[i] >> 8);
  }
  return bytes;
}

std::u16string BytesToUtf16(std::span<const uint8_t> bytes) {
  std::u16string text;
  text.reserve(bytes.size() / 2);
  // The test i + 1 < size keeps each pair whole: {0x41, 0, 0x42} gives u"A", with the odd 0x42
  // left out. A zero unit ends the text early.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char16_t unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    if (unit == 0) break;
    text.push_back(unit);
  }
  return text;
}

}  // namespace lumo
