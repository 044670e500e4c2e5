#!/usr/bin/env bash
# Keys and ends of the window: on a French keyboard layout, accented letters and dead-key
# accents reach the line input as CP437; Ctrl+C, Ctrl+Break and SIGTERM end the program with status 0; a run-time error shows the
# native Yes/No box titled with its number, and No (Escape) there ends the program too.
source "$(dirname "$0")/support/xvfb_window.bash" "$1"

# The layout holds every key typed, so xdotool never remaps a key code on the fly.
start_xvfb
setxkbmap -layout fr || fail "setxkbmap could not set the French layout"
start_window
go_to_menu
prompt="             Votre CHOIX (<─┘=1 ou 2, 3, 4, 5, 6, 7 ou 8=Quit)  ? "
answer=""
# One key (or dead key and letter) at a time, each waited for on the screen.
for keys in eacute egrave agrave ccedilla ugrave "dead_circumflex e" "dead_diaeresis i"; do
  case $keys in
    eacute) answer+="é" ;; egrave) answer+="è" ;; agrave) answer+="à" ;; ccedilla) answer+="ç" ;;
    ugrave) answer+="ù" ;; "dead_circumflex e") answer+="ê" ;; "dead_diaeresis i") answer+="ï" ;;
  esac
  # shellcheck disable=SC2086
  xdotool key --delay 50 $keys
  wait_for_row 23 "$prompt$answer"
done
xdotool key ctrl+c
wait_for_end

start_window
go_to_menu
xdotool key ctrl+Pause
wait_for_end

start_window
go_to_menu
kill -TERM "$e2e_program_pid"
wait_for_end

start_window
go_to_menu
design_yagi 144 10 6 20 3
type_line ""
wait_for_row 23 "       Nom du FICHIER (sans extension) : ?"
type_line "absent/essai"
box=$("$e2e_probe" find "Unhandled Error #76" "$(e2e_deadline 30)") || fail "no message box titled 'Unhandled Error #76'"
xdotool windowfocus --sync "$box"
xdotool key Escape
wait_for_end
[ ! -e "$e2e_dir/absent" ] || fail "a folder was created"
echo "window_stop_keys: passed"
