#!/usr/bin/env bash
# A whole Yagi design from the menu: 144 MHz, 10 elements, 6 mm elements on a 20 mm boom, not
# insulated; saved as "essai" and taken through every result screen to the boom length. The
# program is back at the main menu and essai.txt holds the same bytes as the headless run's
# fixture, but for the header's date and time, which are today's.
source "$(dirname "$0")/support/tmux_session.bash" "$1"
fixture="$(dirname "$0")/../fixtures/yagi_results_worked_example.txt"

start_program 80 25
go_to_menu
design_yagi 144 10 6 20 3
name_results_file essai
walk_worked_example_results

# The file is complete and closed by now; its last line is the boom length.
check_results_file "$e2e_dir/essai.txt" "$fixture"
[ "$(sed -n 4p "$e2e_dir/essai.txt")" = $'       essai.txt\r' ] || fail "the file name line is wrong"
[ "$(tail -n 1 "$e2e_dir/essai.txt")" = "$(tail -n 1 "$fixture")" ] || fail "the boom length line is wrong"
[ "$(tail -c 2 "$e2e_dir/essai.txt" | od -An -tx1)" = " 0d 0a" ] || fail "the file does not end in CR LF"

tmx send-keys -t e2e 8 Enter
wait_for_row 12 "            SOUHAITEZ-VOUS VRAIMENT QUITTER LE PROGRAMME   <O/N> ?"
tmx send-keys -t e2e O Enter
wait_for_row 25 "Press any key to continue"
tmx send-keys -t e2e x
wait_for_end
echo "yagi_full_design: passed"
