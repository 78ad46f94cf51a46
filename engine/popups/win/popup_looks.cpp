/*
 * Supplies the skins pop-ups paint with. It tries a given encoded skin first, then the kind's
 * built-in one, then a plain skin built here from fixed drawn elements for menus, drop lists,
 * windows, buttons and any other kind. Plain skins are built once per kind and cached in the
 * shared pop-up state. A one-rectangle skin and a text colour chosen by the brightness of a
 * background tone are also offered.
 */
#include "engine/popups/win/popup_looks.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/abi/control_kinds.h"
#include "engine/popups/popup_lists.h"
#include "engine/popups/win/popups_win_state.h"

namespace lumo::engine {
namespace {

// Drawn elements as a decoded skin holds them (field 0 the material kind).
ElementFields Rectangle(uint32_t fill, uint32_t border) {
  // Colours are written into the signed element fields bit for bit. The fill goes into two fields
  // and the border into one.
  const auto f = static_cast<int32_t>(fill), b = static_cast<int32_t>(border);
  return {2, 0, 1, 0, f, f, 1 << 16, b, 0, 0, 0, 0, 0, 0, 0};
}
ElementFields Empty() { return {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }
ElementFields Line(uint32_t colour) { return {5, 0, 0, 0, 0, 0, 1 << 16, static_cast<int32_t>(colour), 0, 0, 0, 0, 0, 0, 0}; }
ElementFields TitleFrame(uint32_t bar, uint32_t face, uint32_t border, int32_t height) {
  return {12, 0, 1, 0, static_cast<int32_t>(bar), static_cast<int32_t>(face), 0, static_cast<int32_t>(border), height,
          0, 0, 0, 0, 0, 0};
}

// Every look built here carries version 18. The second member of each element is left null, so
// only the fields describe what is drawn.
std::shared_ptr<const SkinLook> MakeLook(int32_t kind, std::vector<int32_t> params,
                                         std::initializer_list<ElementFields> elements) {
  auto look = std::make_shared<SkinLook>();
  look->version = 18;
  look->kind = kind;
  look->params = std::move(params);
  for (const ElementFields& fields : elements) look->elements.push_back({fields, nullptr});
  return look;
}

std::shared_ptr<const SkinLook> BuildPlainLook(int32_t kind_code) {
  // Colours are ARGB with alpha in the top byte. The element lists differ in length per kind, and
  // each position is taken as given.
  constexpr uint32_t kFace = 0xFFFFFFFF, kBorder = 0xFFC9D1DB, kHot = 0xFFE8F0FE, kSelected = 0xFFDCE8FC;
  switch (kind_code) {
    case kKindMenu:
      return MakeLook(kKindMenu, {0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 6, 6, 28, 16, 16},
                      {Rectangle(kFace, kBorder), Empty(), Line(0xFFE1E4E8), Empty(), Empty(), Rectangle(kHot, kHot),
                       Empty(), Empty()});
    case kKindDropList:
      return MakeLook(kKindDropList, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 10, 0, 0, 0, 0, 24, 14},
                      {Rectangle(kFace, kBorder), Empty(), Empty(), Empty(), Empty(), Rectangle(kHot, kHot),
                       Rectangle(kSelected, kSelected), Rectangle(0xFFCFE0FB, 0xFFCFE0FB), Empty(), Empty(), Empty(),
                       Empty(), Rectangle(0xFFF7F8FA, 0xFFF7F8FA), Empty(), Empty(), Empty(), Empty(), Empty(), Empty(),
                       Empty(), Rectangle(0xFFC4CAD3, 0xFFC4CAD3)});
    case kKindWindow:
      return MakeLook(kKindWindow, {2, 32, 2, 2, 2, 32, 2, 2, 0, 0, 0, 0, 5, 32},
                      {TitleFrame(0xFF2F6FE0, 0xFFF7F8FA, 0xFF2A5DC0, 32)});
    case kKindButton:
      return MakeLook(kKindButton, {0, 0, 0, 0},
                      {Rectangle(0xFFFFFFFF, kBorder), Rectangle(0xFFF2F7FF, 0xFF7FAEF5),
                       Rectangle(0xFFDCE8FC, 0xFF2F6FE0), Rectangle(0xFFF3F4F6, 0xFFDADDE2)});
    default:
      // Any kind without its own case still gets a skin: a single face-and-border rectangle.
      return MakeLook(kind_code, {}, {Rectangle(kFace, kBorder)});
  }
}

}  // namespace

std::shared_ptr<const SkinLook> PlainPopupLook(int32_t kind_code) {
  std::map<int32_t, std::shared_ptr<const SkinLook>>& looks = PopupsWinArea().plain_looks;
  // operator[] inserts a null entry for a new kind, so the first call builds and stores the look
  // and later calls return the same shared object.
  auto& look = looks[kind_code];
  if (!look) look = BuildPlainLook(kind_code);
  return look;
}

// This order never yields null. Even when decoding fails and there is no built-in skin,
// PlainPopupLook always builds a look.
std::shared_ptr<const SkinLook> PopupSkinLook(int32_t kind_code, std::span<const uint8_t> given) {
  if (auto look = DecodeSkinLook(given)) return look;
  if (auto look = BuiltinSkinLook(kind_code)) return look;
  return PlainPopupLook(kind_code);
}

std::shared_ptr<const SkinLook> RectangleLook(uint32_t fill, uint32_t border) {
  return MakeLook(0, {}, {Rectangle(fill, border)});
}

COLORREF InkOverTone(uint32_t tone) {
  const uint32_t r = (tone >> 16) & 0xFF, g = (tone >> 8) & 0xFF, b = tone & 0xFF;
  // A tone counts as dark only when its alpha is at least 96 and its weighted brightness
  // (299/587/114 per thousand) is below 140. For 0xFF2F6FE0 this is 47·299 + 111·587 + 224·114 =
  // 104746, below 140000, so the ink is white. Tones with low alpha always get the dark ink.
  const bool dark = (tone >> 24) >= 96 && r * 299 + g * 587 + b * 114 < 140 * 1000;
  return dark ? RGB(255, 255, 255) : RGB(31, 35, 40);
}

}  // namespace lumo::engine
