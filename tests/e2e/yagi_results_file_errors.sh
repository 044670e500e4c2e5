#!/usr/bin/env bash
# Results files that cannot be written, on the real terminal: the error box with the right
# number and message; Yes (Enter) lets the result screens go on, each later write to the file
# that could not be opened reports error 52; No ends the program at once with status 0 and the
# terminal's modes restored (a "Press any key to continue" wait would not end).
#   missing directory: 76 "Path not found", then Yes, 52 ..., No
#   missing directory: 76, then No at once
#   /dev/full (plein.txt is a link to it): the first write gives 75, and so does the next
#   an existing file that cannot be written: 70 "Permission denied", the file is left alone
#   a name of 255 characters, the longest answer: 53 "File not found" (name too long)
#   control characters typed into the name (Ctrl+A, Ctrl+U, Ctrl+W, an Escape left alone for
#   longer than ESCDELAY, then "[A" as plain keys): the answer keeps them as typed, the name is
#   refused with 53 "File not found" and nothing is created
binary=$1
support="$(dirname "$0")/support/tmux_session.bash"

# How this machine can refuse a file to the program: "immutable" (chattr +i), "owner" (a
# read-only file when not root) or "other-user" (root runs the program as nobody); "" when
# none works.
read_only_way() {
  local dir
  dir=$(mktemp -d)
  touch "$dir/test"
  if chattr +i "$dir/test" 2>/dev/null; then
    chattr -i "$dir/test"
    echo immutable
  elif [ "$(id -u)" != 0 ]; then
    echo owner
  elif setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null &&
    setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$(readlink -f "$binary")"; then
    echo other-user
  fi
  rm -rf "$dir"
}

# shown_k: how many "k"s the screen shows (no other text on this road has one).
shown_k() { tmx capture-pane -p -t e2e | tr -cd k | wc -c; }

shows_k() { [ "$(shown_k)" = "$1" ]; }
shows_k_but() { [ "$(shown_k)" != "$1" ]; }

# type_long_name LENGTH: types LENGTH "k"s a few keys at a time, each batch once echoed.
type_long_name() {
  local typed=0 batch
  while [ "$typed" -lt "$1" ]; do
    batch=$(($1 - typed < 10 ? $1 - typed : 10))
    tmx send-keys -t e2e -l "$(printf 'k%.0s' $(seq "$batch"))"
    typed=$((typed + batch))
    poll_until 20 shows_k "$typed" || fail "$typed keys typed, $(shown_k) shown"
  done
}

# refuse CASE: one run in its own tmux server and directory.
refuse() (
  source "$support" "$binary"
  case $1 in
    read-only)
      printf 'ancien\r\n' > "$e2e_dir/protege.txt"
      case $way in
        immutable)
          chattr +i "$e2e_dir/protege.txt" || fail "chattr +i failed"
          trap 'chattr -i "$e2e_dir/protege.txt"; e2e_cleanup' EXIT
          ;;
        owner) chmod 444 "$e2e_dir/protege.txt" ;;
        other-user)
          chmod 755 "$e2e_dir"
          chmod 444 "$e2e_dir/protege.txt"
          e2e_env="setpriv --reuid=65534 --regid=65534 --clear-groups"
          ;;
      esac
      ;;
    full) ln -s /dev/full "$e2e_dir/plein.txt" ;;
    control) e2e_env="ESCDELAY=50" ;;
  esac
  start_program 80 25
  go_to_menu
  design_yagi 144 10 6 20 3
  case $1 in
    missing-yes | missing-no) name_results_file nulle/part ;;
    full) name_results_file plein ;;
    read-only) name_results_file protege ;;
    long-name)
      type_line ""
      wait_for_row 23 "       Nom du FICHIER (sans extension) : ?"
      type_long_name 255
      # The answer is full: five more keys are refused, so a Backspace leaves 254.
      tmx send-keys -t e2e -l kkkkk
      tmx send-keys -t e2e BSpace
      poll_until 20 shows_k_but 255
      [ "$(shown_k)" = 254 ] || fail "the answer took more than 255 characters"
      type_line k
      ;;
    control)
      type_line ""
      wait_for_row 23 "       Nom du FICHIER (sans extension) : ?"
      tmx send-keys -t e2e a C-a b C-u c C-w d e Escape
      # Once shown, the Escape is a key of its own (past ESCDELAY), and "[A" two more.
      wait_for_row 23 "       Nom du FICHIER (sans extension) : ? a☺b§c↨de←"
      tmx send-keys -t e2e -l '[Af'
      wait_for_row 23 "       Nom du FICHIER (sans extension) : ? a☺b§c↨de←[Af"
      tmx send-keys -t e2e Enter
      ;;
  esac
  case $1 in
    missing-yes)
      wait_for_box 76 "Path not found"
      tmx send-keys -t e2e Enter
      wait_for_box 52 "Bad file name or number"
      answer_boxes_until_header 52 "Bad file name or number"
      ;;
    missing-no) wait_for_box 76 "Path not found" ;;
    full)
      wait_for_box 75 "Path/File access error"
      answer_boxes_until_header 75 "Path/File access error"
      ;;
    read-only)
      wait_for_box 70 "Permission denied"
      tmx send-keys -t e2e Enter
      wait_for_box 52 "Bad file name or number"
      answer_boxes_until_header 52 "Bad file name or number"
      ;;
    long-name | control)
      wait_for_box 53 "File not found"
      tmx send-keys -t e2e Enter
      wait_for_box 52 "Bad file name or number"
      answer_boxes_until_header 52 "Bad file name or number"
      ;;
  esac
  tmx send-keys -t e2e N
  wait_for_end
  case $1 in
    missing-*) [ ! -e "$e2e_dir/nulle" ] || fail "a directory was created" ;;
    read-only) [ "$(cat "$e2e_dir/protege.txt")" = $'ancien\r' ] || fail "the read-only file was changed" ;;
  esac
  created=$(find "$e2e_dir" -mindepth 1 ! -name before ! -name after ! -name status ! -name protege.txt ! -name plein.txt)
  [ -z "$created" ] || fail "files were created: $created"
  echo "yagi_results_file_errors: $1 passed"
)

way=$(read_only_way)
for case in missing-yes missing-no full read-only long-name control; do
  if [ "$case" = read-only ] && [ -z "$way" ]; then
    echo "yagi_results_file_errors: read-only SKIPPED: neither chattr +i nor another user is available"
    continue
  fi
  refuse "$case" || exit 1
done
echo "yagi_results_file_errors: passed"
