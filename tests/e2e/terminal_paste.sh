#!/usr/bin/env bash
# A bracketed paste reaches the line input whole: a 34-character file name pasted at the
# results-file prompt names the file, where typing it ahead would keep only 15 keys.
source "$(dirname "$0")/support/tmux_session.bash" "$1"
name=antenne_432MHz_17el_F6XYZ_version2

start_program 80 25
go_to_menu
design_yagi 144 10 6 20 3
type_line ""
wait_for_row 23 "       Nom du FICHIER (sans extension) : ?"
tmx set-buffer -b name "$name"
tmx paste-buffer -p -d -b name -t e2e
wait_for_row 23 "       Nom du FICHIER (sans extension) : ? $name"
tmx send-keys -t e2e Enter
wait_for_row 24 "          Continuer avec ces valeurs (<─┘=Oui N=Non ou Q=Quit) :  ?"
[ -f "$e2e_dir/$name.txt" ] || fail "no file $name.txt ($(ls "$e2e_dir"))"
type_line Q
wait_for_row 12 "            SOUHAITEZ-VOUS VRAIMENT QUITTER LE PROGRAMME   <O/N> ?"
tmx send-keys -t e2e O Enter
wait_for_row 25 "Press any key to continue"
tmx send-keys -t e2e x
wait_for_end
echo "terminal_paste: passed"
