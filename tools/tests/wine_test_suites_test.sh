#!/usr/bin/env bash
# The win64 test list's entries (cmake/lumo_wine_test_suites.cmake, cmake/lumo_test_suites.cmake)
# on planted test programs and a planted launcher: a program that lists its suites gets an entry
# per suite; one whose listing fails, one that lists nothing and one that was not built each get an
# entry that fails and says why in the test log, never a bare "Not Run".
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
passed=0

cat > "$work/launcher.sh" <<'LAUNCHER'
#!/usr/bin/env bash
case "$(basename "$1")" in
  listed.exe) printf 'PlantedSuite.\n  FirstCase\n  SecondCase\n' ;;
  failing.exe) echo "planted: the program could not start" >&2; exit 3 ;;
  silent.exe) ;;
esac
LAUNCHER
chmod +x "$work/launcher.sh"
touch "$work/listed.exe" "$work/failing.exe" "$work/silent.exe"
cat > "$work/CMakeLists.txt" <<PROJECT
cmake_minimum_required(VERSION 3.20)
project(planted_programs NONE)
enable_testing()
set(LUMO_TARGET win64)
set(CMAKE_CROSSCOMPILING_EMULATOR "$work/launcher.sh")
include("$root/cmake/lumo_wine_test_suites.cmake")
foreach(name listed failing silent missing)
  add_executable(\${name} IMPORTED)
  set_target_properties(\${name} PROPERTIES IMPORTED_LOCATION "$work/\${name}.exe")
  lumo_wine_test_suites(\${name})
endforeach()
PROJECT
cmake -S "$work" -B "$work/build" >/dev/null
# CTest lists the programs when it reads the include files, then runs every entry.
out=$(cd "$work/build" && ctest --output-on-failure 2>&1) || true

expect() {
  local what=$1 pattern=$2
  if grep -qE -- "$pattern" <<<"$out"; then passed=$((passed + 1)); else
    echo "FAIL: $what (no line matching: $pattern)"; failed=$((failed + 1))
  fi
}
refuse() {
  local what=$1 pattern=$2
  if grep -qE -- "$pattern" <<<"$out"; then
    echo "FAIL: $what (a line matches: $pattern)"; failed=$((failed + 1))
  else passed=$((passed + 1)); fi
}

expect "a listed suite runs and passes" 'win64\.listed\.PlantedSuite \.+ +Passed'
expect "a failed listing is an entry that fails" 'win64\.failing_NOT_LISTED \.+\*\*\*Failed'
expect "the failed listing's exit code is in the log" 'listing the tests failed \(3\)'
expect "the failed listing's error output is in the log" 'planted: the program could not start'
expect "a program that lists nothing fails and says so" 'silent\.exe lists no tests'
expect "a program that was not built fails and says so" 'missing\.exe was not built'
refuse "no entry is left without a reason" 'Not Run|Could not find executable'

echo "wine_test_suites_test: $passed passed, $failed failed"
if [ "$failed" -ne 0 ] || [ -n "${SHOW:-}" ]; then echo "$out"; fi
[ "$failed" -eq 0 ]
