/*
 * Runs the colour picker as a modal engine form. OpenColourPicker builds one ColourPickerWindow on
 * the stack, and its Run registers a handler for each form event, then blocks in RunModal until
 * the window is destroyed and answers result_. OnCreated fills the toolbars and card list,
 * restacks the close button, shows the initial colour and the Open Color card, and only then sets
 * created_. The board control's current colour is the one shared state: each source (card press,
 * paste, eyedropper, transparent button) goes through ShowColourText, which writes it and
 * refreshes the label and format titles, and OnOk copies it into result_. The favourites file is
 * read and rewritten whole on each add or remove.
 */
#include "editors/font_colour/colour_picker_window.h"

#include <optional>
#include <utility>
#include <vector>

#include "binding/commands.h"
#include "common/files/whole_file.h"
#include "common/text/wide_text.h"
#include "binding/value_conversions.h"
#include "common/gdi/gdi_owners.h"
#include "common/win/key_state.h"
#include "dispatch/library_folder.h"
#include "editors/font_colour/colour_values.h"
#include "editors/common/editor_command_runner.h"
#include "editors/common/editor_list_skin.h"
#include "editors/common/engine_toolbar.h"
#include "engine/abi/control_properties.h"
#include "forms/colour_picker_window.h"
#include "itemdata/font_description.h"
#include "platform/framework/framework.h"
#include "platform/framework/services.h"
#include "editors/common/program_data.h"

namespace lumo::editors {
namespace {

using Ids = forms::ColourPickerIds;

// Text colour given to every card entry's name; it is passed to the list as a signed int32.
constexpr uint32_t kCardNameColour = 0xFFC5C5C5;
// The card shown when the window opens: card 2 in BuiltInColourCard's numbering, which parses the
// Open Color text.
constexpr int32_t kOpenColorCard = 2;
// The command bar's first three buttons are the ARGB, RGB and HEX format buttons; buttons from
// this index on are told apart by their titles in OnCommandButton.
constexpr int32_t kFormatButtons = 3;
constexpr char kFavouritesNotReadText[] = "无法读取收藏颜色文件，收藏没有改动。";

// One picker session. Its handlers and options capture this, so the object must outlive RunModal,
// which it does as a local in OpenColourPicker.
class ColourPickerWindow {
 public:
  // result_ starts as initial, so closing by Escape, the close button, 取消 or focus loss answers
  // the starting colour.
  ColourPickerWindow(int32_t initial, bool on_top, bool close_on_focus_loss)
      : initial_(initial), result_(initial), on_top_(on_top), close_on_focus_loss_(close_on_focus_loss) {}

  int32_t Run(HWND owner) {
    framework::HandlerMap handlers;
    // Wraps a member action that takes the event's first argument into a handler that always
    // returns no value of its own.
    auto add = [&](const char* name, auto action) {
      handlers.emplace(name, [this, action](const framework::EventArgs& args) -> std::optional<int32_t> {
        action(*this, args.args[0]);
        return std::nullopt;
      });
    };
    // The board holds the new colour already; its event's argument says the same.
    add("OnBoardColour", [](ColourPickerWindow& w, int32_t) { w.ShowColourText(w.BoardColour(), true); });
    add("OnCardButton", [](ColourPickerWindow& w, int32_t card) { w.ShowColourCard(card); });
    add("OnCardItemPressed", [](ColourPickerWindow& w, int32_t item) { w.OnCardItemPressed(item); });
    add("OnCardItemRightClick", [](ColourPickerWindow& w, int32_t item) { w.RemoveFavouriteColour(item); });
    add("OnAddFavourite", [](ColourPickerWindow& w, int32_t) { w.AppendFavouriteColour(); });
    // Copies the board's ARGB as signed decimal, the same text the first format button copies.
    add("OnCopyColour", [](ColourPickerWindow& w, int32_t) { w.CopyText(std::to_string(w.BoardColour())); });
    add("OnPasteColour", [](ColourPickerWindow& w, int32_t) {
      // Clipboard text goes through ColourOfText, so text with no leading number, or no clipboard
      // text at all, gives 0, as the transparent button does.
      w.ShowColourText(ColourOfText(framework::GetClipboardText().value_or("")), false);
    });
    // 0 has alpha 0. Like every unforced update, it does nothing when the board already holds 0.
    add("OnTransparent", [](ColourPickerWindow& w, int32_t) { w.ShowColourText(0, false); });
    add("OnCloseButton", [](ColourPickerWindow& w, int32_t) { framework::DestroyFormWindow(w.window_id_); });
    add("OnCommandButton", [](ColourPickerWindow& w, int32_t index) { w.OnCommandButton(index); });
    add("OnEyedropperDown", [](ColourPickerWindow& w, int32_t) { w.OnEyedropper(true); });
    add("OnEyedropperUp", [](ColourPickerWindow& w, int32_t) { w.OnEyedropper(false); });
    add("OnEyedropperMove", [](ColourPickerWindow& w, int32_t) {
      if (!w.eyedropper_) return;
      // The picker follows the pointer only while the button is held: a let-go the eyedropper
      // never saw (over another program's window, its capture taken away) ends the picking here.
      if (!WasKeyDownAtMessage(VK_LBUTTON)) {
        w.OnEyedropper(false);
        return;
      }
      // The pixel arrives as 0x00BBGGRR and becomes opaque ARGB. A failed screen read gives 0 and
      // so opaque black.
      w.ShowColourText(ColourRefToArgb(ScreenPixelColour(), 255, true), false);
    });
    // This handler is registered apart from add because it needs the hovered button's control id.
    // Argument 1 means the pointer entered; any other value means it left.
    handlers.emplace("OnTipButtonHover", [this](const framework::EventArgs& args) -> std::optional<int32_t> {
      OnTipButtonHover(args.control_id, args.args[0] == 1);
      return std::nullopt;
    });
    framework::OpenOptions options;
    // An owner that is null or no longer a window is dropped, and the picker opens without an
    // owner.
    options.owner = owner && IsWindow(owner) ? owner : nullptr;
    options.on_created = [this](int32_t window_id) { OnCreated(window_id); };
    options.on_escape = [this] { OnCancel(); };
    options.on_enter = [this] { OnOk(); };
    // created_ keeps a deactivation that arrives before OnCreated has finished from destroying the
    // window half set up.
    options.on_deactivated = [this] {
      if (close_on_focus_loss_ && created_) framework::DestroyFormWindow(window_id_);
    };
    framework::RunModal(forms::kColourPickerLayout, handlers, std::move(options));
    // Only OnOk changes result_ after construction, so every other way out answers initial.
    return result_;
  }

 private:
  ControlRef At(int32_t control) const { return {window_id_, control}; }

  void OnCreated(int32_t window_id) {
    window_id_ = window_id;
    FillToolbar(Ids::kCommandBar, forms::kColourPickerButtons);
    FillToolbar(Ids::kCardBar, forms::kColourCardButtons);
    UseEditorListSkin(At(Ids::kCardList), 2900);
    // Each entry of the card list: a colour swatch and the colour's name beside it.
    const int32_t list = ControlGetBindControl(At(Ids::kCardList));
    itemdata::FontDescription font;
    font.SetFontDescription(u"微软雅黑", 13, 0, 0, 0, 0);
    const auto font_blob = font.PackFontBlob();
    ControlInsertElem(list, 1, -1, -1, 2);
    ControlSetElemAttribute_Colour(list, 1, -1, 0, -1, 0, 1, 0, 6, 40, 40, 0);
    // The name as wide as the entry and centred under the swatch, so long names show whole.
    constexpr int32_t kCentred = 4 | 1;
    ControlSetElemAttribute_Text(list, 1, -1, 1, -1, 0, 16, 0, -3, forms::kColourCardItemWidth - 4, 35, 0,
                                 std::span<const uint8_t>(font_blob), kCentred);
    ShowEyedropper(false);
    ShowButtonPictures();
    // The title bar spans the window's top and would cover the close button and take its clicks:
    // the button goes on top, and the title bar paints around it. A transparent window clips no
    // sibling, so the button (whose pictures fill it) is made opaque for the title bar to leave
    // its square alone.
    HWND title = framework::ControlHandle(window_id, Ids::kTitleBar);
    HWND close = framework::ControlHandle(window_id, Ids::kClose);
    SetWindowLongPtrW(title, GWL_STYLE, GetWindowLongPtrW(title, GWL_STYLE) | WS_CLIPSIBLINGS);
    SetWindowLongPtrW(close, GWL_EXSTYLE, GetWindowLongPtrW(close, GWL_EXSTYLE) & ~WS_EX_TRANSPARENT);
    // HWND_TOP raises the button above the title bar in sibling order, and SWP_FRAMECHANGED makes
    // the changed extended style take effect without moving, sizing or activating.
    SetWindowPos(close, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // The update is forced, so the label and format titles are written even when the board already
    // holds initial.
    ShowColourText(initial_, true);
    ShowColourCard(kOpenColorCard);
    // Always-on-top is set, the window is raised, and then the flag is set to the caller's choice,
    // so the picker starts in front even when it is not to stay on top.
    framework::SetProperty(window_id, 0, framework::kWindowPropAlwaysOnTop, true);
    BringWindowToTop(framework::WindowHandle(window_id));
    framework::SetProperty(window_id, 0, framework::kWindowPropAlwaysOnTop, on_top_);
    created_ = true;
  }

  // The engine's default picture-button skin is a bare face: each button gets its own picture.
  void ShowButtonPictures() const {
    using skineditor::PickerButton;
    const std::pair<int32_t, PickerButton> buttons[] = {
        {Ids::kAddFavourite, PickerButton::kFavourite}, {Ids::kCopy, PickerButton::kCopy},
        {Ids::kPaste, PickerButton::kPaste},            {Ids::kTransparent, PickerButton::kTransparent},
        {Ids::kClose, PickerButton::kClose}};
    for (const auto& [control, button] : buttons) {
      const std::span<const uint8_t> skin = skineditor::PickerButtonSkin(button);
      // A button whose skin is empty keeps the engine's default face.
      if (skin.empty()) continue;
      framework::SetProperty(window_id_, control, props::ImagebuttonEx::kSkin, framework::Bytes(skin.begin(), skin.end()));
    }
  }

  void FillToolbar(int32_t toolbar, std::span<const forms::ToolbarButtonLayout> buttons) const {
    DeleteButton_ToolbarEx(At(toolbar), -1);
    for (const auto& button : buttons) {
      InsertButton_ToolbarEx(At(toolbar), -1, button.data, 0, button.title, 0, button.width, 0, 1, 0, 0);
    }
  }

  // A property value that does not hold an int32 reads as 0.
  int32_t BoardColour() const {
    const framework::PropertyValue value = framework::GetProperty(window_id_, Ids::kBoard, props::ColorPickEx::kCurrentColour);
    const auto* colour = std::get_if<int32_t>(&value);
    return colour ? *colour : 0;
  }

  // Without force, an unchanged colour costs nothing. OnBoardColour must force, because the board
  // already holds the new colour and the check would skip the label and title refresh.
  void ShowColourText(int32_t colour, bool force) {
    if (!force && colour == BoardColour()) return;
    framework::SetProperty(window_id_, Ids::kBoard, props::ColorPickEx::kCurrentColour, colour);
    framework::SetProperty(window_id_, Ids::kColourLabel, props::LabelEx::kText, ColourLabelText(colour));
    const ColourTextForms forms = ColourTexts(colour);
    // Title i goes to command-bar button i; OnCommandButton copies the matching copies[i] for the
    // same index.
    for (int32_t i = 0; i < kFormatButtons; ++i) SetButtonTitle_ToolbarEx(At(Ids::kCommandBar), i, forms.titles[i]);
  }

  std::vector<ColourEntry> CardEntries(int32_t card) const {
    // Card 0 is read from the favourites file each time it is shown. A missing or unreadable file
    // gives an empty card.
    if (card != kFavouritesCard) return BuiltInColourCard(card);
    const auto bytes = framework::ReadFileBytes(ColourFavouritesFile()).value_or(std::vector<uint8_t>{});
    return ParseFavourites(std::string(bytes.begin(), bytes.end()));
  }

  void ShowColourCard(int32_t card) {
    // Valid cards run from 0 (favourites) to kColourCardCount - 1. Any other number is ignored
    // before the bar or the list changes.
    if (card < 0 || card >= kColourCardCount) return;
    EngineToolbar cards(At(Ids::kCardBar));
    CheckButtonByIndex(cards, card);
    shown_card_ = card;
    const int32_t list = ControlGetBindControl(At(Ids::kCardList));
    // Updates stay locked while the list is emptied and refilled (526 entries for card 1) and are
    // unlocked at the end.
    ControlLockUpdate(list);
    DeleteItem_IcoListboxEx(At(Ids::kCardList), -1, 0);
    for (const ColourEntry& entry : CardEntries(card)) {
      // The colour is also stored as the item's data, which OnCardItemPressed and
      // RemoveFavouriteColour read back.
      const int32_t item = InsertItemA_IcoListboxEx(At(Ids::kCardList), -1, 1, entry.colour);
      ControlSetElemData_Colour(list, 1, item, -1, 0, 0, 1, 0, -1, entry.colour);
      ControlSetElemDataA_Text(list, 1, item, -1, 1, 0, 1, 0, entry.name, static_cast<int32_t>(kCardNameColour));
    }
    // After a refill, no item is selected.
    framework::SetProperty(window_id_, Ids::kCardList, props::IcoListboxEx::kSelectedItem, -1);
    ControlUnlockUpdate(list);
  }

  void OnCardItemPressed(int32_t item) {
    // A negative item (a press on no item) is ignored. Pressing the colour the board already holds
    // changes nothing.
    if (item >= 0) ShowColourText(GetItemData_IcoListboxEx(At(Ids::kCardList), item), false);
  }

  void AppendFavouriteColour() {
    const std::string path = ColourFavouritesFile();
    // A favourites file that exists but cannot be read is never replaced by the one new colour.
    const WholeFileRead read = ReadWholeFile(TextToWide(path));
    // A missing file is accepted: the append starts from empty text, so the new file begins with
    // CR LF before the colour, and ParseFavourites skips that empty line.
    if (!read.ok() && read.fault != FileReadFault::kMissing) {
      framework::ShowFileMessage(framework::WindowHandle(window_id_), kFavouritesNotReadText, path);
      return;
    }
    // For example, old text "-1" and board -7958890 give "-1\r\n-7958890".
    const std::string text = AppendFavouriteText(std::string(read.bytes.begin(), read.bytes.end()), BoardColour());
    if (!WriteFavourites(path, text)) return;
    // The list is refilled only when favourites are the shown card; otherwise the next
    // ShowColourCard(0) reads the file anew.
    if (shown_card_ == kFavouritesCard) ShowColourCard(kFavouritesCard);
  }

  // The list shows the favourites file's colours in its order: the file is written without the
  // item first, and the item leaves the list only once the file holds the change.
  void RemoveFavouriteColour(int32_t item) {
    const int32_t count = GetItemCount_IcoListboxEx(At(Ids::kCardList));
    // Only the favourites card is edited, and only for an existing item. The count comes from the
    // list, which was filled from the file in its order.
    if (shown_card_ != kFavouritesCard || item < 0 || item >= count) return;
    std::vector<int32_t> left;
    left.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
      // The colours come from item data, so the rewrite holds decimal numbers only. A line
      // "4287008406" in the old file comes back as "-7958890".
      if (i != item) left.push_back(GetItemData_IcoListboxEx(At(Ids::kCardList), i));
    }
    if (!WriteFavourites(ColourFavouritesFile(), FavouritesText(left))) return;
    // The item is removed only after the file holds the change; the rest of the list is not
    // rebuilt.
    DeleteItem_IcoListboxEx(At(Ids::kCardList), item, 1);
  }

  bool WriteFavourites(const std::string& path, const std::string& text) const {
    // On a failed write the user is told, and false keeps callers from changing the list.
    if (framework::WriteFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()))) return true;
    framework::ShowFileMessage(framework::WindowHandle(window_id_), kSaveFileFailedText, path);
    return false;
  }

  void OnCommandButton(int32_t index) {
    // Indices 0 to 2 copy the matching form, e.g. "#868E96" for index 2. Other buttons act by
    // their titles.
    if (index >= 0 && index < kFormatButtons) {
      CopyText(ColourTexts(BoardColour()).copies[static_cast<size_t>(index)]);
      return;
    }
    const std::string title = GetButtonTitle_ToolbarEx(At(Ids::kCommandBar), index);
    // 确定 accepts the board's colour and 取消 closes with result_ unchanged; a button with any other
    // title does nothing.
    if (title == "确定") {
      OnOk();
    } else if (title == "取消") {
      OnCancel();
    }
  }

  void OnOk() {
    // The board's colour is read before the window is destroyed, while the control still exists.
    result_ = BoardColour();
    framework::DestroyFormWindow(window_id_);
  }
  void OnCancel() { framework::DestroyFormWindow(window_id_); }

  // While the left button is held on the eyedropper, every mouse move anywhere picks the pixel
  // under the pointer; the icon makes way for the eyedropper pointer meanwhile.
  void OnEyedropper(bool down) {
    eyedropper_ = down;
    // While the button is held, the capture goes to the eyedropper's bound control, so moves
    // outside the window still reach OnEyedropperMove.
    ControlSetCaptureControl(down ? ControlGetBindControl(At(Ids::kEyedropper)) : 0);
    ShowEyedropper(down);
  }

  void ShowEyedropper(bool picking) const {
    // Exactly one of picture and cursor gets the eyedropper bytes; the other is set to empty
    // bytes.
    const std::span<const uint8_t> icon = picking ? std::span<const uint8_t>() : skineditor::EyedropperIcon();
    const std::span<const uint8_t> pointer = picking ? skineditor::EyedropperPointer() : std::span<const uint8_t>();
    framework::SetProperty(window_id_, Ids::kEyedropper, props::PictureBoxEx::kPicture,
                           framework::Bytes(icon.begin(), icon.end()));
    framework::SetProperty(window_id_, Ids::kEyedropper, props::PictureBoxEx::kCursor,
                           framework::Bytes(pointer.begin(), pointer.end()));
  }

  void OnTipButtonHover(int32_t button, bool enter) {
    if (enter) {
      // Any hovered button other than the favourite and copy buttons gets the paste tip.
      const char* tip = button == Ids::kAddFavourite ? "收藏颜色" : button == Ids::kCopy ? "复制颜色" : "粘贴颜色";
      // The tip makes its own font of the record; the record is released right after.
      const int32_t font = PackArgs_StructEx(1, {ArgValue("微软雅黑"), 12, 0, 0, 0, 0}).record;
      PopUpTipBoxEx(tip, 0, 0, 0, 0, 0, 3000, 0, static_cast<int32_t>(0xFEFFFFFFu),
                    static_cast<int32_t>(0xFE808080u), 0, font, static_cast<int32_t>(0xFF000000u), 0, 255);
      // A zero record was never made, so there is nothing to release.
      if (font != 0) Destroy_StructEx(font);
    } else {
      CloseTipBoxEx();
    }
    ControlUpdateCache();
  }

  void CopyText(const std::string& text) const {
    // A failed clipboard write only warns the user; nothing else changes.
    if (!framework::SetClipboardText(text)) {
      framework::ShowMessageBox(framework::WindowHandle(window_id_), kClipboardBusyText, "提示", MB_OK | MB_ICONWARNING);
    }
  }

  int32_t window_id_ = 0;
  int32_t initial_;
  int32_t result_;
  bool on_top_;
  bool close_on_focus_loss_;
  // True between eyedropper down and up. Moves outside that span are ignored.
  bool eyedropper_ = false;
  // Set as OnCreated's last step and read only by the deactivation handler.
  bool created_ = false;
  int32_t shown_card_ = -1;  // the card whose colours the list shows
};

}  // namespace

int32_t OpenColourPicker(int32_t initial, int32_t on_top, int32_t close_on_focus_loss, HWND owner) {
  // Only 1 counts as true for either flag; any other number is false.
  ColourPickerWindow window(initial, on_top == 1, close_on_focus_loss == 1);
  return window.Run(owner);
}

std::string ColourFavouritesFile() { return LibraryFolder() + "\\myclour.ini"; }

int32_t ScreenPixelColour() {
  POINT point{};
  // Each failing step answers 0, the same value as a black pixel.
  if (!GetCursorPos(&point)) return 0;
  const gdi::WindowDc screen(nullptr);
  if (!screen.get()) return 0;
  const COLORREF colour = GetPixel(screen.get(), point.x, point.y);
  // CLR_INVALID, returned for a point outside the screen DC's clipping region, also gives 0.
  return colour == CLR_INVALID ? 0 : static_cast<int32_t>(colour);
}

}  // namespace lumo::editors
