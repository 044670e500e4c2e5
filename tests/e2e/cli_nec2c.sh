#!/usr/bin/env bash
# Three NEC-2 decks of the command line through the nec2c solver: each is accepted, both pattern
# cuts and the feed impedance come out, and the solver's forward gain lies within 1 dB of the
# program's estimate. The verdict is the same whether its runs go one at a time or at once.
set -euo pipefail
export LC_ALL=C
yagoplan=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "cli_nec2c: $*" >&2; exit 1; }
command -v nec2c >/dev/null || fail "nec2c is not installed (scripts/deps.sh installs it)"

for design in "144 10 6 20 3" "432 17 4 15 1" "1296 25 3 15 1"; do
  read -r frequency elements element boom mounting <<<"$design"
  args=(yagi --frequency "$frequency" --elements "$elements" --element-diameter "$element"
        --boom-diameter "$boom" --mounting "$mounting")
  "$yagoplan" "${args[@]}" --format nec --output "$work/deck.nec" || fail "$design: no deck"
  estimate=$("$yagoplan" "${args[@]}" --format json | sed -n 's/^  "gainDbd": \(.*\),$/\1/p')
  [ -n "$estimate" ] || fail "$design: no gain in the JSON output"
  nec2c -i "$work/deck.nec" -o "$work/deck.out" >"$work/nec2c.log" 2>&1 ||
    fail "$design: nec2c refused the deck: $(cat "$work/nec2c.log")"
  summary=$(awk -f "$root/scripts/nec2c_summary.awk" "$work/deck.out") || fail "$design: incomplete solver output"
  read -r gain_dbi _ <<<"$summary"
  awk -v g="$gain_dbi" -v e="$estimate" 'BEGIN { d = g - 2.15 - e; exit !(d <= 1 && d >= -1) }' ||
    fail "$design: solver $gain_dbi dBi against an estimate of $estimate dBd"
  echo "$design: estimate $estimate dBd, solver $gain_dbi dBi ($summary)"
  # One run of the whole deck, then its frequencies shared among 2, 3 and 5 runs at once.
  "$yagoplan" "${args[@]}" --format json --pattern --jobs 1 >"$work/one.json" || fail "$design: --jobs 1"
  for jobs in 2 3 5; do
    "$yagoplan" "${args[@]}" --format json --pattern --jobs "$jobs" >"$work/many.json" || fail "$design: --jobs $jobs"
    cmp -s "$work/one.json" "$work/many.json" || fail "$design: --jobs $jobs differs: $(diff "$work/one.json" "$work/many.json" | head -5)"
  done
done
# The comparison's solver figures are the yagi command's for each count.
compare=(--frequency 432 --element-diameter 4 --boom-diameter 15 --mounting 1)
"$yagoplan" compare "${compare[@]}" --elements 5:7 --format json --pattern >"$work/compare.json" || fail "compare --pattern"
for count in 5 6 7; do
  "$yagoplan" yagi "${compare[@]}" --elements "$count" --format json --pattern >"$work/single.json" || fail "yagi $count"
  got=$(jq -c ".designs[] | select(.elementCount == $count) | .solver | {gainDbi, frontToBackDb, feedImpedanceOhm, swr}" "$work/compare.json")
  want=$(jq -c '.solver | {gainDbi, frontToBackDb, feedImpedanceOhm, swr}' "$work/single.json")
  [ "$got" = "$want" ] || fail "compare $count: $got, yagi: $want"
  worst=$(jq '[.solver.sweep[].swr] | max' "$work/single.json")
  [ "$(jq ".designs[] | select(.elementCount == $count) | .solver.worstSwr" "$work/compare.json")" = "$worst" ] ||
    fail "compare $count: worst SWR, the sweep's is $worst"
done

# The driven element tuned by the solver: its deck, run by nec2c, has no reactance (within 1 ohm).
for design in "144 10 6 20 3" "432 17 4 15 1" "1296 25 3 15 1"; do
  read -r frequency elements element boom mounting <<<"$design"
  args=(yagi --frequency "$frequency" --elements "$elements" --element-diameter "$element"
        --boom-diameter "$boom" --mounting "$mounting")
  "$yagoplan" "${args[@]}" --format nec --tune --output "$work/tuned.nec" || fail "$design: no tuned deck"
  nec2c -i "$work/tuned.nec" -o "$work/tuned.out" >/dev/null 2>&1 || fail "$design: nec2c refused the tuned deck"
  reactance=$(awk '/ANTENNA INPUT PARAMETERS/ { getline; getline; getline; print $8 + 0; exit }' "$work/tuned.out")
  awk -v x="$reactance" 'BEGIN { exit !(x < 1 && x > -1) }' || fail "$design: tuned reactance $reactance ohm"
  "$yagoplan" "${args[@]}" --format json --pattern --tune >"$work/tuned.json" || fail "$design: --pattern --tune"
  [ "$(jq '.solver.tuned.feedImpedanceOhm.imaginary' "$work/tuned.json" | awk '{ printf "%.2f", $1 }')" = \
    "$(awk -v x="$reactance" 'BEGIN { printf "%.2f", x }')" ] || fail "$design: JSON and re-run reactance differ"
  echo "$design: tuned, reactance $reactance ohm"
done
# The verdict as text carries the JSON's gain; a progress line on a terminal's standard error only,
# erased at the end.
args=(yagi --frequency 144 --elements 10 --element-diameter 6 --boom-diameter 20 --mounting 3 --pattern)
gain=$("$yagoplan" "${args[@]}" --format json | jq -r '.solver.gainDbi')
"$yagoplan" "${args[@]}" --format text >"$work/verdict.txt"
grep -qxF "  Gain .................................. $gain dBi" "$work/verdict.txt" ||
  fail "no text verdict with a gain of $gain dBi"
"$yagoplan" "${args[@]}" --format json --output "$work/quiet.json" 2>"$work/quiet.err"
[ ! -s "$work/quiet.err" ] || fail "progress written to a file: $(cat "$work/quiet.err")"
script -qec "$yagoplan ${args[*]} --format json --output $work/shown.json" /dev/null | tr -d '\n' >"$work/shown.err"
line="Calcul par nec2c : 2 sur 2"
grep -qF $'\r'"$line"$'\r'"$(printf '%*s' ${#line} '')"$'\r' "$work/shown.err" ||
  fail "no progress line on a terminal: $(od -c "$work/shown.err" | head -5)"
echo "cli_nec2c: passed"
