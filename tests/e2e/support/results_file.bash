# The results file checks shared by the terminal's and the window's end-to-end scripts; they
# call fail() of the script's own support file.

# The first result screen's header row, with any date and time.
e2e_header_pattern='^       Programme - YAGOPLAN     Date : [0-3][0-9]-[01][0-9]-[0-9]{4}   Heure : [0-2][0-9]:[0-5][0-9]:[0-5][0-9]$'

# check_results_file FILE FIXTURE [LAST_LINE_START]: FILE holds the fixture's lines, through the
# first one that starts with LAST_LINE_START when given, byte for byte except the header line
# (line 2), which must carry today's date and a time of day.
check_results_file() {
  local file=$1 fixture=$2 expected header today earlier
  [ -f "$file" ] || fail "no results file $file"
  if [ -n "${3:-}" ]; then
    expected=$(awk -v start="$3" '{ print } index($0, start) == 1 { exit }' "$fixture" | sed 2d | od -An -c)
  else
    expected=$(sed 2d "$fixture" | od -An -c)
  fi
  [ "$(sed 2d "$file" | od -An -c)" = "$expected" ] ||
    fail "$file differs from $fixture: $(diff <(sed 2d "$fixture") <(sed 2d "$file") | head -5)"
  header=$(sed -n 2p "$file")
  [[ "$header" =~ ^(.*)$'\r'$ ]] || fail "the header line does not end in CR LF"
  header=${BASH_REMATCH[1]}
  [[ "$header" =~ $e2e_header_pattern ]] || fail "header line '$header'"
  today=$(date +%d-%m-%Y)
  earlier=$(date -d '1 minute ago' +%d-%m-%Y)
  [ "${header:39:10}" = "$today" ] || [ "${header:39:10}" = "$earlier" ] ||
    fail "header date ${header:39:10}, today is $today"
}
