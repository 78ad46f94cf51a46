/*
 * Quotes command-line arguments so that a parser following the usual Windows splitting rules gets
 * each one back unchanged. It also builds a whole line from a quoted program path followed by the
 * quoted arguments.
 */
#include "platform/framework/command_line.h"

namespace lumo::framework {

std::u16string QuoteCommandLineArgument(std::u16string_view argument) {
  // An empty argument is still quoted, so it stays one argument instead of vanishing.
  if (!argument.empty() && argument.find_first_of(u" \t\n\v\"") == std::u16string_view::npos) {
    return std::u16string(argument);
  }
  std::u16string out = u"\"";
  size_t backslashes = 0;
  for (char16_t c : argument) {
    if (c == u'\\') {
      ++backslashes;
      continue;
    }
    if (c == u'"') {
      out.append(backslashes * 2 + 1, u'\\');
    } else {
      out.append(backslashes, u'\\');
    }
    backslashes = 0;
    out.push_back(c);
  }
  out.append(backslashes * 2, u'\\');
  out.push_back(u'"');
  return out;
}

std::u16string BuildCommandLine(std::u16string_view program, std::span<const std::u16string> arguments) {
  // A program path never holds a quote; quoting it always keeps "C:\Program Files\x.exe" whole.
  std::u16string line = u"\"";
  line.append(program);
  line.push_back(u'"');
  for (const auto& argument : arguments) {
    line.push_back(u' ');
    line.append(QuoteCommandLineArgument(argument));
  }
  return line;
}

}  // namespace lumo::framework
