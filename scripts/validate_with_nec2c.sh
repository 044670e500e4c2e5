#!/usr/bin/env bash
# Designs a table of Yagis with the command line, runs each NEC-2 deck through nec2c and writes
# doc/validation.md: the program's estimates against the solver's figures.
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

json_number() { sed -n "s/^  \"$1\": \([^,]*\),*$/\1/p" "$2"; }

rows=()
for design in "${designs[@]}"; do
  read -r frequency elements element boom mounting <<<"$design"
  args=(yagi --frequency "$frequency" --elements "$elements" --element-diameter "$element"
        --boom-diameter "$boom" --mounting "$mounting")
  "$yagoplan" "${args[@]}" --format json --output "$work/design.json"
  "$yagoplan" "${args[@]}" --format nec --output "$work/design.nec"
  nec2c -i "$work/design.nec" -o "$work/design.out" >/dev/null
  read -r gain_dbi width_e width_h front_back resistance reactance \
    < <(awk -f "$root/scripts/nec2c_summary.awk" "$work/design.out")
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
  echo "dipole cut to the folded dipole's length; a real folded dipole transforms it about four times up."
  echo "At 1296 MHz the 3 mm elements give segments shorter than four radii: the deck says so in a"
  echo "comment, and the thin-wire figures there are a little less certain."
} > "$root/doc/validation.md"
echo "wrote $root/doc/validation.md" >&2
