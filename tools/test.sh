#!/usr/bin/env bash
# Builds every build (native, win64, win32, bench, fuzz) and runs every test: the native
# sanitizer build first, then the win64 build under wine64 on a private Xvfb display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/deps.sh"
bash "$root/tools/build.sh" ci
jobs=$(nproc)

echo "== native tests"
(cd "$root/build/native" && ctest --output-on-failure -j "$jobs")

echo "== win64 tests (wine64, Xvfb)"
# Every suite runs once: a test that fails is a fault to find, never a reason to run it again.
# Two slots a core: a Windows test spends much of its time waiting on the program it drives, Wine
# and the display (on two cores, 24 tour cases took 52 s with two slots and 42 s with four).
bash "$root/tools/wine-ctest.sh" "$root/build/win64" -j "${LUMO_WINE_JOBS:-$((jobs * 2))}"
