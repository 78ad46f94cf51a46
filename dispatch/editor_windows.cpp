// The editor windows the program has, each plugged into its launcher.
#include "dispatch/editor_launchers.h"

#ifdef LUMO_HAVE_EDITORS
#include "editors/picture_property_editor.h"
#include "editors/text_property_editor.h"
#endif

namespace lumo {

void RegisterEditorWindows() {
#ifdef LUMO_HAVE_EDITORS
  RegisterEditorWindow(EditorKind::kText, editors::TextEditorWindow().Plug());
  RegisterEditorWindow(EditorKind::kPicture, editors::PictureEditorWindow().Plug());
#endif
}

}  // namespace lumo
