#pragma once
// The colours of the controls' plain look: how a control is drawn when it has no skin. Every
// kind's view draws its plain look from this one palette.
#include <windows.h>

namespace lumo::engine::plain {

inline constexpr COLORREF kFace = RGB(240, 243, 248);      // panels and the grounds of small controls
inline constexpr COLORREF kWhite = RGB(255, 255, 255);     // fields, lists, tracks
inline constexpr COLORREF kBorder = RGB(150, 165, 185);    // frames
inline constexpr COLORREF kAccent = RGB(52, 120, 210);     // marks, bars, the selection's line
inline constexpr COLORREF kInk = RGB(30, 30, 30);          // texts
inline constexpr COLORREF kDisabledInk = RGB(150, 150, 150);
inline constexpr COLORREF kMuted = RGB(110, 120, 135);     // secondary marks and texts
inline constexpr COLORREF kHeader = RGB(222, 231, 244);    // the common look's title band

// Buttons and bars.
inline constexpr COLORREF kButtonFace = RGB(228, 236, 247);
inline constexpr COLORREF kButtonBand = RGB(245, 249, 255);  // the upper half of a button
inline constexpr COLORREF kButtonDown = RGB(205, 220, 240);
inline constexpr COLORREF kButtonDownBand = RGB(195, 212, 236);
inline constexpr COLORREF kButtonLine = RGB(160, 172, 190);  // a cell's button frame and arrow
inline constexpr COLORREF kBarFace = RGB(232, 238, 246);     // the toolbar without items
inline constexpr COLORREF kItemBarFace = RGB(244, 247, 251);

// Tracks, thumbs and switches.
inline constexpr COLORREF kTrack = RGB(210, 215, 225);
inline constexpr COLORREF kThumb = RGB(160, 175, 200);
inline constexpr COLORREF kSwitchOff = RGB(190, 195, 205);
inline constexpr COLORREF kScrollTrack = RGB(238, 240, 244);
inline constexpr COLORREF kScrollThumb = RGB(178, 188, 202);

// Item rows and cells.
inline constexpr COLORREF kHover = RGB(229, 239, 251);
inline constexpr COLORREF kHoverLine = RGB(160, 192, 232);
inline constexpr COLORREF kSelected = RGB(204, 226, 250);
inline constexpr COLORREF kPressed = RGB(184, 210, 242);
inline constexpr COLORREF kGrid = RGB(218, 224, 232);
inline constexpr COLORREF kColumnHeader = RGB(236, 241, 248);

// Sizes of the plain look's parts (at most: a smaller control gives them its height).
inline constexpr int kTitleBand = 18;   // the common look's title band
inline constexpr int kDropButton = 20;  // the combo box's drop button, at the right end

}  // namespace lumo::engine::plain
