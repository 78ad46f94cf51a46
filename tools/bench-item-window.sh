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
exec bash "$root/tools/wine-bench.sh" "${1:-7}" testing/designer/item_window_open_timing.exe editors/library/library_listing_timing.exe
