#!/usr/bin/env bash
# The solver's whole-process figure: `yagi --format svg --pattern` of 48 elements at 432 MHz, which
# runs nec2c once over the sweep's five frequencies, against a floor run in the same script:
# nec2c alone on the deck that --pattern ran before the sweep existed (the centre frequency only,
# 21 segments per element: solver_floor_48_elements.nec), which was nearly the whole of that
# run's time. CPU time (user + system, children included) and wall time, median of 5 runs each,
# the two alternating. Then the parallel runs: the JSON of --pattern with --jobs 2 and 5 against
# nec2c run once on the whole deck that --format nec writes (its five frequencies in one run),
# wall time, the three alternating.
# Usage: bench/solver_figures.sh path/to/yagoplan
set -eu
yagoplan=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v nec2c >/dev/null || { echo "nec2c is missing (make deps installs it)" >&2; exit 1; }
runs=5

# measure FILE COMMAND...: appends "wall cpu" in seconds.
measure() {
  local file=$1
  shift
  local TIMEFORMAT='%R %U %S'
  { time "$@" >/dev/null 2>&1; } 2>"$work/time"
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' "$work/time" >>"$file"
}
for _ in $(seq "$runs"); do
  measure "$work/floor" nec2c -i "$here/solver_floor_48_elements.nec" -o "$work/floor.out"
  measure "$work/program" "$yagoplan" yagi --frequency 432 --elements 48 --element-diameter 4 --boom-diameter 15 \
    --mounting 1 --format svg --pattern --output "$work/drawing.svg"
done
design=(yagi --frequency 432.1 --elements 48 --element-diameter 4 --boom-diameter 20 --mounting 2)
"$yagoplan" "${design[@]}" --format nec --output "$work/whole.nec"
for _ in $(seq "$runs"); do
  measure "$work/whole" nec2c -i "$work/whole.nec" -o "$work/whole.out"
  measure "$work/jobs2" "$yagoplan" "${design[@]}" --format json --pattern --jobs 2
  measure "$work/jobs5" "$yagoplan" "${design[@]}" --format json --pattern --jobs 5
done
# The comparison of every count from 2 to 48 with and without the solver, and the array of four
# 17-element Yagis with its scan against one nec2c run of the array's deck.
compare=(compare --frequency 432.1 --elements 2:48 --element-diameter 4 --boom-diameter 20 --mounting 2 --format json)
array=(stack --frequency 432.1 --elements 17 --element-diameter 4 --boom-diameter 20 --mounting 2 --count 4)
"$yagoplan" "${array[@]}" --format nec --output "$work/array.nec"
for _ in $(seq 3); do
  measure "$work/compare" "$yagoplan" "${compare[@]}"
  measure "$work/compare-pattern" "$yagoplan" "${compare[@]}" --pattern
  measure "$work/array-floor" nec2c -i "$work/array.nec" -o "$work/array.out"
  measure "$work/array" "$yagoplan" "${array[@]}" --format json --pattern
done
median() { sort -n -k"$2" "$1" | awk -v k="$2" '{ v[NR] = $k } END { print v[int((NR + 1) / 2)] }'; }
floor_cpu=$(median "$work/floor" 2)
program_cpu=$(median "$work/program" 2)
floor_wall=$(median "$work/floor" 1)
program_wall=$(median "$work/program" 1)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf '| figure | value | goal |\n|---|---|---|\n'
printf '| 48 elements, --pattern: CPU / wall (median of %s) | %s s / %s s | |\n' "$runs" "$program_cpu" "$program_wall"
printf '| floor, nec2c on the former one-frequency deck: CPU / wall | %s s / %s s | |\n' "$floor_cpu" "$floor_wall"
printf '| ratio --pattern / floor, CPU | %s | <= 2 |\n' "$(ratio "$program_cpu" "$floor_cpu")"
printf '| ratio --pattern / floor, wall | %s | <= 2 |\n' "$(ratio "$program_wall" "$floor_wall")"
whole_wall=$(median "$work/whole" 1)
printf '| nec2c once on the whole 48-element deck, wall | %s s | |\n' "$whole_wall"
printf '| --pattern --jobs 2 / that run, wall (%s processors) | %s | <= 0.6 |\n' "$(nproc)" \
  "$(ratio "$(median "$work/jobs2" 1)" "$whole_wall")"
printf '| --pattern --jobs 5 / that run, wall | %s | |\n' "$(ratio "$(median "$work/jobs5" 1)" "$whole_wall")"
printf '| compare 2:48, JSON, wall (median of 3) | %s s | |\n' "$(median "$work/compare" 1)"
printf '| compare 2:48 --pattern, wall (47 designs, %s processors) | %s s | |\n' "$(nproc)" \
  "$(median "$work/compare-pattern" 1)"
array_floor=$(median "$work/array-floor" 1)
printf '| nec2c once on the 4 x 17-element array deck, wall | %s s | |\n' "$array_floor"
printf '| stack --count 4 --pattern (array, single, 18-point scan) / that run, wall | %s | |\n' \
  "$(ratio "$(median "$work/array" 1)" "$array_floor")"
