#!/usr/bin/env bash
# Sourced by the scripts that run Windows programs: a fresh private Wine prefix for this run, with
# a CJK font standing in for SimSun so Chinese texts show. Sets WINEPREFIX, WINEDEBUG, WINE64,
# WINESERVER.
WINE64=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine64
WINESERVER=/usr/lib/wine/wineserver
# Wine's own traces are off; LUMO_WINEDEBUG turns some on when a run is looked into (e.g. +win,+message).
export WINEDEBUG=${LUMO_WINEDEBUG:--all}
# No debugger on a crash: wine still prints the fault, and the test fails at once instead of
# hanging in the debugger until its time is up.
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
export LANG=C.UTF-8
# Runs one of Wine's own tools (wineboot, reg). Wine's normal exit hangs up the process's link to
# the server before the exit work runs, and the server kills (SIGKILL, status 137) a process still
# there half a second later: on a busy machine a tool that had done its work ends that way.
lumo_wine_tool() {
  "$WINE64" "$@" || [ $? -eq 137 ]
}
# Uses the Wine slot (prefix and display) that CTest gave the test (tools/wine-ctest.sh), slot 0
# when it gave none.
lumo_wine_slot() {
  local slot=${CTEST_RESOURCE_GROUP_0_WINE:-id:0}
  slot=${slot#id:}
  slot=${slot%%,*}
  export WINEPREFIX="$LUMO_WINE_SLOTS/$slot"
  export DISPLAY=":$(cat "$LUMO_WINE_SLOTS/$slot.display")"
}
lumo_wine_prefix() {
  export WINEPREFIX
  WINEPREFIX=$(mktemp -d /tmp/lumo-wine.XXXXXX)
  lumo_wine_tool wineboot -i >/dev/null 2>&1
  local key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
  for name in SimSun 宋体 "MS Shell Dlg" "MS Shell Dlg 2" Tahoma 微软雅黑 "Microsoft YaHei"; do
    lumo_wine_tool reg add "$key" /v "$name" /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1
  done
  "$WINESERVER" -w 2>/dev/null || true
}
lumo_wine_done() {
  [ -n "${WINEPREFIX:-}" ] || return 0
  "$WINESERVER" -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
