#!/usr/bin/env bash
# Skin editor benchmarks: builds the two measuring programs, then runs them under wine64 on a
# private Xvfb display in one fresh Wine prefix (the same sitting), with the machine's load before
# and after:
#   skin_editor_load_timing  LoadSkinIntoEditor on kind-3800 skins of 88 distinct pictures at 20 KB
#                            and 200 KB each (goal: at most 12x), and of 880 elements (goal: at
#                            most 2x the 88-element one)
#   preview_refresh_timing   one live-preview refresh (pack, ShowSkinPreview and its drawing) of
#                            an 88-element skin with 1 MB and 10 MB of pictures (goal: at most 12x)
# Each prints its runs and medians. Not a test: no figure is checked.
# Usage: tools/bench-skin-editor.sh [runs]   (default 7)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exec bash "$root/tools/wine-bench.sh" "${1:-7}" skineditor/skin_editor_load_timing.exe skineditor/preview_refresh_timing.exe
