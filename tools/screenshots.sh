#!/usr/bin/env bash
# Screenshots of every window of the program into build/screenshots/, under wine64 on a private
# Xvfb display: each editor window on a typical value, every item-list kind's window, a message
# box, the skin editor's pop-ups (element menu, copy-count box, kind chooser, nested editor), the
# material editor, the skin gallery (also after a real click on its page tab "扩展", and a dialog
# skin's demo buttons), the web picture editor, the colour picker on each card, the text-to-picture
# generator, the data selector, the position-mode dialog, the engine's pop-ups, and each window that
# opens another right after that one closed (uncovered-*.png).
# The screen is 1920 x 1080 unless LUMO_SHOT_SCREEN gives another size (WIDTHxHEIGHT, e.g. 1366x768).
# Builds the win64 tree first. Not part of CI.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/deps.sh"
# A shared machine: three build jobs unless told otherwise.
LUMO_JOBS=${LUMO_JOBS:-3} bash "$root/tools/build.sh" win64 >/dev/null
shots="$root/build/screenshots"
mkdir -p "$shots"
steps=$(mktemp -d /tmp/lumo-shot-steps.XXXXXX)
trap 'rm -rf "$steps"' EXIT

run='
  set -euo pipefail
  root=$1 steps=$2 shots=$3
  source "$root/tools/wine-env.sh"
  source "$root/tools/screenshot-steps.sh"
  lumo_wine_prefix
  trap lumo_wine_done EXIT
  tree="$root/build/win64"
  designer="$tree/testing/designer"
  export LUMO_SCREENSHOT_STEPS="Z:${steps//\//\\}" LUMO_SCREENSHOT_DIR="Z:${shots//\//\\}"
  failed=0
  touch "$steps/start"
  step() { lumo_shoot_steps "$steps" "$shots" "$WINE64" "$@" || { echo "failed: $*" >&2; failed=1; }; }
  step "$designer/designer_end_to_end_test.exe" --gtest_filter="EditorWindowsScreenshotTour.*:EditorsEndToEndTest.SkinEditorScreenshotSteps:WebPictureEndToEndTest.ScreenshotSteps:ColourPickerEndToEndTest.ScreenshotsOfEachCard:TextPictureGeneratorEndToEndTest.Screenshot"
  step "$designer/material_editor_end_to_end_test.exe" --gtest_filter="MaterialEditorEndToEndTest.ScreenshotSteps*"
  step "$designer/engine_image_end_to_end_test.exe" --gtest_filter=EngineImageEndToEndTest.NoEngineAnywhereOneBoxThenTheCancelEnd
  step "$designer/skin_preview_end_to_end_test.exe" --gtest_filter=SkinPreviewEndToEndTest.ScreenshotSteps
  step "$designer/gallery_real_input_end_to_end_test.exe" --gtest_filter=GalleryRealInputTest.ScreenshotSteps*
  step "$designer/real_input_tour_end_to_end_test.exe" --gtest_filter=IconKeyTourScreenshot.ScreenshotSteps
  step "$designer/uncovered_repaint_end_to_end_test.exe" --gtest_filter="Windows/UncoveredRepaint.*"
  step "$designer/value_windows_real_input_tour_test.exe" --gtest_filter=DialogKeyTour.ScreenshotSteps
  # These write their pictures themselves, beside their build tree.
  step "$tree/editors/items/data_selector_window_test.exe" \
    --gtest_filter=DataSelectorWindowTest.SecondEditOfTheOpenItemListWindowTakesTheChosenLibraryFile
  step "$tree/editors/values/layout_mode_dialog_test.exe" \
    --gtest_filter=LayoutModeDialogTest.OpensWithTheWordsBoxesAndTheirBitsAsTags
  step "$tree/demos/popups_demo.exe" "$LUMO_SCREENSHOT_DIR"
  for own in data_selector.png layout_mode_dialog.png; do
    found=$(find "$tree" -name "$own" -newer "$steps/start" -print -quit)
    if [ -n "$found" ]; then mv "$found" "$shots/$own" && echo "screenshot: $shots/$own"; fi
  done
  exit "$failed"
'
screen=${LUMO_SHOT_SCREEN:-1920x1080}
if ! [[ "$screen" =~ ^[1-9][0-9]{2,4}x[1-9][0-9]{2,4}$ ]]; then
  echo "screenshots.sh: LUMO_SHOT_SCREEN=$screen is no WIDTHxHEIGHT (e.g. 1366x768)" >&2
  exit 2
fi
xvfb-run -a -s "-screen 0 ${screen}x24" bash -c "$run" _ "$root" "$steps" "$shots"
