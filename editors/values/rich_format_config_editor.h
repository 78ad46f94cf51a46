// The rich-text format editor (edit types 13 and 14): the character or paragraph format shown as
// its JSON text in one edit box and built back from it.
#pragma once

#include "editors/skeleton/property_editor_window.h"

namespace lumo::editors {

class RichFormatConfigEditor : public PropertyEditorWindow {
 public:
  RichFormatConfigEditor();

 protected:
  void ShowBytes(std::span<const uint8_t> bytes) override;
  ReadFailure CheckBytes(std::span<const uint8_t> bytes) const override;
  std::vector<uint8_t> CollectBytes() override;
  // 确定, 复制 and 保存到文件 take only a text that is a JSON object; on any other the box names
  // the place and the editor stays as it is.
  void RunCommand(EditorCommand command) override;
};

}  // namespace lumo::editors
