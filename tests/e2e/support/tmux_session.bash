# Shared by the end-to-end scripts: runs the program in a private tmux server and reads its
# screen. Source it with the program's path as $1.
set -u

e2e_binary=$(readlink -f "$1")
e2e_dir=$(mktemp -d)
e2e_socket="yagoplan-e2e-$$"
export LANG=C.UTF-8 LC_ALL=C.UTF-8

source "$(dirname "${BASH_SOURCE[0]}")/results_file.bash"

tmx() { tmux -L "$e2e_socket" -f /dev/null "$@"; }

e2e_cleanup() {
  tmx kill-server >/dev/null 2>&1
  # tmux leaves its socket file behind.
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$e2e_socket"
  rm -rf "$e2e_dir"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  tmx capture-pane -p -t e2e >&2 2>/dev/null
  exit 1
}

# start_program COLUMNS ROWS: a detached session whose pane runs the program through a small
# shell that records the terminal modes before and after, and the exit status. The shell
# keeps its default reaction to signals for the program but outlives a Ctrl+C itself.
# $e2e_env may add NAME=VALUE words to the program's environment.
start_program() {
  local command="trap : INT; stty -g > before; env LANG=C.UTF-8 ${e2e_env:-} '$e2e_binary'; echo \$? > status; stty -g > after; sleep 60"
  tmx new-session -d -x "$1" -y "$2" -s e2e -c "$e2e_dir" "$command" </dev/null ||
    fail "tmux could not start"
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

# wait_for_row N TEXT: waits up to 5 s for row N to read TEXT exactly.
wait_for_row() {
  local i
  for i in $(seq 250); do
    [ "$(screen_row "$1")" = "$2" ] && return 0
    sleep 0.02
  done
  fail "row $1 never read '$2' (it reads '$(screen_row "$1")')"
}

# wait_for_end SECONDS: waits for the program to end; fails unless its exit status is 0 and
# the terminal modes are as they were before it started.
wait_for_end() {
  local i steps=$(($1 * 50))
  for i in $(seq "$steps"); do
    [ -s "$e2e_dir/after" ] && break
    sleep 0.02
  done
  [ -s "$e2e_dir/after" ] || fail "the program did not end within $1 s"
  [ "$(cat "$e2e_dir/status")" = 0 ] || fail "exit status $(cat "$e2e_dir/status")"
  cmp -s "$e2e_dir/before" "$e2e_dir/after" ||
    fail "terminal modes changed: $(cat "$e2e_dir/before") -> $(cat "$e2e_dir/after")"
}

# Waits for the start prompt, then Enter leads to the main menu's prompt.
go_to_menu() {
  wait_for_row 24 "                   Voulez-vous continuer (N ou <─┘=Oui) : ?"
  tmx send-keys -t e2e Enter
  wait_for_row 2 "                           ***** MENU PRINCIPAL *****"
  wait_for_row 23 "             Votre CHOIX (<─┘=1 ou 2, 3, 4, 5, 6, 7 ou 8=Quit)  ?"
}

# ---- Yagi designer, results file and error box ----

# type_line TEXT: types TEXT literally, then Enter. Type at most 14 characters at a time: the
# program keeps 15 keys ahead and drops the rest.
type_line() {
  if [ -n "$1" ]; then tmx send-keys -t e2e -l "$1"; fi
  tmx send-keys -t e2e Enter
}

# design_yagi FREQUENCY COUNT ELEMENT_MM BOOM_MM MOUNTING: from the main menu's prompt, answers
# the design dialogue in millimetres, accepts the criteria and waits for the save question.
design_yagi() {
  type_line ""
  wait_for_row 4 "                 Fréquence centrale de l'antenne en MHz   ?"
  type_line "$1"
  wait_for_row 6 "                 Combien d'éléments  (MAXI 48)            ?"
  type_line "$2"
  wait_for_row 9 "           Quelle unité choisissez-vous ... <A/M>   ?"
  type_line M
  wait_for_row 11 "                 Diamètre des éléments (en mm)            ?"
  type_line "$3"
  wait_for_row 13 "                 Diamètre ou arête du boom (en mm)        ?"
  type_line "$4"
  wait_for_row 23 "                 Votre CHOIX (1 ou 2 ou 3) : ?"
  type_line "$5"
  wait_for_row 23 "               Acceptez-vous ces données (<─┘=Oui ou N=Non) : ?"
  type_line ""
  wait_for_row 22 "       Voulez-vous ENREGISTRER les résultats (<─┘=Oui ou Q=Quit) :  ?"
}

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

# wait_for_box NUMBER MESSAGE: waits up to 5 s for the error box of that number and message.
wait_for_box() {
  local i expected
  expected=$(expected_box "$1" "$2")
  for i in $(seq 250); do
    [ "$(box_text)" = "$expected" ] && return 0
    sleep 0.02
  done
  fail "the box for error $1 '$2' never showed (box: '$(box_text)')"
}

# answer_boxes_until_header NUMBER MESSAGE: answers Yes (Enter) to each box, which must all be
# that error, until the result screen behind the box shows its header row; the last box stays
# unanswered. Each Enter is sent once the program has read the one before (its read count in
# /proc grows), so that no key is left over for the next answer.
answer_boxes_until_header() {
  local i j box expected pid read_before
  expected=$(expected_box "$1" "$2")
  pid=$(program_pid)
  [ -n "$pid" ] || fail "program pid not found"
  for i in $(seq 500); do
    box=$(box_text)
    if [ -n "$box" ]; then
      [ "$box" = "$expected" ] || fail "a box other than error $1 showed: '$box'"
      [[ "$(screen_row 2)" =~ $e2e_header_pattern ]] && return 0
      read_before=$(sed -n 's/^rchar: //p' "/proc/$pid/io")
      tmx send-keys -t e2e Enter
      for j in $(seq 250); do
        [ "$(sed -n 's/^rchar: //p' "/proc/$pid/io")" -gt "$read_before" ] && break
        sleep 0.02
      done
    fi
    sleep 0.02
  done
  fail "the result screen never showed its header behind a box for error $1"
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
