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
  local parts=() f header
  sed -i 's/charset=CHARSET/charset=UTF-8/' "$cxx"
  # Every part under the C++ template's header, so that msgcat merges a message's locations and
  # flags from every part (the form's catalog takes the messages with a web/ location).
  header=$(sed '/^$/q' "$cxx")
  for f in "$cxx" "$js" "$html"; do
    [ -s "$f" ] || continue
    if [ "$f" != "$cxx" ]; then
      { printf '%s\n\n' "$header"; sed '1,/^$/d' "$f"; } >"$f.part"
      mv "$f.part" "$f"
    fi
    parts+=("$f")
  done
  msgcat --add-location=file --sort-by-file --output-file="$out" "${parts[@]}"
  rm -f "$cxx" "$js" "$html"
}
