#!/usr/bin/env bash
# The command line as a user meets it: --help and --version, usage errors and refused values
# with their French line and status, the text output against a results-file fixture, and a NEC
# deck that keeps its decimal points under a French locale.
set -uo pipefail
export LC_ALL=C.UTF-8
yagoplan=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "cli_usage: $*" >&2; failures=$((failures + 1)); }

# expect STATUS STDERR-LINE ARGS...: the status and the whole of standard error.
expect() {
  local status=$1 message=$2
  shift 2
  "$yagoplan" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" = "$status" ] || fail "$*: status $got, expected $status"
  [ "$(cat "$work/err")" = "$message" ] || fail "$*: stderr «$(cat "$work/err")», expected «$message»"
}

design=(yagi --frequency 144 --elements 10 --element-diameter 6 --boom-diameter 20 --mounting 3)
help="Voir « yagoplan --help »."
expect 0 "" --version
[ "$(head -n 1 "$work/out")" = "yagoplan $(bash "$(dirname "$0")/../../scripts/project_version.sh")" ] || fail "--version: $(head -n 1 "$work/out")"
grep -q '^Licence GPL-3.0-or-later' "$work/out" || fail "--version without the licence line"
expect 0 "" --help
[ "$(head -n 1 "$work/out")" = "Utilisation : yagoplan [--terminal | --window]" ] || fail "--help: $(head -n 1 "$work/out")"
expect 2 "yagoplan : option inconnue « --colour ». $help" --colour
expect 2 "yagoplan : commande inconnue « dessiner ». $help" dessiner
expect 2 "yagoplan : l'option « --frequency » demande une valeur. $help" yagi --frequency
expect 2 "yagoplan : l'option « --mounting » est obligatoire. $help" yagi --frequency 144 --elements 10 \
  --element-diameter 6 --boom-diameter 20
expect 2 "yagoplan : option inconnue « --velocity-factor ». $help" t-match --frequency 144 --velocity-factor 0.66
expect 2 "yagoplan : valeur « png » de l'option « --format » inconnue (choix : text, json, csv, nec, svg, pdf, touchstone). $help" \
  "${design[@]}" --format png
expect 2 "yagoplan : trop d'éléments (60) : 48 au plus." "${design[@]}" --elements 60
expect 2 "yagoplan : valeur refusée pour fréquence (« 1,5 ») : ce n'est pas un nombre accepté ; écrivez le point décimal : « 1.5 »." \
  "${design[@]}" --frequency 1,5
expect 2 "yagoplan : coefficient de vélocité refusé (« 1 ») : il doit être compris entre 0.1 et 1, 1 exclu." \
  balun --frequency 144 --velocity-factor 1
expect 0 "yagoplan : attention : diamètre des éléments hors de la plage de la méthode (150 mm) : de 2.08 à 104.09 mm à 144 MHz (0.001 à 0.05 longueur d'onde) ; les longueurs calculées sont peu sûres." \
  yagi --frequency 144 --elements 10 --element-diameter 150 --boom-diameter 20 --mounting 3 --format json
[ "$(jq -r '.warnings[0].code' "$work/out")" = elementDiameterOutsideMethod ] || fail "JSON warning: $(jq -c .warnings "$work/out")"
expect 1 "yagoplan : impossible d'écrire le fichier « $work/absent/r.txt » (No such file or directory)." \
  "${design[@]}" --output "$work/absent/r.txt"

# The text output is the results file in UTF-8 with LF, without the header's date, then the
# workshop section.
expect 0 "" "${design[@]}" --output "$work/essai.txt"
{
  printf '\n       Programme - YAGOPLAN\n\n'
  iconv -f CP437 -t UTF-8 "$root/tests/fixtures/yagi_results_worked_example.txt" | tr -d '\r' | tail -n +6
} >"$work/expected.txt"
head -c "$(stat -c %s "$work/expected.txt")" "$work/essai.txt" | cmp -s - "$work/expected.txt" ||
  fail "text output differs: $(diff "$work/expected.txt" "$work/essai.txt" | head -5)"
[ "$(tail -c +"$(($(stat -c %s "$work/expected.txt") + 1))" "$work/essai.txt" | head -2 | tr '\n' '|')" = "|ATELIER|" ] ||
  fail "no workshop section after the results file"

# Numbers keep their point whatever the locale.
LC_ALL=fr_FR.UTF-8 LC_NUMERIC=fr_FR.UTF-8 "$yagoplan" "${design[@]}" --format nec >"$work/deck.nec" 2>/dev/null ||
  fail "nec under a French locale"
grep -q '^GW 1 13 0.000000 -0.510064 0.0 0.000000 0.510064 0.0 0.0030000$' "$work/deck.nec" ||
  fail "NEC wire card: $(grep '^GW 1 ' "$work/deck.nec")"
LC_ALL=C grep -q '[^ -~]' "$work/deck.nec" && fail "NEC deck is not plain ASCII"

# Messages in the user's locale: French reasons from the system, the locale's charset, ASCII
# stand-ins where it has no such character; --help and --version report an output they cannot write.
locales=$work/locales
mkdir -p "$locales"
localedef -f UTF-8 -i fr_FR "$locales/fr_FR.UTF-8" >/dev/null 2>&1 &&
  localedef -f ISO-8859-15 -i fr_FR "$locales/fr_FR.ISO-8859-15" >/dev/null 2>&1 || fail "localedef"
LOCPATH=$locales LC_ALL=fr_FR.UTF-8 "$yagoplan" --version >/dev/full 2>"$work/err"
[ $? = 1 ] || fail "--version to a full disk: not status 1"
[ "$(cat "$work/err")" = "yagoplan : impossible d'écrire les résultats sur la sortie standard (Aucun espace disponible sur le périphérique)." ] ||
  fail "French reason: $(cat "$work/err")"
"$yagoplan" --help >&- 2>"$work/err"
[ $? = 1 ] || fail "--help to a closed output: not status 1"
LOCPATH=$locales LC_ALL=fr_FR.ISO-8859-15 "$yagoplan" --bogus 2>&1 >/dev/null | iconv -f ISO-8859-15 -t UTF-8 >"$work/err"
[ "$(cat "$work/err")" = "yagoplan : option inconnue « --bogus ». $help" ] || fail "Latin-9 message: $(cat "$work/err")"
LC_ALL=C "$yagoplan" --bogus 2>"$work/err"
[ "$(cat "$work/err")" = "yagoplan : option inconnue < --bogus >. Voir < yagoplan --help >." ] ||
  fail "ASCII message: $(cat "$work/err")"

expect 0 "" folded-dipole --frequency 1296 --format json
grep -q '"overallLengthMm": ' "$work/out" || fail "folded-dipole json: $(cat "$work/out")"
expect 0 "" t-match --frequency 144
grep -q 'Longueur du bras' "$work/out" || fail "t-match text: $(cat "$work/out")"

[ "$failures" = 0 ] || exit 1
echo "cli_usage: passed"
