#!/usr/bin/env bash
# Arrays of Yagis through nec2c: at the program's own stacking distances two Yagis gain 2 to 3.3 dB
# over one and four 4.5 to 6.4 dB; the array's deck re-run by nec2c gives the JSON's gain; the
# drawing's lengths read back from the PDF.
set -euo pipefail
export LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=1450915200
yagoplan=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "cli_stack: $*" >&2; exit 1; }
command -v nec2c >/dev/null || fail "nec2c is not installed (scripts/deps.sh installs it)"

for design in "144 10 6 20 3" "432.1 17 4 20 2"; do
  read -r frequency elements element boom mounting <<<"$design"
  args=(stack --frequency "$frequency" --elements "$elements" --element-diameter "$element"
        --boom-diameter "$boom" --mounting "$mounting")
  for case in "2 horizontal 2 3.3" "2 vertical 2 3.3" "4 square 4.5 6.4"; do
    read -r count layout low high <<<"$case"
    "$yagoplan" "${args[@]}" --count "$count" --layout "$layout" --format json --pattern >"$work/array.json" ||
      fail "$design $layout: --pattern"
    gain=$(jq '.solver.stackingGainDb' "$work/array.json")
    awk -v g="$gain" -v lo="$low" -v hi="$high" 'BEGIN { exit !(g >= lo && g <= hi) }' ||
      fail "$design $layout: stacking gain $gain dB, not within $low to $high"
    [ "$(jq '.solver.scan | length' "$work/array.json")" -ge 9 ] || fail "$design $layout: a scan of fewer than 9 points"
    # The array's deck through nec2c: the same forward gain.
    "$yagoplan" "${args[@]}" --count "$count" --layout "$layout" --format nec --output "$work/array.nec"
    nec2c -i "$work/array.nec" -o "$work/array.out" >/dev/null 2>&1 || fail "$design $layout: nec2c refused the deck"
    read -r solver_gain _ < <(awk -f "$root/scripts/nec2c_summary.awk" "$work/array.out")
    [ "$(jq '.solver.gainDbi' "$work/array.json" | awk '{ printf "%.2f", $1 }')" = "$solver_gain" ] ||
      fail "$design $layout: JSON gain $(jq '.solver.gainDbi' "$work/array.json"), nec2c $solver_gain"
    echo "$design $layout: +$gain dB, array $solver_gain dBi"
  done
done

# The drawing: the harness's lengths as text in the PDF.
"$yagoplan" stack --frequency 432 --elements 17 --element-diameter 4 --boom-diameter 20 --mounting 2 --count 4 \
  --format pdf --output "$work/array.pdf" || fail "no PDF"
"$yagoplan" stack --frequency 432 --elements 17 --element-diameter 4 --boom-diameter 20 --mounting 2 --count 4 \
  --format json >"$work/harness.json"
text=$(pdftotext "$work/array.pdf" -)
for key in lineLengthMm dividerLengthMm dividerRoundOuterMm dividerSquareOuterMm; do
  value=$(jq ".harness.$key" "$work/harness.json" | awk '{ printf "%.2f", $1 }')
  grep -q "$value mm" <<<"$text" || fail "the PDF lacks $key ($value mm)"
done
# The cut list on the same sheet: the rods to buy for all the Yagis, each line count x length.
grep -q "Liste de coupe du groupement" <<<"$text" || fail "the PDF lacks its cut list"
rods=$(jq '.workshop.rodCount' "$work/harness.json")
grep -q "$rods à acheter" <<<"$text" || fail "the PDF lacks the $rods rods to buy"
for i in 0 1; do
  line=$(jq -r ".workshop.cables[$i] | \"\\(.count) x \\(.lengthMm)\"" "$work/harness.json" |
    awk '{ printf "%d x %.2f", $1, $3 }')
  grep -q "$line" <<<"$text" || fail "the PDF lacks the line $line"
done
echo "cli_stack: passed"
