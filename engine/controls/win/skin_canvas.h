#pragma once
// SkinCanvas, the GDI+ drawing of skin elements on a control's DC, is declared with the skin look.
#include "engine/controls/win/skin_look.h"
