#!/usr/bin/env bash
# Keys and ends of the window: accents typed as text and with dead keys reach the line input
# as CP437; Ctrl+C, Ctrl+Break and SIGTERM end the program with status 0; a run-time error shows the
# native Yes/No box titled with its number, and No (Escape) there ends the program too.
source "$(dirname "$0")/support/xvfb_window.bash" "$1"

start_window
go_to_menu
xdotool type --delay 20 "éç"
xdotool key dead_grave a dead_acute e
wait_for_row 23 "             Votre CHOIX (<─┘=1 ou 2, 3, 4, 5, 6, 7 ou 8=Quit)  ? éçàé"
xdotool key ctrl+c
wait_for_end 20

start_window
go_to_menu
xdotool key ctrl+Pause
wait_for_end 20

start_window
go_to_menu
kill -TERM "$e2e_program_pid"
wait_for_end 20

start_window
go_to_menu
design_yagi 144 10 6 20 3
type_line ""
wait_for_row 23 "       Nom du FICHIER (sans extension) : ?"
type_line "absent/essai"
box=$("$e2e_probe" find "Unhandled Error #76" 30) || fail "no message box titled 'Unhandled Error #76'"
xdotool windowfocus --sync "$box"
xdotool key Escape
wait_for_end 20
[ ! -e "$e2e_dir/absent" ] || fail "a folder was created"
echo "window_stop_keys: passed"
