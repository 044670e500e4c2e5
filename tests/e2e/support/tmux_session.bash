# Shared by the end-to-end scripts: runs the program in a private tmux server and reads its
# screen. Source it with the program's path as $1.
set -u

e2e_binary=$(readlink -f "$1")
e2e_dir=$(mktemp -d)
e2e_socket="yagoplan-e2e-$$"
export LANG=C.UTF-8 LC_ALL=C.UTF-8

tmx() { tmux -L "$e2e_socket" -f /dev/null "$@"; }

e2e_cleanup() {
  tmx kill-server >/dev/null 2>&1
  rm -rf "$e2e_dir"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  tmx capture-pane -p -t e2e >&2 2>/dev/null
  exit 1
}

# start_program COLUMNS ROWS: a detached session whose pane runs the program through a small
# shell that records the terminal modes before and after, and the exit status. The shell
# keeps its default reaction to signals for the program but outlives a Ctrl+C itself.
# $e2e_env may add NAME=VALUE words to the program's environment.
start_program() {
  local command="trap : INT; stty -g > before; env LANG=C.UTF-8 ${e2e_env:-} '$e2e_binary'; echo \$? > status; stty -g > after; sleep 60"
  tmx new-session -d -x "$1" -y "$2" -s e2e -c "$e2e_dir" "$command" </dev/null ||
    fail "tmux could not start"
}

# The program's pid: the only child of the pane's shell.
program_pid() { ps -o pid= --ppid "$(tmx display-message -p -t e2e '#{pane_pid}')" | head -1 | tr -d ' '; }

# screen_row N: row N of the pane, trailing spaces removed.
screen_row() { tmx capture-pane -p -t e2e | sed -n "${1}p" | sed 's/ *$//'; }

# wait_for_row N TEXT: waits up to 5 s for row N to read TEXT exactly.
wait_for_row() {
  local i
  for i in $(seq 250); do
    [ "$(screen_row "$1")" = "$2" ] && return 0
    sleep 0.02
  done
  fail "row $1 never read '$2' (it reads '$(screen_row "$1")')"
}

# wait_for_end SECONDS: waits for the program to end; fails unless its exit status is 0 and
# the terminal modes are as they were before it started.
wait_for_end() {
  local i steps=$(($1 * 50))
  for i in $(seq "$steps"); do
    [ -s "$e2e_dir/after" ] && break
    sleep 0.02
  done
  [ -s "$e2e_dir/after" ] || fail "the program did not end within $1 s"
  [ "$(cat "$e2e_dir/status")" = 0 ] || fail "exit status $(cat "$e2e_dir/status")"
  cmp -s "$e2e_dir/before" "$e2e_dir/after" ||
    fail "terminal modes changed: $(cat "$e2e_dir/before") -> $(cat "$e2e_dir/after")"
}

# Waits for the start prompt, then Enter leads to the main menu's prompt.
go_to_menu() {
  wait_for_row 24 "                   Voulez-vous continuer (N ou <─┘=Oui) : ?"
  tmx send-keys -t e2e Enter
  wait_for_row 2 "                           ***** MENU PRINCIPAL *****"
  wait_for_row 23 "             Votre CHOIX (<─┘=1 ou 2, 3, 4, 5, 6, 7 ou 8=Quit)  ?"
}
