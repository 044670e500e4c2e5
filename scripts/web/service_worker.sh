#!/usr/bin/env bash
# The pages' service worker, OUT_DIR/sw.js, written from web/sw.js with the list of the folder's
# other files, those of its subfolders included (form/main.js), and their version (a digest of their names and bytes): a changed folder gives a
# changed sw.js, which browsers install at their next visit. Run last, once the folder is complete.
#   scripts/web/service_worker.sh OUT_DIR
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$1"
rm -f sw.js
files=$(find . -type f -printf '%P\n' | LC_ALL=C sort)
version=$(for file in $files; do printf '%s\n' "$file"; cat "$file"; done | sha256sum | cut -c1-16)
list=$(printf '"%s", ' $files)
sed -e "s|@VERSION@|$version|" -e "s|/\\* @FILES@ \\*/|${list%, }|" "$root/web/sw.js" > sw.js
