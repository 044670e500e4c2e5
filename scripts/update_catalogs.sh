#!/usr/bin/env bash
# Writes po/yagoplan.pot from the sources and merges it into every po/<language>.po: new messages
# arrive untranslated (scripts/check_catalogs.sh lists them), changed ones marked fuzzy.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/catalog_sources.sh"
write_template "$root/po/yagoplan.pot"
for po in "$root"/po/*.po; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching --add-location=file "$po" "$root/po/yagoplan.pot"
done
