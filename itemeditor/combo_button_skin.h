#pragma once
// The built-in skin of the summary button that every item of the item tree shows.
#include <cstdint>
#include <vector>

namespace lumo::itemeditor {

// A packed button skin of 340 bytes: version 18, kind 1600, name "默认皮肤按钮", four extra
// parameters of 3, four element records with field 0 -1 and no pictures.
std::vector<uint8_t> ComboButtonSkin();

}  // namespace lumo::itemeditor
