# Shared by the Windows end-to-end scripts: yagoplan.exe under Wine on a private Xvfb server,
# typed at with xdotool and read back with window_probe, as the window's own scripts do.
#   source wine_window.bash PROGRAM.exe WINDOW_PROBE BUILD_DIR
# The Wine prefix is BUILD_DIR/wine-prefix; its server is started here and stopped at the end.
e2e_windows_support=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$e2e_windows_support/../../e2e/support/xvfb_window.bash" "$1"
e2e_probe=$(readlink -f "$2")
source "$e2e_windows_support/../../../scripts/windows/wine.bash" "$3"
trap 'e2e_cleanup; wine_stop' EXIT
wine_start || fail "Wine's server did not start"

# Starts PROGRAM.exe (or the one given) under Wine in the test's folder and waits for its window.
# One Xvfb serves the whole script: Wine's desktop process stays bound to the first display.
start_window() {
  local program=${1:-$e2e_binary}
  [ -n "$e2e_xvfb_pid" ] || start_xvfb
  (cd "$e2e_dir" && exec "$wine_program" "$program" </dev/null >"$e2e_dir/stdout" 2>"$e2e_dir/stderr") &
  e2e_program_pid=$!
  e2e_window=$("$e2e_probe" find Untitled "$(e2e_deadline 120)") || fail "no window titled Untitled appeared on $DISPLAY"
  xdotool mousemove --window "$e2e_window" 20 20
  xdotool windowfocus --sync "$e2e_window" || fail "the window did not take the focus"
}

# windows_path PATH: the Wine path (drive Z:) of a path of the build machine.
windows_path() { echo "Z:$(readlink -f "$1" | tr / '\\')"; }
