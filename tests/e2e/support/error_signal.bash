# The error signal (1500, 1200 and 1500 Hz for 3 ticks of 1/18.2 s each) as SDL's disk audio
# driver records it in $e2e_dir/tones.raw, whichever driver runs the program.

error_signal_env="SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$e2e_dir/tones.raw"

# The driver writes in real time (44100 samples of 16 bits a second, silence included): waits
# until well past the three tones.
wait_for_recorded_second() {
  recorded_second() { [ "$(stat -c %s "$e2e_dir/tones.raw" 2>/dev/null || echo 0)" -ge 88200 ]; }
  poll_until 20 recorded_second ||
    fail "the disk audio driver recorded less than a second: $(stat -c %s "$e2e_dir/tones.raw" 2>&1)"
}

# Each tone is round(3 / 18.2 * 44100) = 7269 samples of a square wave; counts its sign changes.
check_error_signal() {
  local result samples first second third
  result=$(od -An -v -td2 -w2 "$e2e_dir/tones.raw" | awk '
    $1 != 0 { s = ($1 > 0) ? 1 : -1; if (n > 0 && s != prev) flips[int(n / 7269)]++; prev = s; n++ }
    END { printf "%d %d %d %d", n, flips[0], flips[1], flips[2] }')
  read -r samples first second third <<<"$result"
  [ "$samples" = 21807 ] || fail "recorded $samples tone samples, expected 21807"
  # 1500 Hz for 0.1648 s: 247 cycles, 494 sign changes; 1200 Hz: 198 cycles, 395 changes.
  near() { [ "$1" -ge $(($2 - 2)) ] && [ "$1" -le $(($2 + 2)) ]; }
  near "$first" 494 && near "$second" 395 && near "$third" 494 ||
    fail "sign changes per tone $first $second $third, expected about 494 395 494"
}
