#!/usr/bin/env bash
# The layering check passes a tree whose includes go allowed ways and catches a planted
# wrong-way include (the engine including the program's dispatcher).
set -euo pipefail
check="$(cd "$(dirname "$0")/.." && pwd)/check_layers.py"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/engine/core" "$tree/engine/abi" "$tree/dispatch" "$tree/engine/core/tests"
echo '#pragma once' > "$tree/engine/abi/engine_abi.h"
echo '#pragma once' > "$tree/dispatch/edit_types.h"
printf '#include "engine/abi/engine_abi.h"\n' > "$tree/engine/core/blocks.cpp"
printf '#include "engine/abi/engine_abi.h"\n' > "$tree/dispatch/edit_types.cpp"
# a test may include what it tests
printf '#include "dispatch/edit_types.h"\n' > "$tree/engine/core/tests/anything_test.cpp"
python3 "$check" "$tree" > /dev/null || { echo "FAIL: a clean tree was refused"; exit 1; }

printf '#include "dispatch/edit_types.h"\n' >> "$tree/engine/core/blocks.cpp"
if out=$(python3 "$check" "$tree"); then
  echo "FAIL: a wrong-way include passed"; exit 1
fi
grep -q 'engine/core/blocks.cpp: includes dispatch/edit_types.h' <<<"$out" || { echo "FAIL: not named: $out"; exit 1; }
echo "check_layers_test: 2 passed, 0 failed"
