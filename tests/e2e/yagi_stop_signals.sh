#!/usr/bin/env bash
# A hang-up signal and Ctrl+C, each at a prompt of the Yagi designer (the frequency), in a key
# wait (the first pause of the 48-element list) and while the error box is shown (a results
# file in a missing directory): the program ends at once, without a key, with status 0 and the
# terminal's modes restored. Stopped in the key wait, the results file keeps every line shown.
binary=$1
support="$(dirname "$0")/support/tmux_session.bash"
fixture="$(dirname "$0")/../fixtures/yagi_results_48_elements.txt"

# stop_at PLACE STOP: one run in its own tmux server and directory.
stop_at() (
  source "$support" "$binary"
  start_program 80 25
  go_to_menu
  case $1 in
    prompt)
      type_line ""
      wait_for_row 4 "                 Fréquence centrale de l'antenne en MHz   ?"
      ;;
    key-wait)
      design_yagi 432 48 4 15 1
      name_results_file grand
      wait_for_row 24 "          Continuer avec ces valeurs (<─┘=Oui N=Non ou Q=Quit) :  ?"
      type_line ""
      wait_for_row 23 "Appuyez sur une touche !"
      ;;
    error-box)
      design_yagi 144 10 6 20 3
      name_results_file nulle/part
      wait_for_box 76 "Path not found"
      ;;
  esac
  case $2 in
    hangup)
      pid=$(program_pid)
      [ -n "$pid" ] || fail "program pid not found"
      kill -HUP "$pid"
      ;;
    ctrl-c) tmx send-keys -t e2e C-c ;;
  esac
  wait_for_end
  if [ "$1" = key-wait ]; then
    check_results_file "$e2e_dir/grand.txt" "$fixture" "  DIRECTEUR #  16 "
  fi
  echo "yagi_stop_signals: $2 in the $1 passed"
)

for place in prompt key-wait error-box; do
  for stop in hangup ctrl-c; do
    stop_at "$place" "$stop" || exit 1
  done
done
echo "yagi_stop_signals: passed"
