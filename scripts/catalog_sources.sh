# Sourced: the template of every message the commands, drawings and form translate, written to $1.
# C++ marks them with _() and N_(); the form's scripts with _(); its pages with data-i18n
# attributes (scripts/web_messages.py).
write_template() {
  local out=$1 root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  local cxx js html
  cxx=$(mktemp) js=$(mktemp) html=$(mktemp)
  (cd "$root" && find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort |
    xgettext --files-from=- --language=C++ --from-code=UTF-8 --keyword=_ --keyword=N_ \
      --flag=_:1:no-c-format --flag=N_:1:no-c-format --add-location=file --sort-by-file \
      --package-name=yagoplan --output="$cxx")
  (cd "$root" && find web -name '*.js' | LC_ALL=C sort |
    xgettext --files-from=- --language=JavaScript --from-code=UTF-8 --keyword=_ \
      --flag=_:1:no-javascript-format --add-location=file --sort-by-file --output="$js" 2>/dev/null) || true
  /usr/bin/python3 "$root/scripts/web_messages.py" "$root/web" >"$html"
  local parts=() f
  for f in "$cxx" "$js" "$html"; do
    [ -s "$f" ] || continue
    sed -i 's/charset=CHARSET/charset=UTF-8/' "$f"
    parts+=("$f")
  done
  msgcat --use-first --add-location=file --sort-by-file --output-file="$out" "${parts[@]}"
  rm -f "$cxx" "$js" "$html"
}
