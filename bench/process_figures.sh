#!/usr/bin/env bash
# Whole-process figures of the terminal program, run in tmux at 80x25:
#   - time from start to the fully drawn banner,
#   - CPU used and wake-ups (voluntary context switches) while idle at the menu prompt for 10 s,
#   - peak memory (VmHWM) after a complete 48-element Yagi design,
#   - bytes sent to the terminal for that design, and per echoed key at a number prompt.
# Usage: bench/process_figures.sh path/to/yagoplan
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=../tests/e2e/support/tmux_session.bash
source "$root/tests/e2e/support/tmux_session.bash" "$1"

last_banner_row="      ╚══════════════════════════════════════════════════════════════════╝"
menu_prompt="             Votre CHOIX (<─┘=1 ou 2, 3, 4, 5, 6, 7 ou 8=Quit)  ?"

# Start to drawn banner: poll the pane as fast as tmux answers.
started=$(date +%s%N)
start_program 80 25
until [ "$(tmx capture-pane -p -t e2e | sed -n 22p | sed 's/ *$//')" = "$last_banner_row" ]; do
  [ $(( ($(date +%s%N) - started) / 1000000 )) -gt 5000 ] && fail "no banner"
done
banner_ms=$(( ($(date +%s%N) - started) / 1000000 ))

go_to_menu
pid=$(program_pid)
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
switches() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/status"; }
before=$(ticks)
switches_before=$(switches)
sleep 10
after=$(ticks)
idle_wakeups=$(($(switches) - switches_before))
idle_cpu=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN {printf "%.2f", 100 * t / hz / 10}')

# Bytes sent to the terminal from here on.
tmx pipe-pane -t e2e -o "cat >> '$e2e_dir/bytes'"
send() { tmx send-keys -t e2e -l "$1"; tmx send-keys -t e2e Enter; sleep 0.15; }
count_bytes() { stat -c %s "$e2e_dir/bytes" 2>/dev/null || echo 0; }

send 1
sleep 0.2
before_key=$(count_bytes)
for digit in 1 4 4; do tmx send-keys -t e2e -l "$digit"; sleep 0.2; done
per_key=$(( ($(count_bytes) - before_key) / 3 ))
tmx send-keys -t e2e Enter; sleep 0.15
for answer in 48 M 6 20 3 "" "" bench ""; do send "$answer"; done
# Pauses and questions of the result screens, then the final key wait.
for _ in $(seq 12); do
  [ "$(screen_row 23)" = "$menu_prompt" ] && break
  tmx send-keys -t e2e Enter
  sleep 0.3
done
[ "$(screen_row 23)" = "$menu_prompt" ] || fail "the design did not return to the menu"
[ -s "$e2e_dir/bench.txt" ] || fail "no results file"
flow_bytes=$(count_bytes)
peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")

send 8
send O
tmx send-keys -t e2e Enter
wait_for_end 5

printf '| figure | value | goal |\n|---|---|---|\n'
printf '| start to drawn banner | %s ms | < 50 ms |\n' "$banner_ms"
printf '| CPU idle at the menu prompt (10 s) | %s %% | < 1 %% |\n' "$idle_cpu"
printf '| wake-ups idle at the menu prompt (10 s) | %s | < 5 |\n' "$idle_wakeups"
printf '| peak memory (VmHWM) | %s kB | < 16 MB |\n' "$peak_kb"
printf '| bytes to the terminal, full 48-element design | %s | |\n' "$flow_bytes"
printf '| bytes to the terminal per echoed key | %s | < 64 |\n' "$per_key"

# The window's figures, under Xvfb.
echo
bash "$root/bench/window_figures.sh" "$1"

# The solver's figure: a 48-element --pattern against nec2c on the former deck.
echo
bash "$root/bench/solver_figures.sh" "$1"

# The measurement's fit next to the verdict of the same design.
echo
bash "$root/bench/measured_figures.sh" "$1"
# The noise figures' cost and the arrays solved with NEC-2's symmetry.
echo
bash "$root/bench/noise_figures.sh" "$1"

# Start-up, memory and echo as ratios to floor programs.
echo
bash "$root/bench/start_figures.sh" "$1"
