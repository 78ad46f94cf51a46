// The bindings of the font controls that the font editor and the text picture generator both hold:
// each names the handler that the shared font controls add to the window's table.
#pragma once

#include <array>

#include "platform/framework/form_layout.h"

namespace lumo::forms {

inline constexpr std::array<framework::LayoutEvent, 1> kFontBoxEvents{{{0, "OnFontBoxChanged"}}};
inline constexpr std::array<framework::LayoutEvent, 1> kFontFaceEvents{{{0, "OnFaceButton"}}};
inline constexpr std::array<framework::LayoutEvent, 1> kFontSizeEvents{{{0, "OnSizeButton"}}};
inline constexpr std::array<framework::LayoutEvent, 1> kFontStyleEvents{{{0, "OnStyleButton"}}};
inline constexpr std::array<framework::LayoutEvent, 1> kFontRenderEvents{{{0, "OnRenderButton"}}};
inline constexpr std::array<framework::LayoutEvent, 1> kFontColourEvents{{{0, "OnColourButton"}}};

}  // namespace lumo::forms
