#!/usr/bin/env bash
# Configures and builds builds by their preset (CMakePresets.json): native, win64, win32, bench,
# fuzz, or the groups dev (native win64: the quick developer loop) and ci (all five).
# Usage: tools/build.sh dev | ci | native win64 ...
# Build trees go to $LUMO_BUILD_ROOT/<name> (default build/<name>).
# LUMO_JOBS sets the parallel jobs (default: all cores). Every warning is an error (the builds'
# own default, the same for CI and a developer); LUMO_WERROR=0 shows warnings without stopping.
# LUMO_BUILD_TARGETS (space-separated CMake targets) builds only those and what they need.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${LUMO_JOBS:-$(nproc)}
build_root=${LUMO_BUILD_ROOT:-$root/build}
builds=()
for name in "$@"; do
  case "$name" in
    native|win64|win32|bench|fuzz) builds+=("$name") ;;
    *)
      # A group: its builds are listed in CMakePresets.json ("vendor": {"lumo": ...}).
      members=$(cmake -DNAME="$name" -P "$root/tools/preset_group.cmake" 2>&1)
      [ -n "$members" ] || { echo "unknown build: $name" >&2; exit 2; }
      builds+=($members) ;;
  esac
done
cd "$root"
for target in "${builds[@]}"; do
  echo "== build $target"
  werror=ON
  [ "${LUMO_WERROR:-1}" = 0 ] && werror=OFF
  cmake --preset "$target" -B "$build_root/$target" -DLUMO_WERROR=$werror >/dev/null
  targets=()
  for t in ${LUMO_BUILD_TARGETS:-}; do targets+=(--target "$t"); done
  cmake --build "$build_root/$target" -j "$jobs" "${targets[@]}"
done
