# Shared by the end-to-end scripts: runs the program in a private tmux server and reads its
# screen. Source it with the program's path as $1.
set -u

e2e_binary=$(readlink -f "$1")
e2e_dir=$(mktemp -d)
export LANG=C.UTF-8 LC_ALL=C.UTF-8

e2e_support=$(dirname "${BASH_SOURCE[0]}")
source "$e2e_support/waits.bash" "$e2e_binary"
source "$e2e_support/tmux_server.bash"
source "$e2e_support/results_file.bash"
# The dialogues over type_line and wait_for_row, defined below.
source "$e2e_support/dialogues.bash"

e2e_cleanup() {
  tmux_cleanup
  rm -rf "$e2e_dir"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -n "$e2e_socket" ]; then
    echo "--- screen ---" >&2
    tmx capture-pane -p -t e2e >&2 2>/dev/null
  fi
  exit 1
}

# start_program COLUMNS ROWS: a tmux server of its own with a detached session whose pane runs
# the program through a small shell that records the terminal modes before and after, and the
# exit status. The shell keeps its default reaction to signals for the program but outlives a
# Ctrl+C itself, and the pane outlives the program for every later look at it.
# $e2e_env may add NAME=VALUE words to the program's environment.
start_program() {
  tmux_start e2e "$1" "$2" "$e2e_dir" \
    "trap : INT; stty -g > before; env LANG=C.UTF-8 ${e2e_env:-} '$e2e_binary'; echo \$? > status; stty -g > after; sleep $(e2e_deadline 60)"
}

# The program's pid: the only child of the pane's shell.
program_pid() { ps -o pid= --ppid "$(tmx display-message -p -t e2e '#{pane_pid}')" | head -1 | tr -d ' '; }

# screen_text [TARGET]: the pane's text, trailing spaces removed, the terminal's line-drawing
# characters (shifted out with SO) shown as the Unicode characters they draw.
screen_text() {
  tmx capture-pane -e -p -t "${1:-e2e}" | perl -CS -Mutf8 -pe '
    BEGIN { @acs{split //, "lqkxmjtuvwn`afgh~0yz{"} = split //, "┌─┐│└┘├┤┴┬┼◆▒°±░·█≤≥π"; }
    s/\e\[[0-9;:]*m//g;
    s{\x0e([^\x0f\n]*)\x0f?}{join "", map { $acs{$_} // $_ } split //, $1}ge;
    s/\x0f//g; s/ *$//;'
}

# screen_row N: row N of the pane, trailing spaces removed.
screen_row() { screen_text | sed -n "${1}p"; }

row_reads() { [ "$(screen_row "$1")" = "$2" ]; }
screen_shows() { screen_text | grep -q -F -e "$1"; }
file_written() { [ -s "$1" ]; }

# wait_for_row N TEXT: waits for row N to read TEXT exactly.
wait_for_row() {
  poll_until 20 row_reads "$1" "$2" || fail "row $1 never read '$2' (it reads '$(screen_row "$1")')"
}

# wait_for_text TEXT: waits for TEXT to show anywhere on the screen.
wait_for_text() { poll_until 20 screen_shows "$1" || fail "'$1' never showed"; }

# wait_for_file FILE WHAT: waits for FILE to be written (not empty); WHAT says what it tells.
wait_for_file() { poll_until 20 file_written "$1" || fail "$2 (no $(basename "$1") written)"; }

# wait_for_end: waits for the program to end; fails unless its exit status is 0 and the
# terminal modes are as they were before it started.
wait_for_end() {
  wait_for_file "$e2e_dir/after" "the program did not end"
  [ "$(cat "$e2e_dir/status")" = 0 ] || fail "exit status $(cat "$e2e_dir/status")"
  cmp -s "$e2e_dir/before" "$e2e_dir/after" ||
    fail "terminal modes changed: $(cat "$e2e_dir/before") -> $(cat "$e2e_dir/after")"
}

# ---- The program at rest ----

# read_count PID: the bytes the process has read so far (rchar of /proc/PID/io).
read_count() { sed -n 's/^rchar: //p' "/proc/$1/io"; }

# read_and_waiting PID COUNT: the process has read more than COUNT bytes and sleeps again.
read_and_waiting() { [ "$(read_count "$1")" -gt "$2" ] && [ "$(process_state "$1")" = S ]; }

e2e_marks=0
pane_title_is() { [ "$(tmx display-message -p -t e2e '#{pane_title}')" = "$1" ]; }

# settle PID COUNT: waits until the program has read past COUNT bytes (the keys sent since;
# -1 when none was) and sleeps again, then until tmux has taken in all it wrote: a title
# written to the pane's terminal after it comes back in #{pane_title} once tmux has read what
# came before. Nothing shows on the screen; a pipe-pane sees the title's sequence.
settle() {
  poll_until 20 read_and_waiting "$1" "$2" || fail "the program never took the keys sent (it is '$(process_state "$1")')"
  e2e_marks=$((e2e_marks + 1))
  printf '\e]2;yagoplan-e2e-mark-%s\a' "$e2e_marks" >"$(tmx display-message -p -t e2e '#{pane_tty}')"
  poll_until 20 pane_title_is "yagoplan-e2e-mark-$e2e_marks" || fail "tmux never read the mark $e2e_marks"
}

# ---- Yagi designer, results file and error box ----

# type_line TEXT: types TEXT literally, then Enter. Type at most 14 characters at a time: the
# program keeps 15 keys ahead and drops the rest.
type_line() {
  if [ -n "$1" ]; then tmx send-keys -t e2e -l "$1"; fi
  tmx send-keys -t e2e Enter
}

# The key that answers "Appuyez sur une touche".
press_any_key() { tmx send-keys -t e2e Space; }

# name_results_file NAME: answers the save question with Enter and types the file name.
name_results_file() {
  type_line ""
  wait_for_row 23 "       Nom du FICHIER (sans extension) : ?"
  type_line "$1"
}

# box_text: the run-time error box on the screen, one line each for the title, the text lines
# and the buttons, the location number replaced by "#"; nothing when no box is shown.
box_text() {
  tmx capture-pane -p -t e2e | sed -n \
    -e 's/.*╔═* \(Unhandled Error #[0-9]*\) ═*╗.*/\1/p' \
    -e 's/.*║ *\([^ ].*[^ ]\) *║.*/\1/p' | sed 's/^Line: [0-9][0-9]*$/Line: #/'
}

# expected_box NUMBER MESSAGE: what box_text reads for that error.
expected_box() {
  printf 'Unhandled Error #%s\nLine: #\n%s\nContinue?\n[ Yes ]    [ No ]' "$1" "$2"
}

# wait_for_box NUMBER MESSAGE: waits for the error box of that number and message.
box_reads() { [ "$(box_text)" = "$1" ]; }
wait_for_box() {
  poll_until 20 box_reads "$(expected_box "$1" "$2")" || fail "the box for error $1 '$2' never showed (box: '$(box_text)')"
}

# answer_boxes_until_header NUMBER MESSAGE: answers Yes (Enter) to each box, which must all be
# that error, until the result screen behind the box shows its header row; the last box stays
# unanswered. Each Enter is sent once the program has taken the one before and the screen
# shows all it drew since (settle), so that no key is left over for the next answer.
answer_boxes_until_header() {
  local box expected pid read_before answered=0
  expected=$(expected_box "$1" "$2")
  pid=$(program_pid)
  [ -n "$pid" ] || fail "program pid not found"
  settle "$pid" -1
  while :; do
    box=$(box_text)
    [ "$box" = "$expected" ] || fail "after $answered answers a box other than error $1 showed: '$box'"
    [[ "$(screen_row 2)" =~ $e2e_header_pattern ]] && return 0
    [ "$answered" -lt 200 ] || fail "the result screen never showed its header behind a box for error $1"
    read_before=$(read_count "$pid")
    tmx send-keys -t e2e Enter
    answered=$((answered + 1))
    settle "$pid" "$read_before"
  done
}

# ---- Locales ----

# latin1_env TERM: words for $e2e_env that run the program in fr_FR.ISO-8859-1 under luit, which
# turns the pane's UTF-8 into Latin-1 and back. The locale is generated into the test's folder.
latin1_env() {
  if [ ! -d "$e2e_dir/locales/fr_FR.ISO-8859-1" ]; then
    mkdir -p "$e2e_dir/locales"
    localedef -f ISO-8859-1 -i fr_FR "$e2e_dir/locales/fr_FR.ISO-8859-1" >/dev/null 2>&1 ||
      fail "localedef could not generate fr_FR.ISO-8859-1"
  fi
  command -v luit >/dev/null || fail "luit is missing"
  echo "LC_ALL=C.UTF-8 luit -encoding ISO-8859-1 -- env LOCPATH=$e2e_dir/locales LANG=fr_FR.ISO-8859-1 LC_ALL=fr_FR.ISO-8859-1 TERM=$1"
}

# english_env TERM: words for $e2e_env that run the program in en_US.UTF-8, generated into the
# test's folder.
english_env() {
  if [ ! -d "$e2e_dir/locales/en_US.UTF-8" ]; then
    mkdir -p "$e2e_dir/locales"
    localedef -f UTF-8 -i en_US "$e2e_dir/locales/en_US.UTF-8" >/dev/null 2>&1 ||
      fail "localedef could not generate en_US.UTF-8"
  fi
  echo "LOCPATH=$e2e_dir/locales LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 TERM=$1"
}
