#!/usr/bin/env bash
# A few terminal types in a UTF-8 and a Latin-1 locale (under luit), and an English one where the
# program stays French: the banner shows its frame
# and accents, a design is saved under an accented name typed on the keyboard, the file's name
# on disk is in the locale's charset while the name inside the file stays CP437, and Q
# there quits the program with status 0.
source "$(dirname "$0")/support/tmux_session.bash" "$1"

# TERM, locale (utf8 or latin1), expected name of the results file on disk. The Latin-1 types
# have no "rep" capability: tmux does not repeat a character that luit has turned into UTF-8.
cases=(
  "xterm-256color utf8 réglé.txt"
  "xterm-direct utf8 réglé.txt"
  "xterm-256color english réglé.txt"
  "screen latin1 $'r\xe9gl\xe9.txt'"
  "screen-256color latin1 $'r\xe9gl\xe9.txt'"
)

for case in "${cases[@]}"; do
  eval "set -- $case"
  term=$1 locale=$2 on_disk=$3
  if [ "$locale" = latin1 ]; then e2e_env=$(latin1_env "$term")
  elif [ "$locale" = english ]; then e2e_env=$(english_env "$term")
  else e2e_env="TERM=$term"; fi
  rm -f "$e2e_dir"/*.txt "$e2e_dir/status" "$e2e_dir/after"
  start_program 80 25
  # Double lines have no line-drawing form: single lines stand in for them in Latin-1.
  frame() { if [ "$locale" = latin1 ]; then echo "$1" | sed 's/═/─/g; s/║/│/g; s/╔/┌/; s/╗/┐/; s/╚/└/; s/╝/┘/'; else echo "$1"; fi; }
  wait_for_row 1 "$(frame "      ╔══════════════════════════════════════════════════════════════════╗")"
  wait_for_row 6 "$(frame "      ║   Basé sur les recherches de Orwin Talke (DL6WU), publiées       ║")"
  wait_for_row 22 "$(frame "      ╚══════════════════════════════════════════════════════════════════╝")"
  go_to_menu
  design_yagi 144 10 6 20 3
  name_results_file "réglé"
  wait_for_row 24 "          Continuer avec ces valeurs (<─┘=Oui N=Non ou Q=Quit) :  ?"
  [ -f "$e2e_dir/$on_disk" ] || fail "$term $locale: no file $(printf %q "$on_disk") ($(ls "$e2e_dir"))"
  [ "$(sed -n 4p "$e2e_dir/$on_disk")" = $'       r\x82gl\x82.txt\r' ] || fail "$term $locale: the name inside the file"
  type_line Q
  wait_for_row 12 "            SOUHAITEZ-VOUS VRAIMENT QUITTER LE PROGRAMME   <O/N> ?"
  tmx send-keys -t e2e O Enter
  wait_for_row 25 "Press any key to continue"
  tmx send-keys -t e2e x
  wait_for_end
  tmux_stop
done
echo "terminal_locale_matrix: passed"
