#!/usr/bin/env bash
# Another program writes over the screen (a broadcast message); Ctrl+L at the menu prompt
# brings back the whole screen exactly, and is not taken as a key there.
source "$(dirname "$0")/support/tmux_session.bash" "$1"

start_program 80 25
go_to_menu
before=$(screen_text)
tty=$(tmx display-message -p -t e2e '#{pane_tty}')
printf '\r\nBroadcast message from root: the system is going down\r\n' >"$tty"
screen_is() { [ "$(screen_text)" = "$1" ]; }
screen_is_not() { [ "$(screen_text)" != "$1" ]; }
poll_until 20 screen_is_not "$before" || fail "the stray write did not show"
tmx send-keys -t e2e C-l
poll_until 20 screen_is "$before" || fail "Ctrl+L did not repaint the screen: $(diff <(echo "$before") <(screen_text) | head -5)"
# The prompt still takes its answer as if nothing had been typed.
type_line 8
wait_for_row 12 "            SOUHAITEZ-VOUS VRAIMENT QUITTER LE PROGRAMME   <O/N> ?"
tmx send-keys -t e2e O Enter
wait_for_row 25 "Press any key to continue"
tmx send-keys -t e2e x
wait_for_end
echo "terminal_repaint: passed"
