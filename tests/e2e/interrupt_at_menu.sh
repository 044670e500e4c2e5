#!/usr/bin/env bash
# Ctrl+C at the menu prompt ends the program with status 0.
source "$(dirname "$0")/support/tmux_session.bash" "$1"

start_program 80 25
go_to_menu
tmx send-keys -t e2e C-c
wait_for_end
echo "interrupt_at_menu: passed"
