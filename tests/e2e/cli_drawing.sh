#!/usr/bin/env bash
# The workshop drawing from the real program: well-formed SVG that rsvg-convert renders to A4
# landscape pages; --pattern through nec2c with the solver's own figures and the polar plots'
# maxima on their outer ring; without nec2c on PATH, the French message and status 2.
set -euo pipefail
export LC_ALL=C.UTF-8
yagoplan=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "cli_drawing: $*" >&2; exit 1; }
for tool in xmllint rsvg-convert nec2c; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/deps.sh installs it)"
done

short=(yagi --frequency 144 --elements 10 --element-diameter 6 --boom-diameter 20 --mounting 3)
long=(yagi --frequency 50 --elements 48 --element-diameter 12 --boom-diameter 40 --mounting 3)

# Rendered at 594 pixels across (2 per mm), each A4 landscape page is 420 pixels high.
render() {
  local name=$1 pages=$2
  xmllint --noout "$work/$name.svg" || fail "$name: not well-formed XML"
  rsvg-convert -w 594 "$work/$name.svg" -o "$work/$name.png" || fail "$name: rsvg-convert failed"
  file "$work/$name.png" | grep -q "PNG image data, 594 x $((420 * pages))," ||
    fail "$name: $(file "$work/$name.png") instead of $pages pages"
}
"$yagoplan" "${short[@]}" --format svg --output "$work/short.svg" || fail "short design: no drawing"
render short 1
"$yagoplan" "${long[@]}" --format svg --output "$work/long.svg" || fail "48 elements: no drawing"
render long 6

# --pattern: the drawing's solver figures are nec2c's own, read as the validation script reads them.
"$yagoplan" "${short[@]}" --format nec --output "$work/deck.nec"
nec2c -i "$work/deck.nec" -o "$work/deck.out" >/dev/null 2>&1 || fail "nec2c refused the deck"
read -r gain_dbi width_e width_h front_back _ < <(awk -f "$root/scripts/nec2c_summary.awk" "$work/deck.out")
"$yagoplan" "${short[@]}" --format svg --pattern --output "$work/pattern.svg" 2>"$work/err" ||
  fail "--pattern failed: $(cat "$work/err")"
render pattern 2
figure() { sed -n "s/.* class=\"$1\">\([^<]*\)<\/text>/\1/p" "$work/pattern.svg"; }
[ "$(figure solver-gain-dbi)" = "$gain_dbi" ] || fail "gain $(figure solver-gain-dbi) dBi, nec2c $gain_dbi"
[ "$(figure solver-width-e)" = "$width_e" ] || fail "E-plane width $(figure solver-width-e), nec2c $width_e"
[ "$(figure solver-width-h)" = "$width_h" ] || fail "H-plane width $(figure solver-width-h), nec2c $width_h"
[ "$(figure solver-front-back)" = "$front_back" ] || fail "front-to-back $(figure solver-front-back), nec2c $front_back"

# Each plot's farthest point lies on its outer ring (0 dB = the solver's peak), straight ahead.
for plot in pattern-e pattern-h; do
  awk -v plot="$plot" 'BEGIN { n = 0 }
    /<circle class="ring-0"/ { match($0, /cx="[-0-9.]+"/); cx[n] = substr($0, RSTART + 4, RLENGTH - 5)
                               match($0, /cy="[-0-9.]+"/); cy[n] = substr($0, RSTART + 4, RLENGTH - 5)
                               match($0, / r="[-0-9.]+"/); r[n] = substr($0, RSTART + 4, RLENGTH - 5); n++ }
    $0 ~ "<polygon class=\"" plot "\"" {
      i = (plot == "pattern-e") ? 0 : 1
      match($0, /points="[^"]*"/); count = split(substr($0, RSTART + 8, RLENGTH - 9), p, " ")
      best = -1
      for (k = 1; k <= count; k++) {
        split(p[k], xy, ","); dx = xy[1] - cx[i]; dy = xy[2] - cy[i]; d = sqrt(dx * dx + dy * dy)
        if (d > best) { best = d; bx = dx; by = dy }
      }
      found = 1
      if (best < r[i] - 0.02 || best > r[i] + 0.02) { print plot ": farthest point at " best ", ring " r[i]; exit 1 }
      if (bx <= 0 || by * by > (0.06 * r[i]) ^ 2) { print plot ": maximum at " bx "," by ", not forward"; exit 1 }
    }
    END { if (!found) { print plot ": no polygon"; exit 1 } }' "$work/pattern.svg" >&2 || fail "$plot maximum"
done

# Without nec2c on PATH: one French line saying what to install, status 2, no drawing.
set +e
PATH=/nonexistent "$yagoplan" "${short[@]}" --format svg --pattern --output "$work/none.svg" 2>"$work/err"
status=$?
set -e
[ "$status" = 2 ] || fail "without nec2c: status $status"
expected="yagoplan : le diagramme de rayonnement demande le solveur nec2c : installez le paquet « nec2c » (apt install nec2c)."
[ "$(cat "$work/err")" = "$expected" ] || fail "without nec2c: $(cat "$work/err")"
[ ! -e "$work/none.svg" ] || fail "without nec2c: a drawing was written"

# A solver that fails: status 1, a French line, no drawing, and the program's temporary folder gone.
mkdir -p "$work/fake" "$work/tmp"
printf '#!/bin/sh\nexit 3\n' >"$work/fake/nec2c"
chmod +x "$work/fake/nec2c"
set +e
TMPDIR="$work/tmp" PATH="$work/fake:$PATH" "$yagoplan" "${short[@]}" --format svg --pattern --output "$work/none.svg" 2>"$work/err"
status=$?
set -e
[ "$status" = 1 ] || fail "failing solver: status $status"
[ "$(cat "$work/err")" = "yagoplan : nec2c a échoué sur le modèle NEC-2 (état 3)." ] || fail "failing solver: $(cat "$work/err")"
# Stopped by a signal: the solver gets it, the folder goes, a French line says so and the program
# ends as that signal ends a program (status 128 + its number), even when the solver catches it
# and exits with a status of its own.
printf '#!/bin/sh\necho $$ >"%s"\ntrap "exit 15" TERM INT HUP\nsleep 60 & wait\n' "$work/solver.pid" >"$work/fake/nec2c"
for stop in TERM:143 INT:130 HUP:129; do
  signal=${stop%%:*}
  rm -f "$work/solver.pid"
  # Job control on, so that the program does not start with SIGINT ignored.
  set -m
  TMPDIR="$work/tmp" PATH="$work/fake:$PATH" "$yagoplan" "${short[@]}" --format svg --pattern --output "$work/none.svg" 2>"$work/err" &
  program=$!
  set +m
  for _ in $(seq 600); do [ -s "$work/solver.pid" ] && break; sleep 0.1; done
  [ -s "$work/solver.pid" ] || fail "the solver never started"
  kill -"$signal" "$program"
  set +e
  wait "$program"
  status=$?
  set -e
  [ "$status" = "${stop#*:}" ] || fail "solver stopped by SIG$signal: status $status"
  [ "$(cat "$work/err")" = "yagoplan : calcul de nec2c interrompu (SIG$signal)." ] || fail "SIG$signal: $(cat "$work/err")"
  [ -z "$(ls -A "$work/tmp")" ] || fail "SIG$signal: left $(ls "$work/tmp")"
  [ ! -e "$work/none.svg" ] || fail "SIG$signal: a drawing was written"
done

set +e
"$yagoplan" "${short[@]}" --format json --pattern >/dev/null 2>"$work/err"
status=$?
set -e
[ "$status" = 2 ] || fail "--pattern with JSON: status $status"
echo "cli_drawing: passed"
