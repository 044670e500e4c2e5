#!/usr/bin/env bash
# The Windows part of make test: cross-builds the program, the installer and the test suite,
# runs the unit and screen suite under Wine, then each end-to-end script of tests/windows under
# Wine and Xvfb. A script that fails fails the suite: no second try. Only Wine's own start is
# tried again (the prefix and the server, in wine.bash; the unit suite when it gave no result at
# all), and each such try is logged as Wine's.
#   scripts/windows/test.sh BUILD_DIR LINUX_BUILD_DIR
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(mkdir -p "$1" && cd "$1" && pwd)
probe=$(cd "$2" && pwd)/window_probe
started=$(date +%s)

missing=()
for tool in x86_64-w64-mingw32-g++-posix makensis zip Xvfb xdotool; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -x /usr/lib/wine/wine64 ] || command -v wine64 >/dev/null || missing+=(wine64)
if [ ${#missing[@]} -gt 0 ]; then
  echo "windows: tests SKIPPED, missing ${missing[*]} (make deps installs them)"
  exit 0
fi
[ -x "$probe" ] || { echo "windows: $probe is missing (make build makes it)" >&2; exit 1; }

bash "$root/scripts/windows/build.sh" "$build" --with-tests || { echo "windows: the build FAILED" >&2; exit 1; }

passed=0
failed=0

# The GoogleTest suites (the model's alone, then the rest) in one Wine session; another try only
# when a suite that was due printed not a line of GoogleTest's (Wine did not start it), never
# after a suite that started, whatever became of it.
run_suite() (
  : >"$build/tests.log"
  source "$root/scripts/windows/wine.bash" "$build"
  wine_start || exit 1
  cd "$build/cmake" && timeout 900 "$wine_program" ./yagoplan_model_tests.exe >"$build/tests.log" 2>&1 &&
    timeout 900 "$wine_program" ./yagoplan_tests.exe >>"$build/tests.log" 2>&1
  status=$?
  wine_stop
  exit $status
)
for try in 1 2; do
  run_suite
  status=$?
  suites_started=$(grep -c '^\[==========\] Running' "$build/tests.log")
  [ "$suites_started" -ge 2 ] || { [ "$suites_started" = 1 ] && ! grep -q '^\[  PASSED  \]' "$build/tests.log"; } && break
  echo "windows: Wine's start: a unit suite gave no result at all (status $status, try $try)" >&2
  tail -5 "$build/tests.log" >&2
done
if [ "$status" = 0 ]; then
  echo "windows: $(grep '^\[  PASSED  \]' "$build/tests.log" | tr '\n' ' ')of yagoplan_model_tests.exe and yagoplan_tests.exe under Wine"
  passed=$((passed + 1))
else
  grep -B1 -A12 '^\[ RUN\|Failure' "$build/tests.log" | grep -v '^\[       OK' | tail -80 >&2
  grep '^\[  FAILED  \]' "$build/tests.log" >&2
  echo "windows: yagoplan_tests.exe FAILED under Wine (status $status)" >&2
  failed=$((failed + 1))
fi

run_script() {
  local script=$1 program
  case $(basename "$script") in
    installer.sh) program=$build/yagoplan-$(bash "$root/scripts/project_version.sh")-setup.exe ;;
    *) program=$build/yagoplan.exe ;;
  esac
  timeout 900 bash "$script" "$program" "$probe" "$build" >"$build/e2e.log" 2>&1
}
for script in "$root"/tests/windows/*.sh; do
  name=$(basename "$script" .sh)
  if run_script "$script"; then
    passed=$((passed + 1))
    echo "windows: $name passed"
    continue
  fi
  sed 's/^/  | /' "$build/e2e.log" >&2
  echo "windows: $name FAILED" >&2
  failed=$((failed + 1))
done

echo "windows: $(($(date +%s) - started)) s"
echo "windows: $passed passed, $failed failed"
[ "$failed" = 0 ]
