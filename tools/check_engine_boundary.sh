#!/usr/bin/env bash
# Holds the engine boundary on a built program: the program reaches the engine only through the
# module the binding loads, so it defines no engine implementation symbol. Fails for a defined
# (T/t/D/d/B/b/R/r) engine export (a name of the export lists in engine/abi/*_exports.h), any of
# the named engine routines below, or a lumo::engine:: symbol that the shared headers of
# engine/abi do not declare (their inline helpers and constexpr tables may be compiled in).
# Usage: check_engine_boundary.sh <program.exe> [nm]
set -euo pipefail
program=${1:?usage: check_engine_boundary.sh <program.exe> [nm]}
nm_tool=${2:-x86_64-w64-mingw32-nm}
abi=$(cd "$(dirname "$0")/../engine/abi" && pwd)

if [ ! -f "$program" ]; then
  echo "boundary: no program at $program" >&2
  exit 1
fi
symbols=$("$nm_tool" -C "$program")

# Export names: X(Name) entries of the export lists; the abi's own names: every identifier.
exports=$(grep -ohE '^\s*X\([A-Za-z_][A-Za-z0-9_]*\)' "$abi"/*_exports.h | sed -E 's/^\s*X\((.*)\)/\1/' | sort -u)
abi_names=$(grep -ohE '\b[A-Za-z_][A-Za-z0-9_]*\b' "$abi"/*.h | sort -u)

wrong=$(awk -v exports="$exports" -v abi_names="$abi_names" '
  BEGIN {
    n = split(exports, list, "\n"); for (i = 1; i <= n; ++i) is_export[list[i]] = 1
    n = split(abi_names, list, "\n"); for (i = 1; i <= n; ++i) is_abi[list[i]] = 1
    named["Pack_StructEx"] = named["PaintSkinnedControl"] = named["InstallControlWindows"] = 1
    named["RexcUnSkinToSkinInfo"] = named["CreateControl_ButtonEx"] = 1
  }
  $2 ~ /^[TtDdBbRr]$/ {
    name = $0; sub(/^[^ ]+ [^ ]+ /, "", name)
    if (is_export[name]) { print name; next }
    for (routine in named) if (index(name, "lumo::engine::" routine "(") || name == routine) { print; next }
    rest = name
    while ((at = index(rest, "lumo::engine::")) > 0) {
      rest = substr(rest, at + 14)
      match(rest, /^[A-Za-z_][A-Za-z0-9_]*/)
      # An anonymous namespace or a name the abi lacks is the engine'"'"'s own.
      if (RLENGTH <= 0 || !is_abi[substr(rest, 1, RLENGTH)]) { print name; next }
    }
  }' <<<"$symbols")

if [ -n "$wrong" ]; then
  echo "$wrong"
  echo "boundary: $(wc -l <<<"$wrong") engine symbols defined in $program"
  exit 1
fi
echo "boundary: $program defines no engine symbol"
