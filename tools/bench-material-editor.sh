#!/usr/bin/env bash
# Large-picture benchmark of the skin and material editors: builds the win64 program and the
# measuring program, then runs it under wine64 on a private Xvfb display in a fresh Wine prefix:
#   material_editor_timing  the real program on a button skin whose element 1 is a 1000 x 1000
#                           and a 4000 x 4000 PNG, driven through its automation channel: the
#                           skin editor appearing, the skin loaded in it, the material editor
#                           opening, a board click and a grid change (goal: the load, the click
#                           and the grid change on 4000 x 4000 at most 3x those on 1000 x 1000)
# Prints the machine's load (uptime) before and after, every run and the medians. The machine is
# shared, so the figures are noisy. Not a test: no figure is checked.
# Usage: tools/bench-material-editor.sh [runs]   (default 5)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exec bash "$root/tools/wine-bench.sh" "${1:-5}" testing/designer/material_editor_timing.exe
