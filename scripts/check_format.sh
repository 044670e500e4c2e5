#!/usr/bin/env bash
# Fails, naming them, when C++ files of the tree differ from what clang-format makes of them
# (.clang-format at the root). `clang-format -i FILE` puts one right.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
command -v clang-format >/dev/null || { echo "clang-format is missing (make deps installs it)" >&2; exit 1; }
cd "$root"
unformatted=()
while IFS= read -r -d '' file; do
  clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(find src tests tools fuzz bench -name '*.cpp' -print0 -o -name '*.h' -print0)
if [ ${#unformatted[@]} -ne 0 ]; then
  echo "not formatted by clang-format: ${unformatted[*]}" >&2
  exit 1
fi
