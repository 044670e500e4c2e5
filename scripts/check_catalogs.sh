#!/usr/bin/env bash
# Fails when a message of the sources has no English translation (or a fuzzy one), or when a
# catalog does not compile.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/catalog_sources.sh"
template=$(mktemp --suffix=.pot)
trap 'rm -f "$template"' EXIT
write_template "$template"
status=0
for po in "$root"/po/*.po; do
  msgfmt --check --output-file=/dev/null "$po" || status=1
done
if ! msgcmp "$root/po/en.po" "$template"; then
  echo "po/en.po lacks the translations above: run scripts/update_catalogs.sh and translate them." >&2
  status=1
fi
exit $status
