#!/usr/bin/env bash
# Below 80x25 the program shows a notice and takes no keys; once the terminal is large enough
# the screen is drawn again whole, in the top-left corner, as in a session started at 80x25.
source "$(dirname "$0")/support/tmux_session.bash" "$1"

notice="Agrandissez le terminal à 80 colonnes sur 25 lignes (actuellement 80x24)."
start_prompt="                   Voulez-vous continuer (N ou <─┘=Oui) : ?"

pane() { tmx capture-pane -p -t e2e | sed 's/ *$//'; }

# The screen of a session started at the right size, trailing spaces removed, in a server of
# its own.
tmux_start e2e 80 25 "$e2e_dir" "env LANG=C.UTF-8 '$e2e_binary'"
wait_for_row 24 "$start_prompt"
reference=$(pane)
tmux_stop

# wait_for_screen ROWS: waits for the pane's first ROWS rows to match the reference (below
# row 25 blank).
pane_is() { [ "$(pane)" = "$1" ]; }
wait_for_screen() {
  local expected i
  expected=$(printf '%s\n' "$reference"; for i in $(seq 26 "$1"); do echo; done)
  poll_until 20 pane_is "$expected" || fail "the screen at $1 rows differs from a start at 80x25"
}

start_program 80 24
wait_for_row 1 "$notice"
# Dropped: they would lead to the quit confirmation. Both are read before the terminal grows.
pid=$(program_pid)
[ -n "$pid" ] || fail "program pid not found"
read_before=$(read_count "$pid")
tmx send-keys -t e2e N Enter
settle "$pid" $((read_before + 1))

tmx resize-window -t e2e -x 100 -y 30
wait_for_screen 30
tmx resize-window -t e2e -x 80 -y 24
wait_for_row 1 "$notice"
tmx resize-window -t e2e -x 80 -y 25
wait_for_screen 25
echo "resize_notice: passed"
