#!/usr/bin/env bash
# Ctrl+Z gives the terminal back to the shell as at exit: its modes, and no bracketed paste,
# so that the shell receives a paste bare (without ESC [200~ ... ESC [201~). fg takes the
# terminal again: the screen is drawn whole and a paste reaches the prompt whole again.
source "$(dirname "$0")/support/tmux_session.bash" "$1"

# An interactive shell without line editing (readline would set bracketed paste itself).
tmux_start e2e 80 25 "$e2e_dir" "env PS1='$ ' bash --norc --noprofile --noediting -i"
tmx send-keys -t e2e -l "stty -g > before; env LANG=C.UTF-8 '$e2e_binary'; stty -g > suspended"
tmx send-keys -t e2e Enter
wait_for_row 24 "                   Voulez-vous continuer (N ou <─┘=Oui) : ?"
tmx send-keys -t e2e Enter
wait_for_row 23 "             Votre CHOIX (<─┘=1 ou 2, 3, 4, 5, 6, 7 ou 8=Quit)  ?"
pid=$(ps -o pid= --ppid "$(tmx display-message -p -t e2e '#{pane_pid}')" | head -1 | tr -d ' ')
[ -n "$pid" ] || fail "program pid not found"

tmx send-keys -t e2e C-z
wait_for_file "$e2e_dir/suspended" "the program did not stop on Ctrl+Z"
[ "$(ps -o stat= -p "$pid" | cut -c1)" = T ] || fail "the program is not stopped"
cmp -s "$e2e_dir/before" "$e2e_dir/suspended" ||
  fail "terminal modes while suspended: $(cat "$e2e_dir/before") -> $(cat "$e2e_dir/suspended")"
# The shell reads one line; the paste arrives as the user pasted it. The line's echo on the
# screen comes after all the program wrote on its way out, so tmux has seen it take bracketed
# paste off by then.
read_line="IFS= read -r line; printf '%s' \"\$line\" | od -An -c > pasted"
tmx send-keys -t e2e -l "$read_line"
wait_for_text "$read_line"
tmx send-keys -t e2e Enter
tmx set-buffer -b text "essai"
tmx paste-buffer -p -d -b text -t e2e
tmx send-keys -t e2e Enter
wait_for_file "$e2e_dir/pasted" "the shell did not read the paste"
[ "$(cat "$e2e_dir/pasted")" = "$(printf essai | od -An -c)" ] ||
  fail "the shell received the paste as '$(cat "$e2e_dir/pasted" 2>/dev/null)'"

# Back in the program: the screen is drawn again, and a paste of 20 keys reaches the prompt
# whole (typed ahead, only 15 would).
tmx send-keys -t e2e -l "fg > /dev/null; echo \$? > status; stty -g > after"
tmx send-keys -t e2e Enter
wait_for_row 2 "                           ***** MENU PRINCIPAL *****"
wait_for_row 23 "             Votre CHOIX (<─┘=1 ou 2, 3, 4, 5, 6, 7 ou 8=Quit)  ?"
tmx set-buffer -b text "kkkkkkkkkkkkkkkkkkkk"
tmx paste-buffer -p -d -b text -t e2e
wait_for_row 23 "             Votre CHOIX (<─┘=1 ou 2, 3, 4, 5, 6, 7 ou 8=Quit)  ? kkkkkkkkkkkkkk"
wait_for_row 24 "kkkkkk"  # the answer goes on at the next row
tmx send-keys -t e2e C-c
wait_for_end
echo "terminal_suspend: passed"
