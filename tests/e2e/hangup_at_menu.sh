#!/usr/bin/env bash
# A hang-up signal at the menu prompt ends the program at once (no key is sent) with status 0.
source "$(dirname "$0")/support/tmux_session.bash" "$1"

start_program 80 25
go_to_menu
pid=$(program_pid)
[ -n "$pid" ] || fail "program pid not found"
kill -HUP "$pid"
wait_for_end
echo "hangup_at_menu: passed"
