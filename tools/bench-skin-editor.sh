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
runs=${1:-7}
bash "$root/tools/deps.sh"
cmake --preset win64 -B "$root/build/win64" >/dev/null
cmake --build "$root/build/win64" -j "${LUMO_JOBS:-$(nproc)}" --target skin_editor_load_timing preview_refresh_timing \
  >/dev/null

run_bench='
  set -euo pipefail
  root=$1 runs=$2
  source "$root/tools/wine-env.sh"
  lumo_wine_prefix
  trap lumo_wine_done EXIT
  uptime
  "$WINE64" "$root/build/win64/skineditor/skin_editor_load_timing.exe" "$runs"
  uptime
  "$WINE64" "$root/build/win64/skinpreview/preview_refresh_timing.exe" "$runs"
  uptime
'
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c "$run_bench" _ "$root" "$runs"
