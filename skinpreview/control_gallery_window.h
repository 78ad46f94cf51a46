// The live skin preview: the control gallery window that puts a skin on the sample control of
// its kind, sized around the sample at the right edge of the screen or, where that would cover
// an editor window, beside the editors (gallery_geometry.h), with a light or dark frame picked
// from the sample's colours. The skin editor calls ShowSkinPreview after every change and
// CloseSkinPreview when its preview is switched off or it closes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace lumo::skinpreview {

// The gallery window's object, made by its owner (the program's editor registry, or a test), which
// plugs it in; the calls below act on the one plugged in, and without one show nothing. Its end
// closes its window.
class ControlGalleryWindow;
struct ControlGalleryDeleter {
  void operator()(ControlGalleryWindow* gallery) const;
};
using OwnedControlGallery = std::unique_ptr<ControlGalleryWindow, ControlGalleryDeleter>;
OwnedControlGallery MakeControlGallery();
void PlugControlGallery(ControlGalleryWindow* gallery);

// Shows `skin` (packed skin bytes; empty: the engine's default skin) on the sample of `kind`,
// opening the window on the first call. The caller code is not used.
void ShowSkinPreview(int32_t caller, int32_t kind, std::span<const uint8_t> skin);
// Destroys the window when it is open; its demo menu and drop list stay for the next one.
void CloseSkinPreview();
// The open window's number, 0 when there is none.
int32_t SkinPreviewWindowId();

// All engine controls inside `engine_control`, from the engine's child list.
std::vector<int32_t> ListChildControls(int32_t engine_control);

}  // namespace lumo::skinpreview
