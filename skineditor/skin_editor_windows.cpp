#include "skineditor/skin_editor_windows.h"

namespace lumo::skineditor {
namespace {

// The set the program owns and plugged in.
struct SkinEditorWindowsPlug {
  SkinEditorWindows* windows = nullptr;
};
SkinEditorWindowsPlug plugged;

}  // namespace

void PlugSkinEditorWindows(SkinEditorWindows* windows) { plugged.windows = windows; }
bool SkinEditorWindowsPlugged() { return plugged.windows != nullptr; }
SkinEditorWindow& MainSkinEditor() { return plugged.windows->main; }
SkinEditorWindow& NestedSkinEditor() { return plugged.windows->nested; }
MaterialEditorWindow& MaterialEditor() { return plugged.windows->material; }

}  // namespace lumo::skineditor
