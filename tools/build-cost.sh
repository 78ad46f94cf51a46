#!/usr/bin/env bash
# Prints the CPU time each build's last ninja run spent in its build steps, from .ninja_log (the sum
# of the steps' wall times: on a machine that other work keeps busy this is above the steps' own
# CPU time, and ccache hits make it small).
# Usage: tools/build-cost.sh [build tree ...] (default: every tree under build/ and its host tools)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
trees=("$@")
if [ ${#trees[@]} -eq 0 ]; then
  for log in "$root"/build/*/.ninja_log "$root"/build/*/host-tools/.ninja_log; do
    [ -f "$log" ] && trees+=("$(dirname "$log")")
  done
fi
for tree in "${trees[@]}"; do
  # Columns: start ms, end ms, mtime, output, command hash. A later run of the same output replaces
  # the earlier one. A step with several outputs (the host tools, generated sources) has a line for
  # each, with the same times and hash: it is counted once.
  awk -v tree="${tree#$root/}" '
    !/^#/ { step[$4] = $1 " " $2 " " $5 }
    END {
      for (o in step) {
        if (step[o] in seen) continue
        seen[step[o]] = 1; split(step[o], f, " "); total += f[2] - f[1]; n++
      }
      printf "%-28s %4d steps %7.1f core-minutes\n", tree, n, total / 60000
    }
  ' "$tree/.ninja_log"
done
