// The web picture editor "在线图标库": a picture edited in the web service's picture page, or an
// icon downloaded from the outside icon site, delivered later to the clipboard, the open picture
// editor or the open material editor. Not modal; made once, then hidden and shown again.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/framework/form_registry.h"

namespace lumo::editors {

enum class PictureTarget : int32_t { kClipboard = 0, kPictureEditor = 1, kMaterialEditor = 2 };

// Targets 1 and 2: the picture editor and the material editor register what takes a picture for
// them (an empty function unregisters). With none registered, a picture for the target is dropped.
using PictureReceiver = std::function<void(std::span<const uint8_t> picture)>;
void SetPictureReceiver(PictureTarget target, PictureReceiver receiver);
// The element list the material editor loads for a delivered picture: one picture element with
// fifteen zero fields, mode 0.
std::vector<uint8_t> PictureElementList(std::span<const uint8_t> picture);

class WebPictureEditor {
 public:
  void Open(std::span<const uint8_t> picture, PictureTarget target);
  // The page's calls under "oneditimagercok"; always answers 0. Heard only while the browser
  // shows one of the service's picture pages: a page it moved to by itself is not.
  int32_t HandleImagePageCallback(const std::string& command, const std::string& argument1,
                                  const std::string& argument2);
  // Hands the picture to the target, then hides the window.
  void DeliverEditedPicture(std::span<const uint8_t> picture);
  // The capture timer's tick: on code 1 the timer ends, the browser control's picture is
  // delivered and the control goes back to its place and size.
  void CaptureBrowserPicture(int32_t timer, int32_t code);

  bool Loaded() const;
  int32_t window_id() const { return window_id_; }

 private:
  void OnCreated(int32_t window_id);
  std::optional<int32_t> OnPageButton(const framework::EventArgs& args);
  std::optional<int32_t> OnDownload(const framework::EventArgs& args);
  void ShowPage(int32_t button);
  void SendPictureToPage();
  void StartCapture(const std::string& width, const std::string& height);
  void SetTransparent(bool transparent);
  void Hide();
  // The address the browser control shows now, as it reports it.
  std::string PageAddress() const;

  int32_t window_id_ = 0;
  std::vector<uint8_t> picture_;
  PictureTarget target_ = PictureTarget::kClipboard;
};

// The window that OpenWebPictureEditor opens and the page's callbacks reach; the program plugs in
// the one it owns (none: the launcher says the editor is pending).
void PlugWebPictureEditor(WebPictureEditor* editor);
void OpenWebPictureEditor(std::span<const uint8_t> picture, PictureTarget target);

}  // namespace lumo::editors
