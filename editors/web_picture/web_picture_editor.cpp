/*
 * Runs the web picture editor window. It opens or reuses a hidden form, loads the service's
 * picture page in a browser control, hands the page the picture through a script, and turns the
 * page's answers into a delivered picture. Control comes in from the engine through PageFunction
 * and CaptureTimerRoutine, which reach the one plugged-in WebPictureEditor, and from the form's
 * page-button and download handlers. Open stores picture_ and target_, which SendPictureToPage and
 * DeliverEditedPicture read later, so an answer goes to the target of the latest Open. Every
 * delivery ends with Hide.
 */
#include "editors/web_picture/web_picture_editor.h"

#include <windows.h>

#include "binding/commands.h"
#include "binding/value_conversions.h"
#include "common/text/text_convert.h"
#include "common/win/key_filter.h"
#include "dispatch/clipboard_data.h"
#include "dispatch/edit_frame.h"
#include "dispatch/edit_session.h"
#include "dispatch/edit_types.h"
#include "dispatch/library_folder.h"
#include "editors/common/editor_command_runner.h"
#include "editors/common/engine_toolbar.h"
#include "editors/web_picture/web_picture_protocol.h"
#include "engine/abi/control_properties.h"
#include "forms/web_picture_editor.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"
#include "skin/element_list.h"

namespace lumo::editors {
namespace {

using Ids = forms::WebPictureEditorIds;
// The browser and toolbar controls, each addressed by window id and control id.
constexpr ControlRef kBrowser{Ids::kWindow, Ids::kBrowser};
constexpr ControlRef kToolbar{Ids::kWindow, Ids::kToolbar};
// Used as both the due time and the period of the capture timer, in milliseconds. The timer
// repeats until a tick with code 1 deletes it.
constexpr int32_t kCaptureDelayMs = 300;
constexpr int32_t kCaptureTimerQueue = 32;
constexpr int32_t kControlPictureMode = 3;

// The receivers of targets 1 and 2, by target.
PictureReceiver& Receiver(PictureTarget target) {
  // Slot 0 holds the picture editor's receiver. Every other target, the material editor included,
  // uses slot 1.
  static PictureReceiver receivers[2];
  return receivers[target == PictureTarget::kPictureEditor ? 0 : 1];
}

// The window the program owns and plugs in; the engine's routines below have no context of their own.
WebPictureEditor* web_picture_editor = nullptr;

// Bound as the page's function. The three engine texts become ANSI strings and are passed on; with
// no editor plugged in, the call answers 0 and does nothing.
int32_t LUMO_ENGINE_CALL PageFunction(EngineAddress command, EngineAddress argument1, EngineAddress argument2) {
  if (web_picture_editor == nullptr) return 0;
  return web_picture_editor->HandleImagePageCallback(binding::EngineTextToAnsi(command),
                                                            binding::EngineTextToAnsi(argument1),
                                                            binding::EngineTextToAnsi(argument2));
}

// Only the timer id and code are used. The tick is ignored while no editor is plugged in.
int32_t LUMO_ENGINE_CALL CaptureTimerRoutine(int32_t timer, int32_t code, int32_t, int32_t, int32_t, EngineAddress) {
  if (web_picture_editor != nullptr) web_picture_editor->CaptureBrowserPicture(timer, code);
  return 0;
}

// Read from the settings on every call, so a changed setting counts at the next page change or
// download check.
std::string IconSiteAddress() { return IconSiteFromSetting(ReadEditorSetting(kIconSiteSettingKey)); }

// Drains the thread's message queue without waiting. Messages that FilterKeyMessage takes are
// removed but not translated or dispatched.
void ProcessPendingEvents() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (FilterKeyMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Sets the browser control's left, top, width and height, one property at a time.
void PlaceBrowser(int32_t x, int32_t y, int32_t width, int32_t height) {
  framework::SetProperty(Ids::kWindow, Ids::kBrowser, framework::kPropLeft, x);
  framework::SetProperty(Ids::kWindow, Ids::kBrowser, framework::kPropTop, y);
  framework::SetProperty(Ids::kWindow, Ids::kBrowser, framework::kPropWidth, width);
  framework::SetProperty(Ids::kWindow, Ids::kBrowser, framework::kPropHeight, height);
}

}  // namespace

// An empty function here makes later deliveries for that slot drop the picture.
void SetPictureReceiver(PictureTarget target, PictureReceiver receiver) { Receiver(target) = std::move(receiver); }

std::vector<uint8_t> PictureElementList(std::span<const uint8_t> picture) {
  // One picture element with a default record and mode 0, which is what UnpackElementList gives
  // back in the delivery test.
  return skin::PackElementList({ByteBlock(picture.begin(), picture.end())}, {skin::ElementRecord{}}, 0);
}

bool WebPictureEditor::Loaded() const { return framework::IsWindowLoaded(Ids::kWindow); }

// When the window is loaded, the stored picture goes to the edit page at once, or the edit page is
// loaded and asks for it with its load command. When it is not loaded, the window is created
// hidden and OnCreated loads the edit page.
void WebPictureEditor::Open(std::span<const uint8_t> picture, PictureTarget target) {
  // Kept so that a later load command or delivery uses this call's picture and target.
  picture_.assign(picture.begin(), picture.end());
  target_ = target;
  if (Loaded()) {
    // The picture reaches the editing page at once; any other page would lose it, so the editing
    // page is loaded and asks for it when it is ready.
    if (PageAddress() == ImageEditPageAddress(ServiceBaseAddress())) {
      SendPictureToPage();
    } else {
      ShowPage(forms::kWebPictureEditPageButton);
    }
  } else {
    framework::HandlerMap handlers{
        {"OnPageButton", [this](const framework::EventArgs& args) { return OnPageButton(args); }},
        {"OnDownload", [this](const framework::EventArgs& args) { return OnDownload(args); }},
    };
    // Opened hidden; the code below shows it only once it reports loaded.
    framework::OpenWindow(forms::kWebPictureEditorLayout, handlers,
                          {.visible = false, .on_created = [this](int32_t id) { OnCreated(id); }});
  }
  // If creating the window did not leave it loaded, nothing is shown.
  if (!Loaded()) return;
  framework::SetProperty(Ids::kWindow, 0, framework::kPropVisible, true);
  // Each time it opens, the window is raised above others and enabled.
  framework::SetProperty(Ids::kWindow, 0, framework::kWindowPropAlwaysOnTop, true);
  framework::SetProperty(Ids::kWindow, 0, framework::kPropDisabled, false);
}

void WebPictureEditor::OnCreated(int32_t window_id) {
  window_id_ = window_id;
  // -1 clears every existing button before the form's titles are added, so a repeated create does
  // not double them.
  DeleteButton_ToolbarEx(kToolbar, -1);
  for (const char* title : forms::kWebPictureToolbarButtons) InsertButton_ToolbarEx(kToolbar, -1, 0, 0, title, 0, 110, 0, 1, 0, 0);
  // The page calls back into PageFunction under the name kImagePageFunction.
  BindFunction_WebBrowserEx(kBrowser, AnsiToUnicodeEx(kImagePageFunction), reinterpret_cast<EngineAddress>(&PageFunction));
  EngineToolbar toolbar(kToolbar);
  CheckButtonByIndex(toolbar, forms::kWebPictureEditPageButton);
  // The edit page comes first. Its load command then leads to SendPictureToPage.
  Load_WebBrowserEx(kBrowser, ImageEditPageAddress(ServiceBaseAddress()), "", 0);
}

std::optional<int32_t> WebPictureEditor::OnPageButton(const framework::EventArgs& args) {
  // args[0] is the button index. ShowPage ignores indexes it does not know.
  ShowPage(args.args[0]);
  return std::nullopt;
}

void WebPictureEditor::ShowPage(int32_t button) {
  std::string address;
  // Only three buttons lead to a page. Any other index returns before the toolbar check or the
  // load.
  switch (button) {
    case forms::kWebPictureIconSiteButton: address = IconSiteSearchAddress(IconSiteAddress()); break;
    case forms::kWebPictureEditPageButton: address = ImageEditPageAddress(ServiceBaseAddress()); break;
    case forms::kWebPictureTextPageButton: address = ImageTextPageAddress(ServiceBaseAddress()); break;
    default: return;
  }
  EngineToolbar toolbar(kToolbar);
  CheckButtonByIndex(toolbar, button);
  // Transparency resets on each page change. A page can turn it on again with its transparency
  // command.
  SetTransparent(false);
  Load_WebBrowserEx(kBrowser, address, "", 0);
}

std::string WebPictureEditor::PageAddress() const { return GetPageAddress_WebBrowserEx(kBrowser); }

// A download the page starts: a PNG data address is delivered like an edited picture, when the
// page shown is one the editor opened (a service picture page or the icon site). The browser
// control is always told the program did not take it.
std::optional<int32_t> WebPictureEditor::OnDownload(const framework::EventArgs& args) {
  const std::string page = PageAddress();
  // A download counts only while the shown page is a service picture page or lies on the icon
  // site's origin.
  if (!IsServicePictureAddress(page, ServiceBaseAddress()) && !IsAddressOnSite(page, IconSiteAddress())) return 0;
  // args[0] and args[3] identify the download to the control; only its address is used.
  const std::string address = GetDownloadAddress_WebBrowserEx(kBrowser, args.args[0], args.args[3]);
  // A download that is not a strict PNG data address delivers nothing and keeps the window open.
  if (auto picture = PictureFromDataAddress(address)) DeliverEditedPicture(*picture);
  return 0;
}

int32_t WebPictureEditor::HandleImagePageCallback(const std::string& command, const std::string& argument1,
                                                  const std::string& argument2) {
  // Only the service's pages speak for the user; the outside icon site is heard through downloads.
  if (!IsServicePictureAddress(PageAddress(), ServiceBaseAddress())) return 0;
  switch (ParseImagePageCommand(command)) {
    case ImagePageCommand::kLoaded:
      SendPictureToPage();
      break;
    case ImagePageCommand::kTransparent:
      // The page sends "1" to turn transparency on; any other text turns it off.
      SetTransparent(argument1 == "1");
      break;
    case ImagePageCommand::kDone:
      // A broken answer delivers nothing and leaves the window open.
      if (auto picture = PictureFromDataAddress(argument1)) DeliverEditedPicture(*picture);
      break;
    case ImagePageCommand::kCancel:
      Hide();
      break;
    case ImagePageCommand::kDoneCapture:
      // Both sides arrive as page text and are parsed in StartCapture.
      StartCapture(argument1, argument2);
      break;
    case ImagePageCommand::kOther:
      break;
  }
  return 0;
}

void WebPictureEditor::SendPictureToPage() {
  // The script is built as narrow text and widened to UTF-16 before the browser runs it.
  RunJS_WebBrowserEx(kBrowser, AnsiToUtf16(EditImageScript(picture_)), 0, 0);
}

void WebPictureEditor::SetTransparent(bool transparent) {
  framework::SetProperty(Ids::kWindow, Ids::kBrowser, props::WebBrowserEx::kTransparentBackground, transparent);
}

void WebPictureEditor::StartCapture(const std::string& width, const std::string& height) {
  const framework::ScreenSize screen = framework::GetScreenSize();
  // Example: "300.9" and "200" on a 1920 by 1080 screen give 300 by 200. Text that is no number
  // returns here before anything is resized.
  const auto size = CaptureSizeFromPage(width, height, screen.width, screen.height);
  if (!size) return;
  framework::SetProperty(Ids::kWindow, Ids::kBrowser, framework::kPropWidth, size->width);
  framework::SetProperty(Ids::kWindow, Ids::kBrowser, framework::kPropHeight, size->height);
  // Pending messages are handled before and after ControlUpdateCache. The capture itself waits for
  // the timer tick.
  ProcessPendingEvents();
  ControlUpdateCache();
  ProcessPendingEvents();
  CreateTimerEx(kCaptureDelayMs, kCaptureDelayMs, reinterpret_cast<EngineAddress>(&CaptureTimerRoutine), 0, false,
                false, kCaptureTimerQueue);
}

void WebPictureEditor::CaptureBrowserPicture(int32_t timer, int32_t code) {
  // Ticks with other codes leave the timer running.
  if (code != 1) return;
  DeleteTimerEx(timer);
  const int32_t control = binding::EngineControlOfUnit(kBrowser);
  // The control number is packed into four bytes, lowest byte first, as the source for
  // LoadImageEx.
  const std::vector<uint8_t> source{static_cast<uint8_t>(control), static_cast<uint8_t>(control >> 8),
                                    static_cast<uint8_t>(control >> 16), static_cast<uint8_t>(control >> 24)};
  const EngineAddress image = LoadImageEx(source, kControlPictureMode);
  // A failed load gives an empty picture. That skips delivery, but the control's place is still
  // restored.
  std::vector<uint8_t> picture = image ? GetImageData(image) : std::vector<uint8_t>{};
  if (image) DestroyImageEx(image);
  // Back to the place and size it had before the capture.
  PlaceBrowser(forms::kWebPictureBrowserX, forms::kWebPictureBrowserY, forms::kWebPictureBrowserWidth,
               forms::kWebPictureBrowserHeight);
  // Delivery also hides the window; with no picture the window stays shown.
  if (!picture.empty()) DeliverEditedPicture(picture);
}

void WebPictureEditor::DeliverEditedPicture(std::span<const uint8_t> picture) {
  switch (target_) {
    case PictureTarget::kClipboard:
      // A failed copy warns the user, and the window still hides after the switch.
      if (!CopyDataToClipboard(EditTypeInfo(1, kEditTypeName, LibraryFolder()), picture, "")) {
        framework::ShowMessageBox(framework::WindowHandle(Ids::kWindow), kClipboardBusyText, "提示",
                                  MB_OK | MB_ICONWARNING);
      }
      break;
    case PictureTarget::kPictureEditor:
    case PictureTarget::kMaterialEditor:
      // Without a registered receiver the picture is dropped; the window hides either way.
      if (Receiver(target_)) Receiver(target_)(picture);
      break;
  }
  Hide();
}

void WebPictureEditor::Hide() { framework::SetProperty(Ids::kWindow, 0, framework::kPropVisible, false); }

void PlugWebPictureEditor(WebPictureEditor* editor) { web_picture_editor = editor; }

void OpenWebPictureEditor(std::span<const uint8_t> picture, PictureTarget target) {
  // With no editor plugged in, the user gets the pending-editor message and nothing opens.
  if (web_picture_editor == nullptr) {
    framework::ShowMessageBox(nullptr, kEditorPendingText, kEditorPendingTitle, MB_OK);
    return;
  }
  web_picture_editor->Open(picture, target);
}

}  // namespace lumo::editors
