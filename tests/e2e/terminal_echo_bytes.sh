#!/usr/bin/env bash
# A key typed at a prompt is echoed with the least the terminal needs: the first key brings the
# prompt's colours, each next key is its character alone, a correction is backspace, space,
# backspace. The row and the cursor are right after each key, after a repaint (Ctrl+L) and when
# the next prompt is drawn. In a 256-colour terminal and in an 8-colour one.
source "$(dirname "$0")/support/tmux_session.bash" "$1"

prompt="                 Fréquence centrale de l'antenne en MHz   ?"
bytes="$e2e_dir/bytes"

cursor() { tmx display-message -p -t e2e '#{cursor_x},#{cursor_y}'; }
cursor_at() { [ "$(cursor)" = "$1" ]; }
mark_piped() { grep -q -a -F "yagoplan-e2e-mark-$1"$'\a' "$bytes" 2>/dev/null; }

# written_before_mark N: the bytes the program wrote between the marks N-1 and N of settle.
written_before_mark() {
  perl -e 'my ($mark, $file) = @ARGV; my $before = $mark - 1;
           open my $in, "<", $file or die "$file: $!"; local $/; my $all = <$in>;
           print $1 if $all =~ /yagoplan-e2e-mark-$before\a(.*?)\e\]2;yagoplan-e2e-mark-$mark\a/s' "$1" "$bytes"
}

# settle_piped: settle, then waits for the mark to come out of the pane's pipe.
settle_piped() {
  settle "$pid" "$1"
  poll_until 20 mark_piped "$e2e_marks" || fail "the mark $e2e_marks never reached $bytes"
}

# type_key KEY ROW_TEXT CURSOR [EXPECTED_BYTES]: sends KEY (a tmux key name); once the program
# has taken it and waits again, row 4 reads ROW_TEXT, the cursor stands at CURSOR ("x,y" from
# 0) and what the program wrote for the key is EXPECTED_BYTES (printf notation) when given.
type_key() {
  local read_before got
  read_before=$(read_count "$pid")
  tmx send-keys -t e2e "$1"
  settle_piped "$read_before"
  [ "$(screen_row 4)" = "$2" ] || fail "after $1 row 4 reads '$(screen_row 4)', not '$2'"
  [ "$(cursor)" = "$3" ] || fail "after $1 the cursor stands at $(cursor), not $3"
  [ $# -ge 4 ] || return 0
  got=$(written_before_mark "$e2e_marks" | od -An -c | tr -s ' ')
  [ "$got" = "$(printf "$4" | od -An -c | tr -s ' ')" ] || fail "after $1 the program wrote '$got'"
}

for terminal in xterm-256color screen; do
  e2e_env="TERM=$terminal"
  rm -f "$bytes"
  start_program 80 25
  go_to_menu
  tmx send-keys -t e2e Enter
  wait_for_row 4 "$prompt"
  pid=$(program_pid)
  [ -n "$pid" ] || fail "program pid not found"
  tmx pipe-pane -t e2e -o "cat >> '$bytes'"
  settle_piped -1
  type_key 1 "$prompt 1" "61,3"
  type_key 4 "$prompt 14" "62,3" "4"
  type_key 5 "$prompt 145" "63,3" "5"
  type_key BSpace "$prompt 14" "62,3" "\b \b"
  type_key 4 "$prompt 144" "63,3" "4"
  # Ctrl+L sends the screen again whole; typing goes on where it stood.
  type_key C-l "$prompt 144" "63,3"
  type_key BSpace "$prompt 14" "62,3"
  type_key 4 "$prompt 144" "63,3" "4"
  tmx send-keys -t e2e Enter
  wait_for_row 6 "                 Combien d'éléments  (MAXI 48)            ?"
  [ "$(screen_row 4)" = "$prompt 144" ] || fail "row 4 reads '$(screen_row 4)' once answered"
  poll_until 20 cursor_at "60,5" || fail "the next prompt's cursor stands at $(cursor)"
  type_line 10
  wait_for_row 9 "           Quelle unité choisissez-vous ... <A/M>   ?"
  [ "$(screen_row 6)" = "                 Combien d'éléments  (MAXI 48)            ? 10" ] ||
    fail "row 6 reads '$(screen_row 6)'"
  tmux_stop
done
echo "terminal_echo_bytes: passed"
