#!/usr/bin/env bash
# A key typed at a prompt is echoed with the least the terminal needs: the first key brings the
# prompt's colours, each next key is its character alone, a correction is backspace, space,
# backspace. The row and the cursor are right after each key, after a repaint (Ctrl+L) and when
# the next prompt is drawn. In a 256-colour terminal and in an 8-colour one.
source "$(dirname "$0")/support/tmux_session.bash" "$1"

prompt="                 Fréquence centrale de l'antenne en MHz   ?"
bytes="$e2e_dir/bytes"

sent_size() { stat -c %s "$bytes" 2>/dev/null || echo 0; }
cursor() { tmx display-message -p -t e2e '#{cursor_x},#{cursor_y}'; }

# type_key KEY ROW_TEXT CURSOR [EXPECTED_BYTES]: sends KEY (a tmux key name), waits for row 4 to
# read ROW_TEXT and the cursor to stand at CURSOR ("x,y" from 0), then compares what the program
# wrote for the key with EXPECTED_BYTES (printf notation) when given.
type_key() {
  local before i
  before=$(sent_size)
  tmx send-keys -t e2e "$1"
  wait_for_row 4 "$2"
  for i in $(seq 100); do
    [ "$(cursor)" = "$3" ] && break
    sleep 0.02
  done
  [ "$(cursor)" = "$3" ] || fail "after $1 the cursor stands at $(cursor), not $3"
  [ $# -ge 4 ] || return 0
  local expected_size
  expected_size=$(printf "$4" | wc -c)
  for i in $(seq 100); do
    [ $(($(sent_size) - before)) -ge "$expected_size" ] && break
    sleep 0.02
  done
  sleep 0.1
  local got
  got=$(tail -c +$((before + 1)) "$bytes" | od -An -c | tr -s ' ')
  [ "$got" = "$(printf "$4" | od -An -c | tr -s ' ')" ] || fail "after $1 the program wrote '$got'"
}

for terminal in xterm-256color screen; do
  e2e_env="TERM=$terminal"
  rm -f "$bytes"
  start_program 80 25
  go_to_menu
  tmx send-keys -t e2e Enter
  wait_for_row 4 "$prompt"
  tmx pipe-pane -t e2e -o "cat >> '$bytes'"
  sleep 0.2
  type_key 1 "$prompt 1" "61,3"
  type_key 4 "$prompt 14" "62,3" "4"
  type_key 5 "$prompt 145" "63,3" "5"
  type_key BSpace "$prompt 14" "62,3" "\b \b"
  type_key 4 "$prompt 144" "63,3" "4"
  # Ctrl+L sends the screen again whole; typing goes on where it stood.
  tmx send-keys -t e2e C-l
  sleep 0.3
  type_key BSpace "$prompt 14" "62,3"
  type_key 4 "$prompt 144" "63,3" "4"
  tmx send-keys -t e2e Enter
  wait_for_row 6 "                 Combien d'éléments  (MAXI 48)            ?"
  [ "$(screen_row 4)" = "$prompt 144" ] || fail "row 4 reads '$(screen_row 4)' once answered"
  for i in $(seq 100); do
    [ "$(cursor)" = "60,5" ] && break
    sleep 0.02
  done
  [ "$(cursor)" = "60,5" ] || fail "the next prompt's cursor stands at $(cursor)"
  type_line 10
  wait_for_row 9 "           Quelle unité choisissez-vous ... <A/M>   ?"
  [ "$(screen_row 6)" = "                 Combien d'éléments  (MAXI 48)            ? 10" ] ||
    fail "row 6 reads '$(screen_row 6)'"
  tmx kill-server
done
echo "terminal_echo_bytes: passed"
