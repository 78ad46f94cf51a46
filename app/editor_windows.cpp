// The editor windows the program has, each plugged into its launcher.
#include "app/editor_windows.h"

#include "dispatch/editor_launchers.h"

#include "editors/extended_attribute_editor.h"
#include "editors/picture_property_editor.h"
#include "editors/rich_format_config_editor.h"
#include "editors/text_property_editor.h"
#include "editors/web_content_editor.h"

namespace lumo {

// Registers windows for five kinds only: text, picture, rich format, web content and attribute.
// Each calls Plug on a window object built for that one statement. Other kinds, such as font,
// layout or skin, get no window from here.
void RegisterEditorWindows() {
  RegisterEditorWindow(EditorKind::kText, editors::TextEditorWindow().Plug());
  RegisterEditorWindow(EditorKind::kPicture, editors::PictureEditorWindow().Plug());
  RegisterEditorWindow(EditorKind::kRichFormat, editors::RichFormatEditorWindow().Plug());
  RegisterEditorWindow(EditorKind::kWebContent, editors::WebContentEditorWindow().Plug());
  RegisterEditorWindow(EditorKind::kAttribute, editors::AttributeEditorWindow().Plug());
}

}  // namespace lumo
