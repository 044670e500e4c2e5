#!/usr/bin/env bash
# The workshop drawing from the real program: PDF pages of a table of designs on both papers
# (pdfinfo), every cut length and the folded dipole's figures as text (pdftotext), well-formed
# SVG that rsvg-convert renders to the same pages; --pattern through nec2c with the solver's own
# figures, its sweep's centre gain and every frequency's worst rear lobe against a separate nec2c
# run of the NEC deck and the JSON's solver object; without nec2c or cairo, the French message
# and status 2.
set -euo pipefail
export LC_ALL=C.UTF-8
yagoplan=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "cli_drawing: $*" >&2; exit 1; }
source "$(dirname "$0")/support/waits.bash" "$yagoplan"
for tool in xmllint rsvg-convert nec2c pdfinfo pdftotext jq g++ readelf script; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/deps.sh installs it)"
done

# cairo is loaded at run time for a PDF, never linked.
readelf -d "$yagoplan" | grep -q 'NEEDED.*libcairo' && fail "the program is linked with cairo"

# design label, its options, pages on A4 and on letter; "+w" is one more page that holds the
# workshop panel alone, when no room for it is left on the others.
designs=(
  "short|50 2 12 30 2|1|1"
  "medium|144 10 6 20 3|1|1+w"
  "long|432 48 4 15 1|4+w|4+w"
  "long50|50 48 12 40 3|5|5"
  "inches|144 12 0.25 0.75 1 --units inch --shoulder 0.4|2|2"
)
options() {
  local frequency elements element boom mounting rest
  read -r frequency elements element boom mounting rest <<<"$1"
  # shellcheck disable=SC2086
  echo yagi --frequency "$frequency" --elements "$elements" --element-diameter "$element" \
    --boom-diameter "$boom" --mounting "$mounting" $rest
}

for entry in "${designs[@]}"; do
  IFS='|' read -r label design a4 letter <<<"$entry"
  read -ra args <<<"$(options "$design")"
  for paper in a4 letter; do
    pages=$a4 size="841.89 x 595.276 pts (A4)"
    [ "$paper" = letter ] && pages=$letter size="792 x 612 pts (letter)"
    workshopPage=0
    [[ $pages == *+w ]] && workshopPage=1 pages=$((${pages%+w} + 1))
    "$yagoplan" "${args[@]}" --format pdf --paper "$paper" --output "$work/$label.pdf" || fail "$label: no PDF"
    info=$(pdfinfo -f 1 -l 99 "$work/$label.pdf")
    grep -q "^Pages: *$pages$" <<<"$info" || fail "$label on $paper: $(grep '^Pages' <<<"$info"), expected $pages"
    [ "$(grep -c "^Page *[0-9]* size: *$size$" <<<"$info")" = "$pages" ] ||
      fail "$label on $paper: $(grep 'size:' <<<"$info" | sort -u)"
    if [ $workshopPage = 1 ]; then
      pdftotext -f "$pages" -l "$pages" "$work/$label.pdf" "$work/last.txt"
      if [ "$(head -1 "$work/last.txt")" != "Atelier : coupe, masse, équilibre et vent" ] ||
        grep -q -e "Vue de dessus" -e "suite" -e "Élément" -e "Dipôle" "$work/last.txt"; then
        fail "$label on $paper: the last page is not the workshop panel alone"
      fi
    fi
  done

  # Every cut length, as the results file rounds it, is text in the PDF twice (the view's label
  # and the table's cell; A4 here), in inches for an inch design.
  "$yagoplan" "${args[@]}" --format pdf --output "$work/$label.pdf"
  pdftotext "$work/$label.pdf" "$work/$label.txt"
  inches=0
  [[ $design == *"--units inch"* ]] && inches=1
  "$yagoplan" "${args[@]}" | awk -v inches=$inches '/LONGUEUR DES / { on = 1; next } on && /^ *-+ *$/ { on = 0 }
                                 on && /^  [^ ]/ && NF >= 3 { print inches ? $NF : $(NF - 1) }' >"$work/cuts"
  count=${design#* }
  [ "$(wc -l <"$work/cuts")" = "${count%% *}" ] || fail "$label: $(wc -l <"$work/cuts") cut lengths in the text output"
  while read -r cut; do
    [ "$(grep -o -F -w -e "$cut" "$work/$label.txt" | wc -l)" -ge 2 ] || fail "$label: cut length $cut is not twice in the PDF's text"
  done <"$work/cuts"

  # The driven element as the folded-dipole calculator gives it at the design's frequency.
  read -r frequency _ <<<"$design"
  "$yagoplan" folded-dipole --frequency "$frequency" --format json >"$work/folded.json"
  two() { jq -r ".$1" "$work/folded.json" | awk '{ printf "%.2f", $1 }'; }
  tr '\n' ' ' <"$work/$label.txt" | tr -s ' ' >"$work/$label.flat"
  grep -q -F "Longueur hors tout (L) : $(two overallLengthMm) mm" "$work/$label.flat" || fail "$label: no overall length"
  grep -q -F ": $(two smallestSpacingMm) à $(two largestSpacingMm) mm" "$work/$label.flat" || fail "$label: no branch spacings"
  # Its balun as the balun calculator gives it, for the cable of 0.66 taken when none is given
  # (the text in drawing order: a figure may be wrapped).
  "$yagoplan" balun --frequency "$frequency" --velocity-factor 0.66 --format json >"$work/balun.json"
  balun=$(jq -r .halfWaveLengthMm "$work/balun.json" | awk '{ printf "%.2f", $1 }')
  pdftotext -raw "$work/$label.pdf" - | tr '\n' ' ' | tr -s ' ' >"$work/$label.raw"
  grep -q -F "balun 4:1 en câble coaxial, coefficient de vélocité 0.66 : $balun mm" "$work/$label.raw" ||
    fail "$label: no balun of $balun mm"
done

# In an English locale the drawing's labels are English.
LC_ALL=en_US.UTF-8 "$yagoplan" yagi --frequency 144 --elements 10 --element-diameter 6 --boom-diameter 20 \
  --mounting 3 --format pdf --output "$work/english.pdf" || fail "English: no PDF"
pdftotext "$work/english.pdf" "$work/english.txt"
for words in "DL6WU Yagi antenna, 10 elements, 144.00 MHz" "Top view, scale 1:" "Folded dipole DR, as to be built" \
  "Workshop: cutting, mass, balance and wind"; do
  grep -qF "$words" "$work/english.txt" || fail "English PDF: no \"$words\""
done
! grep -q -e "Vue de dessus" -e "Atelier" "$work/english.txt" || fail "English PDF: French labels"
grep -q -F "Protubérance depuis l'épaulement : 472.68 mm = 18.610 pouces de chaque côté" "$work/inches.flat" ||
  fail "inches: no protrusion of the driven element"

# The cable given: the drawing and the JSON give the balun calculator's length for it.
read -ra medium <<<"$(options "144 10 6 20 3")"
"$yagoplan" "${medium[@]}" --velocity-factor 0.8 --format pdf --output "$work/cable.pdf"
pdftotext -raw "$work/cable.pdf" - | tr '\n' ' ' | tr -s ' ' >"$work/cable.flat"
"$yagoplan" balun --frequency 144 --velocity-factor 0.8 --format json >"$work/balun.json"
balun=$(jq -r .halfWaveLengthMm "$work/balun.json")
grep -q -F "coefficient de vélocité 0.8 : $(awk -v mm="$balun" 'BEGIN { printf "%.2f", mm }') mm" "$work/cable.flat" ||
  fail "no balun for a cable of 0.8"
"$yagoplan" "${medium[@]}" --velocity-factor 0.8 --format json >"$work/cable.json"
jq -e --argjson mm "$balun" '.velocityFactor == 0.8 and .balunLengthMm == $mm' "$work/cable.json" >/dev/null ||
  fail "JSON balun: $(jq -c '[.velocityFactor, .balunLengthMm]' "$work/cable.json"), calculator $balun"

# With SOURCE_DATE_EPOCH the same drawing is the same file, dated that day.
for run in 1 2; do
  SOURCE_DATE_EPOCH=1450915200 "$yagoplan" "${args[@]}" --format pdf --output "$work/dated$run.pdf"
done
cmp -s "$work/dated1.pdf" "$work/dated2.pdf" || fail "two PDFs of the same drawing differ"
pdfinfo "$work/dated1.pdf" | grep -q "^CreationDate: *Thu Dec 24 00:00:00 2015 UTC$" ||
  fail "PDF date: $(pdfinfo "$work/dated1.pdf" | grep CreationDate)"

# The SVG: well-formed, and rendered at 594 pixels across (2 per mm) each A4 page is 420 high.
render() {
  local name=$1 pages=$2
  xmllint --noout "$work/$name.svg" || fail "$name: not well-formed XML"
  rsvg-convert -w 594 "$work/$name.svg" -o "$work/$name.png" || fail "$name: rsvg-convert failed"
  file "$work/$name.png" | grep -q "PNG image data, 594 x $((420 * pages))," ||
    fail "$name: $(file "$work/$name.png") instead of $pages pages"
}
read -ra short <<<"$(options "144 10 6 20 3")"
read -ra long <<<"$(options "432 48 4 15 1")"
"$yagoplan" "${short[@]}" --format svg --output "$work/short.svg" || fail "short design: no drawing"
render short 1
"$yagoplan" "${long[@]}" --format svg --output "$work/long.svg" || fail "48 elements: no drawing"
render long 5  # 4 and the workshop panel's own page, as above

# --pattern: the drawing's solver figures are nec2c's own, read as the validation script reads them
# from a separate run of the NEC deck.
"$yagoplan" "${short[@]}" --format nec --output "$work/deck.nec"
nec2c -i "$work/deck.nec" -o "$work/deck.out" >/dev/null 2>&1 || fail "nec2c refused the deck"
read -r gain_dbi width_e width_h front_back resistance _ < <(awk -f "$root/scripts/nec2c_summary.awk" "$work/deck.out")
"$yagoplan" "${short[@]}" --format svg --pattern --output "$work/pattern.svg" 2>"$work/err" ||
  fail "--pattern failed: $(cat "$work/err")"
render pattern 2
figure() { sed -n "s/.* class=\"$1\">\([^<]*\)<\/text>/\1/p" "$work/pattern.svg"; }
[ "$(figure solver-gain-dbi)" = "$gain_dbi" ] || fail "gain $(figure solver-gain-dbi) dBi, nec2c $gain_dbi"
[ "$(figure solver-width-e)" = "$width_e" ] || fail "E-plane width $(figure solver-width-e), nec2c $width_e"
[ "$(figure solver-width-h)" = "$width_h" ] || fail "H-plane width $(figure solver-width-h), nec2c $width_h"
[ "$(figure solver-front-back)" = "$front_back" ] || fail "front-to-back $(figure solver-front-back), nec2c $front_back"
"$yagoplan" "${short[@]}" --format pdf --pattern --output "$work/pattern.pdf" || fail "--pattern PDF failed"
grep -q "^Pages: *2$" < <(pdfinfo "$work/pattern.pdf") || fail "--pattern PDF: $(pdfinfo "$work/pattern.pdf" | grep Pages)"

# The JSON's solver object: the sweep's centre is the separate run's gain, the estimate's keys stay.
"$yagoplan" "${short[@]}" --format json --pattern >"$work/solved.json" || fail "--pattern JSON failed"
"$yagoplan" "${short[@]}" --format json >"$work/plain.json"
jq -e 'del(.solver)' "$work/solved.json" | cmp -s - <(jq . "$work/plain.json") || fail "the estimate's keys changed"
jq -e '.solver | (.gainDbi | type) == "number" and (.frontToBackDb | type) == "number"
       and (.feedImpedanceOhm | keys) == ["imaginary", "real"] and (.beamWidthHorizontalDeg | type) == "number"
       and (.beamWidthVerticalDeg | type) == "number" and (.stackingHorizontalMm | type) == "number"
       and (.sweep | length) >= 5
       and (.frontToRearDb | type) == "number" and .frontToRearDb <= .frontToBackDb
       and all(.sweep[]; keys == ["frequencyMhz", "frontToBackDb", "frontToRearDb", "gainDbi", "swr"])' "$work/solved.json" >/dev/null ||
  fail "solver object: $(jq -c .solver "$work/solved.json")"
jq -e '.solver.sweep | (.[0].frequencyMhz <= 144 * 0.98) and (.[-1].frequencyMhz >= 144 * 1.02)' "$work/solved.json" >/dev/null ||
  fail "the sweep does not cover -2 % to +2 %"
[ "$(jq -r '.solver.sweep[] | select(.frequencyMhz == 144) | .gainDbi' "$work/solved.json" | awk '{ printf "%.2f", $1 }')" = "$gain_dbi" ] ||
  fail "sweep's centre gain $(jq -c '.solver.sweep' "$work/solved.json"), nec2c $gain_dbi"
[ "$(jq -r '.solver.feedImpedanceOhm.real' "$work/solved.json" | awk '{ printf "%.1f", $1 }')" = "$resistance" ] ||
  fail "feed resistance $(jq -c '.solver.feedImpedanceOhm' "$work/solved.json"), nec2c $resistance"

# The worst rear lobe at each frequency of the separate run: forward (theta 90, phi 0) against the
# strongest gain at x <= 0 in the XY and XZ planes, as the drawing, the JSON and its sweep give it.
awk 'function rad(d) { return d * 3.14159265358979 / 180 }
  /FREQUENCY :/ { n++; mhz[n] = $3; rear[n] = -1e9; next }
  /RADIATION PATTERNS/ { skip = 4; inside = 1; next }
  inside && skip > 0 { skip--; next }
  inside && NF == 0 { inside = 0; next }
  inside { t = rad($1); p = rad($2); x = sin(t) * cos(p); y = sin(t) * sin(p); z = cos(t)
           if ($1 == 90 && $2 == 0) forward[n] = $5
           if ((z * z < 1e-12 || y * y < 1e-12) && x < 1e-6 && $5 > rear[n]) rear[n] = $5 }
  END { for (i = 1; i <= n; i++) printf "%.2f %.2f\n", mhz[i], forward[i] - rear[i] }' "$work/deck.out" |
  sort -n >"$work/rear.nec2c"
[ "$(wc -l <"$work/rear.nec2c")" = 5 ] || fail "worst rear lobes of nec2c: $(cat "$work/rear.nec2c")"
jq -r '.solver.sweep[] | "\(.frequencyMhz) \(.frontToRearDb)"' "$work/solved.json" |
  awk '{ printf "%.2f %.2f\n", $1, $2 }' | sort -n >"$work/rear.json"
cmp -s "$work/rear.nec2c" "$work/rear.json" ||
  fail "sweep's worst rear lobes: $(tr '\n' ' ' <"$work/rear.json"), nec2c $(tr '\n' ' ' <"$work/rear.nec2c")"
front_rear=$(awk '$1 == "144.00" { print $2 }' "$work/rear.nec2c")
[ "$(figure solver-front-rear)" = "$front_rear" ] || fail "worst rear lobe $(figure solver-front-rear), nec2c $front_rear"
[ "$(jq -r '.solver.frontToRearDb' "$work/solved.json" | awk '{ printf "%.2f", $1 }')" = "$front_rear" ] ||
  fail "JSON's worst rear lobe $(jq -r '.solver.frontToRearDb' "$work/solved.json"), nec2c $front_rear"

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

# expect_refusal STATUS MESSAGE FILE ARGS...: the whole of standard error, the status, no file.
expect_refusal() {
  local status=$1 message=$2 file=$3
  shift 3
  set +e
  "$@" 2>"$work/err"
  local got=$?
  set -e
  [ "$got" = "$status" ] || fail "$*: status $got, expected $status"
  [ "$(cat "$work/err")" = "yagoplan : $message" ] || fail "$*: $(cat "$work/err")"
  [ ! -e "$file" ] || fail "$*: $file was written"
}

# Without nec2c on PATH: one French line saying what to install, status 2, no drawing.
expect_refusal 2 "le diagramme de rayonnement demande le solveur nec2c : installez le paquet « nec2c » (apt install nec2c)." \
  "$work/none.svg" env PATH=/nonexistent "$yagoplan" "${short[@]}" --format svg --pattern --output "$work/none.svg"

# Without cairo (a libcairo.so.2 that has none of its functions, found first): the same.
mkdir -p "$work/nocairo"
g++ -shared -fPIC -x c++ /dev/null -o "$work/nocairo/libcairo.so.2"
expect_refusal 2 "le plan en PDF demande la bibliothèque cairo : installez le paquet « libcairo2 » (apt install libcairo2)." \
  "$work/none.pdf" env LD_LIBRARY_PATH="$work/nocairo" "$yagoplan" "${short[@]}" --format pdf --output "$work/none.pdf"

# A PDF is never written to a terminal.
set +e
script -qec "$yagoplan ${short[*]} --format pdf" /dev/null >"$work/tty" 2>&1
status=$?
set -e
[ "$status" = 2 ] || fail "PDF to a terminal: status $status"
grep -q "le PDF ne s'écrit pas dans un terminal" "$work/tty" || fail "PDF to a terminal: $(head -c 200 "$work/tty")"
grep -q '%PDF' "$work/tty" && fail "PDF to a terminal: the PDF was written"

# A solver that fails: status 1, a French line, no drawing, and the program's temporary folder gone.
mkdir -p "$work/fake" "$work/tmp"
printf '#!/bin/sh\nexit 3\n' >"$work/fake/nec2c"
chmod +x "$work/fake/nec2c"
expect_refusal 1 "nec2c a échoué sur le modèle NEC-2 (état 3)." "$work/none.svg" \
  env TMPDIR="$work/tmp" PATH="$work/fake:$PATH" "$yagoplan" "${short[@]}" --format svg --pattern --output "$work/none.svg"
# Stopped by a signal: the solver gets it, the folder goes, a French line says so and the program
# ends as that signal ends a program (status 128 + its number), even when the solver catches it
# and exits with a status of its own.
printf '#!/bin/sh\necho $$ >"%s"\ntrap "exit 15" TERM INT HUP\nsleep 60 & wait\n' "$work/solver.pid" >"$work/fake/nec2c"
solver_started() { [ -s "$work/solver.pid" ]; }
for stop in TERM:143 INT:130 HUP:129; do
  signal=${stop%%:*}
  rm -f "$work/solver.pid"
  # Job control on, so that the program does not start with SIGINT ignored.
  set -m
  TMPDIR="$work/tmp" PATH="$work/fake:$PATH" "$yagoplan" "${short[@]}" --format svg --pattern --output "$work/none.svg" 2>"$work/err" &
  program=$!
  set +m
  poll_until 60 solver_started || fail "the solver never started"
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

expect_refusal 2 "l'option « --pattern » demande « --format text », « json », « svg », « pdf » ou « touchstone ». Voir « yagoplan --help »." \
  "$work/none.csv" "$yagoplan" "${short[@]}" --format csv --pattern --output "$work/none.csv"
expect_refusal 2 "l'option « --paper » demande « --format svg » ou « pdf ». Voir « yagoplan --help »." \
  "$work/none.json" "$yagoplan" "${short[@]}" --format json --paper letter --output "$work/none.json"
echo "cli_drawing: passed"
