#!/usr/bin/env bash
# Screenshots of the skin editor's pop-ups under Xvfb: the element menu, the copy-count box, the
# kind chooser and the nested editor, as PNGs in build/screenshots/. Needs a built win64 tree.
# LUMO_SCREENSHOT_FILTER names other screenshot steps of the end-to-end test instead
# (WebPictureEndToEndTest.* for the web picture editor).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
steps=$(mktemp -d /tmp/lumo-shot-steps.XXXXXX)
shots="$root/build/screenshots"
mkdir -p "$shots"
run='
  root=$1 steps=$2 shots=$3
  LUMO_SCREENSHOT_STEPS="Z:${steps//\//\\}" bash "$root/tools/wine-run" \
    "$root/build/win64/testing/designer/designer_end_to_end_test.exe" \
    --gtest_filter="${LUMO_SCREENSHOT_FILTER:-EditorsEndToEndTest.SkinEditorScreenshotSteps}" &
  test=$!
  while kill -0 "$test" 2>/dev/null; do
    for ready in "$steps"/*.ready; do
      [ -e "$ready" ] || continue
      name=$(basename "$ready" .ready)
      import -window root "$shots/$name.png"
      echo "screenshot: $shots/$name.png"
      mv "$ready" "$steps/$name.done"
    done
    sleep 0.2
  done
  wait "$test"
'
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c "$run" _ "$root" "$steps" "$shots"
rm -rf "$steps"
