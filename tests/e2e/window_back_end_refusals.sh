#!/usr/bin/env bash
# Without a terminal and without a display the program refuses to start with a French message
# and status 1; a forced back-end that is missing does the same; an unknown option gives 2.
set -u
binary=$(readlink -f "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# run EXPECTED_STATUS EXPECTED_MESSAGE [ARGUMENT...]: no terminal, no display.
run() {
  local status=$1 message=$2
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY LANG=C.UTF-8 "$binary" "$@" </dev/null >"$out/stdout" 2>"$out/stderr"
  local got=$?
  [ "$got" = "$status" ] || fail "yagoplan $*: status $got, not $status"
  [ "$(cat "$out/stderr")" = "$message" ] || fail "yagoplan $*: message '$(cat "$out/stderr")'"
  [ ! -s "$out/stdout" ] || fail "yagoplan $*: wrote on standard output"
}

run 1 "yagoplan : ni terminal (l'entrée et la sortie standard n'en sont pas un) ni affichage graphique (DISPLAY et WAYLAND_DISPLAY sont vides) ; lancez yagoplan dans un terminal ou dans une session graphique."
run 1 "yagoplan : --window demande un affichage graphique (DISPLAY ou WAYLAND_DISPLAY)." --window
run 1 "yagoplan : --terminal demande que l'entrée et la sortie standard soient un terminal." --terminal
run 2 "yagoplan : option inconnue « --fenetre ». Voir « yagoplan --help »." --fenetre
echo "window_back_end_refusals: passed"
