#!/usr/bin/env bash
# yagoplan sweep against an independent reader: Debian's scikit-rf reads the real instrument files
# its package ships (with Debian's own python3), and S11 and the impedance agree to 1e-4. A refused file writes nothing and
# exits 2 naming the file and the line; |S11| of 1 and more gives null figures.
set -euo pipefail
export LC_ALL=C.UTF-8
yagoplan=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "cli_sweep: $*" >&2; exit 1; }
data=$(dpkg -L python3-scikit-rf 2>/dev/null | grep '/skrf/data/ntwk1.s2p$' | xargs -r dirname)
[ -n "$data" ] || fail "python3-scikit-rf is not installed (scripts/deps.sh installs it)"

for file in "ro,1.s1p" "ring slot measured.s1p" "ntwk1.s2p"; do
  "$yagoplan" sweep "$data/$file" --format csv --output "$work/sweep.csv" || fail "$file: no CSV"
  "$yagoplan" sweep "$data/$file" --format json --output "$work/sweep.json" || fail "$file: no JSON"
  /usr/bin/python3 "$root/tests/e2e/support/skrf_compare.py" "$data/$file" "$work/sweep.csv" "$work/sweep.json" ||
    fail "$file: differs from scikit-rf"
done

# A calibration's noise past the rim: no SWR or return loss; S11 of exactly 1: no impedance either.
printf '# MHz S RI R 50\n430 1.001 0\n431 1 0\n432 0.5 0\n' >"$work/rim.s1p"
"$yagoplan" sweep "$work/rim.s1p" --format json >"$work/rim.json" || fail "rim: refused"
[ "$(jq -c '[.points[] | [.impedanceOhm.real, .swr, .returnLossDb]]' "$work/rim.json")" = \
  '[[-100050,null,null],[null,null,null],[150,3,6.020599913]]' ] || fail "rim: $(jq -c .points "$work/rim.json")"
[ "$(jq -c '[.minimumSwr, .minimumSwrMhz]' "$work/rim.json")" = '[3,432]' ] || fail "rim: minimum"

# Refusals: status 2, the file and the line named, no output file left.
printf '# MHz S RI\n432 0.1 0\n431 0.1 0\n' >"$work/falling.s1p"
printf '# MHz S RI\n432 0.1 0\n' >"$work/three.s3p"
expect_refusal() {
  local message=$1 file=$2 status=0
  "$yagoplan" sweep "$file" --format json --output "$work/refused.json" 2>"$work/err" || status=$?
  [ "$status" = 2 ] || fail "$file: status $status"
  [ "$(cat "$work/err")" = "yagoplan : $message" ] || fail "$file: $(cat "$work/err")"
  [ ! -e "$work/refused.json" ] || fail "$file: an output was written"
}
expect_refusal "fichier « $work/falling.s1p », ligne 3 : la fréquence ne croît pas (« 431 »)." "$work/falling.s1p"
expect_refusal "fichier « $work/three.s3p », ligne 1 : fichier à 3 ports : seuls les fichiers à 1 ou 2 ports sont lus (S11)." \
  "$work/three.s3p"
expect_refusal "fichier « $work/absent.s1p » introuvable." "$work/absent.s1p"
echo "cli_sweep: passed"
