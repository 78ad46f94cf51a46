#include "skineditor/skin_editor_windows.h"

namespace lumo::skineditor {
namespace {

// The set the program owns and plugged in.
SkinEditorWindows* plugged = nullptr;

}  // namespace

void PlugSkinEditorWindows(SkinEditorWindows* windows) { plugged = windows; }
bool SkinEditorWindowsPlugged() { return plugged != nullptr; }
SkinEditorWindow& MainSkinEditor() { return plugged->main; }
SkinEditorWindow& NestedSkinEditor() { return plugged->nested; }
MaterialEditorWindow& MaterialEditor() { return plugged->material; }

}  // namespace lumo::skineditor
