#!/usr/bin/env bash
# The antenna temperature against an independent integral of nec2c's own far field at every
# degree (tests/e2e/support/noise_reference.py): a 2 m, a 70 cm and a 23 cm design and an array
# of two, at 0, 30 and 90 degrees, within 1.5 %; G/T from the gain and that temperature; the
# noise options refused as every option is.
set -euo pipefail
export LC_ALL=C.UTF-8
yagoplan=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "cli_noise: $*" >&2; exit 1; }
command -v nec2c >/dev/null || fail "nec2c is not installed (scripts/deps.sh installs it)"

check() {  # label json-noise-object gainDbi deck
  local label=$1 noise=$2 gain=$3 deck=$4
  local sky earth
  sky=$(jq '.skyTemperatureK' <<<"$noise")
  earth=$(jq '.earthTemperatureK' <<<"$noise")
  [ "$(jq '.elevations | map(.elevationDeg) | join(",")' <<<"$noise")" = '"0,5,10,15,20,25,30,35,40,45,50,55,60,65,70,75,80,85,90"' ] ||
    fail "$label: elevations $(jq -c '.elevations | map(.elevationDeg)' <<<"$noise")"
  python3 "$root/tests/e2e/support/noise_reference.py" "$deck" "$sky" "$earth" 0 30 90 >"$work/reference"
  while read -r elevation reference; do
    local row
    row=$(jq -c ".elevations[] | select(.elevationDeg == $elevation)" <<<"$noise")
    awk -v t="$(jq '.antennaTemperatureK' <<<"$row")" -v g="$(jq '.gOverTDb' <<<"$row")" -v r="$reference" \
      -v gain="$gain" 'BEGIN { d = t / r - 1; e = g - (gain - 10 * log(t) / log(10));
        # G/T to 0.01 dB from the temperature before its rounding to 0.1 K
        slack = 0.005 + 10 * log((t + 0.05) / t) / log(10)
        exit !(d < 0.015 && d > -0.015 && e < slack && e > -slack) }' ||
      fail "$label at $elevation deg: $row, reference $reference K, gain $gain dBi"
    echo "$label at $elevation deg: $(jq '.antennaTemperatureK' <<<"$row") K, reference $reference K"
  done <"$work/reference"
}

for design in "144 10 6 20 3 200 1000" "432 17 4 15 1 20 350" "1296 25 3 15 1 10 290"; do
  read -r frequency elements element boom mounting sky earth <<<"$design"
  args=(yagi --frequency "$frequency" --elements "$elements" --element-diameter "$element"
        --boom-diameter "$boom" --mounting "$mounting")
  "$yagoplan" "${args[@]}" --format json --pattern >"$work/design.json" || fail "$design: --pattern"
  "$yagoplan" "${args[@]}" --format nec --output "$work/design.nec" || fail "$design: no deck"
  noise=$(jq -c '.solver.noise' "$work/design.json")
  [ "$(jq -c '[.skyTemperatureK, .earthTemperatureK, .elevationDeg]' <<<"$noise")" = "[$sky,$earth,30]" ] ||
    fail "$design: $(jq -c '[.skyTemperatureK, .earthTemperatureK, .elevationDeg]' <<<"$noise")"
  check "$frequency MHz" "$noise" "$(jq '.solver.gainDbi' "$work/design.json")" "$work/design.nec"
done

# The drawing's panel: the JSON's figures at the elevation and in its table.
"$yagoplan" yagi --frequency 432 --elements 17 --element-diameter 4 --boom-diameter 15 --mounting 1 --format json \
  --pattern --elevation 40 >"$work/design.json"
SOURCE_DATE_EPOCH=1450915200 "$yagoplan" yagi --frequency 432 --elements 17 --element-diameter 4 --boom-diameter 15 \
  --mounting 1 --format pdf --pattern --elevation 40 --output "$work/design.pdf"
text=$(pdftotext -layout "$work/design.pdf" -)
chosen=$(jq -r '.solver.noise | [.antennaTemperatureK, .gOverTDb] | @tsv' "$work/design.json" |
  awk -F'\t' '{ printf "Élévation 40.0° : Ta %.1f K, G/T %.2f dB/K", $1, $2 }')
grep -qF "$chosen" <<<"$text" || fail "the PDF lacks « $chosen »"
want=$(jq -r '.solver.noise.elevations[] | select(.elevationDeg % 10 == 0) | .gOverTDb' "$work/design.json" |
  awk '{ printf "%s%.2f", (NR > 1 ? " " : ""), $1 }')
got=$(grep 'G/T (dB/K)' <<<"$text" | sed 's/.*G\/T (dB\/K) *//' | tr -s ' ')
[ "$got" = "$want" ] || fail "the PDF's G/T row: $got, the JSON's: $want"
# The text verdict: the same figures at the same elevation.
"$yagoplan" yagi --frequency 432 --elements 17 --element-diameter 4 --boom-diameter 15 --mounting 1 --format text \
  --pattern --elevation 40 >"$work/design.txt" || fail "text --pattern"
want=$(jq -r '.solver.noise | "  Ciel \(.skyTemperatureK) \(.earthTemperatureK) \(.antennaTemperatureK) \(.gOverTDb)"' \
  "$work/design.json" | awk '{ printf "  Ciel %.1f K, sol %.1f K, élévation 40.0°\n  Température d'"'"'antenne ................. %.1f K\n  G/T ................................... %.2f dB/K", $2, $3, $4, $5 }')
[ "$(grep -A2 '^  Ciel' "$work/design.txt")" = "$want" ] ||
  fail "the text verdict: $(grep -A2 '^  Ciel' "$work/design.txt"), the JSON's: $want"

# The array and its single Yagi, with the temperatures and the elevation given.
array=(stack --frequency 432 --elements 17 --element-diameter 4 --boom-diameter 15 --mounting 1 --count 2
       --layout vertical)
"$yagoplan" "${array[@]}" --format json --pattern --sky-temperature 12.5 --earth-temperature 300 --elevation 20 \
  >"$work/array.json" || fail "array: --pattern"
"$yagoplan" "${array[@]}" --format nec --output "$work/array.nec" || fail "array: no deck"
noise=$(jq -c '.solver.noise' "$work/array.json")
[ "$(jq -c '[.skyTemperatureK, .earthTemperatureK, .elevationDeg]' <<<"$noise")" = "[12.5,300,20]" ] ||
  fail "array: $(jq -c '[.skyTemperatureK, .earthTemperatureK, .elevationDeg]' <<<"$noise")"
[ "$(jq -c '.elevations[] | select(.elevationDeg == 20) | [.antennaTemperatureK, .gOverTDb]' <<<"$noise")" = \
  "$(jq -c '[.antennaTemperatureK, .gOverTDb]' <<<"$noise")" ] || fail "array: the chosen elevation is not its row"
check "array" "$noise" "$(jq '.solver.gainDbi' "$work/array.json")" "$work/array.nec"
"$yagoplan" yagi --frequency 432 --elements 17 --element-diameter 4 --boom-diameter 15 --mounting 1 --format json \
  --pattern --sky-temperature 12.5 --earth-temperature 300 --elevation 20 >"$work/single.json"
[ "$(jq -c '.solver.singleNoise' "$work/array.json")" = "$(jq -c '.solver.noise' "$work/single.json")" ] ||
  fail "array: singleNoise is not the yagi command's noise"
"$yagoplan" "${array[@]}" --format text --pattern --sky-temperature 12.5 --earth-temperature 300 --elevation 20 \
  >"$work/array.txt" || fail "array: text"
want=$(jq -r '.solver | "\(.noise.antennaTemperatureK) \(.noise.gOverTDb) \(.singleNoise.antennaTemperatureK) \(.singleNoise.gOverTDb)"' \
  "$work/array.json" | awk '{ printf "%.1f K|%.2f dB/K|%.1f K|%.2f dB/K", $1, $2, $3, $4 }')
got=$(grep -E '^  (Température|G/T) ' "$work/array.txt" | sed 's/.*\.\. //' | paste -sd'|')
[ "$got" = "$want" ] || fail "array text: $got, JSON: $want"
grep -qF "  Ciel 12.5 K, sol 300.0 K, élévation 20.0°" "$work/array.txt" || fail "array text: $(grep Ciel "$work/array.txt")"

# Refusals: status 2, the option named, the value as typed.
design=(yagi --frequency 432 --elements 17 --element-diameter 4 --boom-diameter 15 --mounting 1 --format json)
while IFS='|' read -r option value message; do
  status=0
  "$yagoplan" "${design[@]}" --pattern "$option" "$value" >/dev/null 2>"$work/error" || status=$?
  [ "$status" = 2 ] || fail "$option $value: status $status"
  grep -qF "$message" "$work/error" || fail "$option $value: $(cat "$work/error")"
done <<'CASES'
--elevation|90.5|élévation refusée (« 90.5 ») : un angle de 0 à 90 degrés est demandé.
--elevation|-1|élévation refusée (« -1 »)
--sky-temperature|0|température du ciel refusée (« 0 ») : un nombre de kelvins supérieur à 0 est demandé.
--earth-temperature|2,5e|valeur refusée pour température du sol (« 2,5e »)
CASES
status=0
"$yagoplan" "${design[@]}" --elevation 10 >/dev/null 2>"$work/error" || status=$?
[ "$status" = 2 ] && grep -qF "l'option « --elevation » demande « --pattern »" "$work/error" ||
  fail "--elevation without --pattern: status $status, $(cat "$work/error")"
echo "cli_noise: passed"
