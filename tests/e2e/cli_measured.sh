#!/usr/bin/env bash
# yagi --measured: synthetic measurements made by nec2c from the design's own deck with the driven
# element longer or shorter, noise added, written in each Touchstone dialect and through a line of
# 1.5 m, give the error back within 1 mm at 432 MHz and 2.5 mm at 144 MHz, with its advice. The
# predicted S11 (--format touchstone) reads back through the sweep command at the solver's SWR.
set -euo pipefail
export LC_ALL=C.UTF-8
yagoplan=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "cli_measured: $*" >&2; exit 1; }
command -v nec2c >/dev/null || fail "nec2c is not installed (scripts/deps.sh installs it)"
synthetic="$root/tests/e2e/support/synthetic_sweep.py"
design432=(--frequency 432 --elements 17 --element-diameter 4 --boom-diameter 15 --mounting 1)
design144=(--frequency 144 --elements 10 --element-diameter 6 --boom-diameter 20 --mounting 3)
"$yagoplan" yagi "${design432[@]}" --format nec --output "$work/432.nec" || fail "no 432 MHz deck"
"$yagoplan" yagi "${design144[@]}" --format nec --output "$work/144.nec" || fail "no 144 MHz deck"

# design, driven element error in mm, dialect, line in m, file name, tolerance in mm
while read -r mhz delta dialect line name tolerance; do
  [ "$mhz" = 432 ] && design=("${design432[@]}") || design=("${design144[@]}")
  from=$(awk -v f="$mhz" 'BEGIN { print f * 0.96 }')
  to=$(awk -v f="$mhz" 'BEGIN { print f * 1.04 }')
  /usr/bin/python3 "$synthetic" "$work/$mhz.nec" "$delta" "$from" "$to" 41 "$dialect" "$line" "$work/$name" ||
    fail "$mhz $delta $dialect: no synthetic sweep"
  "$yagoplan" yagi "${design[@]}" --measured "$work/$name" --line-length "$(awk -v m="$line" 'BEGIN { print m * 1000 }')" \
    --format json >"$work/fit.json" || fail "$mhz $delta $dialect: refused"
  correction=$(jq .measured.drivenCorrectionMm "$work/fit.json")
  awk -v c="$correction" -v d="$delta" -v t="$tolerance" 'BEGIN { e = c + d; exit !(e <= t && e >= -t) }' ||
    fail "$mhz MHz, $delta mm, $dialect, line $line m: correction $correction mm"
  residual=$(jq .measured.fitResidual "$work/fit.json")
  awk -v r="$residual" 'BEGIN { exit !(r < 0.02) }' || fail "$mhz $delta $dialect: residual $residual"
  [ "$(jq '.measured.pointCount' "$work/fit.json")" = 41 ] || fail "$mhz $delta $dialect: point count"
  [ "$(jq '[.measured.sweep[] | select(.swr == null or .predictedSwr == null)] | length' "$work/fit.json")" = 0 ] ||
    fail "$mhz $delta $dialect: a point without SWR"
  echo "$mhz MHz, $delta mm, $dialect, line $line m: correction $correction mm, residual $residual"
done <<'CASES'
432 4 v1-ri-mhz 0 plus4.s1p 1
432 -3 v2-z-ohm 1.5 minus3.ts 1
432 2.5 v1-y-khz 0 plus2_5.s1p 1
432 -4 v1-s2p 0 minus4.s2p 1
144 6 v1-db-hz 1.5 plus6.s1p 2.5
144 -5 v1-z-75 0 minus5.s1p 2.5
144 -8 v1-ma-ghz 0 minus8.s1p 2.5
CASES

# The text ends with the advice, rounded to the tenth of a millimetre.
/usr/bin/python3 "$synthetic" "$work/432.nec" 4 415 449 69 v1-ri-mhz 0 "$work/text.s1p"
"$yagoplan" yagi "${design432[@]}" --measured "$work/text.s1p" >"$work/fit.txt" || fail "text: refused"
[ "$(tail -n 1 "$work/fit.txt")" = "Conseil : raccourcir l'élément rayonnant de 4.0 mm (2.0 mm de chaque côté)." ] ||
  fail "text: $(tail -n 1 "$work/fit.txt")"

# A sweep away from the centre is refused, nothing written.
/usr/bin/python3 "$synthetic" "$work/432.nec" 0 440 460 21 v1-ri-mhz 0 "$work/away.s1p"
status=0
"$yagoplan" yagi "${design432[@]}" --measured "$work/away.s1p" --format json --output "$work/away.json" \
  2>"$work/err" || status=$?
[ "$status" = 2 ] || fail "away: status $status"
[ "$(cat "$work/err")" = "yagoplan : fichier « $work/away.s1p » : le balayage mesuré ne couvre pas la fréquence centrale de l'antenne (432.000 MHz)." ] ||
  fail "away: $(cat "$work/err")"
[ ! -e "$work/away.json" ] || fail "away: an output was written"

# A measurement the driven element alone cannot explain (a 75 ohm load) warns, status 0.
printf '# MHz S RI R 50\n430 0.2 0\n432 0.2 0\n434 0.2 0\n' >"$work/load.s1p"
"$yagoplan" yagi "${design432[@]}" --measured "$work/load.s1p" --format json >"$work/load.json" 2>"$work/err" ||
  fail "load: refused"
grep -q "^yagoplan : attention : la longueur de l'élément rayonnant n'explique pas la mesure" "$work/err" ||
  fail "load: no warning: $(cat "$work/err")"
[ "$(jq -r '.warnings[-1].code' "$work/load.json")" = measurementUnexplained ] || fail "load: no JSON warning"

# The predicted S11: 21 points or more, the centre among them, its SWR the solver's at the centre.
"$yagoplan" yagi "${design432[@]}" --pattern --format touchstone --output "$work/predicted.s1p" || fail "no .s1p"
[ "$(grep -c '^[0-9]' "$work/predicted.s1p")" -ge 21 ] || fail "predicted: fewer than 21 points"
grep -q '^# Hz S RI R 50$' "$work/predicted.s1p" || fail "predicted: option line"
centre=$("$yagoplan" sweep "$work/predicted.s1p" --format json | jq '.points[] | select(.frequencyMhz == 432) | .swr')
solver=$("$yagoplan" yagi "${design432[@]}" --pattern --format json | jq .solver.swr)
awk -v a="$centre" -v b="$solver" 'BEGIN { d = a - b; exit !(a != "" && d < 0.01 && d > -0.01) }' ||
  fail "predicted SWR at the centre $centre, the solver's $solver"
echo "cli_measured: passed"
