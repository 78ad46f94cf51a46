#!/usr/bin/env bash
# Builds the win64 program (only it and what it needs: its engine, the web view stand-in node.dll)
# and starts it under wine64: on your display when there is one, else on a private Xvfb display,
# saving a screenshot after a few seconds and printing its path.
# By default the property editor opens a copy of the sample text in file mode (the text editor);
# program arguments given here replace the sample. LUMO_RUN_PROGRAM=<program in build/win64> runs
# another program instead (building only that one), e.g. LUMO_RUN_PROGRAM=demos/controls_demo.exe.
# demos/popups_demo.exe needs no argument here: it writes its pictures into a new folder under
# build/screenshots and ends by itself (about half a minute), and run.sh waits for it.
# Usage: tools/run.sh [program arguments ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/deps.sh"
program=${LUMO_RUN_PROGRAM:-app/LumoAttributeEditor_lumo.exe}
LUMO_BUILD_TARGETS=$(basename "$program" .exe) bash "$root/tools/build.sh" win64
exe="$root/build/win64/$program"
[ -f "$exe" ] || { echo "run.sh: no program $exe (LUMO_RUN_PROGRAM names a program of build/win64)" >&2; exit 2; }
shot_dir="$root/build/screenshots"
mkdir -p "$shot_dir"
stamp=$(date +%Y%m%d-%H%M%S)

sample=""
ends_by_itself=0
if [ -z "${LUMO_RUN_PROGRAM:-}" ] && [ "$#" -eq 0 ]; then
  sample="$root/testing/designer/samples/sample.txt"
  # The program's own folder is its library folder: the text editor's library tree lists "txt".
  mkdir -p "$(dirname "$exe")/txt"
  cp "$sample" "$(dirname "$exe")/txt/"
elif [ "$(basename "$program")" = popups_demo.exe ] && [ "$#" -eq 0 ]; then
  # Its pictures are what it shows: a folder of PNGs, in a Wine path (/ is Z:\).
  pictures="$shot_dir/popups-$stamp"
  mkdir -p "$pictures"
  set -- "Z:${pictures//\//\\}"
  ends_by_itself=1
fi

# Runs the program in a fresh Wine prefix. The sample is copied into the prefix, so "确定" never
# rewrites the repository's file. With a screenshot path it shoots after a while and ends.
run_program='
  set -euo pipefail
  root=$1 exe=$2 sample=$3 shot=$4 ends=$5; shift 5
  source "$root/tools/wine-env.sh"
  lumo_wine_prefix
  trap lumo_wine_done EXIT
  if [ -n "$sample" ]; then
    cp "$sample" "$WINEPREFIX/drive_c/sample.txt"
    set -- "C:\\sample.txt"
  fi
  "$WINE64" "$exe" "$@" &
  program=$!
  if [ -z "$shot" ] || [ "$ends" = 1 ]; then
    wait "$program"
    exit 0
  fi
  sleep "${LUMO_RUN_SECONDS:-10}"
  import -window root "$shot"
'

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  bash -c "$run_program" _ "$root" "$exe" "$sample" "" "$ends_by_itself" "$@"
else
  shot="$shot_dir/run-$stamp.png"
  xvfb-run -a -s "-screen 0 1600x1000x24" bash -c "$run_program" _ "$root" "$exe" "$sample" "$shot" \
    "$ends_by_itself" "$@"
  [ "$ends_by_itself" = 1 ] || echo "screenshot: $shot"
fi
if [ "$ends_by_itself" = 1 ]; then
  echo "pictures: $pictures"
  ls "$pictures"
fi
