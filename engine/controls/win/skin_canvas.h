#pragma once
// GDI+ drawing of skin elements on a control's DC (SkinCanvas, declared with the skin looks).
#include "engine/controls/win/skin_look.h"
