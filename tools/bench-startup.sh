#!/usr/bin/env bash
# Start-up benchmark: builds the win64 program, the bare Win32 window program and the driver, then
# runs the driver under wine64 on a private Xvfb display in one fresh Wine prefix. The driver
# alternates starts of the bare program and of the property editor in file mode on a short text
# (after one untimed start of each) and prints the medians of the time until the first visible
# window and until it has painted. Not a test: no figure is checked.
# Usage: tools/bench-startup.sh [runs]   (default 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-10}
bash "$root/tools/deps.sh"
cmake --preset win64 -B "$root/build/win64" >/dev/null
cmake --build "$root/build/win64" -j "${LUMO_JOBS:-$(nproc)}" --target LumoAttributeEditor_lumo bare_window startup_bench \
  >/dev/null
app="$root/build/win64/app"

run_bench='
  set -euo pipefail
  root=$1 app=$2 runs=$3
  source "$root/tools/wine-env.sh"
  lumo_wine_prefix
  trap lumo_wine_done EXIT
  cp "$root/testing/designer/samples/sample.txt" "$WINEPREFIX/drive_c/bench.txt"
  "$WINE64" "$app/startup_bench.exe" "$runs" "$app/bare_window.exe" "$app/LumoAttributeEditor_lumo.exe" \
    "C:\\bench.txt"
'
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c "$run_bench" _ "$root" "$app" "$runs"
