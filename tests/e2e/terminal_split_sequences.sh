#!/usr/bin/env bash
# Escape sequences whose bytes arrive apart (a slow link) are read whole: at the frequency
# prompt, 4, F1, 3, Home, 2 with the keys' bytes spaced give "432", and Up, Delete and Escape
# leave nothing behind.
source "$(dirname "$0")/support/tmux_session.bash" "$1"

# send_spaced DELAY HEX...: each byte on its own, DELAY seconds apart.
send_spaced() {
  local delay=$1 byte
  shift
  for byte in "$@"; do
    tmx send-keys -t e2e -H "$byte"
    sleep "$delay"
  done
}

prompt="                 Fréquence centrale de l'antenne en MHz   ?"
# label, spacing in seconds, bytes in hex, what the prompt row then reads after "?"
cases=(
  "xterm_keys_40ms 0.04 34 1b 5b 31 31 7e 33 1b 5b 31 7e 32| 432"
  "xterm_keys_150ms 0.15 34 1b 5b 31 31 7e 33 1b 5b 31 7e 32| 432"
  "ss3_up_and_delete 0.04 1b 4f 41 31 1b 5b 33 7e| 1"
)

e2e_env="TERM=xterm"
start_program 80 25
go_to_menu
type_line ""
wait_for_row 4 "$prompt"
for case in "${cases[@]}"; do
  read -r label delay bytes <<<"${case%%|*}"
  expected=${case#*|}
  # shellcheck disable=SC2086
  send_spaced "$delay" $bytes
  wait_for_row 4 "$prompt$expected"
  # A digit after them shows next to the answer only when nothing of the sequences is left
  # over to come late or to swallow it; Backspace then rubs out the answer for the next case.
  tmx send-keys -t e2e 9
  poll_until 20 row_reads 4 "$prompt${expected}9" || fail "$label: the prompt row reads '$(screen_row 4)'"
  for _ in $(seq $((${#expected} + 1))); do tmx send-keys -t e2e BSpace; done
  wait_for_row 4 "$prompt"
done
echo "terminal_split_sequences: passed"
