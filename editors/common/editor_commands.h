// The commands of the editors' toolbars, found by the pressed button's title.
#pragma once

#include <string_view>

namespace lumo::editors {

enum class EditorCommand {
  kNone,  // hidden buttons and unknown titles do nothing
  kOk,
  kCancel,
  kSaveToFile,
  kChooseFile,
  kCopy,
  kPaste,
  kClear,
  kIconLibrary,
  kTextPicture,
  kCopyByteCode,
  kCopyStructCode,
};

EditorCommand EditorCommandOfTitle(std::string_view title);

}  // namespace lumo::editors
