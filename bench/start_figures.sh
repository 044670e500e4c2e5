#!/usr/bin/env bash
# Start-up figures as ratios to floor programs run in the same script, turn about:
#   - `yagoplan --version` and a 48-element JSON design / line_floor (a bare C++ program
#     printing one line): wall and processor time, median of 31;
#   - the terminal from start to its banner / curses_floor (a bare ncursesw program painting the
#     same screen), on an 80x25 pseudo-terminal (TERM=xterm-256color): wall and processor time,
#     peak memory, median of 21;
#   - bytes written per echoed key at a prompt, against curses_floor's echo;
#   - the shared libraries a command-line run and the terminal at its banner map.
# Usage: bench/start_figures.sh path/to/yagoplan (pty_probe, line_floor, curses_floor beside it)
set -u
binary=$(readlink -f "$1")
dir=$(dirname "$binary")
for tool in pty_probe line_floor curses_floor; do
  [ -x "$dir/$tool" ] || { echo "no $tool beside $binary (configure with -DYAGOPLAN_BENCH=ON)" >&2; exit 1; }
done
probe="$dir/pty_probe"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ms() { awk -v v="$1" 'BEGIN { printf "%.2f", v / 1000 }'; }

# commands NAME RUNS COMMAND...: runs COMMAND and line_floor in turn; leaves NAME.program and
# NAME.floor with "wall cpu" lines in µs.
commands() {
  local name=$1 runs=$2 i
  shift 2
  for i in $(seq "$runs"); do
    "$probe" run -- "$@" >>"$work/$name.program" || exit 1
    "$probe" run -- "$dir/line_floor" >>"$work/$name.floor" || exit 1
  done
}
column_median() { awk -v c="$2" '{ print $c }' "$1" | median; }

design=(yagi --frequency 144 --elements 48 --element-diameter 6 --boom-diameter 20 --mounting 3 --format json)
commands version 31 "$binary" --version
commands json 31 "$binary" "${design[@]}"

# The terminal and its floor, in turn: "first_screen_us", "peak_memory" (kB) and "cpu_us".
for i in $(seq 21); do
  "$probe" screen -- "$binary" >"$work/terminal.$i"
  "$probe" screen -- "$dir/curses_floor" >"$work/floor.$i"
done
terminal_median() { cat "$work/$1".* | awk -v k="$2" '$1 == k { print $2 }' | median; }

# Bytes per echoed key: the three digits of 144 at the Yagi designer's frequency prompt (after
# Enter at the start question and 1 at the menu), and in curses_floor.
"$probe" screen --maps "$work/terminal-maps" --keys $'\r1\r144' -- "$binary" >"$work/keys.program"
"$probe" screen --keys '144' -- "$dir/curses_floor" >"$work/keys.floor"
per_key() { awk '$1 == "key_bytes" { n++; if (n > '"$2"') { s += $2; k++ } } END { printf "%.1f", s / k }' "$1"; }

# The libraries a command-line run opens, as the dynamic loader reports them.
LD_DEBUG=files LD_DEBUG_OUTPUT="$work/loaded" "$binary" "${design[@]}" >/dev/null
command_libraries=$(sed -n 's/.*file=\([^ ]*\) \[.*/\1/p' "$work"/loaded.* | sort -u | tr '\n' ' ')
terminal_libraries=$(sed 's|.*/||' "$work/terminal-maps" | sort -u | tr '\n' ' ')

row() { printf '| %s | %s | %s | %s | %s |\n' "$@"; }
printf '| figure | yagoplan | floor | ratio | goal |\n|---|---|---|---|---|\n'
for name in version json; do
  label="\`yagoplan --version\` / line_floor"
  goal="<= 1.3"
  [ "$name" = json ] && { label="\`yagoplan yagi ... --format json\`, 48 elements / line_floor"; goal="<= 1.5"; }
  wall=$(column_median "$work/$name.program" 1)
  floor_wall=$(column_median "$work/$name.floor" 1)
  cpu=$(column_median "$work/$name.program" 2)
  floor_cpu=$(column_median "$work/$name.floor" 2)
  row "$label, wall (median of 31)" "$(ms "$wall") ms" "$(ms "$floor_wall") ms" "$(ratio "$wall" "$floor_wall")" "$goal"
  row "$label, processor" "$(ms "$cpu") ms" "$(ms "$floor_cpu") ms" "$(ratio "$cpu" "$floor_cpu")" ""
done
wall=$(terminal_median terminal first_screen_us)
floor_wall=$(terminal_median floor first_screen_us)
row "terminal start to banner / curses_floor, wall (median of 21)" "$(ms "$wall") ms" "$(ms "$floor_wall") ms" \
  "$(ratio "$wall" "$floor_wall")" "<= 1.1"
cpu=$(terminal_median terminal cpu_us)
floor_cpu=$(terminal_median floor cpu_us)
row "terminal start to banner and end / curses_floor, processor" "$(ms "$cpu") ms" "$(ms "$floor_cpu") ms" \
  "$(ratio "$cpu" "$floor_cpu")" ""
peak=$(terminal_median terminal peak_memory)
floor_peak=$(terminal_median floor peak_memory)
row "terminal peak memory at the banner / curses_floor" "$peak kB" "$floor_peak kB" "$(ratio "$peak" "$floor_peak")" "<= 1.5"
row "bytes per echoed key (xterm-256color)" "$(per_key "$work/keys.program" 3)" "$(per_key "$work/keys.floor" 0)" "" "<= 32"
echo
echo "Shared libraries opened by \`yagoplan ${design[*]}\`: $command_libraries"
echo
echo "Shared libraries mapped by the terminal at its banner: $terminal_libraries"
