#pragma once
// The edit frame: a window holding the web view of the service page, placed into the host's window
// when there is a host, with the edit's editor window docked in front of the page.
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "dispatch/webview/web_view_host.h"

namespace lumo {

// Makes a window a real child of `parent` (another process's window included), so it moves, hides
// and goes with it.
void MakeChildOf(HWND window, HWND parent);

bool FrameLoaded();
HWND FrameWindow();
// Loads the frame non-modally, hidden, at its place. A stand-alone frame has a normal resizable
// border and a taskbar button and is not always on top; any other is always on top.
bool LoadEditFrame(bool stand_alone);
void ShowFrame(bool visible);
bool FrameVisible();
// Queues the frame's destruction (carried out from the message queue; it ends the process unless
// an edit loop runs).
void QueueFrameDestruction();
// The frame's destruction no longer ends the process: the edit loop that runs it ends the process
// after its last message box has been answered (a box's own message loop may destroy the frame).
void KeepProcessAfterFrame();

void FitFrameToHost();
void ShowServicePage(const std::string& address);
void DockEditorInFrame(int32_t editor_window_id);
void CentreLoadingPicture();

// The editor window docked for the running edit (0 when none).
int32_t DockedEditorWindow();
void ForgetDockedEditor();

// The service base address (a setting); the page address of an edit type.
void SetServiceBaseAddress(std::string base);
const std::string& ServiceBaseAddress();
// The setting from "LumoAttrEdit.ini" in the run folder, section "编辑器配置", key "服务地址".
std::string ReadServiceBaseSetting();
// Any key of that section ("" when absent).
std::string ReadEditorSetting(std::string_view key);

}  // namespace lumo
