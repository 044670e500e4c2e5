#!/usr/bin/env bash
# Under a window manager (openbox) Alt+Enter puts the window in full screen, the 640x400
# picture scaled by 2 and centred on the 1600x1000 screen, and back; the close button's
# WM_DELETE_WINDOW still ends the program with status 0.
source "$(dirname "$0")/support/xvfb_window.bash" "$1"

e2e_screen=1600x1000x24
start_xvfb
start_window_manager
start_window
# The first size is the largest whole multiple within nine tenths of the screen.
wait_for_size "1280 800"
wait_for_row 2 "      ║                           YAGOPLAN                               ║"
xdotool key alt+Return
wait_for_size "1600 1000"
wait_for_row 2 "      ║                           YAGOPLAN                               ║"
[ "$("$e2e_probe" pixel "$e2e_window" 0 0)" = "0000AA" ] || fail "the picture is not where it should be"
xdotool key alt+Return
wait_for_size "1280 800"
go_to_menu
"$e2e_probe" close "$e2e_window" || fail "WM_DELETE_WINDOW could not be sent"
wait_for_end
echo "window_full_screen: passed"
