#!/usr/bin/env bash
# The layering check passes a tree whose includes go allowed ways and catches each planted fault:
# a wrong-way include, a cycle between two editor families, a test including another folder's
# internals, an include that names no file.
set -euo pipefail
check="$(cd "$(dirname "$0")/.." && pwd)/check_layers.py"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failed=0
passed=0

clean_tree() {
  rm -rf "$tree"/*
  mkdir -p "$tree/engine/core" "$tree/engine/abi" "$tree/dispatch" "$tree/testing" \
           "$tree/editors/values/tests" "$tree/editors/items" "$tree/editors/params" "$tree/engine/core/tests"
  echo '#pragma once' > "$tree/engine/abi/engine_abi.h"
  echo '#pragma once' > "$tree/dispatch/edit_types.h"
  echo '#pragma once' > "$tree/testing/golden_bytes.h"
  echo '#pragma once' > "$tree/editors/values/text_editor.h"
  echo '#pragma once' > "$tree/editors/items/item_window.h"
  echo '#pragma once' > "$tree/editors/params/row_pickers.h"
  printf '#include "engine/abi/engine_abi.h"\n' > "$tree/engine/core/blocks.cpp"
  printf '#include "engine/abi/engine_abi.h"\n' > "$tree/dispatch/edit_types.cpp"
  printf '#include "editors/params/row_pickers.h"\n#include "dispatch/edit_types.h"\n' > "$tree/editors/items/item_window.cpp"
  printf '#include "editors/values/text_editor.h"\n' > "$tree/editors/params/row_pickers.cpp"
  # a test may include what its folder may and the shared test helpers
  printf '#include "engine/abi/engine_abi.h"\n#include "testing/golden_bytes.h"\n' > "$tree/engine/core/tests/blocks_test.cpp"
  printf '#include "editors/values/text_editor.h"\n#include "dispatch/edit_types.h"\n' > "$tree/editors/values/tests/text_editor_test.cpp"
}

# Runs the check on the planted tree: it must fail and name `expected`.
expect_caught() {
  local what=$1 expected=$2 out
  if out=$(python3 "$check" "$tree"); then
    echo "FAIL: $what passed"; failed=$((failed + 1)); return
  fi
  if grep -qF "$expected" <<<"$out"; then passed=$((passed + 1)); else
    echo "FAIL: $what not named ($expected): $out"; failed=$((failed + 1))
  fi
}

clean_tree
if python3 "$check" "$tree" > /dev/null; then passed=$((passed + 1)); else
  echo "FAIL: a clean tree was refused"; failed=$((failed + 1))
fi

clean_tree
printf '#include "dispatch/edit_types.h"\n' >> "$tree/engine/core/blocks.cpp"
expect_caught "a wrong-way include" 'engine/core/blocks.cpp: includes dispatch/edit_types.h'

clean_tree
printf '#include "editors/items/item_window.h"\n' >> "$tree/editors/params/row_pickers.cpp"
expect_caught "a cycle between two editor families" 'cycle: editors/items/ and editors/params/ include each other'

clean_tree
printf '#include "editors/items/item_window.h"\n' >> "$tree/editors/values/tests/text_editor_test.cpp"
expect_caught "a test including another folder's internals" \
  'editors/values/tests/text_editor_test.cpp: includes editors/items/item_window.h'

clean_tree
printf '#include "dispatch/missing_header.h"\n' >> "$tree/dispatch/edit_types.cpp"
expect_caught "an unresolved include" 'dispatch/edit_types.cpp: includes dispatch/missing_header.h, which is no file'

echo "check_layers_test: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
