#!/usr/bin/env bash
# Sizes of the design form's script (make web first): each ES module of form/ in lines, bytes and
# gzip -9 bytes (as a static host serves it), the folder form/, the form's module
# yagoplan-calcul.wasm with its glue, and the whole web folder, compressed file by file.
# Usage: bench/form_sizes.sh [BUILD_WEB_DIR]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
web=$(cd "${1:-$root/build-web}" && pwd)
cd "$web"

compressed() { local total=0; for file in "$@"; do total=$((total + $(gzip -9 -c "$file" | wc -c))); done; echo "$total"; }
bytes() { cat "$@" | wc -c; }

echo '| file | lines | bytes | gzip -9 bytes |'
echo '|---|---|---|---|'
modules=$(find form -type f -name '*.js' | LC_ALL=C sort)
for file in $modules; do
  echo "| $file | $(wc -l < "$file") | $(bytes "$file") | $(compressed "$file") |"
done
echo "| form/, $(echo "$modules" | wc -l) modules | $(cat $modules | wc -l) | $(bytes $modules) | $(compressed $modules) |"
echo "| yagoplan-calcul.js + .wasm (the command line) | | $(bytes yagoplan-calcul.js yagoplan-calcul.wasm) |" \
  "$(compressed yagoplan-calcul.js yagoplan-calcul.wasm) |"
all=$(find . -type f | LC_ALL=C sort)
echo "| $(basename "$web")/, $(echo "$all" | wc -l) files | | $(bytes $all) | $(compressed $all) |"
