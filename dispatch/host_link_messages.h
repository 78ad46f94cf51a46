#pragma once
// The host link between the designer and the program: its window messages and window properties.
// Both sides (the program's link window and a host such as the designer stand-in) use these names.
#include <cstdint>

namespace lumo {

// program -> host, sent once on attaching (wParam link window, lParam process id; any answer but
// 1 ends the program) and posted again on kHostLinkReannounce.
inline constexpr uint32_t kHostLinkAnnounce = 10243;
// host -> link window: hide and announce again.
inline constexpr uint32_t kHostLinkReannounce = 1025;
// host -> link window: refit the frame to the host while an edit runs.
inline constexpr uint32_t kHostLinkFitFrame = 1027;
// host -> link window: hide, read the command and data files and run the edit.
inline constexpr uint32_t kHostLinkRunCommand = 10242;
// host -> link window: end the program while an edit runs, else hide the frame.
inline constexpr uint32_t kHostLinkClose = 102417;
// program -> host, posted at the end of an edit: wParam 1 confirmed (data file rewritten), 0
// cancelled; lParam 0.
inline constexpr uint32_t kHostLinkEditDone = 1028;

// Set to 1 on the host window by the program while it is attached; the program ends once the
// host removes it.
inline constexpr wchar_t kHostRunningProperty[] = L"runing";
// 1 on a parent window that belongs to the designer: the editor is embedded there.
inline constexpr wchar_t kLumoIdeProperty[] = L"LumoIde";

}  // namespace lumo
