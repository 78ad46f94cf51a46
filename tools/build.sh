#!/usr/bin/env bash
# Configures and builds one or more of the builds: native, win64, win32, bench, fuzz.
# Usage: tools/build.sh native win64 ...
# Build trees go to $LUMO_BUILD_ROOT/<name> (default build/<name>).
# LUMO_JOBS sets the parallel jobs (default: all cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${LUMO_JOBS:-$(nproc)}
build_root=${LUMO_BUILD_ROOT:-$root/build}
for target in "$@"; do
  args=(-G Ninja -S "$root" -B "$build_root/$target" -DCMAKE_BUILD_TYPE=Debug)
  case "$target" in
    native) args+=(-DLUMO_TARGET=native -DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc) ;;
    bench)  args+=(-DLUMO_TARGET=bench -DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc -DCMAKE_BUILD_TYPE=Release) ;;
    fuzz)   args+=(-DLUMO_TARGET=fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang) ;;
    win64)  args+=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-win64.cmake") ;;
    win32)  args+=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-win32.cmake") ;;
    *) echo "unknown build: $target" >&2; exit 2 ;;
  esac
  echo "== build $target"
  cmake "${args[@]}" >/dev/null
  cmake --build "$build_root/$target" -j "$jobs"
done
