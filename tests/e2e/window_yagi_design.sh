#!/usr/bin/env bash
# The window under a real X server: its title and size, the banner's colours in a screenshot, a
# whole Yagi design typed with xdotool and saved as "essai" (the same bytes as the tmux run but
# for the header's date and time), then the close button, through WM_DELETE_WINDOW as a window
# manager sends it: status 0 and the results file intact.
source "$(dirname "$0")/support/xvfb_window.bash" "$1"
fixture="$(dirname "$0")/../fixtures/yagi_results_worked_example.txt"

start_window
# The title, in both of its properties.
[ "$(xprop -id "$e2e_window" -notype WM_NAME _NET_WM_NAME)" = $'WM_NAME = "Untitled"\n_NET_WM_NAME = "Untitled"' ] ||
  fail "title: $(xprop -id "$e2e_window" WM_NAME _NET_WM_NAME)"
geometry=$(xwininfo -id "$e2e_window" | sed -n 's/^ *\(Width\|Height\): //p' | tr '\n' ' ')
[ "$geometry" = "640 400 " ] || fail "window size $geometry, not 640 400"

wait_for_row 2 "      ║                           YAGOPLAN                               ║"
# Yellow on blue for the banner, white on blue for the prompt, blue paper elsewhere.
[ "$(cell_colours 1 7)" = "FFFF55 0000AA" ] || fail "banner corner colours $(cell_colours 1 7)"
[ "$(cell_colours 2 35)" = "FFFF55 0000AA" ] || fail "banner title colours $(cell_colours 2 35)"
[ "$(cell_colours 24 20)" = "FFFFFF 0000AA" ] || fail "prompt colours $(cell_colours 24 20)"
[ "$("$e2e_probe" pixel "$e2e_window" 639 399)" = "0000AA" ] || fail "the bottom right pixel is not blue"

go_to_menu
design_yagi 144 10 6 20 3
type_line ""
wait_for_row 23 "       Nom du FICHIER (sans extension) : ?"
type_line essai
walk_worked_example_results

check_results_file "$e2e_dir/essai.txt" "$fixture"
saved=$(od -An -tx1 "$e2e_dir/essai.txt")

# The close button, at a line input: the program ends at once with status 0.
"$e2e_probe" close "$e2e_window" || fail "WM_DELETE_WINDOW could not be sent"
wait_for_end
[ "$(od -An -tx1 "$e2e_dir/essai.txt")" = "$saved" ] || fail "closing the window changed essai.txt"
[ ! -s "$e2e_dir/stdout" ] || fail "the program wrote on standard output: $(cat "$e2e_dir/stdout")"
echo "window_yagi_design: passed"
