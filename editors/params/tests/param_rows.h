#pragma once
// Rows for the parameter panel's tests: one row of a kind, and a row of each of the sixteen kinds.
#include <string>
#include <vector>

#include "editors/params/param_edit_panel.h"
#include "editors/params/param_panel_layout.h"
#include "itemdata/engine_record.h"

namespace lumo::editors::testing {

// A row of the kind holding the value, captioned with the kind's name.
inline ParamRow MakeRow(std::string kind, Bytes value, std::string choices = {}) {
  ParamRow r;
  r.label = kind;
  r.kind = std::move(kind);
  r.value = std::move(value);
  r.choices = std::move(choices);
  r.retitle = 1;
  return r;
}

inline std::vector<ParamRow> AllSixteenKinds() {
  using itemdata::EngineText;
  using itemdata::Int32Bytes;
  return {MakeRow("整数", Int32Bytes(-5)),
          MakeRow("颜色", Int32Bytes(-16777216)),
          MakeRow("布局模式", Int32Bytes(66)),
          MakeRow("逻辑", Int32Bytes(1)),
          MakeRow("元素类型", Int32Bytes(1), "0.图片||1.文本"),
          MakeRow("不可编辑待选数值型", Int32Bytes(3), "2.二||3.三"),
          MakeRow("文本", EngineText(u"甲\n乙")),
          MakeRow("不可编辑文本", EngineText(u"只读")),
          MakeRow("不可编辑数据", Bytes(7, 1)),
          MakeRow("字体", FontTextToBlob("宋体,9")),
          MakeRow("图标", Bytes(3, 2)),
          MakeRow("控制钮皮肤", Bytes(4, 2)),
          MakeRow("皮肤", Bytes(5, 2)),
          MakeRow("鼠标指针", Bytes(6, 2)),
          MakeRow("鼠标指针素材", Bytes(8, 2)),
          MakeRow("文件", Bytes(1234, 2))};
}

}  // namespace lumo::editors::testing
