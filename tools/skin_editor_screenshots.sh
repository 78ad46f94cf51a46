#!/usr/bin/env bash
# Screenshots of the skin editor's pop-ups under Xvfb: the element menu, the copy-count box, the
# kind chooser and the nested editor, as PNGs in build/screenshots/. Needs a built win64 tree.
# With "material": the material editor's board with a picture, a drawn kind and a grid; with
# "preview": the skin editor with its live preview beside it; with "items": the item-list window on a
# list, a super list, a cursor set and a menu; with "picker": the colour picker. Otherwise LUMO_SCREENSHOT_FILTER may
# name other screenshot steps of the end-to-end test (WebPictureEndToEndTest.* for the web picture
# editor).
set -euo pipefail
case "${1:-skin}" in
  material) program=testing/designer/material_editor_end_to_end_test.exe filter=MaterialEditorEndToEndTest.ScreenshotSteps ;;
  preview) program=testing/designer/skin_preview_end_to_end_test.exe filter=SkinPreviewEndToEndTest.ScreenshotSteps ;;
  items) program=testing/designer/item_list_end_to_end_test.exe filter=ItemListEndToEndTest.ScreenshotSteps ;;
  picker) program=editors/font_colour/colour_picker_window_test.exe filter=ColourPickerWindowTest.ScreenshotSteps ;;
  *) program=testing/designer/designer_end_to_end_test.exe
     filter=${LUMO_SCREENSHOT_FILTER:-EditorsEndToEndTest.SkinEditorScreenshotSteps} ;;
esac
root=$(cd "$(dirname "$0")/.." && pwd)
steps=$(mktemp -d /tmp/lumo-shot-steps.XXXXXX)
shots="$root/build/screenshots"
mkdir -p "$shots"
run='
  root=$1 steps=$2 shots=$3 program=$4 filter=$5
  source "$root/tools/screenshot-steps.sh"
  LUMO_SCREENSHOT_STEPS="Z:${steps//\//\\}" lumo_shoot_steps "$steps" "$shots" bash "$root/tools/wine-run" \
    "$root/build/win64/$program" --gtest_filter="$filter"
'
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c "$run" _ "$root" "$steps" "$shots" "$program" "$filter"
rm -rf "$steps"
