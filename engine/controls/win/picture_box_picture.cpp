/*
 * Draws the picture box's picture. PaintPictureBoxPicture asks PictureOf for the decoded picture,
 * then hands it to DrawPicturePlaced with the placement property. PictureOf keeps the last
 * property bytes and their decoding in the control's kind state, and decodes again only when the
 * bytes differ. Decode turns the bytes into a shared skin picture; with eight bytes it looks up a
 * built-in picture first.
 */
#include "engine/controls/win/picture_box_picture.h"

#include <objidl.h>

#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include <gdiplus.h>

#include "common/gdi/gdi_owners.h"
#include "engine/core/engine_hooks.h"
#include "engine/controls/win/picture_placement.h"
#include "engine/controls/win/skin_look.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace lumo::engine {
namespace {

// The decoded picture and the property bytes it was decoded from.
struct BoxPicture {
  std::vector<uint8_t> bytes;
  std::shared_ptr<const SkinPicture> picture;
};

// Four bytes never give a picture. Eight bytes are read as a built-in id taken from their first
// four, and give null when the core hook is absent or knows no such id. Bytes of any other length
// are decoded as they are.
std::shared_ptr<const SkinPicture> Decode(std::span<const uint8_t> bytes) {
  if (bytes.size() == 4) return nullptr;  // a picture handle of another module: never taken as one
  if (bytes.size() == 8) {
    const auto find = GetEngineCoreHooks().find_builtin_data;
    int32_t id = 0;
    std::memcpy(&id, bytes.data(), sizeof id);
    std::span<const uint8_t> builtin;
    if (!find || !find(id, &builtin)) return nullptr;
    bytes = builtin;
  }
  return SharedSkinPicture(bytes);
}

const SkinPicture* PictureOf(const EngineControl& control) {
  // Both the picture (index 8) and placement (index 9) properties must exist, so the list needs at
  // least ten entries.
  if (control.properties.size() <= kPictureBoxPlacementIndex) return nullptr;
  const std::vector<uint8_t>& bytes = control.properties[kPictureBoxPictureIndex].bytes;
  BoxPicture* state = KindState<BoxPicture>(control.handle);
  if (!state) return nullptr;
  // The bytes are compared one by one: an unchanged property reuses the earlier decoding, and
  // empty bytes clear it without decoding.
  if (state->bytes != bytes) {
    state->bytes = bytes;
    state->picture = bytes.empty() ? nullptr : Decode(bytes);
  }
  return state->picture.get();
}

}  // namespace

void PaintPictureBoxPicture(const EngineControl& control, HDC dc, int width, int height) {
  const SkinPicture* picture = PictureOf(control);
  if (!picture) return;
  GpGraphics* raw = nullptr;
  if (GdipCreateFromHDC(dc, &raw) != Ok) return;
  gdi::GdipGraphics graphics(raw);
  DrawPicturePlaced(graphics.get(), picture->bitmap.get(), picture->width, picture->height, width, height,
                    control.properties[kPictureBoxPlacementIndex].number);
}

}  // namespace lumo::engine
