#include "dispatch/edit_frame.h"

#include <algorithm>

#include "common/files/special_folders.h"
#include "common/text/wide_text.h"
#include "common/win/key_filter.h"
#include "common/win/window_subclass.h"
#include "dispatch/dispatch_state.h"
#include "dispatch/edit_request.h"
#include "dispatch/edit_session.h"
#include "dispatch/page_bridge.h"
#include "dispatch/webview/web_view_library.h"
#include "forms/edit_frame.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"

namespace lumo {
namespace {

using Ids = forms::EditFrameIds;

FrameState& Frame() { return CurrentDispatchState().frame; }

constexpr UINT_PTR kFrameSubclassId = 0x4C46;

// Keeps the loading picture centred whenever the frame's size changes, however it changes.
LRESULT CALLBACK FrameSizeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_SIZE) CentreLoadingPicture();
  return win::CallNextSubclass(window, message, wParam, lParam);
}

RECT OuterRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

void PumpPendingMessages() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (FilterKeyMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The screen less the taskbar.
RECT WorkArea() { return framework::GetWorkArea(); }

// The outer size a window less its client size.
SIZE Inset(HWND window) {
  const RECT outer = OuterRect(window);
  RECT client{};
  GetClientRect(window, &client);
  return {outer.right - outer.left - client.right, outer.bottom - outer.top - client.bottom};
}

// Places the docked editor in the frame: the frame grows to hold it, within its host's client area
// (its own size there) or, on its own, the screen's work area, which it is kept on; an editor the
// frame cannot hold is laid out smaller, down to the smallest size its layout allows, so its
// command buttons stay in view.
void PlaceDockedEditor() {
  HWND frame = FrameWindow();
  const int32_t editor_id = Frame().docked_editor;
  HWND editor = framework::WindowHandle(editor_id);
  const auto entry = framework::Registry().FindWindowEntry(editor_id);
  if (!frame || !editor || !entry || !entry->layout) return;
  const framework::WindowLayout& layout = *entry->layout;
  const RECT frame_rect = OuterRect(frame);
  const SIZE frame_size{frame_rect.right - frame_rect.left, frame_rect.bottom - frame_rect.top};
  const SIZE frame_inset = Inset(frame), editor_inset = Inset(editor);
  const bool in_host = Session().frame_host != nullptr;
  const RECT area = WorkArea();
  const SIZE room = in_host ? frame_size : SIZE{area.right - area.left, area.bottom - area.top};
  // A frame on its own larger than the work area is brought down to it first.
  const SIZE start{std::min(frame_size.cx, room.cx), std::min(frame_size.cy, room.cy)};
  const auto smallest = [](int32_t least, int32_t size) { return least > 0 ? std::min(least, size) : size; };
  const DockPlace across = FitDockSide({.frame = start.cx, .inset = frame_inset.cx, .room = room.cx,
                                        .editor = layout.width + editor_inset.cx,
                                        .smallest = smallest(layout.min_width, layout.width) + editor_inset.cx,
                                        .margin = 40});
  const DockPlace down = FitDockSide({.frame = start.cy, .inset = frame_inset.cy, .room = room.cy,
                                      .editor = layout.height + editor_inset.cy,
                                      .smallest = smallest(layout.min_height, layout.height) + editor_inset.cy,
                                      .margin = 100});
  // A frame in a host keeps the place and size its host gives it; one on its own stays on the
  // work area (a top-level window: screen places).
  const int32_t x = std::max<int32_t>(area.left, std::min<int32_t>(frame_rect.left, area.right - across.frame));
  const int32_t y = std::max<int32_t>(area.top, std::min<int32_t>(frame_rect.top, area.bottom - down.frame));
  if (!in_host &&
      (across.frame != frame_size.cx || down.frame != frame_size.cy || x != frame_rect.left || y != frame_rect.top)) {
    SetWindowPos(frame, nullptr, x, y, across.frame, down.frame, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  MoveWindow(editor, across.at, down.at, across.editor, down.editor, TRUE);
}

void OnFrameCreated(int32_t window_id) {
  FrameState& frame = Frame();
  HWND window = framework::WindowHandle(window_id);
  InitWebViewLibrary(false);
  frame.web_view.CreateView(window, false);
  frame.web_view.SetNavigationToNewWindowEnable(false);
  frame.web_view.SetNpapiPluginsEnabled(true);
  frame.web_view.LoadHTML("<html><body bgcolor=\"#2E2A2A\"></body></html>");
  frame.window = window;
  win::AddSubclass(window, FrameSizeProc, kFrameSubclassId, 0);
  PumpPendingMessages();
  BindJsFunction("RunLumoEditCmd", DispatchPageCommand, 4);
  frame.web_view.SetAlertHandler(ShowPageAlert, nullptr);
  frame.web_view.SetConfirmHandler(ConfirmPageQuestion, nullptr);
  frame.web_view.SetPromptHandler(ShowPagePrompt, nullptr);
  const RECT outer = OuterRect(window);
  frame.host_width = outer.right - outer.left;
  frame.host_height = outer.bottom - outer.top;
  frame.created = true;
  const EditSession& session = Session();
  if (session.frame_host) MakeChildOf(window, session.host_parent ? session.host_parent : session.frame_host);
  FitFrameToHost();
  CentreLoadingPicture();
  if (!frame.stand_alone) framework::SetProperty(window_id, 0, framework::kWindowPropAlwaysOnTop, true);
}

void OnFrameDestroyed() {
  Frame().web_view.DestroyView();
  FinalizeWebViewLibrary();
  if (Frame().destruction_ends_process) EndProcess();
}

}  // namespace

void MakeChildOf(HWND window, HWND parent) {
  SetWindowLongW(window, GWL_STYLE, (GetWindowLongW(window, GWL_STYLE) & ~WS_POPUP) | WS_CHILD);
  SetParent(window, parent);
}

bool FrameLoaded() { return framework::IsWindowLoaded(Ids::kWindow); }

HWND FrameWindow() { return FrameLoaded() ? framework::WindowHandle(Ids::kWindow) : nullptr; }

bool LoadEditFrame(bool stand_alone) {
  Frame().stand_alone = stand_alone;
  framework::OpenOptions options;
  options.visible = false;
  // Made where and as it stays: a frame moved or restyled after creation costs Wine an activation.
  options.outer_rect = RECT{Ids::kLeft, Ids::kTop, Ids::kLeft + Ids::kWidth, Ids::kTop + Ids::kHeight};
  options.taskbar_button = stand_alone;
  options.on_created = OnFrameCreated;
  options.on_destroyed = OnFrameDestroyed;
  return framework::OpenWindow(forms::kEditFrameLayout, {}, std::move(options)) != 0;
}

void ShowFrame(bool visible) {
  if (HWND window = FrameWindow()) ShowWindow(window, visible ? SW_SHOW : SW_HIDE);
}

bool FrameVisible() {
  HWND window = FrameWindow();
  return window && (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

void QueueFrameDestruction() {
  // WM_CLOSE from the queue: the frame's close is never refused. In host mode its destruction
  // ends the process; an edit loop ends it itself once the result is written and told.
  if (HWND window = FrameWindow()) PostMessageW(window, WM_CLOSE, 0, 0);
}

void KeepProcessAfterFrame() { Frame().destruction_ends_process = false; }

void FitFrameToHost() {
  FrameState& frame = Frame();
  const EditSession& session = Session();
  if (!frame.created || session.frame_host == nullptr) return;
  HWND measured = session.host_parent ? session.host_parent : session.frame_host;
  RECT client{};
  if (!GetClientRect(measured, &client)) return;
  const int32_t width = client.right - client.left, height = client.bottom - client.top;
  if (width == frame.host_width && height == frame.host_height) return;
  frame.host_width = width;
  frame.host_height = height;
  const FrameRect place = FramePlacement(session.embedded, width, height);
  MoveWindow(frame.window, place.x, place.y, place.width, place.height, TRUE);
  PlaceDockedEditor();
}

void ShowServicePage(const std::string& address) {
  Frame().web_view.LoadURL(address);
  framework::SetProperty(Ids::kWindow, Ids::kLoadingPicture, framework::kPropVisible, false);
}

void DockEditorInFrame(int32_t editor_window_id) {
  HWND editor = framework::WindowHandle(editor_window_id);
  if (editor == nullptr) return;
  if (!FrameLoaded()) {
    framework::SetProperty(editor_window_id, 0, framework::kWindowPropAlwaysOnTop, true);
    return;
  }
  MakeChildOf(editor, FrameWindow());
  Frame().docked_editor = editor_window_id;
  PlaceDockedEditor();
}

void CentreLoadingPicture() {
  HWND frame = FrameWindow();
  if (!frame) return;
  using framework::GetProperty;
  const RECT rect = OuterRect(frame);
  auto value = [](const framework::PropertyValue& v) { return std::holds_alternative<int32_t>(v) ? std::get<int32_t>(v) : 0; };
  const int32_t width = value(GetProperty(Ids::kWindow, Ids::kLoadingPicture, framework::kPropWidth));
  const int32_t height = value(GetProperty(Ids::kWindow, Ids::kLoadingPicture, framework::kPropHeight));
  const FrameRect place = CentreRect(rect.right - rect.left, rect.bottom - rect.top, width, height);
  framework::SetProperty(Ids::kWindow, Ids::kLoadingPicture, framework::kPropLeft, place.x);
  framework::SetProperty(Ids::kWindow, Ids::kLoadingPicture, framework::kPropTop, place.y);
}

int32_t DockedEditorWindow() { return Frame().docked_editor; }
void ForgetDockedEditor() { Frame().docked_editor = 0; }

void SetServiceBaseAddress(std::string base) { Frame().service_base = std::move(base); }
const std::string& ServiceBaseAddress() { return Frame().service_base; }

std::string ReadServiceBaseSetting() { return ReadEditorSetting("服务地址"); }

std::string ReadEditorSetting(std::string_view key) {
  const std::wstring folder = RunningProgramFolder();
  if (folder.empty()) return {};
  // The settings file is code page 936 text; it is read as such bytes on every locale.
  auto bytes = framework::ReadFileBytes(WideToText(folder) + "LumoAttrEdit.ini");
  if (!bytes) return {};
  return IniValue(std::string(bytes->begin(), bytes->end()), "编辑器配置", key);
}

}  // namespace lumo
