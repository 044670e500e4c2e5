#!/usr/bin/env bash
# Whole-process figures of the window under Xvfb:
#   - start to the first frame showing the banner, as a ratio to window_floor (a bare SDL2
#     program presenting one 640x400 frame), median of 7 runs each,
#   - CPU of the program and of the X server over 10 s idle with blinking text on screen (the
#     coaxial balun's question, its initials blinking, and the cursor), then with nothing
#     blinking and the cursor hidden (a key wait): the server's share shows the redraws.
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

# cpu_percent PID: share of one core used by PID over the next 10 s.
cpu_percent() {
  local before after
  before=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
  sleep 10
  after=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", 100 * t / hz / 10 }'
}

(cd "$e2e_dir" && exec "$e2e_binary" --window </dev/null >/dev/null 2>"$e2e_dir/stderr") &
e2e_program_pid=$!
e2e_window=$("$e2e_probe" find Untitled 60) || fail "no window"
xdotool mousemove --window "$e2e_window" 20 20
xdotool windowfocus --sync "$e2e_window"
go_to_menu
type_line 3
wait_for_row 24 "Voulez-vous Concevoir ou Tester un balun 4:1, Annuler ou Quitter <C/T/A/Q>  ?"
blink_cpu=$(cpu_percent "$e2e_program_pid")
blink_server=$(cpu_percent "$e2e_xvfb_pid")
type_line A
wait_for_row 23 "             Votre CHOIX (<─┘=1 ou 2, 3, 4, 5, 6, 7 ou 8=Quit)  ?"
type_line 7
sleep 1
quiet_cpu=$(cpu_percent "$e2e_program_pid")
quiet_server=$(cpu_percent "$e2e_xvfb_pid")
"$e2e_probe" close "$e2e_window"
wait_for_end 20

printf '| figure | value | goal |\n|---|---|---|\n'
printf '| start to banner, window (median of 7) | %s ms | |\n' "$(tenths "$program_ms")"
printf '| start to first frame, floor program (median of 7) | %s ms | |\n' "$(tenths "$floor_ms")"
printf '| ratio window / floor | %s | <= 1.5 |\n' "$ratio"
printf '| CPU idle, blinking text and cursor (10 s): program / X server | %s %% / %s %% | < 0.5 %% |\n' "$blink_cpu" "$blink_server"
printf '| CPU idle, nothing blinking (10 s): program / X server | %s %% / %s %% | no redraws |\n' "$quiet_cpu" "$quiet_server"
