#!/usr/bin/env bash
# Builds the win64 program and starts it under wine64: on your display when there is one, else on a
# private Xvfb display, saving a screenshot after a few seconds and printing its path.
# By default the property editor opens a copy of the sample text in file mode (the text editor);
# program arguments given here replace the sample. LUMO_RUN_PROGRAM=<program in build/win64> runs
# another program instead, e.g. LUMO_RUN_PROGRAM=demos/controls_demo.exe for the controls demo.
# Usage: tools/run.sh [program arguments ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/deps.sh"
bash "$root/tools/build.sh" win64 >/dev/null
exe="$root/build/win64/${LUMO_RUN_PROGRAM:-app/LumoAttributeEditor_lumo.exe}"
sample=""
if [ -z "${LUMO_RUN_PROGRAM:-}" ] && [ "$#" -eq 0 ]; then
  sample="$root/testing/designer/samples/sample.txt"
  # The program's own folder is its library folder: the text editor's library tree lists "txt".
  mkdir -p "$(dirname "$exe")/txt"
  cp "$sample" "$(dirname "$exe")/txt/"
fi
shot_dir="$root/build/screenshots"
mkdir -p "$shot_dir"

# Runs the program in a fresh Wine prefix. The sample is copied into the prefix, so "确定" never
# rewrites the repository's file. With a screenshot path it shoots after a while and ends.
run_program='
  set -euo pipefail
  root=$1 exe=$2 sample=$3 shot=$4; shift 4
  source "$root/tools/wine-env.sh"
  lumo_wine_prefix
  trap lumo_wine_done EXIT
  if [ -n "$sample" ]; then
    cp "$sample" "$WINEPREFIX/drive_c/sample.txt"
    set -- "C:\\sample.txt"
  fi
  "$WINE64" "$exe" "$@" &
  program=$!
  if [ -z "$shot" ]; then
    wait "$program"
    exit 0
  fi
  sleep "${LUMO_RUN_SECONDS:-10}"
  import -window root "$shot"
'

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  bash -c "$run_program" _ "$root" "$exe" "$sample" "" "$@"
  exit 0
fi

shot="$shot_dir/run-$(date +%Y%m%d-%H%M%S).png"
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c "$run_program" _ "$root" "$exe" "$sample" "$shot" "$@"
echo "screenshot: $shot"
