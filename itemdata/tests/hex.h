#pragma once
#include "testing/golden_bytes.h"

namespace lumo::itemdata::test {
using ::lumo::golden::Hex;
}  // namespace lumo::itemdata::test
