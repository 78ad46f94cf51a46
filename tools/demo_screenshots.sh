#!/usr/bin/env bash
# Pictures of the engine's demos, to look at as a designer would:
#   build/screenshots/demo-controls.png  the controls demo (the window with its title-bar buttons,
#                                        the calendar with its texts, the slide button), as
#                                        tools/run.sh shows it
#   build/screenshots/demo-popups.png    the menu with its icons above the time box with its
#                                        calendar open, each in the default look beside a dark skin
# Usage: tools/demo_screenshots.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
shots="$root/build/screenshots"
mkdir -p "$shots"

# A fresh Wine prefix on a busy machine takes a while before the window shows.
shot=$(LUMO_RUN_PROGRAM=demos/controls_demo.exe LUMO_RUN_SECONDS=${LUMO_RUN_SECONDS:-25} bash "$root/tools/run.sh" |
  sed -n 's/^screenshot: //p')
[ -f "$shot" ] || { echo "the controls demo gave no screenshot" >&2; exit 1; }
# The screen is black around the demo's window: keep the window.
if [ "$(convert "$shot" -format '%k' info:)" -le 1 ]; then
  echo "the controls demo had not shown yet: try a longer LUMO_RUN_SECONDS" >&2
  exit 1
fi
convert "$shot" -trim +repage "$shots/demo-controls.png"
rm -f "$shot"

pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  set -euo pipefail
  source "$1/tools/wine-env.sh"
  lumo_wine_prefix
  trap lumo_wine_done EXIT
  "$WINE64" "$1/build/win64/demos/popups_demo.exe" "$("$WINE64" winepath -w "$2")"
' _ "$root" "$pictures"
convert "$pictures/popups-menu.png" "$pictures/popups-timebox.png" -background white -gravity west -splice 0x0 \
  -append "$shots/demo-popups.png"
echo "screenshots: $shots/demo-controls.png $shots/demo-popups.png"
