#!/usr/bin/env bash
# A refused answer at the quit confirmation sounds the error signal: SDL, loaded at that first
# tone, and its disk audio driver record 1500, 1200 and 1500 Hz for 3 ticks of 1/18.2 s each,
# one after the other.
source "$(dirname "$0")/support/tmux_session.bash" "$1"
source "$(dirname "$0")/support/error_signal.bash"

e2e_env=$error_signal_env
start_program 80 25
go_to_menu
# SDL is loaded at the first tone, not before.
pid=$(program_pid)
! grep -q 'libSDL2' "/proc/$pid/maps" || fail "SDL loaded before the first tone"
tmx send-keys -t e2e 8 Enter
prompt="            SOUHAITEZ-VOUS VRAIMENT QUITTER LE PROGRAMME   <O/N> ?"
wait_for_row 12 "$prompt"
tmx send-keys -t e2e x Enter
wait_for_row 12 "$prompt"

wait_for_recorded_second
grep -q 'libSDL2' "/proc/$pid/maps" || fail "SDL not loaded for the tones"
tmx send-keys -t e2e O Enter
wait_for_row 25 "Press any key to continue"
tmx send-keys -t e2e x
wait_for_end

check_error_signal
echo "tones_disk_audio: passed"
