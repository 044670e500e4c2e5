#!/usr/bin/env bash
# In the window the tone player shares the window's SDL: a refused answer at the quit
# confirmation records the error signal (1500, 1200, 1500 Hz, 3 ticks each) through SDL's
# disk audio driver, and the window goes on afterwards to the program's orderly end.
source "$(dirname "$0")/support/xvfb_window.bash" "$1"
source "$(dirname "$0")/support/error_signal.bash"

e2e_env=$error_signal_env
start_window
go_to_menu
type_line 8
prompt="            SOUHAITEZ-VOUS VRAIMENT QUITTER LE PROGRAMME   <O/N> ?"
wait_for_row 12 "$prompt"
type_line x
wait_for_row 12 "$prompt"
wait_for_recorded_second
type_line O
wait_for_row 25 "Press any key to continue"
xdotool key x
wait_for_end

check_error_signal
echo "window_tones: passed"
