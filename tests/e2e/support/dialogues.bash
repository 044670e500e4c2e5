# The program's dialogues as both drivers play them (tmux_session.bash and xvfb_window.bash), over
# their type_line and wait_for_row.

# Waits for the start prompt, then Enter leads to the main menu's prompt.
go_to_menu() {
  wait_for_row 24 "                   Voulez-vous continuer (N ou <─┘=Oui) : ?"
  type_line ""
  wait_for_row 2 "                           ***** MENU PRINCIPAL *****"
  wait_for_row 23 "             Votre CHOIX (<─┘=1 ou 2, 3, 4, 5, 6, 7 ou 8=Quit)  ?"
}

# design_yagi FREQUENCY COUNT ELEMENT_MM BOOM_MM MOUNTING: from the main menu's prompt, answers
# the design dialogue in millimetres, accepts the criteria and waits for the save question.
design_yagi() {
  type_line ""
  wait_for_row 4 "                 Fréquence centrale de l'antenne en MHz   ?"
  type_line "$1"
  wait_for_row 6 "                 Combien d'éléments  (MAXI 48)            ?"
  type_line "$2"
  wait_for_row 9 "           Quelle unité choisissez-vous ... <A/M>   ?"
  type_line M
  wait_for_row 11 "                 Diamètre des éléments (en mm)            ?"
  type_line "$3"
  wait_for_row 13 "                 Diamètre ou arête du boom (en mm)        ?"
  type_line "$4"
  wait_for_row 23 "                 Votre CHOIX (1 ou 2 ou 3) : ?"
  type_line "$5"
  wait_for_row 23 "               Acceptez-vous ces données (<─┘=Oui ou N=Non) : ?"
  type_line ""
  wait_for_row 22 "       Voulez-vous ENREGISTRER les résultats (<─┘=Oui ou Q=Quit) :  ?"
}

# The worked example (144 MHz, 10 elements of 6 mm on a 20 mm boom, mounting 3), once its file is
# named: from the antenna details through every result screen to the boom length, then back to
# the main menu's prompt.
walk_worked_example_results() {
  wait_for_row 4 "                     ***** DÉTAILS DE L'ANTENNE YAGI *****"
  [[ "$(screen_row 2)" =~ $e2e_header_pattern ]] || fail "header row '$(screen_row 2)'"
  wait_for_row 24 "          Continuer avec ces valeurs (<─┘=Oui N=Non ou Q=Quit) :  ?"
  type_line ""
  wait_for_row 2 "                       ***** LONGUEUR DES ÉLÉMENTS *****"
  wait_for_row 24 "             Continuer avec l'espacement des éléments  <O/N/Q>  ?"
  type_line ""
  wait_for_row 2 "             ***** ESPACEMENT DES ÉLÉMENTS (centre à centre) *****"
  wait_for_row 24 "                Continuer avec l'espacement progressif <O/Q>  ?"
  type_line ""
  wait_for_row 15 "   A L'ÉLÉMENT 10  (directeur 8 )        4474.48              176.160"
  wait_for_row 16 "Appuyez sur une touche !"
  press_any_key
  wait_for_row 4 "             ***** LONGUEUR DE BOOM REQUISE POUR FABRICATION *****"
  wait_for_row 6 "                       4487.48mm   =      176.672 pouces"
  wait_for_row 20 "         Appuyez sur une touche pour revenir au début du programme !"
  press_any_key
  wait_for_row 2 "                           ***** MENU PRINCIPAL *****"
  wait_for_row 23 "             Votre CHOIX (<─┘=1 ou 2, 3, 4, 5, 6, 7 ou 8=Quit)  ?"
}
