#!/usr/bin/env bash
# SIGKILL while the 48-element list waits at its first pause: the results file on disk holds
# every line shown so far, through director 16 (the fixture's lines up to that row; the
# header's date and time are today's).
source "$(dirname "$0")/support/tmux_session.bash" "$1"
fixture="$(dirname "$0")/../fixtures/yagi_results_48_elements.txt"

start_program 80 25
go_to_menu
design_yagi 432 48 4 15 1
name_results_file grand
wait_for_row 24 "          Continuer avec ces valeurs (<─┘=Oui N=Non ou Q=Quit) :  ?"
type_line ""
wait_for_row 22 "  DIRECTEUR #  16              279.30                    10.996"
wait_for_row 23 "Appuyez sur une touche !"
pid=$(program_pid)
[ -n "$pid" ] || fail "program pid not found"
kill -KILL "$pid"
wait_for_file "$e2e_dir/status" "the killed program's shell did not go on"
[ "$(cat "$e2e_dir/status" 2>/dev/null)" = 137 ] || fail "the program was not killed"
check_results_file "$e2e_dir/grand.txt" "$fixture" "  DIRECTEUR #  16 "
echo "yagi_kill_in_element_list: passed"
