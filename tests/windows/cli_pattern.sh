#!/usr/bin/env bash
# The command line's --pattern under Wine: yagoplan.exe runs the nec2c.exe beside it and gives
# the very bytes the Linux program gives with Debian's nec2c, one run at a time or two at once.
# Without nec2c.exe beside it, a French line says so (status 2). With a solver whose first run
# never ends and the others fail: status 1 and nec2c's status in French, at once, no run left
# going and no temporary folder left behind; the program killed while that first run goes: the
# run ends with it.
#   cli_pattern.sh yagoplan.exe window_probe BUILD_DIR
set -u
program=$(readlink -f "$1")
native=$(dirname "$(readlink -f "$2")")/yagoplan
source "$(dirname "$0")/../../scripts/windows/wine.bash" "$3"
work=$(mktemp -d)
trap 'wine_stop; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
command -v nec2c >/dev/null || fail "nec2c is not installed (make deps installs it)"
[ -x "$native" ] || fail "$native is missing (make build makes it)"
[ -f "$(dirname "$program")/nec2c.exe" ] || fail "no nec2c.exe beside $program"
wine_start || fail "Wine's server did not start"
windows_path() { echo "Z:$(readlink -f "$1" | tr / '\\')"; }
wine_temp() { ls -d "$WINEPREFIX"/drive_c/users/*/Temp/yagoplan-nec2c-* 2>/dev/null; }

for design in "144 10 6 20 3" "432 48 4 15 1"; do
  read -r frequency elements element boom mounting <<<"$design"
  args=(yagi --frequency "$frequency" --elements "$elements" --element-diameter "$element"
    --boom-diameter "$boom" --mounting "$mounting" --pattern)
  for format in json svg; do
    "$native" "${args[@]}" --format $format --jobs 1 --output "$work/linux.$format" || fail "$design: the Linux run"
    for jobs in 1 2; do
      (cd "$work" && timeout 300 "$wine_program" "$program" "${args[@]}" --format $format --jobs $jobs \
        --output "$(windows_path "$work")\\windows.$format") 2>"$work/err" ||
        fail "$design, $format, --jobs $jobs: status $? ($(cat "$work/err"))"
      cmp "$work/linux.$format" "$work/windows.$format" ||
        fail "$design, $format, --jobs $jobs: $(diff "$work/linux.$format" "$work/windows.$format" | head -5)"
    done
  done
  echo "$design: the same JSON and SVG as on Linux, --jobs 1 and 2"
done

# Standard output is a text stream on Windows: the same lines with CR LF.
(cd "$work" && timeout 300 "$wine_program" "$program" "${args[@]}" --format json) >"$work/stdout" ||
  fail "JSON to standard output: status $?"
cmp <(sed 's/$/\r/' "$work/linux.json") "$work/stdout" || fail "JSON to standard output differs"

# expect_refusal STATUS MESSAGE FOLDER: yagoplan.exe copied alone into FOLDER, or beside what
# it holds, run on the short design: the whole of standard error (CR LF line ends aside), the
# status, no file.
short=(yagi --frequency 144 --elements 10 --element-diameter 6 --boom-diameter 20 --mounting 3 --format svg --pattern)
expect_refusal() {
  local status=$1 message=$2 folder=$3
  cp "$program" "$folder/yagoplan.exe"
  (cd "$folder" && timeout 300 "$wine_program" "$folder/yagoplan.exe" "${short[@]}" --jobs 2 --output drawing.svg) \
    2>"$work/err"
  local got=$? said
  said=$(tr -d '\r' <"$work/err")
  [ "$got" = "$status" ] || fail "$folder: status $got, expected $status ($said)"
  [ "$said" = "yagoplan : $message" ] || fail "$folder: $said"
  [ ! -e "$folder/drawing.svg" ] || fail "$folder: a drawing was written"
}

mkdir "$work/alone"
expect_refusal 2 "le diagramme de rayonnement demande le solveur nec2c.exe, absent du dossier du programme." \
  "$work/alone"

# The first run holds the marker file unshared and waits for ever; every other run fails. Run
# with "probe", it tells whether the marker can be opened, that is whether no run holds it.
mkdir "$work/failing"
cat >"$work/fake.c" <<'EOF'
#include <stdlib.h>
#include <string.h>
#include <windows.h>
int main(int argc, char** argv) {
  const char* marker = getenv("FAKE_NEC2C_MARKER");
  if (argc > 1 && strcmp(argv[1], "probe") == 0) {
    HANDLE file = CreateFileA(marker, GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    return file == INVALID_HANDLE_VALUE ? 1 : 0;
  }
  HANDLE file = CreateFileA(marker, GENERIC_WRITE, 0, NULL, CREATE_NEW, 0, NULL);
  if (file != INVALID_HANDLE_VALUE) Sleep(INFINITE);
  return 3;
}
EOF
x86_64-w64-mingw32-gcc-posix -O2 "$work/fake.c" -o "$work/failing/nec2c.exe" || fail "the fake solver did not build"
export FAKE_NEC2C_MARKER
FAKE_NEC2C_MARKER="$(windows_path "$work")\\marker"
rm -rf $(wine_temp)  # a killed run's, from an earlier test
expect_refusal 1 "nec2c a échoué sur le modèle NEC-2 (état 3)." "$work/failing"
[ -e "$work/marker" ] || fail "the waiting run never started"
timeout 120 "$wine_program" "$work/failing/nec2c.exe" probe || fail "a run of nec2c.exe is still going"
[ -z "$(wine_temp)" ] || fail "temporary folders left: $(wine_temp)"

rm "$work/marker"
(cd "$work/failing" && exec "$wine_program" "$work/failing/yagoplan.exe" "${short[@]}" --jobs 1 --output drawing.svg) \
  </dev/null >/dev/null 2>&1 &
killed=$!
poll_until() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}
poll_until 120 test -e "$work/marker" || fail "the waiting run never started"
kill -KILL $killed
{ wait $killed; } 2>/dev/null
poll_until 120 timeout 120 "$wine_program" "$work/failing/nec2c.exe" probe || fail "a run outlived the program"
rm -rf $(wine_temp)

# The messages follow the locale as on Linux: English under en_US, French under C.UTF-8.
help_line() { (cd "$work" && env LANGUAGE= LC_ALL= LC_MESSAGES= "$1" timeout 300 "$wine_program" "$program" --help) | head -1 | tr -d '\r'; }
said=$(help_line LANG=en_US.UTF-8)
[ "$said" = "Usage: yagoplan [--terminal | --window]" ] || fail "help under en_US.UTF-8: $said"
said=$(help_line LANG=C.UTF-8)
[ "$said" = "$(env LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8 "$native" --help | head -1)" ] && [ "$said" != "Usage: yagoplan [--terminal | --window]" ] ||
  fail "help under C.UTF-8: $said"
echo "windows cli_pattern: passed"
