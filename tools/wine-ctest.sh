#!/usr/bin/env bash
# Runs CTest in a win64 build tree under wine64, on a private Xvfb display and a fresh Wine prefix.
# Usage: tools/wine-ctest.sh [build tree (default build/win64)] [ctest arguments ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tree=${1:-$root/build/win64}
shift || true
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  set -euo pipefail
  source "$1/tools/wine-env.sh"
  lumo_wine_prefix
  trap lumo_wine_done EXIT
  cd "$2" && shift 2 && ctest --output-on-failure "$@"
' _ "$root" "$tree" "$@"
