/*
 * Maps a toolbar button's title to its editor command by comparing it against a fixed table of
 * eleven titles, so callers can switch on the enum rather than on text.
 */
#include "editors/common/editor_commands.h"

#include <array>
#include <utility>

namespace lumo::editors {

EditorCommand EditorCommandOfTitle(std::string_view title) {
  static constexpr std::array<std::pair<std::string_view, EditorCommand>, 11> kTitles{{
      {"确定", EditorCommand::kOk},
      {"取消", EditorCommand::kCancel},
      {"保存到文件", EditorCommand::kSaveToFile},
      {"从文件选择", EditorCommand::kChooseFile},
      {"复制", EditorCommand::kCopy},
      {"粘贴", EditorCommand::kPaste},
      {"清空", EditorCommand::kClear},
      {"从图标库选择", EditorCommand::kIconLibrary},
      {"生成文本图片", EditorCommand::kTextPicture},
      {"复制字节集代码", EditorCommand::kCopyByteCode},
      {"复制命令代码", EditorCommand::kCopyStructCode},
  }};
  // The comparison is exact byte equality, so a title with a trailing space or any other variation
  // falls through to kNone.
  for (const auto& [text, command] : kTitles) {
    if (text == title) return command;
  }
  return EditorCommand::kNone;
}

}  // namespace lumo::editors
