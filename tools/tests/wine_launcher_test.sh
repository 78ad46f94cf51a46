#!/usr/bin/env bash
# How the scripts start Windows programs under wine64, checked in the Wine slot CTest gives this
# test (as tools/wine-run does):
# - a test program whose tests pass ends with status 0 however slowly its process goes: every
#   exit_group is held back 1.5 s (strace), longer than the Wine server waits before it kills a
#   process that has hung up (testing/windows_test_main.cpp);
# - a Wine process runs with the address-space layout not randomised (tools/wine64), which the
#   processes it starts inherit.
# Usage: wine_launcher_test.sh <test program.exe> <long-running program.exe>
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tools/wine-env.sh"
lumo_wine_slot
failed=0

status=0
strace -f -qq -o /dev/null -e trace=exit_group -e inject=exit_group:delay_enter=1500000 \
  "$WINE64" "$1" >/dev/null || status=$?
if [ "$status" -eq 0 ]; then
  echo "ok: the test program ended with status 0 after a slow exit"
else
  echo "FAILED: the test program ended with status $status after a slow exit" >&2
  failed=1
fi

"$WINE64" "$2" >/dev/null 2>&1 </dev/null &
program=$!
personality=
for ((t = 0; t < 600; t++)); do
  if [ "$(readlink "/proc/$program/exe" 2>/dev/null)" = /usr/lib/wine/wine64 ]; then
    personality=$(cat "/proc/$program/personality" 2>/dev/null || true)
    break
  fi
  sleep 0.1
done
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
if [ -n "$personality" ] && (( 0x$personality & 0x0040000 )); then
  echo "ok: the Wine process ran with the layout not randomised (personality $personality)"
else
  echo "FAILED: the Wine process ran with personality '${personality:-none}', layout randomised" >&2
  failed=1
fi
exit "$failed"
