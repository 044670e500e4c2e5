# Shared by the window's end-to-end scripts: runs the program with --window on a private Xvfb
# server, types with xdotool and reads the window back through window_probe (built beside the
# program). Source it with the program's path as $1.
set -u

e2e_binary=$(readlink -f "$1")
e2e_probe="$(dirname "$e2e_binary")/window_probe"
e2e_dir=$(mktemp -d)
# Xvfb's display numbers and logs, out of the program's folder.
e2e_x_dir=$(mktemp -d "${TMPDIR:-/tmp}/yagoplan-x.XXXXXX")
e2e_xvfb_pid=""
e2e_xvfb_pids=()      # every Xvfb started
e2e_display_locks=()  # display numbers whose lock files hold_unused_display made
e2e_display_holders=()  # its processes holding the socket names
e2e_window_manager_pid=""
e2e_program_pid=""
e2e_window=""
export LANG=C.UTF-8 LC_ALL=C.UTF-8

source "$(dirname "${BASH_SOURCE[0]}")/waits.bash" "$e2e_binary"
source "$(dirname "${BASH_SOURCE[0]}")/results_file.bash"
# The dialogues over type_line and wait_for_row, defined below.
source "$(dirname "${BASH_SOURCE[0]}")/dialogues.bash"

# remove_own_lock FILE PID: removes an X display lock file while it names PID.
remove_own_lock() { [ "$(tr -d ' \n' 2>/dev/null <"$1")" = "$2" ] && rm -f "$1"; }

e2e_cleanup() {
  local pid number
  [ -n "$e2e_program_pid" ] && stop_child "$e2e_program_pid"
  [ -n "$e2e_window_manager_pid" ] && stop_child "$e2e_window_manager_pid"
  # Xvfb removes its socket as it ends (with -displayfd it makes no lock file).
  for pid in "${e2e_xvfb_pids[@]}"; do
    stop_child "$pid"
  done
  for pid in "${e2e_display_holders[@]}"; do
    stop_child "$pid"
  done
  for number in "${e2e_display_locks[@]}"; do
    remove_own_lock "/tmp/.X$number-lock" "$$"
  done
  rm -rf "$e2e_dir" "$e2e_x_dir"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -n "$e2e_window" ]; then
    echo "--- window ---" >&2
    "$e2e_probe" text "$e2e_window" >&2 2>/dev/null
  fi
  [ -s "$e2e_dir/stderr" ] && { echo "--- program's standard error ---" >&2; cat "$e2e_dir/stderr" >&2; }
  local pid count=0
  for pid in "${e2e_xvfb_pids[@]}"; do
    kill -0 "$pid" 2>/dev/null ||
      { echo "--- Xvfb $pid has ended ---" >&2; tail -5 "$e2e_x_dir/xvfb-$count.log" >&2; }
    count=$((count + 1))
  done
  exit 1
}

# written_or_ended FILE PID, made_or_ended FILE PID: FILE is not empty (or is there at all),
# or the child PID has ended.
written_or_ended() { [ -s "$1" ] || ! kill -0 "$2" 2>/dev/null; }
made_or_ended() { [ -e "$1" ] || ! kill -0 "$2" 2>/dev/null; }

# launch_xvfb SCREEN: starts an Xvfb with a screen of that size (WxHxDEPTH) on a display number
# it picks itself (-displayfd: it takes the first number whose socket name it can bind, which
# no other server can hold then) and waits until it takes connections; sets e2e_launched_pid
# and e2e_launched_display (":N").
launch_xvfb() {
  command -v Xvfb >/dev/null || fail "Xvfb is not installed"
  local count=${#e2e_xvfb_pids[@]}
  local number_file="$e2e_x_dir/display-$count" log="$e2e_x_dir/xvfb-$count.log"
  # -noreset: the server would start again (forgetting the keyboard layout, refusing clients
  # for a moment) each time its last client goes.
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$number_file" >"$log" 2>&1 &
  e2e_launched_pid=$!
  e2e_xvfb_pids+=("$e2e_launched_pid")
  poll_until 20 written_or_ended "$number_file" "$e2e_launched_pid"
  [ -s "$number_file" ] || fail "Xvfb ($1) gave no display number: $(tail -5 "$log")"
  e2e_launched_display=":$(head -1 "$number_file")"
}

# Starts the script's Xvfb and points DISPLAY at it; $e2e_screen may give its size (1024x768x24
# by default).
start_xvfb() {
  launch_xvfb "${e2e_screen:-1024x768x24}"
  e2e_xvfb_pid=$e2e_launched_pid
  export DISPLAY=$e2e_launched_display
}

# hold_unused_display: a display number no X server listens on, held so while the script runs.
# X servers take a number by its lock file (an explicit number) or by its abstract socket name
# (-displayfd): the lock file is made here as a server makes it but naming this shell, and a
# small process binds the name and never listens, so that a connection there is refused. Sets
# e2e_unused_display (":N").
hold_unused_display() {
  local number report
  for number in $(seq 200 299); do
    (set -o noclobber; printf '%10d\n' "$$" >"/tmp/.X$number-lock") 2>/dev/null || continue
    e2e_display_locks+=("$number")
    [ -e "/tmp/.X11-unix/X$number" ] && continue  # a server that made no lock file
    report="$e2e_x_dir/hold-$number"
    perl -MSocket -e 'socket(my $name, AF_UNIX, SOCK_STREAM, 0) or die "socket: $!\n";
                      bind($name, pack_sockaddr_un("\0/tmp/.X11-unix/X$ARGV[0]")) or die "taken: $!\n";
                      $| = 1; print "held\n"; sleep' "$number" >"$report" 2>&1 &
    e2e_display_holders+=("$!")
    poll_until 20 written_or_ended "$report" "$!"
    grep -q '^held$' "$report" && { e2e_unused_display=":$number"; return 0; }
  done
  fail "no display number from 200 to 299 could be held unused: $(cat "$report" 2>/dev/null)"
}

# Starts openbox on the server, for what only a window manager does (full screen), and waits
# until it has run its start-up command: a window mapped before may stay unmanaged and unmapped.
start_window_manager() {
  command -v openbox >/dev/null || fail "openbox is not installed"
  openbox --sm-disable --startup "touch $e2e_x_dir/openbox-started" >"$e2e_x_dir/openbox.log" 2>&1 &
  e2e_window_manager_pid=$!
  poll_until 20 made_or_ended "$e2e_x_dir/openbox-started" "$e2e_window_manager_pid"
  [ -e "$e2e_x_dir/openbox-started" ] || fail "openbox did not start on $DISPLAY: $(tail -5 "$e2e_x_dir/openbox.log")"
}

# Starts the program in the window, with no terminal around it, and waits for its window.
# $e2e_env may add NAME=VALUE words to the program's environment.
start_window() {
  [ -n "$e2e_xvfb_pid" ] || start_xvfb
  # shellcheck disable=SC2086
  (cd "$e2e_dir" && exec env ${e2e_env:-} "$e2e_binary" --window </dev/null >"$e2e_dir/stdout" 2>"$e2e_dir/stderr") &
  e2e_program_pid=$!
  e2e_window=$("$e2e_probe" find Untitled "$(e2e_deadline 60)") || fail "no window titled Untitled appeared on $DISPLAY"
  # Without a window manager the pointer and the focus go to the window by hand.
  xdotool mousemove --window "$e2e_window" 20 20
  xdotool windowfocus --sync "$e2e_window" || fail "the window did not take the focus"
}

# window_size: "WIDTH HEIGHT" of the program's window.
window_size() { xwininfo -id "$e2e_window" | sed -n 's/^ *\(Width\|Height\): //p' | tr '\n' ' ' | sed 's/ $//'; }

size_is() { [ "$(window_size)" = "$1" ]; }

# wait_for_size "WIDTH HEIGHT": waits for the window to take that size.
wait_for_size() {
  poll_until 20 size_is "$1" ||
    fail "the window never measured $1 (it measures $(window_size))"
}

# screen_row N: row N of the window, read back from its glyphs, trailing spaces removed.
screen_row() { "$e2e_probe" text "$e2e_window" | sed -n "${1}p"; }

row_reads() { [ "$(screen_row "$1")" = "$2" ]; }

# wait_for_row N TEXT: waits for row N to read TEXT exactly.
wait_for_row() {
  poll_until 20 row_reads "$1" "$2" ||
    fail "row $1 never read '$2' (it reads '$(screen_row "$1")')"
}

# cell_colours ROW COLUMN: "INK PAPER" of a cell, each as RRGGBB.
cell_colours() { "$e2e_probe" colours "$e2e_window" "$1" "$2"; }

# type_line TEXT: types TEXT (at most 14 characters: the program keeps 15 keys ahead), then Enter.
type_line() {
  if [ -n "$1" ]; then xdotool type --delay 20 -- "$1"; fi
  xdotool key Return
}

# The key that answers "Appuyez sur une touche".
press_any_key() { xdotool key space; }

# wait_for_end [SECONDS]: waits for the program to end (e2e_deadline SECONDS, 20 by default);
# fails unless its exit status is 0.
wait_for_end() {
  local status
  poll_until "${1:-20}" child_ended "$e2e_program_pid" || fail "the program did not end"
  wait "$e2e_program_pid"
  status=$?
  e2e_program_pid=""
  e2e_window=""
  [ "$status" = 0 ] || fail "exit status $status"
}
