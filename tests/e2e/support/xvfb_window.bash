# Shared by the window's end-to-end scripts: runs the program with --window on a private Xvfb
# server, types with xdotool and reads the window back through window_probe (built beside the
# program). Source it with the program's path as $1.
set -u

e2e_binary=$(readlink -f "$1")
e2e_probe="$(dirname "$e2e_binary")/window_probe"
e2e_dir=$(mktemp -d)
e2e_xvfb_pid=""
e2e_window_manager_pid=""
e2e_program_pid=""
e2e_window=""
export LANG=C.UTF-8 LC_ALL=C.UTF-8

source "$(dirname "${BASH_SOURCE[0]}")/results_file.bash"

e2e_cleanup() {
  [ -n "$e2e_program_pid" ] && kill "$e2e_program_pid" 2>/dev/null
  [ -n "$e2e_window_manager_pid" ] && kill "$e2e_window_manager_pid" 2>/dev/null
  [ -n "$e2e_xvfb_pid" ] && kill "$e2e_xvfb_pid" 2>/dev/null
  [ -n "$e2e_xvfb_pid" ] && wait "$e2e_xvfb_pid" 2>/dev/null
  rm -rf "$e2e_dir"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -n "$e2e_window" ]; then
    echo "--- window ---" >&2
    "$e2e_probe" text "$e2e_window" >&2 2>/dev/null
  fi
  [ -s "$e2e_dir/stderr" ] && { echo "--- program's standard error ---" >&2; cat "$e2e_dir/stderr" >&2; }
  exit 1
}

# Starts Xvfb on a display number it picks itself (free by construction) and waits for it;
# $e2e_screen may give its size (1024x768x24 by default).
start_xvfb() {
  command -v Xvfb >/dev/null || fail "Xvfb is not installed"
  Xvfb -displayfd 3 -screen 0 "${e2e_screen:-1024x768x24}" -nolisten tcp 3>"$e2e_dir/display" >/dev/null 2>&1 &
  e2e_xvfb_pid=$!
  local i
  for i in $(seq 300); do
    [ -s "$e2e_dir/display" ] && break
    sleep 0.05
  done
  [ -s "$e2e_dir/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -1 "$e2e_dir/display")"
}

# Starts openbox on the server, for what only a window manager does (full screen).
start_window_manager() {
  command -v openbox >/dev/null || fail "openbox is not installed"
  openbox --sm-disable >/dev/null 2>&1 &
  e2e_window_manager_pid=$!
  local i
  for i in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  fail "openbox did not start"
}

# Starts the program in the window, with no terminal around it, and waits for its window.
# $e2e_env may add NAME=VALUE words to the program's environment.
start_window() {
  [ -n "$e2e_xvfb_pid" ] || start_xvfb
  # shellcheck disable=SC2086
  (cd "$e2e_dir" && exec env ${e2e_env:-} "$e2e_binary" --window </dev/null >"$e2e_dir/stdout" 2>"$e2e_dir/stderr") &
  e2e_program_pid=$!
  e2e_window=$("$e2e_probe" find Untitled 60) || fail "no window titled Untitled appeared"
  # Without a window manager the pointer and the focus go to the window by hand.
  xdotool mousemove --window "$e2e_window" 20 20
  xdotool windowfocus --sync "$e2e_window" || fail "the window did not take the focus"
}

# window_size: "WIDTH HEIGHT" of the program's window.
window_size() { xwininfo -id "$e2e_window" | sed -n 's/^ *\(Width\|Height\): //p' | tr '\n' ' ' | sed 's/ $//'; }

# wait_for_size "WIDTH HEIGHT": waits up to about 10 s for the window to take that size.
wait_for_size() {
  local i
  for i in $(seq 200); do
    [ "$(window_size)" = "$1" ] && return 0
    sleep 0.05
  done
  fail "the window never measured $1 (it measures $(window_size))"
}

# screen_row N: row N of the window, read back from its glyphs, trailing spaces removed.
screen_row() { "$e2e_probe" text "$e2e_window" | sed -n "${1}p"; }

# wait_for_row N TEXT: waits up to about 20 s for row N to read TEXT exactly.
wait_for_row() {
  local i
  for i in $(seq 400); do
    [ "$(screen_row "$1")" = "$2" ] && return 0
    sleep 0.05
  done
  fail "row $1 never read '$2' (it reads '$(screen_row "$1")')"
}

# cell_colours ROW COLUMN: "INK PAPER" of a cell, each as RRGGBB.
cell_colours() { "$e2e_probe" colours "$e2e_window" "$1" "$2"; }

# type_line TEXT: types TEXT (at most 14 characters: the program keeps 15 keys ahead), then Enter.
type_line() {
  if [ -n "$1" ]; then xdotool type --delay 20 -- "$1"; fi
  xdotool key Return
}

# wait_for_end SECONDS: waits for the program to end; fails unless its exit status is 0.
wait_for_end() {
  local i status=""
  for i in $(seq $(($1 * 20))); do
    kill -0 "$e2e_program_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$e2e_program_pid" 2>/dev/null && fail "the program did not end within $1 s"
  wait "$e2e_program_pid"
  status=$?
  e2e_program_pid=""
  e2e_window=""
  [ "$status" = 0 ] || fail "exit status $status"
}

# Waits for the start prompt, then Enter leads to the main menu's prompt.
go_to_menu() {
  wait_for_row 24 "                   Voulez-vous continuer (N ou <─┘=Oui) : ?"
  type_line ""
  wait_for_row 2 "                           ***** MENU PRINCIPAL *****"
  wait_for_row 23 "             Votre CHOIX (<─┘=1 ou 2, 3, 4, 5, 6, 7 ou 8=Quit)  ?"
}

# design_yagi FREQUENCY COUNT ELEMENT_MM BOOM_MM MOUNTING: from the main menu's prompt, answers
# the design dialogue in millimetres, accepts the criteria and waits for the save question.
design_yagi() {
  type_line ""
  wait_for_row 4 "                 Fréquence centrale de l'antenne en MHz   ?"
  type_line "$1"
  wait_for_row 6 "                 Combien d'éléments  (MAXI 48)            ?"
  type_line "$2"
  wait_for_row 9 "           Quelle unité choisissez-vous ... <A/M>   ?"
  type_line M
  wait_for_row 11 "                 Diamètre des éléments (en mm)            ?"
  type_line "$3"
  wait_for_row 13 "                 Diamètre ou arête du boom (en mm)        ?"
  type_line "$4"
  wait_for_row 23 "                 Votre CHOIX (1 ou 2 ou 3) : ?"
  type_line "$5"
  wait_for_row 23 "               Acceptez-vous ces données (<─┘=Oui ou N=Non) : ?"
  type_line ""
  wait_for_row 22 "       Voulez-vous ENREGISTRER les résultats (<─┘=Oui ou Q=Quit) :  ?"
}
