#!/usr/bin/env bash
# The language of the commands' messages, chosen from the environment as gettext chooses: English
# under an English locale, French (the source) under C, C.UTF-8 and fr_FR.UTF-8, and LANGUAGE
# ignored under the C locale.
set -uo pipefail
yagoplan=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "cli_language: $*" >&2; failures=$((failures + 1)); }

# check ENV... -- FIRST-HELP-LINE REFUSAL: --help's first line and the refusal of a bad frequency.
check() {
  local envs=() first refusal
  while [ "$1" != -- ]; do envs+=("$1"); shift; done
  first=$2 refusal=$3
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${envs[@]}" "$yagoplan" --help >"$work/out" 2>&1
  [ "$(head -n 1 "$work/out")" = "$first" ] || fail "${envs[*]}: --help starts «$(head -n 1 "$work/out")»"
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${envs[@]}" "$yagoplan" balun --frequency 3000 \
    --velocity-factor 0.66 >"$work/out" 2>"$work/err"
  local status=$?
  [ "$status" = 2 ] || fail "${envs[*]}: status $status"
  [ "$(cat "$work/err")" = "$refusal" ] || fail "${envs[*]}: stderr «$(cat "$work/err")»"
}

english_help="Usage: yagoplan [--terminal | --window]"
english_refusal='yagoplan: frequency refused ("3000" MHz): it must be at least 0.1 MHz and at most 2310 MHz.'
french_help="Utilisation : yagoplan [--terminal | --window]"
french_refusal="yagoplan : fréquence refusée (« 3000 » MHz) : elle doit être d'au moins 0.1 MHz et d'au plus 2310 MHz."

check LANG=en_US.UTF-8 -- "$english_help" "$english_refusal"
check LANG=C.UTF-8 -- "$french_help" "$french_refusal"
check LANG=en_US.UTF-8 LC_ALL=fr_FR.UTF-8 -- "$french_help" "$french_refusal"
# The C locale's ASCII spells the French without its accents.
check LANG=C LANGUAGE=en -- "$french_help" \
  "yagoplan : frequence refusee (< 3000 > MHz) : elle doit etre d'au moins 0.1 MHz et d'au plus 2310 MHz."
check LANG=fr_FR.UTF-8 LANGUAGE=en -- "$english_help" "$english_refusal"

[ "$failures" = 0 ]
