// The fixed choices of a value editor's drop-down: each item's title and the number it stands for
// (its item data). A value is shown by the first item, in list order, that carries it, else by
// the first item, so a number no item carries is written back as the first item's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace lumo::editors {

struct ValueChoice {
  std::string_view title;
  int32_t value = 0;
};

size_t ChoiceIndexOf(std::span<const ValueChoice> choices, int32_t value);

// "模式组合框EX" of the web-content editor: two items carry 2, so 2 always shows as the first.
inline constexpr ValueChoice kWebContentModes[] = {
    {"0.网页地址", 0}, {"1.文件路径", 1}, {"2.网页源码", 2}, {"2.网页源码及BaseUrl", 2}};
// "模式组合框EX" of the extended-attribute editor.
inline constexpr ValueChoice kExtensionModes[] = {{"0.自绘扩展_组件", 0},
                                                  {"1.网页扩展_地址", 1},
                                                  {"2.网页扩展_文件路径", 2},
                                                  {"3.网页扩展_源码", 3},
                                                  {"4.网页扩展_源码及BaseUrl", 4}};

}  // namespace lumo::editors
