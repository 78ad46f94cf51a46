#!/usr/bin/env bash
# Runs CTest in a win64 build tree under wine64. Every parallel slot (one per -j job) has its own
# Xvfb display and its own Wine prefix (copies of one prepared prefix, each with a wineserver kept
# running); CTest hands each test one slot (resource "wine"), so tests that run at the same time
# never share a prefix, a clipboard or a display. The displays are 1366 x 768, a laptop's, unless
# LUMO_TEST_SCREEN gives another size (WIDTHxHEIGHT, e.g. LUMO_TEST_SCREEN=1600x1000).
# Usage: tools/wine-ctest.sh [build tree (default build/win64)] [ctest arguments ...]
set -euo pipefail
# A set-up step that fails says which, instead of a bare exit status.
trap 'echo "wine-ctest.sh: line $LINENO: \"$BASH_COMMAND\" failed ($?)" >&2' ERR
root=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: tools/wine-ctest.sh [build tree (default build/win64)] [ctest arguments ...]
  e.g. tools/wine-ctest.sh build/win64 -j2 -R 'TextEditorEndToEndTest' --output-on-failure"
tree=${1:-$root/build/win64}
shift || true
if [ ! -f "$tree/CTestTestfile.cmake" ]; then
  echo "wine-ctest.sh: $tree is no build tree (build it with tools/build.sh win64)" >&2
  echo "$usage" >&2
  exit 2
fi
slots=1
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[$i]}" in
    -j|--parallel) slots=${args[$((i + 1))]:-1} ;;
    -j*) slots=${args[$i]#-j} ;;
    --parallel=*) slots=${args[$i]#--parallel=} ;;
  esac
done
[ "$slots" -ge 1 ] 2>/dev/null || slots=1
screen=${LUMO_TEST_SCREEN:-1366x768}
if ! [[ "$screen" =~ ^[1-9][0-9]{2,4}x[1-9][0-9]{2,4}$ ]]; then
  echo "wine-ctest.sh: LUMO_TEST_SCREEN=$screen is no WIDTHxHEIGHT (e.g. 1600x1000)" >&2
  exit 2
fi

source "$root/tools/wine-env.sh"
keeper=$(cd "$tree" && pwd)/testing/wine_desktop_keeper.exe
export LUMO_WINE_SLOTS
LUMO_WINE_SLOTS=$(mktemp -d /tmp/lumo-wine-slots.XXXXXX)
xvfb_pids=()
template=
finish() {
  [ -z "$template" ] || rm -rf "$template"
  for ((s = 0; s < slots; s++)); do
    [ -d "$LUMO_WINE_SLOTS/$s" ] && WINEPREFIX="$LUMO_WINE_SLOTS/$s" "$WINESERVER" -k 2>/dev/null || true
  done
  for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$LUMO_WINE_SLOTS"
}
trap finish EXIT

lumo_wine_prefix
template=$WINEPREFIX
unset WINEPREFIX
resources='{"version": {"major": 1, "minor": 0}, "local": [{"wine": ['
for ((s = 0; s < slots; s++)); do
  cp -a "$template" "$LUMO_WINE_SLOTS/$s"
  Xvfb -displayfd 1 -screen 0 "${screen}x24" -nolisten tcp >"$LUMO_WINE_SLOTS/$s.display" 2>/dev/null &
  xvfb_pids+=($!)
  WINEPREFIX="$LUMO_WINE_SLOTS/$s" "$WINESERVER" -p
  [ "$s" -eq 0 ] || resources+=", "
  resources+="{\"id\": \"$s\", \"slots\": 1}"
done
rm -rf "$template"
echo "$resources]}]}" >"$LUMO_WINE_SLOTS/resources.json"
for ((s = 0; s < slots; s++)); do
  for ((t = 0; t < 600; t++)); do
    [ -s "$LUMO_WINE_SLOTS/$s.display" ] && break
    sleep 0.1
  done
  [ -s "$LUMO_WINE_SLOTS/$s.display" ] || { echo "Xvfb for slot $s did not start" >&2; exit 1; }
  # Start the prefix's own processes (services, desktop) now, kept by its wineserver, so they
  # neither hold a test's output open nor cost the first test their start.
  WINEPREFIX="$LUMO_WINE_SLOTS/$s" DISPLAY=":$(cat "$LUMO_WINE_SLOTS/$s.display")" \
    lumo_wine_tool wineboot >/dev/null 2>&1 </dev/null
  # One hidden window holds the slot's desktop until the run ends (the wineserver's end stops it):
  # Wine closes a desktop that no window holds, and a test that started while it was closing lost
  # the windows it had made there.
  if [ -f "$keeper" ]; then
    WINEPREFIX="$LUMO_WINE_SLOTS/$s" DISPLAY=":$(cat "$LUMO_WINE_SLOTS/$s.display")" \
      "$WINE64" "$keeper" >"$LUMO_WINE_SLOTS/$s.keeper" 2>&1 </dev/null &
  fi
done
# No program starts in a slot before its desktop is held: CTest lists the test programs in slot 0
# as soon as it starts, and each slot's first test starts right after.
if [ -f "$keeper" ]; then
  for ((s = 0; s < slots; s++)); do
    for ((t = 0; t < 1200; t++)); do
      grep -q holding "$LUMO_WINE_SLOTS/$s.keeper" 2>/dev/null && break
      sleep 0.1
    done
    grep -q holding "$LUMO_WINE_SLOTS/$s.keeper" 2>/dev/null ||
      { echo "the desktop keeper of Wine slot $s did not start: $(cat "$LUMO_WINE_SLOTS/$s.keeper")" >&2; exit 1; }
  done
fi

cd "$tree"
ctest --output-on-failure --resource-spec-file "$LUMO_WINE_SLOTS/resources.json" "$@"
