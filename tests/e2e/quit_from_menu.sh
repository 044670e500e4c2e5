#!/usr/bin/env bash
# Start prompt, menu, quit with "8" and "O": the end line alone on row 25, then a key ends the
# program with status 0 and the terminal's modes as they were.
source "$(dirname "$0")/support/tmux_session.bash" "$1"

start_program 80 25
go_to_menu
tmx send-keys -t e2e 8 Enter
wait_for_row 12 "            SOUHAITEZ-VOUS VRAIMENT QUITTER LE PROGRAMME   <O/N> ?"
tmx send-keys -t e2e O Enter
wait_for_row 25 "Press any key to continue"
for row in $(seq 24); do
  [ -z "$(screen_row "$row")" ] || fail "row $row is not blank beside the end line"
done
tmx send-keys -t e2e x
wait_for_end
echo "quit_from_menu: passed"
