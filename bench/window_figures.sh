#!/usr/bin/env bash
# Whole-process figures of the window under Xvfb:
#   - start to the first frame showing the banner, as a ratio to window_floor (a bare SDL2
#     program presenting one 640x400 frame), median of 7 runs each,
#   - CPU of the program and of the X server, and the program's writes to its X connection
#     (write system calls: each redraw is one or more), over 10 s idle with blinking text on
#     screen (the coaxial balun's question, its initials blinking, and the cursor), then with
#     nothing blinking and the cursor hidden (the last key wait, "Press any key to continue").
# Usage: bench/window_figures.sh path/to/yagoplan (window_probe and window_floor beside it)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=../tests/e2e/support/xvfb_window.bash
source "$root/tests/e2e/support/xvfb_window.bash" "$1"
floor="$(dirname "$e2e_binary")/window_floor"
[ -x "$floor" ] || fail "no window_floor beside $e2e_binary"
start_xvfb

# first_frame_ms TITLE COMMAND...: milliseconds from launch to a blue top left pixel.
first_frame_ms() {
  local title=$1 started pid ms
  shift
  started=$(date +%s%N)
  (cd "$e2e_dir" && exec "$@" </dev/null >/dev/null 2>&1) &
  pid=$!
  "$e2e_probe" wait-pixel "$title" 0 0 0000AA 30 || fail "$title never showed its first frame"
  ms=$(( ($(date +%s%N) - started) / 100000 ))
  kill "$pid"
  wait "$pid" 2>/dev/null
  echo "$ms"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
tenths() { awk -v v="$1" 'BEGIN { printf "%.1f", v / 10 }'; }

floor_runs=""
program_runs=""
for _ in $(seq 7); do
  floor_runs+="$(first_frame_ms floor "$floor")"$'\n'
  program_runs+="$(first_frame_ms Untitled "$e2e_binary" --window)"$'\n'
done
floor_ms=$(printf '%s' "$floor_runs" | median)
program_ms=$(printf '%s' "$program_runs" | median)
ratio=$(awk -v a="$program_ms" -v b="$floor_ms" 'BEGIN { printf "%.2f", a / b }')

# idle_figures: over the next 10 s, "PROGRAM_CPU SERVER_CPU WRITES" (CPU in % of one core).
idle_figures() {
  local program_before server_before writes_before program_after server_after writes_after
  ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
  writes() { awk '/^syscw:/ { print $2 }' "/proc/$1/io"; }
  program_before=$(ticks "$e2e_program_pid")
  server_before=$(ticks "$e2e_xvfb_pid")
  writes_before=$(writes "$e2e_program_pid")
  sleep 10
  program_after=$(ticks "$e2e_program_pid")
  server_after=$(ticks "$e2e_xvfb_pid")
  writes_after=$(writes "$e2e_program_pid")
  awk -v p=$((program_after - program_before)) -v s=$((server_after - server_before)) \
    -v w=$((writes_after - writes_before)) -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "%.2f %.2f %d", 100 * p / hz / 10, 100 * s / hz / 10, w }'
}

(cd "$e2e_dir" && exec "$e2e_binary" --window </dev/null >/dev/null 2>"$e2e_dir/stderr") &
e2e_program_pid=$!
e2e_window=$("$e2e_probe" find Untitled 60) || fail "no window"
xdotool mousemove --window "$e2e_window" 20 20
xdotool windowfocus --sync "$e2e_window"
go_to_menu
type_line 3
wait_for_row 24 "Voulez-vous Concevoir ou Tester un balun 4:1, Annuler ou Quitter <C/T/A/Q>  ?"
read -r blink_cpu blink_server blink_writes <<<"$(idle_figures)"
type_line A
wait_for_row 23 "             Votre CHOIX (<─┘=1 ou 2, 3, 4, 5, 6, 7 ou 8=Quit)  ?"
type_line 8
wait_for_row 12 "            SOUHAITEZ-VOUS VRAIMENT QUITTER LE PROGRAMME   <O/N> ?"
type_line O
wait_for_row 25 "Press any key to continue"
sleep 1
read -r quiet_cpu quiet_server quiet_writes <<<"$(idle_figures)"
xdotool key x
wait_for_end 20

printf '| figure | value | goal |\n|---|---|---|\n'
printf '| start to banner, window (median of 7) | %s ms | |\n' "$(tenths "$program_ms")"
printf '| start to first frame, floor program (median of 7) | %s ms | |\n' "$(tenths "$floor_ms")"
printf '| ratio window / floor | %s | <= 1.5 |\n' "$ratio"
printf '| CPU idle, blinking text and cursor (10 s): program / X server | %s %% / %s %% | < 0.5 %% |\n' "$blink_cpu" "$blink_server"
printf '| writes to the X server in those 10 s | %s | |\n' "$blink_writes"
printf '| CPU idle, nothing blinking (10 s): program / X server | %s %% / %s %% | |\n' "$quiet_cpu" "$quiet_server"
printf '| writes to the X server in those 10 s | %s | 0 (no redraws) |\n' "$quiet_writes"
