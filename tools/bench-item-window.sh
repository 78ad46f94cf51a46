#!/usr/bin/env bash
# Item-list window benchmarks: builds the win64 program and the two measuring programs, then runs
# them under wine64 on a private Xvfb display in one fresh Wine prefix (the same sitting):
#   item_window_open_timing  opening the window on a 10,000-item list in host mode against
#                            LoadItemData of that value (goal: at most 2x)
#   library_listing_timing   the library tree listing 10,000 files against 1,000 (goal: at most 12x)
# Each prints its runs and medians. Not a test: no figure is checked.
# Usage: tools/bench-item-window.sh [runs]   (default 7)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
bash "$root/tools/deps.sh"
cmake --preset win64 -B "$root/build/win64" >/dev/null
cmake --build "$root/build/win64" -j "${LUMO_JOBS:-$(nproc)}" --target item_window_open_timing library_listing_timing \
  >/dev/null

run_bench='
  set -euo pipefail
  root=$1 runs=$2
  source "$root/tools/wine-env.sh"
  lumo_wine_prefix
  trap lumo_wine_done EXIT
  "$WINE64" "$root/build/win64/testing/designer/item_window_open_timing.exe" "$runs"
  "$WINE64" "$root/build/win64/editors/library_listing_timing.exe" "$runs"
'
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c "$run_bench" _ "$root" "$runs"
