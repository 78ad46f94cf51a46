// The data selector's nested edit: a second copy of this program edits the value in edit mode on a
// temporary data file and answers on the clipboard with `ClipboardData` whose tag is "ok:" or
// "cancel:" followed by that file's path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumo::editors {

// The second copy's arguments after its program path: the data file, "EditMode", the edit type.
std::vector<std::string> NestedEditArguments(std::string_view data_file, int32_t edit_type);

enum class NestedAnswerKind {
  kNone,       // no answer for this data file yet (any other clipboard content)
  kConfirmed,  // "ok:" + the data file
  kCancelled,  // "cancel:" + the data file
};

struct NestedAnswer {
  NestedAnswerKind kind = NestedAnswerKind::kNone;
  // A confirmed answer's bytes when its type is the selector's; nothing for another type.
  std::optional<std::vector<uint8_t>> value;
};

// What the clipboard text (nothing: the clipboard holds no text) says about the nested edit on
// `data_file` of the type named `type_name`.
NestedAnswer ReadNestedAnswer(std::optional<std::string_view> clipboard, std::string_view data_file,
                              std::string_view type_name);

// The label's messages while a nested edit runs and after its answer.
inline constexpr char kNestedEditStartedText[] = "正在调用外部编辑器,请在对应界面选取数据.";
inline constexpr char kNestedEditFailedText[] =
    "检测到当前需求编辑器被递归调用,请先设计好数据存储在左侧目录内供选择或双击此处打开新进程设计后保存到剪辑版在左下角从剪辑版选择";
inline constexpr char kNestedEditConfirmedText[] = "已成功取得外部编辑器提交的数据,需要重新编辑双击打开外部编辑器";
inline constexpr char kNestedEditCancelledText[] =
    "编辑行为在外部编辑器被取消,请先设计好数据存储在左侧目录内供选择或双击此处打开新进程设计后保存到剪辑版在左下角从剪辑版选择";

}  // namespace lumo::editors
