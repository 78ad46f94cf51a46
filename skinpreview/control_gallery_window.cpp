#include "skinpreview/control_gallery_window.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "binding/commands.h"
#include "binding/engine_entries.h"
#include "engine/abi/control_kinds.h"
#include "engine/abi/control_properties.h"
#include "engine/abi/internal_function_codes.h"
#include "forms/control_gallery_window.h"
#include "platform/framework/framework.h"
#include "platform/framework/kind_table.h"
#include "platform/framework/services.h"
#include "skinpreview/colour_tone.h"
#include "skinpreview/frame_skins.h"
#include "skinpreview/gallery_demo_popups.h"
#include "skinpreview/gallery_geometry.h"
#include "skinpreview/gallery_test_data.h"
#include "skinpreview/gdiplus_helpers.h"

namespace lumo::skinpreview {
namespace {

using Ids = forms::ControlGalleryIds;

// Every kind keeps its skin under one number.
constexpr int32_t kSkinProperty = props::ButtonEx::kSkin;
static_assert(kSkinProperty == props::WindowEx::kSkin && kSkinProperty == props::SelectthefolderEx::kSkin);

// A control's size as the layout gives it: the gallery may show it smaller where room is short.
Size LaidOutSize(std::string_view name) {
  for (const framework::ControlLayout& control : forms::kControlGalleryLayout.controls) {
    if (control.name == name) return {control.width, control.height};
  }
  return {};
}

bool IsDemoGroupKind(int32_t kind) {
  return kind == engine::kKindDialog || kind == engine::kKindMenu || kind == engine::kKindDropList;
}

}  // namespace

class ControlGalleryWindow {
 public:
  void Show(int32_t kind, std::span<const uint8_t> skin);
  void Close() {
    if (window_id_ != 0) framework::DestroyFormWindow(window_id_);
  }
  int32_t window_id() const { return window_id_; }

 private:
  bool Open();
  void HideSamples();
  void ShowSample(const forms::GallerySample& sample, int32_t kind);
  void ShowWithoutSample();
  // Where the window goes for a size it wants, and its moving there.
  Rect PlanPlace(Size wanted, Size smallest) const;
  void MoveTo(const Rect& place);
  // The dialog skin's demo buttons in the arrangement whose group box the window shows whole
  // where it is placed (two rows of two, as laid out, else one row, else one column): the
  // group's size.
  Size ArrangeDialogDemoButtons(int32_t percent);
  void ChooseFrame(int32_t sample_id);
  void OnFrameToggle();
  void SetFrame(std::span<const uint8_t> skin);
  ControlRef Ref(int32_t control_id) const { return {window_id_, control_id}; }
  int32_t Engine(int32_t control_id) const { return binding::EngineControlOfUnit(Ref(control_id)); }
  void SetSkin(int32_t control_id, std::span<const uint8_t> skin) {
    framework::SetProperty(window_id_, control_id, kSkinProperty, framework::Bytes(skin.begin(), skin.end()));
  }
  framework::Bytes& PreviewSkin() { return std::get<framework::Bytes>(preview_skin_); }
  int32_t ScalePercent(int32_t control_id) const;
  // The frame and the tab control paint over what lies on them: after a change to either, the
  // whole window is drawn again, children after their parents. The painting is done before this
  // returns and no other message is handled meanwhile: the preview is refreshed from inside the
  // skin editor's handlers (even while it is being created), and a click, a close or a queued
  // command run here would act on an editor half-way through a change.
  void RedrawAll() const {
    RedrawWindow(framework::WindowHandle(window_id_), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }

  int32_t window_id_ = 0;
  bool just_created_ = false;
  // The skin shown, held as the property value the sample is given: reused from one refresh to
  // the next, so a large skin is neither copied for the property nor given fresh memory each time.
  framework::PropertyValue preview_skin_ = framework::Bytes();
  std::vector<int32_t> child_controls_;
  DemoPopups popups_;
};

void ControlGalleryWindow::Show(int32_t kind, std::span<const uint8_t> skin) {
  PreviewSkin().assign(skin.begin(), skin.end());
  just_created_ = false;
  if (window_id_ == 0 && !Open()) return;
  EnableWindow(framework::WindowHandle(window_id_), TRUE);
  HideSamples();
  const forms::GallerySample* sample = forms::FindGallerySample(kind);
  if (sample) {
    ShowSample(*sample, kind);
  } else {
    ShowWithoutSample();
  }
}

bool ControlGalleryWindow::Open() {
  auto demo = [this](void (DemoPopups::*show)(HWND, std::span<const uint8_t>)) {
    return [this, show](const framework::EventArgs&) -> std::optional<int32_t> {
      (popups_.*show)(framework::WindowHandle(window_id_), PreviewSkin());
      return std::nullopt;
    };
  };
  framework::HandlerMap handlers{
      {"OnMessageBoxDemo", demo(&DemoPopups::ShowMessageBox)},
      {"OnInputBoxDemo", demo(&DemoPopups::ShowInputBox)},
      {"OnColourBoxDemo", demo(&DemoPopups::ShowColourBox)},
      {"OnTimeBoxDemo", demo(&DemoPopups::ShowTimeBox)},
      {"OnMenuDemo", demo(&DemoPopups::ShowMenu)},
      {"OnDropListDemo", demo(&DemoPopups::ShowDropList)},
      {"OnFrameToggle",
       [this](const framework::EventArgs&) -> std::optional<int32_t> {
         OnFrameToggle();
         return std::nullopt;
       }},
  };
  framework::OpenOptions options;
  options.visible = false;
  options.on_destroyed = [this] {
    window_id_ = 0;
    child_controls_.clear();
  };
  window_id_ = framework::OpenWindow(forms::kControlGalleryLayout, handlers, std::move(options));
  if (window_id_ == 0) return false;
  just_created_ = true;
  framework::SetProperty(window_id_, 0, framework::kWindowPropAlwaysOnTop, true);
  framework::SetProperty(window_id_, Ids::kTabs, props::SelectthefolderEx::kInt18, int32_t{-1});
  return true;
}

// Hides the tab control's direct children: the samples and the demo group boxes, but not the
// demo buttons inside those boxes.
void ControlGalleryWindow::HideSamples() {
  const int32_t tabs = Engine(Ids::kTabs);
  if (child_controls_.empty()) child_controls_ = ListChildControls(tabs);
  const int32_t sample_level = ControlGetNestingLevel(tabs) + 1;
  for (int32_t control : child_controls_) {
    if (control != tabs && ControlGetNestingLevel(control) == sample_level) ControlSetVisual(control, false);
  }
}

int32_t ControlGalleryWindow::ScalePercent(int32_t control_id) const {
  const auto call = binding::BoundEntries().CallInternalFunction_Ex;
  if (!call) return 100;
  const auto percent = static_cast<int32_t>(call(engine::kInternalScalePercent, Engine(control_id), 0, 0, 0));
  return percent > 0 ? percent : 100;
}

void ControlGalleryWindow::ShowSample(const forms::GallerySample& sample, int32_t kind) {
  const int32_t id = framework::FindControlId(window_id_, sample.name);
  const ControlRef ref = Ref(id);
  PrepareSample(kind, ref);
  // The dialog, menu and drop-list skins go to the demo pop-ups; their boxes keep the default.
  if (IsDemoGroupKind(kind)) {
    SetSkin(id, {});
  } else {
    framework::SetProperty(window_id_, id, kSkinProperty, preview_skin_);
  }
  FillTestDataOnce(kind, ref);
  framework::SetProperty(window_id_, Ids::kTabs, props::SelectthefolderEx::kCurrentPage, sample.page);

  const int32_t engine = Engine(id);
  const int32_t percent = ScalePercent(id);
  const Size sample_size =
      kind == engine::kKindDialog ? ArrangeDialogDemoButtons(percent) : LaidOutSize(sample.name);
  MoveTo(PlanPlace(GallerySize(sample_size, percent), SmallestSampleGallerySize(percent)));

  RECT client{};
  GetClientRect(framework::WindowHandle(window_id_), &client);
  const Size window{client.right - client.left, client.bottom - client.top};
  const int32_t toggle = Engine(Ids::kFrameToggle);
  const GalleryInnerLayout layout = LayOutGallery(window, sample_size, ControlGetWidth(toggle));
  ControlSetRect(Engine(Ids::kFrame), 0, 0, window.width, window.height);
  ControlSetRect(Engine(Ids::kTabs), layout.tab.x, layout.tab.y, layout.tab.width, layout.tab.height);
  ControlSetRect(toggle, layout.toggle_left, ControlGetTop(toggle), ControlGetWidth(toggle), ControlGetHeight(toggle));
  ControlSetRect(engine, layout.sample.x, layout.sample.y, layout.sample.width, layout.sample.height);

  SetSkin(Ids::kTabs, {});
  ControlSetVisual(engine, true);
  ControlSetVisual(toggle, true);
  ControlSetVisual(Engine(Ids::kTabs), true);
  HWND hwnd = framework::WindowHandle(window_id_);
  ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // The controls are drawn, the sample's picture chooses the frame, and the window is drawn
  // once more with that frame.
  ControlUpdateCache();
  ChooseFrame(id);
  RedrawAll();
}

void ControlGalleryWindow::ShowWithoutSample() {
  const int32_t tabs = Engine(Ids::kTabs);
  ControlSetVisual(tabs, false);
  const Size empty = EmptyGallerySize(ScalePercent(Ids::kTabs));
  MoveTo(PlanPlace(empty, empty));
  RECT client{};
  HWND hwnd = framework::WindowHandle(window_id_);
  GetClientRect(hwnd, &client);
  ControlSetRect(Engine(Ids::kFrame), 0, 0, client.right, client.bottom);
  ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  RedrawAll();
}

namespace {

// The height of the editors' drawn title bars, which a system caption does not pass.
constexpr int32_t kCaptionHeight = 34;

Rect ScreenRectOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The controls of an editor the gallery covers last: its commands (the title bar with its
// buttons, and a toolbar along the window's bottom edge, where 确定 and 取消 are) before all, then
// the value lists the designer reads and edits in, then the parts the designer works in (other
// toolbars, trees of the libraries, icon lists, drawing boards). Panels of fields are left out:
// they fill from the top, and the gallery goes as low over them as it can.
enum class PartRole { kNone, kCommands, kRead, kWorkedIn };
PartRole RoleOf(const framework::ControlEntry& control, const Rect& place, const Rect& window) {
  if (!control.kind) return PartRole::kNone;
  switch (control.kind->kind_code) {
    case engine::kKindWindow:
      return PartRole::kCommands;
    case engine::kKindToolbar: {
      const int32_t below = window.y + window.height - (place.y + place.height);
      return below < place.height ? PartRole::kCommands : PartRole::kWorkedIn;
    }
    case engine::kKindSuperList:
      return PartRole::kRead;
    case engine::kKindTreeList:
    case engine::kKindIconList:
    case engine::kKindDrawPanel:
      return PartRole::kWorkedIn;
    default:
      return PartRole::kNone;
  }
}

// Whether `window` and every window between it and `top` carry the visible style: shown once
// `top` shows.
bool ShownWithin(HWND window, HWND top) {
  for (HWND w = window; w && w != top; w = GetParent(w)) {
    if ((GetWindowLongW(w, GWL_STYLE) & WS_VISIBLE) == 0) return false;
  }
  return true;
}

// The program's other windows on the screen, the editor windows the gallery keeps clear of: every
// window of the framework whose top-level window shows, top-level or docked in the edit frame
// (itself in a host's window), each where the screen shows it; and the parts of them it keeps
// clear of above all. A docked editor counts before it shows: it opens the gallery while it is
// being made, before it shows itself.
struct EditorsOnScreen {
  std::vector<Rect> windows;
  std::vector<Rect> commands;
  std::vector<Rect> worked_in;
  std::vector<Rect> read;
};
EditorsOnScreen FindEditorsOnScreen(HWND gallery, const Rect& work_area) {
  EditorsOnScreen found;
  // A window maximised shows its caption buttons along the work area's top.
  found.commands.push_back({work_area.x, work_area.y, work_area.width, kCaptionHeight});
  for (const auto& entry : framework::Registry().Windows()) {
    HWND window = static_cast<HWND>(entry->native_window);
    if (!window || window == gallery) continue;
    HWND root = GetAncestor(window, GA_ROOT);
    if (!IsWindowVisible(root) || IsIconic(root) || (window == root && !IsWindowVisible(window))) continue;
    const Rect window_place = ScreenRectOf(window);
    found.windows.push_back(window_place);
    // A top-level window's caption, drawn by the system (the host's frame) or by a title bar.
    if (window == root) found.commands.push_back({window_place.x, window_place.y, window_place.width, kCaptionHeight});
    for (const auto& control : entry->Controls()) {
      HWND part = static_cast<HWND>(control->native_window);
      if (!part || !ShownWithin(part, window)) continue;
      const Rect place = ScreenRectOf(part);
      switch (RoleOf(*control, place, window_place)) {
        case PartRole::kCommands:
          found.commands.push_back(place);
          break;
        case PartRole::kWorkedIn:
          found.worked_in.push_back(place);
          break;
        case PartRole::kRead:
          found.read.push_back(place);
          break;
        case PartRole::kNone:
          break;
      }
    }
  }
  return found;
}

// The screen less the taskbar.
Rect WorkArea() {
  const RECT area = framework::GetWorkArea();
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

}  // namespace

Rect ControlGalleryWindow::PlanPlace(Size wanted, Size smallest) const {
  HWND hwnd = framework::WindowHandle(window_id_);
  const Rect current = ScreenRectOf(hwnd);
  const Rect work_area = WorkArea();
  const EditorsOnScreen editors = FindEditorsOnScreen(hwnd, work_area);
  return PlaceGallery(just_created_, current, wanted, work_area, editors.windows, smallest,
                      {editors.commands, editors.worked_in, editors.read});
}

void ControlGalleryWindow::MoveTo(const Rect& place) {
  HWND hwnd = framework::WindowHandle(window_id_);
  if (place != ScreenRectOf(hwnd)) {
    SetWindowPos(hwnd, nullptr, place.x, place.y, place.width, place.height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

Size ControlGalleryWindow::ArrangeDialogDemoButtons(int32_t percent) {
  const int32_t count = static_cast<int32_t>(std::size(forms::kDialogDemoButtons));
  std::optional<ButtonArrangement> chosen;
  for (const int32_t columns : {forms::kDialogDemoColumns, count, 1}) {
    ButtonArrangement arrangement = ArrangeDemoButtons(count, columns, forms::kDemoButtonGrid);
    const Rect place = PlanPlace(GallerySize(arrangement.group, percent), SmallestSampleGallerySize(percent));
    // The window has no border: its client area is its whole size.
    const Rect shown = LayOutGallery({place.width, place.height}, arrangement.group, 0).sample;
    const bool whole = shown.width == arrangement.group.width && shown.height == arrangement.group.height;
    if (!chosen || whole) chosen = std::move(arrangement);
    if (whole) break;
  }
  for (size_t i = 0; i < chosen->buttons.size(); ++i) {
    const Rect& r = chosen->buttons[i];
    ControlSetRect(Engine(forms::kDialogDemoButtons[i]), r.x, r.y, r.width, r.height);
  }
  return chosen->group;
}

// The frame follows the sample's centre colour: dark behind a bright, colourful sample.
void ControlGalleryWindow::ChooseFrame(int32_t sample_id) {
  const auto bitmap = reinterpret_cast<HBITMAP>(ControlGetHBITMAP(Engine(sample_id)));
  const gdi::GdipBitmap picture = HbitmapToGdiplus(bitmap);
  if (!picture) return;
  const gdi::GdipBitmap small = CreateArgbBitmap(5, 5);
  {
    const gdi::GdipGraphics graphics = GraphicsOfImage(small.get());
    DrawImageScaled(graphics.get(), picture.get(), 0, 0, 5, 5);
  }
  const uint32_t pixel = PixelAt(small.get(), 2, 2);
  const Hsv tone = RgbToHsv(static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                            static_cast<uint8_t>(pixel));
  const std::span<const uint8_t> wanted = WantsDarkFrame(tone) ? DarkFrameSkin() : LightFrameSkin();
  const framework::PropertyValue current = framework::GetProperty(window_id_, Ids::kFrame, kSkinProperty);
  const auto* bytes = std::get_if<framework::Bytes>(&current);
  if (bytes && std::ranges::equal(*bytes, wanted)) return;
  SetFrame(wanted);
}

void ControlGalleryWindow::OnFrameToggle() {
  const framework::PropertyValue current = framework::GetProperty(window_id_, Ids::kFrame, kSkinProperty);
  const auto* bytes = std::get_if<framework::Bytes>(&current);
  const bool light = bytes && std::ranges::equal(*bytes, LightFrameSkin());
  SetFrame(light ? DarkFrameSkin() : LightFrameSkin());
  RedrawAll();
}

// The frame's skin and title-bar buttons that read on it; the caller draws the window again.
void ControlGalleryWindow::SetFrame(std::span<const uint8_t> skin) {
  SetSkin(Ids::kFrame, skin);
  const bool light = std::ranges::equal(skin, LightFrameSkin());
  const std::span<const uint8_t> buttons = light ? LightFrameButtons() : std::span<const uint8_t>();
  framework::SetProperty(window_id_, Ids::kFrame, props::WindowEx::kControlButtons,
                         framework::Bytes(buttons.begin(), buttons.end()));
}

namespace {
ControlGalleryWindow* plugged_gallery = nullptr;
}  // namespace

void ControlGalleryDeleter::operator()(ControlGalleryWindow* gallery) const {
  if (plugged_gallery == gallery) plugged_gallery = nullptr;
  gallery->Close();
  delete gallery;
}

OwnedControlGallery MakeControlGallery() { return OwnedControlGallery(new ControlGalleryWindow); }

void PlugControlGallery(ControlGalleryWindow* gallery) { plugged_gallery = gallery; }

std::vector<int32_t> ListChildControls(int32_t engine_control) {
  // The engine's list: a block of int32 handles.
  const std::vector<uint8_t> block = binding::MakeBinResult(ControlEnumerateChild(engine_control));
  std::vector<int32_t> controls(block.size() / 4);
  if (!controls.empty()) std::memcpy(controls.data(), block.data(), controls.size() * 4);
  return controls;
}

void ShowSkinPreview(int32_t /*caller*/, int32_t kind, std::span<const uint8_t> skin) {
  if (plugged_gallery) plugged_gallery->Show(kind, skin);
}

void CloseSkinPreview() {
  if (plugged_gallery) plugged_gallery->Close();
}

int32_t SkinPreviewWindowId() { return plugged_gallery ? plugged_gallery->window_id() : 0; }

}  // namespace lumo::skinpreview
