#pragma once
// The skin editor's windows: the main editor, the nested one that edits an element's or a
// parameter row's skin, and the material editor both of them open. The program owns one set and
// plugs it in; the engine's routines of these windows, which have no context of their own, reach
// the windows through it.
#include "skineditor/material_editor_window.h"
#include "skineditor/skin_editor_window.h"

namespace lumo::skineditor {

struct SkinEditorWindows {
  SkinEditorWindow main{SkinEditorWindow::Variant::kMain};
  SkinEditorWindow nested{SkinEditorWindow::Variant::kNested};
  MaterialEditorWindow material;
};

// Plugs in the set the windows below come from (null unplugs it).
void PlugSkinEditorWindows(SkinEditorWindows* windows);
// Whether a set is plugged in; the accessors below need one.
bool SkinEditorWindowsPlugged();
SkinEditorWindow& MainSkinEditor();
SkinEditorWindow& NestedSkinEditor();
MaterialEditorWindow& MaterialEditor();

}  // namespace lumo::skineditor
