#!/usr/bin/env bash
# Designs a table of Yagis with the command line, runs each NEC-2 deck through nec2c and writes
# doc/validation.md: the program's estimates against the solver's figures, the estimated beam
# widths against the solver's for booms of 2 to 5 wavelengths, the method's driven element against
# the one the solver tunes, and arrays of two and four Yagis at the program's stacking distances.
# Usage: scripts/validate_with_nec2c.sh [path/to/yagoplan]   (default: build/yagoplan)
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
yagoplan=${1:-$root/build/yagoplan}
command -v nec2c >/dev/null || { echo "nec2c is missing: apt-get install nec2c" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# frequency elements element-diameter boom-diameter mounting
designs=(
  "50.2 6 12 30 2"
  "144.3 9 8 20 1"
  "144 10 6 20 3"
  "432 17 4 15 1"
  "1296 25 3 15 1"
  "1296 25 3 15 3"
  "432 48 4 15 1"
)

# Booms of 2 to 5 wavelengths at 144 MHz: 6 mm elements on a 20 mm boom, mounting 3.
width_designs=(10 11 12 13 14 15 16 17 18)

json_number() { sed -n "s/^  \"$1\": \([^,]*\),*$/\1/p" "$2"; }

# solve ARGS...: the design's JSON and nec2c's summary of its deck, in $work.
solve() {
  "$yagoplan" "$@" --format json --output "$work/design.json"
  "$yagoplan" "$@" --format nec --output "$work/design.nec"
  nec2c -i "$work/design.nec" -o "$work/design.out" >/dev/null
  read -r gain_dbi width_e width_h front_back resistance reactance \
    < <(awk -f "$root/scripts/nec2c_summary.awk" "$work/design.out")
}

rows=()
for design in "${designs[@]}"; do
  read -r frequency elements element boom mounting <<<"$design"
  args=(yagi --frequency "$frequency" --elements "$elements" --element-diameter "$element"
        --boom-diameter "$boom" --mounting "$mounting")
  solve "${args[@]}"
  estimate=$(json_number gainDbd "$work/design.json")
  horizontal=$(json_number beamWidthHorizontalDeg "$work/design.json")
  vertical=$(json_number beamWidthVerticalDeg "$work/design.json")
  correction=$(json_number boomCorrectionMm "$work/design.json")
  solver_dbd=$(awk -v g="$gain_dbi" 'BEGIN { printf "%.2f", g - 2.15 }')
  difference=$(awk -v s="$solver_dbd" -v e="$estimate" 'BEGIN { printf "%+.2f", e - s }')
  reactance_text=$(awk -v x="$reactance" 'BEGIN { printf (x < 0 ? "- j%.1f" : "+ j%.1f"), (x < 0 ? -x : x) }')
  rows+=("| $frequency MHz, $elements el., ${element} mm on ${boom} mm boom, mounting $mounting | $(printf '%.2f' "$correction") | $estimate | $solver_dbd | $difference | $horizontal / $vertical | $width_e / $width_h | $front_back | $resistance $reactance_text |")
  echo "done: $frequency MHz, $elements elements" >&2
done

width_rows=()
differences=()
for elements in "${width_designs[@]}"; do
  solve yagi --frequency 144 --elements "$elements" --element-diameter 6 --boom-diameter 20 --mounting 3
  wavelengths=$(json_number boomLengthWavelengths "$work/design.json")
  horizontal=$(json_number beamWidthHorizontalDeg "$work/design.json")
  vertical=$(json_number beamWidthVerticalDeg "$work/design.json")
  narrower_h=$(awk -v s="$width_e" -v e="$horizontal" 'BEGIN { printf "%.1f", s - e }')
  narrower_v=$(awk -v s="$width_h" -v e="$vertical" 'BEGIN { printf "%.1f", s - e }')
  differences+=("$narrower_h $narrower_v")
  width_rows+=("| $elements | $(printf '%.2f' "$wavelengths") | $horizontal / $vertical | $width_e / $width_h | $narrower_h / $narrower_v |")
  echo "done: 144 MHz, $elements elements (beam widths)" >&2
done
range() { printf '%s\n' "${differences[@]}" | awk -v k="$1" 'NR == 1 || $k < lo { lo = $k } NR == 1 || $k > hi { hi = $k } END { printf "%.1f to %.1f", lo, hi }'; }

# The method's driven element against the solver's tuned one (no reactance at the centre).
tune_rows=()
for design in "${designs[@]}"; do
  read -r frequency elements element boom mounting <<<"$design"
  args=(yagi --frequency "$frequency" --elements "$elements" --element-diameter "$element"
        --boom-diameter "$boom" --mounting "$mounting" --format json --pattern)
  "$yagoplan" "${args[@]}" --tune --output "$work/tuned.json"
  read -r method_wire method_r method_x method_swr tuned_length tuned_wire tuned_r tuned_x tuned_swr < <(jq -r \
    '[(.elements[1].electricalLengthMm), .solver.feedImpedanceOhm.real, .solver.feedImpedanceOhm.imaginary, .solver.swr,
      .solver.tuned.drivenLengthMm, .solver.tuned.wireLengthMm, .solver.tuned.feedImpedanceOhm.real,
      .solver.tuned.feedImpedanceOhm.imaginary, .solver.tuned.swr] | @tsv' "$work/tuned.json")
  method_length=$(jq -r '.elements[1].lengthMm' "$work/tuned.json")
  tune_rows+=("| $frequency MHz, $elements el., ${element} mm, mounting $mounting | $(printf '%.2f' "$method_length") | $(printf '%.2f' "$tuned_length") | $(awk -v t="$tuned_wire" -v m="$method_wire" 'BEGIN { printf "%+.2f", (t / m - 1) * 100 }') | $(printf '%.1f %+.1f' "$method_r" "$method_x") | $method_swr | $(printf '%.1f %+.2f' "$tuned_r" "$tuned_x") | $tuned_swr |")
  echo "done: $frequency MHz, $elements elements (tuned)" >&2
done

# Arrays at the program's own stacking distances: the solver's stacking gain over one Yagi.
array_designs=("144 10 6 20 3" "432.1 17 4 20 2" "1296 12 3 15 1")
array_rows=()
for design in "${array_designs[@]}"; do
  read -r frequency elements element boom mounting <<<"$design"
  row="| $frequency MHz, $elements el., ${element} mm, mounting $mounting"
  for layout in "--count 2 --layout horizontal" "--count 2 --layout vertical" "--count 4"; do
    # shellcheck disable=SC2086
    "$yagoplan" stack --frequency "$frequency" --elements "$elements" --element-diameter "$element" \
      --boom-diameter "$boom" --mounting "$mounting" $layout --format json --pattern --output "$work/array.json"
    row+=" | $(jq -r '.solver.stackingGainDb | . * 100 | round / 100' "$work/array.json")"
  done
  array_rows+=("$row | $(jq -r '.solver.singleGainDbi' "$work/array.json") |")
  echo "done: $frequency MHz, $elements elements (arrays)" >&2
done

# Antenna temperature and G/T at 30 degrees with the band's sky and earth: each design, then the
# arrays (the array's figures beside one Yagi's).
noise_cells() { jq -r "$1 | \"\\(.skyTemperatureK) / \\(.earthTemperatureK) | \\(.antennaTemperatureK) | \\(.gOverTDb)\"" "$2"; }
noise_rows=()
for design in "${designs[@]}"; do
  read -r frequency elements element boom mounting <<<"$design"
  "$yagoplan" yagi --frequency "$frequency" --elements "$elements" --element-diameter "$element" \
    --boom-diameter "$boom" --mounting "$mounting" --format json --pattern --output "$work/noise.json"
  noise_rows+=("| $frequency MHz, $elements el., ${element} mm, mounting $mounting | $(jq -r '.solver.gainDbi' "$work/noise.json") | $(noise_cells .solver.noise "$work/noise.json") | |")
  echo "done: $frequency MHz, $elements elements (noise)" >&2
done
for design in "${array_designs[@]}"; do
  read -r frequency elements element boom mounting <<<"$design"
  for layout in "--count 2 --layout horizontal" "--count 2 --layout vertical" "--count 4"; do
    # shellcheck disable=SC2086
    "$yagoplan" stack --frequency "$frequency" --elements "$elements" --element-diameter "$element" \
      --boom-diameter "$boom" --mounting "$mounting" $layout --format json --pattern --output "$work/array.json"
    noise_rows+=("| $frequency MHz, $elements el.: $(jq -r '"\(.count), \(.layout)"' "$work/array.json") | $(jq -r '.solver.gainDbi' "$work/array.json") | $(noise_cells .solver.noise "$work/array.json") | $(jq -r '.solver.singleNoise | "\(.antennaTemperatureK) / \(.gOverTDb)"' "$work/array.json") |")
  done
  echo "done: $frequency MHz, $elements elements (arrays' noise)" >&2
done

# The harness worked by hand beside the program's: the quarter-wave divider Z / sqrt(n), the
# shortest odd number of quarter waves at least 5 % longer than the reach, and the array's input
# impedance with 50-ohm antennas carried through the lines and the divider.
harness_rows=()
for impedance in 50 75; do
  for count in 2 4; do
    "$yagoplan" stack --frequency 432 --elements 17 --element-diameter 4 --boom-diameter 20 --mounting 2 \
      --count "$count" --line-impedance "$impedance" --format json --output "$work/harness.json"
    read -r reach length quarters divider velocity < <(jq -r '"\(.harness.reachMm) \(.harness.lineLengthMm) \(.harness.lineQuarterWaves) \(.harness.dividerImpedanceOhm) \(.velocityFactor)"' "$work/harness.json")
    hand=$(awk -v z="$impedance" -v n="$count" -v r="$reach" -v vf="$velocity" -v d="$divider" 'BEGIN {
      quarter = 299792.458 / 432 / 4 * vf
      k = 1; while (k * quarter < 1.05 * r) k += 2
      zd = z / sqrt(n)
      atDivider = z * z / 50 / n
      printf "%.2f %d %.2f %.2f", zd, k, k * quarter, d * d / atDivider }')
    read -r hand_divider hand_quarters hand_length input <<<"$hand"
    harness_rows+=("| $impedance | $count | $(printf '%.2f' "$reach") | $(printf '%.2f' "$divider") / $hand_divider | $quarters / $hand_quarters | $(printf '%.2f' "$length") / $hand_length | $input |")
  done
done
echo "done: the harness table" >&2

version=$(nec2c -v 2>&1 | head -n 1)
{
  echo "# The DL6WU estimates against a NEC-2 solver"
  echo
  echo "Written by \`scripts/validate_with_nec2c.sh\` with $("$yagoplan" --version | head -n 1) and $version"
  echo "(Debian package \`nec2c\`). Each design comes from \`yagoplan yagi ... --format nec\`: free space,"
  echo "boom not modelled, so the wires carry the electrical lengths (the boom correction removed), the"
  echo "driven element a straight dipole fed at its centre. Gains in dBd = solver dBi - 2.15."
  echo
  echo "| Design | Boom correction (mm) | Estimated gain (dBd) | Solver gain (dBd) | Estimate - solver (dB) | Estimated beam widths H / V (deg) | Solver E / H plane -3 dB (deg) | Solver front-to-back (dB) | Solver feed impedance (ohm) |"
  echo "| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |"
  printf '%s\n' "${rows[@]}"
  echo
  echo "The horizontal beam width of the program is the E-plane of horizontal elements (the deck's XY"
  echo "cut), the vertical one the H-plane (the XZ cut). The feed impedance is that of a straight"
  echo "dipole cut to the folded dipole's length; a real folded dipole transforms it about four times up,"
  echo "and its 4:1 balun brings it back down: the standing-wave ratio that \`--pattern\` gives on 50 ohms"
  echo "is that of this impedance."
  echo "The deck's wires have 13 segments at least (under 0.04 wavelength each): the solver's gain lies"
  echo "within 0.1 dB of a model with 21 segments, at a fifth of its solving time, so that the sweep's five"
  echo "frequencies of \`--pattern\` cost about what one frequency of the finer model did."
  echo
  echo "## Beam widths against boom length"
  echo
  echo "The estimate's beam widths come from a table of the boom length in wavelengths. For booms of 2 to"
  echo "5 wavelengths the table is narrower than the solver: by $(range 1) degrees in the horizontal"
  echo "(E) plane and $(range 2) degrees in the vertical (H) plane for these designs at 144 MHz (6 mm"
  echo "elements on a 20 mm boom, mounting 3). The stacking distances follow the widths (wavelength x 51 /"
  echo "width), so those from the estimate are wider than those from the solver's widths; the drawing and"
  echo "the JSON of \`--pattern\` give both."
  echo
  echo "| Elements | Boom (wavelengths) | Estimated H / V (deg) | Solver E / H plane (deg) | Solver - estimate (deg) |"
  echo "| ---: | ---: | ---: | ---: | ---: |"
  printf '%s\n' "${width_rows[@]}"
  echo
  echo "## The driven element: the method's length and the solver's tuned one"
  echo
  echo "\`yagi --pattern --tune\` lets the solver find the length of the model's straight dipole for which the"
  echo "feed has no reactance at the centre frequency (under 0.5 ohm, by the secant method on runs of the"
  echo "centre alone); the folded dipole's cut length is scaled from the method's by the same ratio. The"
  echo "standing-wave ratios are on 50 ohms through the 4:1 balun, as \`--pattern\` gives them."
  echo
  echo "| Design | Method's driven element (mm) | Tuned (mm) | Tuned - method (%) | Method's feed R, X (ohm) | Method's SWR | Tuned feed R, X (ohm) | Tuned SWR |"
  echo "| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: |"
  printf '%s\n' "${tune_rows[@]}"
  echo
  echo "## Arrays of two and four Yagis"
  echo
  echo "\`yagoplan stack ... --pattern\` at the program's own stacking distances: the solver's gain of the"
  echo "array over one Yagi (the array's deck, each Yagi as the single deck describes it, fed in phase)."
  echo "Two Yagis gain 2 to 3.3 dB over one, four 4.5 to 6.4 dB (the tests hold the program to these)."
  echo
  echo "| Design | 2 side by side (dB) | 2 one above the other (dB) | 4 in a square (dB) | One Yagi (dBi) |"
  echo "| --- | ---: | ---: | ---: | ---: |"
  printf '%s\n' "${array_rows[@]}"
  echo
  echo "## Antenna temperature and G/T at 30 degrees"
  echo
  echo "\`--pattern\` integrates the solver's power gain over the sphere, the beam raised 30 degrees: the"
  echo "sky above the horizon, the earth below it, at the band's temperatures (144 MHz 200 / 1000 K,"
  echo "432 MHz 20 / 350 K, 1296 MHz 10 / 290 K, log-log between them). The antenna is lossless. Arrays"
  echo "give their own figures and one Yagi's (Ta / G/T) beside them."
  echo
  echo "| Design | Solver gain (dBi) | Sky / earth (K) | Ta (K) | G/T (dB/K) | One Yagi: Ta (K) / G/T (dB/K) |"
  echo "| --- | ---: | ---: | ---: | ---: | ---: |"
  printf '%s\n' "${noise_rows[@]}"
  echo
  echo "## The array's harness, by hand"
  echo
  echo "Four 432 MHz 17-element Yagis or two (4 mm elements on a 20 mm boom, mounting 2), solid-PE lines"
  echo "(velocity factor 0.66). Each 50-ohm antenna seen through an odd number of quarter waves of a Z-ohm"
  echo "line is Z²/50 at the divider; n of them in parallel make Z²/(50·n); the quarter-wave divider that"
  echo "brings that to 50 ohms is Z/√n. Each line is the shortest odd number of quarter waves at least"
  echo "5 % longer than the straight reach from the feed point to the divider. Each pair of figures is the"
  echo "program's / the hand calculation's; the last column is the array's input impedance worked by hand"
  echo "through the lines and the program's divider."
  echo
  echo "| Line (ohm) | Yagis | Reach (mm) | Divider (ohm) | Quarter waves | Line (mm) | Input (ohm) |"
  echo "| ---: | ---: | ---: | ---: | ---: | ---: | ---: |"
  printf '%s\n' "${harness_rows[@]}"
} > "$root/doc/validation.md"
echo "wrote $root/doc/validation.md" >&2
