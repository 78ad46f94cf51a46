#!/usr/bin/env bash
# Material editor benchmark: builds the win64 measuring program and runs it under wine64 on a
# private Xvfb display in a fresh Wine prefix:
#   material_grid_change_timing  one grid change (collect, board redraw, live preview) with a
#                                1000 x 1000 and a 3162 x 3162 picture (goal: 10x the pixels in
#                                at most 12x the time)
# Prints the machine's load (uptime) before and after, every run and the medians. The machine is
# shared, so the figures are noisy. Not a test: no figure is checked.
# Usage: tools/bench-material-editor.sh [runs]   (default 7)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exec bash "$root/tools/wine-bench.sh" "${1:-7}" skineditor/material_grid_change_timing.exe
