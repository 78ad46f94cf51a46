#!/usr/bin/env bash
# Builds the given win64 measuring programs and runs them one after another under wine64 on a
# private Xvfb display in one fresh Wine prefix (the same sitting), with the machine's load before
# each and after the last. Programs are named by their path under build/win64; the target is the
# file name without ".exe".
# Usage: tools/wine-bench.sh <runs> <program.exe> ...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=$1
shift
targets=()
for program in "$@"; do targets+=("$(basename "$program" .exe)"); done
bash "$root/tools/deps.sh"
cmake --preset win64 -B "$root/build/win64" >/dev/null
cmake --build "$root/build/win64" -j "${LUMO_JOBS:-$(nproc)}" --target "${targets[@]}" >/dev/null

run_bench='
  set -euo pipefail
  root=$1 runs=$2
  shift 2
  source "$root/tools/wine-env.sh"
  lumo_wine_prefix
  trap lumo_wine_done EXIT
  for program in "$@"; do
    echo "load before $(basename "$program"): $(uptime)"
    "$WINE64" "$root/build/win64/$program" "$runs"
  done
  echo "load after: $(uptime)"
'
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c "$run_bench" _ "$root" "$runs" "$@"
