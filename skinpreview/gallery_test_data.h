// The test data that list-like samples of the gallery show: items, columns, cells and chart
// values, filled only while the sample is empty, so once per control life.
#pragma once

#include <cstdint>

#include "binding/command_frame.h"

namespace lumo::skinpreview {

// Settings a sample takes on every call, before its skin is set.
void PrepareSample(int32_t kind, ControlRef sample);
// Fills the sample of `kind` with its test data when it holds none yet.
void FillTestDataOnce(int32_t kind, ControlRef sample);

}  // namespace lumo::skinpreview
