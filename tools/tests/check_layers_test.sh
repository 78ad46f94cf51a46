#!/usr/bin/env bash
# The layering check passes a tree whose includes go allowed ways and catches each planted fault:
# a wrong-way include, a cycle between two editor families, a cycle between two engine areas
# (items and pop-ups, charts and the shell), a test including another folder's internals, an
# include that names no file.
set -euo pipefail
check="$(cd "$(dirname "$0")/.." && pwd)/check_layers.py"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failed=0
passed=0

clean_tree() {
  rm -rf "$tree"/*
  mkdir -p "$tree/engine/core" "$tree/engine/abi" "$tree/dispatch" "$tree/testing" \
           "$tree/editors/values/tests" "$tree/editors/items" "$tree/editors/params" "$tree/engine/core/tests" \
           "$tree/engine/items/win" "$tree/engine/popups/win" "$tree/engine/charts/win" "$tree/engine/shell/win"
  echo '#pragma once' > "$tree/engine/abi/engine_abi.h"
  echo '#pragma once' > "$tree/dispatch/edit_types.h"
  echo '#pragma once' > "$tree/testing/golden_bytes.h"
  echo '#pragma once' > "$tree/editors/values/text_editor.h"
  echo '#pragma once' > "$tree/editors/items/item_window.h"
  echo '#pragma once' > "$tree/editors/params/row_pickers.h"
  printf '#include "engine/abi/engine_abi.h"\n' > "$tree/engine/core/blocks.cpp"
  # the engine's areas: items over pop-ups over the core's item store, the shell over charts
  printf '#pragma once\n#include "engine/abi/engine_abi.h"\n' > "$tree/engine/core/item_texts.h"
  printf '#pragma once\n#include "engine/core/item_texts.h"\n' > "$tree/engine/popups/popup_lists.h"
  printf '#include "engine/popups/popup_lists.h"\n' > "$tree/engine/popups/popup_lists.cpp"
  echo '#pragma once' > "$tree/engine/items/item_kinds.h"
  printf '#include "engine/popups/popup_lists.h"\n#include "engine/items/item_kinds.h"\n' \
    > "$tree/engine/items/win/element_field_menu.cpp"
  echo '#pragma once' > "$tree/engine/charts/win/chart_views.h"
  echo '#pragma once' > "$tree/engine/shell/win/engine_shell.h"
  printf '#include "engine/charts/win/chart_views.h"\n' > "$tree/engine/charts/win/chart_view.cpp"
  printf '#include "engine/charts/win/chart_views.h"\n#include "engine/shell/win/engine_shell.h"\n' \
    > "$tree/engine/shell/win/dll_main.cpp"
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
printf '#include "engine/items/item_kinds.h"\n' >> "$tree/engine/popups/popup_lists.cpp"
expect_caught "a cycle between the item kinds and the pop-ups" \
  'cycle: engine/items/ and engine/popups/ include each other'

clean_tree
printf '#include "engine/shell/win/engine_shell.h"\n' >> "$tree/engine/charts/win/chart_view.cpp"
expect_caught "a cycle between the charts and the shell" 'cycle: engine/charts/ and engine/shell/ include each other'

clean_tree
printf '#include "engine/shell/win/engine_shell.h"\n' >> "$tree/engine/core/blocks.cpp"
expect_caught "the core including the shell" \
  'engine/core/blocks.cpp: includes engine/shell/win/engine_shell.h (engine/core/ may not include engine/shell/)'

clean_tree
printf '#include "editors/items/item_window.h"\n' >> "$tree/editors/values/tests/text_editor_test.cpp"
expect_caught "a test including another folder's internals" \
  'editors/values/tests/text_editor_test.cpp: includes editors/items/item_window.h'

clean_tree
printf '#include "dispatch/missing_header.h"\n' >> "$tree/dispatch/edit_types.cpp"
expect_caught "an unresolved include" 'dispatch/edit_types.cpp: includes dispatch/missing_header.h, which is no file'

echo "check_layers_test: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
