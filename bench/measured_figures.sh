#!/usr/bin/env bash
# The measurement's fit next to the verdict it stands beside: `yagi --measured` (the fit's solver
# runs, text output) against `yagi --format json --pattern` for the same 17-element 432 MHz design,
# its floor, in the same script. The sweep is a synthetic one made by nec2c (41 points, +-4 %).
# Wall and CPU time (children included), median of 5 runs each, the two alternating.
# Usage: bench/measured_figures.sh path/to/yagoplan
set -eu
yagoplan=$1
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v nec2c >/dev/null || { echo "nec2c is missing (make deps installs it)" >&2; exit 1; }
runs=5
design=(yagi --frequency 432 --elements 17 --element-diameter 4 --boom-diameter 15 --mounting 1)
"$yagoplan" "${design[@]}" --format nec --output "$work/deck.nec"
/usr/bin/python3 "$root/tests/e2e/support/synthetic_sweep.py" "$work/deck.nec" 3 414.72 449.28 41 v1-ri-mhz 0 \
  "$work/sweep.s1p"
measure() {
  local file=$1
  shift
  local TIMEFORMAT='%R %U %S'
  { time "$@" >/dev/null 2>&1; } 2>"$work/time"
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' "$work/time" >>"$file"
}
for _ in $(seq "$runs"); do
  measure "$work/pattern" "$yagoplan" "${design[@]}" --format json --pattern
  measure "$work/measured" "$yagoplan" "${design[@]}" --measured "$work/sweep.s1p"
done
median() { sort -n -k"$2" "$1" | awk -v k="$2" '{ v[NR] = $k } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf '| figure | value | goal |\n|---|---|---|\n'
printf '| 17 elements, --pattern (JSON): wall / CPU (median of %s) | %s s / %s s | |\n' "$runs" \
  "$(median "$work/pattern" 1)" "$(median "$work/pattern" 2)"
printf '| 17 elements, --measured (41 points): wall / CPU | %s s / %s s | |\n' "$(median "$work/measured" 1)" \
  "$(median "$work/measured" 2)"
printf '| ratio --measured / --pattern, CPU | %s | |\n' \
  "$(ratio "$(median "$work/measured" 2)" "$(median "$work/pattern" 2)")"
printf '| ratio --measured / --pattern, wall | %s | |\n' \
  "$(ratio "$(median "$work/measured" 1)" "$(median "$work/pattern" 1)")"
