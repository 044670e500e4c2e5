#!/usr/bin/env bash
# The cost of the noise figures and of the arrays' symmetry, as ratios in one run:
# - `yagi --format json --pattern --jobs 1` of 48 elements at 432 MHz (its whole deck in one nec2c
#   run, the quarter sphere included, then the noise integral) against nec2c alone on that deck
#   without the sphere card: what --pattern --jobs 1 ran before the noise figures;
# - `stack --count 4 --pattern` of 17-element Yagis (the mirrored array, one Yagi and the 18-point
#   scan, on every processor) against one nec2c run of the full array deck without the sphere card.
# Wall and CPU time (user + system, children included), medians, the runs alternating.
# Usage: bench/noise_figures.sh path/to/yagoplan
set -eu
yagoplan=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v nec2c >/dev/null || { echo "nec2c is missing (make deps installs it)" >&2; exit 1; }

measure() {
  local file=$1
  shift
  local TIMEFORMAT='%R %U %S'
  { time "$@" >/dev/null 2>&1; } 2>"$work/time"
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' "$work/time" >>"$file"
}
median() { sort -n -k"$2" "$1" | awk -v k="$2" '{ v[NR] = $k } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

design=(yagi --frequency 432 --elements 48 --element-diameter 4 --boom-diameter 15 --mounting 1)
"$yagoplan" "${design[@]}" --format nec | grep -v '^RP 0 19 37 ' >"$work/before.nec"
array=(stack --frequency 432.1 --elements 17 --element-diameter 4 --boom-diameter 20 --mounting 2 --count 4)
"$yagoplan" "${array[@]}" --format nec | grep -v '^RP 0 19 37 ' >"$work/array.nec"
for _ in 1 2 3 4 5; do
  measure "$work/floor" nec2c -i "$work/before.nec" -o "$work/before.out"
  measure "$work/noise" "$yagoplan" "${design[@]}" --format json --pattern --jobs 1
done
for _ in 1 2 3; do
  measure "$work/array-floor" nec2c -i "$work/array.nec" -o "$work/array.out"
  measure "$work/array" "$yagoplan" "${array[@]}" --format json --pattern
done
printf '| figure | value | goal |\n|---|---|---|\n'
printf '| 48 el. --pattern --jobs 1 with noise / nec2c on the deck without the sphere, wall (median of 5) | %s (%s s / %s s) | <= 1.6 |\n' \
  "$(ratio "$(median "$work/noise" 1)" "$(median "$work/floor" 1)")" "$(median "$work/noise" 1)" "$(median "$work/floor" 1)"
printf '| the same, CPU | %s | |\n' "$(ratio "$(median "$work/noise" 2)" "$(median "$work/floor" 2)")"
printf '| stack --count 4 --pattern (%s processors) / nec2c once on the full array deck, wall (median of 3) | %s (%s s / %s s) | <= 2 |\n' \
  "$(nproc)" "$(ratio "$(median "$work/array" 1)" "$(median "$work/array-floor" 1)")" "$(median "$work/array" 1)" \
  "$(median "$work/array-floor" 1)"
printf '| the same, CPU | %s | |\n' "$(ratio "$(median "$work/array" 2)" "$(median "$work/array-floor" 2)")"
