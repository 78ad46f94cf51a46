#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for the given seconds (default 60), several at once,
# starting from its seed folder. A crash leaves its input in <build root>/fuzz/runs/<target>/findings/.
# Usage: tools/fuzz.sh [seconds] [target ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_root=${LUMO_BUILD_ROOT:-$root/build}
seconds=${1:-60}
shift || true
bash "$root/tools/build.sh" fuzz >/dev/null
list="$build_root/fuzz/fuzz-targets.txt"
jobs=$(nproc)
passed=0 failed=0
run_one() {
  local name=$1 exe=$2 corpus=$3 leaks=$4 seconds=$5 out=$6
  local work="$out/$name" seeds=()
  mkdir -p "$work/corpus" "$work/findings"
  [ -d "$corpus" ] && seeds+=("$corpus")
  if "$exe" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=20 -detect_leaks="$leaks" \
       -artifact_prefix="$work/findings/" "$work/corpus" "${seeds[@]}" >"$work/log.txt" 2>&1; then
    echo "fuzz $name: ok ($(grep -o 'Done [0-9]* runs' "$work/log.txt" | tail -1))"
  else
    echo "fuzz $name: FAILED (log: $work/log.txt)"; tail -40 "$work/log.txt"; return 1
  fi
}
export -f run_one
out="$build_root/fuzz/runs"
mkdir -p "$out"
pids=() names=()
while read -r name exe corpus leaks; do
  [ -n "$name" ] || continue
  if [ $# -gt 0 ] && [[ ! " $* " == *" $name "* ]]; then continue; fi
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run_one "$name" "$exe" "$corpus" "${leaks:-1}" "$seconds" "$out" &
  pids+=($!) names+=("$name")
done < "$list"
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then passed=$((passed+1)); else failed=$((failed+1)); fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
