#!/usr/bin/env bash
# A refused answer at the quit confirmation sounds the error signal: SDL, loaded at that first
# tone, and its disk audio driver record 1500, 1200 and 1500 Hz for 3 ticks of 1/18.2 s each,
# one after the other.
source "$(dirname "$0")/support/tmux_session.bash" "$1"

e2e_env="SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$e2e_dir/tones.raw"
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

# The driver writes in real time (44100 samples of 16 bits a second, silence included):
# wait until well past the three tones.
recorded_second() { [ "$(stat -c %s "$e2e_dir/tones.raw" 2>/dev/null || echo 0)" -ge 88200 ]; }
poll_until 20 recorded_second || fail "the disk audio driver recorded less than a second: $(stat -c %s "$e2e_dir/tones.raw" 2>&1)"
grep -q 'libSDL2' "/proc/$pid/maps" || fail "SDL not loaded for the tones"
tmx send-keys -t e2e O Enter
wait_for_row 25 "Press any key to continue"
tmx send-keys -t e2e x
wait_for_end

# Each tone is round(3 / 18.2 * 44100) = 7269 samples of a square wave; count its sign changes.
result=$(od -An -v -td2 -w2 "$e2e_dir/tones.raw" | awk '
  $1 != 0 { s = ($1 > 0) ? 1 : -1; if (n > 0 && s != prev) flips[int(n / 7269)]++; prev = s; n++ }
  END { printf "%d %d %d %d", n, flips[0], flips[1], flips[2] }')
read -r samples first second third <<<"$result"
[ "$samples" = 21807 ] || fail "recorded $samples tone samples, expected 21807"
# 1500 Hz for 0.1648 s: 247 cycles, 494 sign changes; 1200 Hz: 198 cycles, 395 changes.
near() { [ "$1" -ge $(($2 - 2)) ] && [ "$1" -le $(($2 + 2)) ]; }
near "$first" 494 && near "$second" 395 && near "$third" 494 ||
  fail "sign changes per tone $first $second $third, expected about 494 395 494"
echo "tones_disk_audio: passed"
