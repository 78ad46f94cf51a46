// The six buttons of the library tree's toolbar "项目管理工具条EX1", in their order.
#pragma once

#include <array>

#include "forms/editor_toolbar_buttons.h"

namespace lumo::forms {

inline constexpr std::array<ToolbarButtonLayout, 6> kLibraryToolbarButtons{{
    {"刷新"}, {"导入到同级"}, {"导入到子级"}, {"建目录到同级"}, {"建目录到子级"}, {"删除"},
}};

}  // namespace lumo::forms
