#!/usr/bin/env bash
# In the window the tone player shares the window's SDL: a refused answer at the quit
# confirmation records the error signal (1500, 1200, 1500 Hz, 3 ticks each) through SDL's
# disk audio driver, and the window goes on afterwards to the program's orderly end.
source "$(dirname "$0")/support/xvfb_window.bash" "$1"

e2e_env="SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$e2e_dir/tones.raw"
start_window
go_to_menu
type_line 8
prompt="            SOUHAITEZ-VOUS VRAIMENT QUITTER LE PROGRAMME   <O/N> ?"
wait_for_row 12 "$prompt"
type_line x
wait_for_row 12 "$prompt"
# The driver writes in real time: wait until well past the three tones.
recorded_second() { [ "$(stat -c %s "$e2e_dir/tones.raw" 2>/dev/null || echo 0)" -ge 88200 ]; }
poll_until 20 recorded_second || fail "the disk audio driver recorded less than a second: $(stat -c %s "$e2e_dir/tones.raw" 2>&1)"
type_line O
wait_for_row 25 "Press any key to continue"
xdotool key x
wait_for_end

# Each tone is round(3 / 18.2 * 44100) = 7269 samples of a square wave; count its sign changes.
result=$(od -An -v -td2 -w2 "$e2e_dir/tones.raw" | awk '
  $1 != 0 { s = ($1 > 0) ? 1 : -1; if (n > 0 && s != prev) flips[int(n / 7269)]++; prev = s; n++ }
  END { printf "%d %d %d %d", n, flips[0], flips[1], flips[2] }')
read -r samples first second third <<<"$result"
[ "$samples" = 21807 ] || fail "recorded $samples tone samples, expected 21807"
near() { [ "$1" -ge $(($2 - 2)) ] && [ "$1" -le $(($2 + 2)) ]; }
near "$first" 494 && near "$second" 395 && near "$third" 494 ||
  fail "sign changes per tone $first $second $third, expected about 494 395 494"
echo "window_tones: passed"
