#!/usr/bin/env bash
# yagoplan.exe under Wine: a whole Yagi design typed into the window and saved as "essai"; the
# file holds the fixture's bytes (but for the header's date and time), and the close button
# ends the program with status 0, the file intact. Then a results file in a folder that does
# not exist, named the Windows way ("nulle\part"): the box for error 76, and No ends the
# program with status 0, creating nothing.
#   yagi_design.sh yagoplan.exe window_probe BUILD_DIR
source "$(dirname "$0")/support/wine_window.bash" "$@"
fixture="$(dirname "$0")/../fixtures/yagi_results_worked_example.txt"

start_window
[ "$(xwininfo -id "$e2e_window" | sed -n 's/^ *\(Width\|Height\): //p' | tr '\n' ' ')" = "640 400 " ] ||
  fail "the window is not 640 by 400"
wait_for_row 2 "      ║                           YAGOPLAN                               ║"
[ "$(cell_colours 2 35)" = "FFFF55 0000AA" ] || fail "banner title colours $(cell_colours 2 35)"
go_to_menu
design_yagi 144 10 6 20 3
type_line ""
wait_for_row 23 "       Nom du FICHIER (sans extension) : ?"
type_line essai
wait_for_row 4 "                     ***** DÉTAILS DE L'ANTENNE YAGI *****"
wait_for_row 24 "          Continuer avec ces valeurs (<─┘=Oui N=Non ou Q=Quit) :  ?"
type_line ""
wait_for_row 24 "             Continuer avec l'espacement des éléments  <O/N/Q>  ?"
type_line ""
wait_for_row 24 "                Continuer avec l'espacement progressif <O/Q>  ?"
type_line ""
wait_for_row 16 "Appuyez sur une touche !"
xdotool key space
wait_for_row 6 "                       4487.48mm   =      176.672 pouces"
wait_for_row 20 "         Appuyez sur une touche pour revenir au début du programme !"
xdotool key space
wait_for_row 23 "             Votre CHOIX (<─┘=1 ou 2, 3, 4, 5, 6, 7 ou 8=Quit)  ?"
check_results_file "$e2e_dir/essai.txt" "$fixture"
saved=$(od -An -tx1 "$e2e_dir/essai.txt")
"$e2e_probe" close "$e2e_window" || fail "WM_DELETE_WINDOW could not be sent"
wait_for_end 60
[ "$(od -An -tx1 "$e2e_dir/essai.txt")" = "$saved" ] || fail "closing the window changed essai.txt"

start_window
go_to_menu
design_yagi 144 10 6 20 3
type_line ""
wait_for_row 23 "       Nom du FICHIER (sans extension) : ?"
type_line 'nulle\part'
box=$("$e2e_probe" find "Unhandled Error #76" "$(e2e_deadline 60)") || fail "no message box titled 'Unhandled Error #76'"
xdotool windowfocus --sync "$box"
xdotool key Escape
wait_for_end 60
created=$(find "$e2e_dir" -mindepth 1 ! -name essai.txt ! -name display ! -name stdout ! -name stderr)
[ -z "$created" ] || fail "files were created: $created"
echo "windows yagi_design: passed"
