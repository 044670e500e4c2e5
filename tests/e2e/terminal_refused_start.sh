#!/usr/bin/env bash
# A start the terminal cannot serve prints a French message and exits with status 1.
source "$(dirname "$0")/support/tmux_session.bash" "$1"

# label, environment words, standard input, expected message (no display: no window to fall back on)
cases=(
  "no_terminal|TERM=xterm|/dev/null|yagoplan : ni terminal (l'entrée et la sortie standard n'en sont pas un) ni affichage graphique (DISPLAY et WAYLAND_DISPLAY sont vides) ; lancez yagoplan dans un terminal ou dans une session graphique."
  "unknown_type|TERM=no-such-terminal||yagoplan : impossible d'utiliser le terminal (type de terminal inconnu : no-such-terminal)."
  "dumb|TERM=dumb||yagoplan : impossible d'utiliser le terminal (le terminal dumb ne sait pas placer le curseur)."
)

for case in "${cases[@]}"; do
  IFS='|' read -r label words input message <<<"$case"
  rm -f "$e2e_dir/status" "$e2e_dir/message"
  redirect=${input:+<$input}
  tmux_start e2e 80 25 "$e2e_dir" \
    "env -u DISPLAY -u WAYLAND_DISPLAY LANG=C.UTF-8 $words '$e2e_binary' $redirect 2>message; echo \$? >status; sleep $(e2e_deadline 60)"
  wait_for_file "$e2e_dir/status" "$label: the program did not end"
  [ "$(cat "$e2e_dir/status" 2>/dev/null)" = 1 ] || fail "$label: exit status '$(cat "$e2e_dir/status" 2>/dev/null)'"
  [ "$(cat "$e2e_dir/message")" = "$message" ] || fail "$label: message '$(cat "$e2e_dir/message")'"
  tmux_stop
done
echo "terminal_refused_start: passed"
