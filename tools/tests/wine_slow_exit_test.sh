#!/usr/bin/env bash
# A Windows test program whose tests pass ends with status 0 even when the end of its process is
# slow: every exit_group is held back 1.5 s (strace), longer than the Wine server waits before it
# kills a process that has hung up. Runs in the Wine slot CTest gives it, as tools/wine-run does.
# Usage: wine_slow_exit_test.sh <test program.exe>
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tools/wine-env.sh"
slot=${CTEST_RESOURCE_GROUP_0_WINE:-id:0}
slot=${slot#id:}
slot=${slot%%,*}
export WINEPREFIX="$LUMO_WINE_SLOTS/$slot"
export DISPLAY=":$(cat "$LUMO_WINE_SLOTS/$slot.display")"
status=0
strace -f -qq -o /dev/null -e trace=exit_group -e inject=exit_group:delay_enter=1500000 \
  "$WINE64" "$1" || status=$?
if [ "$status" -ne 0 ]; then
  echo "the test program ended with status $status after a slow exit" >&2
  exit 1
fi
echo "the test program ended with status 0 after a slow exit"
