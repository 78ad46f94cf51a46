#!/usr/bin/env bash
# Builds the win64 program and starts it under wine64: on your display when there is one, else on a
# private Xvfb display, saving a screenshot after a few seconds and printing its path.
# Usage: tools/run.sh [program arguments ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/deps.sh"
bash "$root/tools/build.sh" win64 >/dev/null
exe="$root/build/win64/${LUMO_RUN_PROGRAM:-engine/hosts/controls_demo.exe}"
shot_dir="$root/build/screenshots"
mkdir -p "$shot_dir"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  source "$root/tools/wine-env.sh"
  lumo_wine_prefix
  trap lumo_wine_done EXIT
  "$WINE64" "$exe" "$@"
  exit 0
fi

shot="$shot_dir/run-$(date +%Y%m%d-%H%M%S).png"
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  set -euo pipefail
  source "$1/tools/wine-env.sh"
  lumo_wine_prefix
  trap lumo_wine_done EXIT
  exe=$2 shot=$3; shift 3
  "$WINE64" "$exe" "$@" &
  sleep "${LUMO_RUN_SECONDS:-8}"
  import -window root "$shot"
' _ "$root" "$exe" "$shot" "$@"
echo "screenshot: $shot"
