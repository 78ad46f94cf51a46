/*
 * Fills list-like and chart samples of the gallery with test data through the control commands,
 * and applies a few per-kind settings. FillTestDataOnce picks one filler by kind; each filler
 * first asks the control for its own count, or for the candle chart its tag number, and returns if
 * that is nonzero, so repeated calls add nothing. Items get numbered texts 1 to 50, and chart
 * values are random within the axis bounds the chart itself holds. PrepareSample stands apart and
 * sets its properties on every call.
 */
#include "skinpreview/gallery_test_data.h"

#include <string>
#include <vector>

#include "binding/commands.h"
#include "common/text/text_convert.h"
#include "engine/abi/control_kinds.h"
#include "engine/abi/control_properties.h"
#include "platform/framework/framework.h"
#include "skinpreview/candle_data.h"
#include "skinpreview/random_between.h"

namespace lumo::skinpreview {
namespace {

constexpr int kTestItemCount = 50;
// Passed as the insert position for every item and column, except the tree's even items, which
// pass n − 2 instead.
constexpr int32_t kAtEnd = -1;

// The prefix and the decimal number are joined as narrow text, then converted to UTF-16 bytes;
// prefix "列" with 2 gives that prefix followed by "2".
std::vector<uint8_t> NumberedText(const char* prefix, int n) { return AnsiToUtf16(prefix + std::to_string(n)); }

int32_t IntProperty(ControlRef control, int32_t number) {
  const framework::PropertyValue value = framework::GetProperty(control.window_id, control.control_id, number);
  // A property that is unset or not an int reads as 0.
  if (const auto* i = std::get_if<int32_t>(&value)) return *i;
  return 0;
}

void FillComboBox(ControlRef box) {
  // A box that already has items is left as it is, so the items are added only once per control.
  if (GetItemCount_DownlistEx_ComboboxEx(box) > 0) return;
  for (int n = 1; n <= kTestItemCount; ++n) {
    InsertItem_DownlistEx_ComboboxEx(box, kAtEnd, 1, 0, 0, NumberedText("测试项目", n), 0, 35);
  }
}

void FillListBox(ControlRef box) {
  if (GetItemCount_ListboxEx(box) > 0) return;
  for (int n = 1; n <= kTestItemCount; ++n) InsertItem_ListboxEx(box, kAtEnd, 1, 0, 0, NumberedText("测试项目", n), 0, 35);
}

void FillIconList(ControlRef box) {
  if (GetItemCount_IcoListboxEx(box) > 0) return;
  // Item height and width are set before any item is inserted.
  framework::SetProperty(box.window_id, box.control_id, props::IcoListboxEx::kItemHeight, int32_t{80});
  framework::SetProperty(box.window_id, box.control_id, props::IcoListboxEx::kItemWidth, int32_t{120});
  for (int n = 1; n <= kTestItemCount; ++n) InsertItem_IcoListboxEx(box, kAtEnd, 1, 0, 0, NumberedText("测试项目", n), 0);
}

void FillSuperList(ControlRef box) {
  if (GetItemCount_SuperListboxEx(box) > 0) return;
  std::vector<int32_t> columns;
  for (int c = 1; c <= 3; ++c) {
    // The ids that the insert hands back are kept, so each row's titles go to those columns rather
    // than to assumed indices.
    columns.push_back(InsertColumn_SuperListboxEx(box, kAtEnd, 1, 0, NumberedText("列", c), 0, 200, 50, 250,
                                                  std::vector<uint8_t>{}, 20, 20, 0, std::vector<uint8_t>{}, 20,
                                                  20, 0));
  }
  for (int k = 1; k <= kTestItemCount; ++k) {
    const int32_t row = InsertItem_SuperListboxEx(box, kAtEnd, 1, 0, 30);
    for (int32_t column : columns) SetItemTitle_SuperListboxEx(box, row, column, NumberedText("测试项目", k));
  }
}

// Odd items at the top level, each even one below the item before it.
void FillTreeList(ControlRef tree) {
  if (GetItemCount_TreeListEx(tree) > 0) return;
  // Set to 0 before the first item is inserted.
  framework::SetProperty(tree.window_id, tree.control_id, props::TreeListEx::kInt20, int32_t{0});
  for (int n = 1; n <= kTestItemCount; ++n) {
    const bool child = n % 2 == 0;
    // n = 2 passes 0 and n = 4 passes 2; even items also pass 1 where odd items pass 0.
    InsertItem_TreeListEx(tree, child ? n - 2 : kAtEnd, 1, 0, 0, NumberedText("测试项目", n), 0, 350, 35,
                          child ? 1 : 0, true, 0);
  }
}

void FillAdvancedForm(ControlRef form) {
  if (GetItemCount_AdvancedFormEx(form) > 0) return;
  constexpr int kColumns = 12;
  for (int c = 0; c < kColumns; ++c) InsertColumn_AdvancedFormEx(form, kAtEnd, 1, 70, 50, 400, std::vector<uint8_t>{}, 20, 20, 1);
  int32_t last = 0;
  for (int n = 0; n < kTestItemCount; ++n) {
    const int32_t row = InsertItem_AdvancedFormEx(form, kAtEnd, 1, 0, 35, 20, 55);
    for (int c = 1; c <= kColumns; ++c) {
      // Titles are built in the row id that the insert returned and in columns 1 to 12.
      SetItemTitle_AdvancedFormEx(form, row, c, 0, 0, "行" + std::to_string(row) + "列" + std::to_string(c));
    }
    // Keeps the final row's id for the merge that spans it.
    last = row;
  }
  // Merges run after every row exists; they name rows up to 7 and the last row, which the 50 rows
  // cover.
  MergeCell_AdvancedFormEx(form, 3, 0, 5, 0);
  MergeCell_AdvancedFormEx(form, 3, 3, 6, 4);
  MergeCell_AdvancedFormEx(form, 7, 2, 7, 4);
  MergeCell_AdvancedFormEx(form, last, 2, last, 9);
}

void FillPieChart(ControlRef chart) {
  if (GetGraphCount_PieChartEx(chart) > 0) return;
  // Full-alpha ARGB values, cast to int32 because the commands take signed values.
  const uint32_t colours[] = {0xFFFF69B4, 0xFF1E90FF, 0xFF48D1CC, 0xFFF0E68C};
  SetGraphCount_PieChartEx(chart, 4);
  for (int32_t i = 0; i < 4; ++i) {
    SetGraphAttr_PieChartEx(chart, i, 0, static_cast<int32_t>(colours[i]));
    // Each of the 4 slices gets a value from 10 to 100.
    SetGraphValue_PieChartEx(chart, i, RandomBetween(10, 100));
  }
}

constexpr int kChartPoints = 12;

void FillBarChart(ControlRef chart) {
  if (GetGraphCount_BarChartEx(chart) > 0) return;
  // When the axis bounds are not ints, both read as 0 and every value is 0.
  const int32_t lowest = IntProperty(chart, props::BarChartEx::kAxisLowest);
  const int32_t highest = IntProperty(chart, props::BarChartEx::kAxisHighest);
  const uint32_t colours[] = {0xFF1E90FF, 0xFF48D1CC};
  SetGraphCount_BarChartEx(chart, 2);
  // Two series of 12 points, each point drawn between the axis bounds.
  for (int32_t series = 0; series < 2; ++series) {
    SetGraphAttr_BarChartEx(chart, series, 0, static_cast<int32_t>(colours[series]), 0);
    for (int32_t point = 0; point < kChartPoints; ++point) {
      SetGraphValue_BarChartEx(chart, series, point, RandomBetween(lowest, highest));
    }
  }
}

void FillCurveChart(ControlRef chart) {
  if (GetGraphCount_CurveChartEx(chart) > 0) return;
  const int32_t lowest = IntProperty(chart, props::CurveChartEx::kAxisLowest);
  const int32_t highest = IntProperty(chart, props::CurveChartEx::kAxisHighest);
  SetGraphCount_CurveChartEx(chart, 2);
  SetGraphAttr_CurveChartEx(chart, 0, 0, static_cast<int32_t>(0xFF1E90FF), 0, 8);
  SetGraphAttr_CurveChartEx(chart, 1, 0, static_cast<int32_t>(0xFF48D1CC), 50, 8);
  for (int32_t series = 0; series < 2; ++series) {
    for (int32_t point = 0; point < kChartPoints; ++point) {
      SetGraphValue_CurveChartEx(chart, series, point, RandomBetween(lowest, highest));
    }
  }
}

// The candle chart keeps no count to ask: its tag number marks it filled.
void FillCandleChart(ControlRef chart) {
  // The tag number is set to 1 only after every candle is written, so a chart with tag 0 is filled
  // on the next call.
  if (IntProperty(chart, props::CandleChartEx::kTagNumber) != 0) return;
  const auto candles = MakeCandleData(IntProperty(chart, props::CandleChartEx::kAxisLowest),
                                      IntProperty(chart, props::CandleChartEx::kAxisHighest));
  for (int32_t n = 0; n < kCandleCount; ++n) {
    const Candle& c = candles[static_cast<size_t>(n)];
    SetGraphValue_CandleChartEx(chart, n, 0, c.open, c.close, c.low, c.high);
  }
  framework::SetProperty(chart.window_id, chart.control_id, props::CandleChartEx::kTagNumber, int32_t{1});
}

}  // namespace

void PrepareSample(int32_t kind, ControlRef sample) {
  // Only these two kinds take settings, and they take them whether or not data is present.
  if (kind == engine::kKindMultifunctionButton) {
    framework::SetProperty(sample.window_id, sample.control_id, props::MultifunctionButtonEx::kInt16, int32_t{1});
  } else if (kind == engine::kKindTable) {
    framework::SetProperty(sample.window_id, sample.control_id, props::AdvancedFormEx::kFlag24, false);
  }
}

void FillTestDataOnce(int32_t kind, ControlRef sample) {
  // A kind not listed is left unchanged.
  switch (kind) {
    case engine::kKindComboBox: return FillComboBox(sample);
    case engine::kKindListBox: return FillListBox(sample);
    case engine::kKindIconList: return FillIconList(sample);
    case engine::kKindSuperList: return FillSuperList(sample);
    case engine::kKindTreeList: return FillTreeList(sample);
    case engine::kKindTable: return FillAdvancedForm(sample);
    case engine::kKindPieChart: return FillPieChart(sample);
    case engine::kKindBarChart: return FillBarChart(sample);
    case engine::kKindCurveChart: return FillCurveChart(sample);
    case engine::kKindCandleChart: return FillCandleChart(sample);
    default: return;
  }
}

}  // namespace lumo::skinpreview
