#!/usr/bin/env bash
# Files the command line writes are replaced whole or not at all: a write that fails (a file size
# limit standing for a full disk) or a stopped solver leaves the previous file as it was and no
# temporary file beside it; links, modes and devices are respected.
set -uo pipefail
export LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=1450915200
yagoplan=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "cli_output_file: $*" >&2; failures=$((failures + 1)); }
# The folder's names but the ones the test made.
leftovers() { ls -A "$work/out" | grep -v -x -e keep.svg -e link.svg -e target.svg -e shared.txt; }

mkdir "$work/out"
long=(yagi --frequency 432.1 --elements 48 --element-diameter 4 --boom-diameter 20 --mounting 2)
short=(yagi --frequency 144 --elements 10 --element-diameter 6 --boom-diameter 20 --mounting 3)
"$yagoplan" "${short[@]}" --format svg --output "$work/out/keep.svg" || fail "the first drawing"
cp "$work/out/keep.svg" "$work/previous.svg"

# 8 KB of file size at most: the 48-element drawing cannot be written whole.
for format in svg pdf json text; do
  (ulimit -f 8; trap '' XFSZ; exec "$yagoplan" "${long[@]}" --format "$format" --output "$work/out/keep.svg") \
    2>"$work/err"
  status=$?
  [ "$status" = 1 ] || fail "$format over the limit: status $status"
  grep -q "^yagoplan : impossible d'écrire le fichier « $work/out/keep.svg » (File too large).$" "$work/err" ||
    fail "$format over the limit: $(cat "$work/err")"
  cmp -s "$work/out/keep.svg" "$work/previous.svg" || fail "$format over the limit changed the previous file"
  [ -z "$(leftovers)" ] || fail "$format over the limit left $(leftovers)"
done

# A stop while the solver runs: nothing is written.
if command -v nec2c >/dev/null; then
  "$yagoplan" "${long[@]}" --format svg --pattern --output "$work/out/keep.svg" 2>/dev/null &
  pid=$!
  for i in $(seq 2000); do pgrep -P "$pid" nec2c >/dev/null && break; sleep 0.01; done
  kill -TERM "$pid"
  wait "$pid"
  status=$?
  [ "$status" = 143 ] || fail "stopped solver: status $status"
  cmp -s "$work/out/keep.svg" "$work/previous.svg" || fail "a stopped solver changed the previous file"
  [ -z "$(leftovers)" ] || fail "a stopped solver left $(leftovers)"
fi

# A successful write replaces the file, keeping its mode; a new one gets the umask's.
chmod 640 "$work/out/keep.svg"
"$yagoplan" "${long[@]}" --format json --output "$work/out/keep.svg" || fail "the replacing write"
[ "$(stat -c %a "$work/out/keep.svg")" = 640 ] || fail "mode after replacing: $(stat -c %a "$work/out/keep.svg")"
"$yagoplan" "${long[@]}" --format json | cmp -s - "$work/out/keep.svg" || fail "the replaced file differs"
(umask 022; "$yagoplan" "${short[@]}" --output "$work/out/shared.txt") || fail "a new file"
[ "$(stat -c %a "$work/out/shared.txt")" = 644 ] || fail "mode of a new file: $(stat -c %a "$work/out/shared.txt")"

# Through a symbolic link the file it names is replaced and the link stays.
: >"$work/out/target.svg"
ln -s target.svg "$work/out/link.svg"
"$yagoplan" "${short[@]}" --format svg --output "$work/out/link.svg" || fail "write through a link"
[ -L "$work/out/link.svg" ] || fail "the link was replaced by a file"
cmp -s "$work/out/target.svg" "$work/previous.svg" || fail "the link's target does not hold the drawing"
[ -z "$(leftovers)" ] || fail "left $(leftovers)"

# A device is written as it is, never replaced.
"$yagoplan" "${short[@]}" --format svg --output /dev/null || fail "writing to /dev/null"
[ -c /dev/null ] || fail "/dev/null is no longer a device"

[ "$failures" = 0 ] || exit 1
echo "cli_output_file: ok"
