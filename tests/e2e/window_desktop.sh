#!/usr/bin/env bash
# The window as a desktop user has it, under Xvfb:
#   - its title bar icon: _NET_WM_ICON holds the program's 48x48 icon;
#   - a results-file name typed on a French keyboard ("ré"), completed by Ctrl+V from the
#     clipboard ("glé", set by xclip) and by the middle button from the primary selection
#     ("_collé"), is found on disk under its UTF-8 name réglé_collé.txt, as the terminal names
#     it, and written in code page 437 inside;
#   - the error signal, with or without a sound card, writes nothing on standard error (ALSA
#     reports every card it does not find);
#   - with nothing blinking (the last key wait) the idle window does not wake at all;
#   - chosen as a fallback from a terminal (TERM=dumb), it ends on SIGINT and on SIGTERM with
#     status 0, as with --window;
#   - a display that does not answer (a stopped X server) or is not there: status 1 and a French
#     line, the program giving up by itself, nothing shown.
source "$(dirname "$0")/support/xvfb_window.bash" "$1"
source "$(dirname "$0")/support/tmux_server.bash"
trap 'tmux_cleanup; e2e_cleanup' EXIT
command -v xclip >/dev/null || fail "xclip is missing (make deps installs it)"

start_xvfb
setxkbmap -layout fr || fail "setxkbmap could not set the French layout"
start_window
icon=$(xprop -id "$e2e_window" -notype _NET_WM_ICON | head -c 200)
[[ "$icon" == *"Icon (48 x 48)"* ]] || fail "no 48x48 _NET_WM_ICON on the window: '$icon'"

go_to_menu
design_yagi 144 10 6 20 3
type_line ""
prompt="       Nom du FICHIER (sans extension) : ? "
wait_for_row 23 "${prompt% }"
xdotool type --delay 50 r
xdotool key --delay 50 eacute
wait_for_row 23 "${prompt}ré"
# paste SELECTION TEXT ANSWER XDOTOOL_ARGUMENTS...: xclip serves TEXT as the selection until it
# has been read twice, once here to know it is served, once by the program; the keys or click
# of xdotool paste it; the answer then reads ANSWER.
selection_is() { [ "$(xclip -o -selection "$1" 2>/dev/null)" = "$2" ]; }
paste() {
  printf '%s' "$2" | timeout "$(e2e_deadline 30)" xclip -selection "$1" -loops 2 &
  local owner=$!
  poll_until 20 selection_is "$1" "$2" || fail "xclip never served the $1 selection"
  xdotool "${@:4}"
  wait_for_row 23 "${prompt}$3"
  wait "$owner" || fail "the $1 selection was never read"
}
paste clipboard "glé" "réglé" key ctrl+v
paste primary "_collé" "réglé_collé" click 2
xdotool key Return
wait_for_row 24 "          Continuer avec ces valeurs (<─┘=Oui N=Non ou Q=Quit) :  ?"
saved=$'r\xc3\xa9gl\xc3\xa9_coll\xc3\xa9.txt'
[ -f "$e2e_dir/$saved" ] || fail "no file $saved: $(cd "$e2e_dir" && ls | od -c | head -3)"
type_line Q
wait_for_row 12 "            SOUHAITEZ-VOUS VRAIMENT QUITTER LE PROGRAMME   <O/N> ?"
type_line O
wait_for_row 25 "Press any key to continue"
# Inside, the name is written in code page 437 like every text of the file.
[ "$(sed -n 4p "$e2e_dir/$saved" | od -An -c)" = "$(printf '       r\202gl\202_coll\202.txt\r\n' | od -An -c)" ] ||
  fail "line 4 of $saved: $(sed -n 4p "$e2e_dir/$saved" | od -An -c)"
xdotool key x
wait_for_end

# Quitting from the main menu: a refused answer sounds the error signal, through whatever
# audio the machine has or none, without a word on standard error; nothing blinks at the last
# wait, and the program sleeps until a key comes.
start_window
go_to_menu
type_line 8
prompt="            SOUHAITEZ-VOUS VRAIMENT QUITTER LE PROGRAMME   <O/N> ?"
wait_for_row 12 "$prompt"
xdotool type x
wait_for_row 12 "$prompt x"
xdotool key Return
# The answer rubbed out: the refusal and its signal have been given.
wait_for_row 12 "$prompt"
type_line O
wait_for_row 25 "Press any key to continue"
# The window's thread, once it has gone to sleep for the key, stays asleep.
switches() { sed -n 's/^voluntary_ctxt_switches:[[:space:]]*//p' "/proc/$e2e_program_pid/status"; }
asleep_for() { local before; before=$(switches); sleep "$1"; [ "$(switches)" = "$before" ]; }
poll_until 20 asleep_for 0.5 || fail "the window never went to sleep at the last wait"
before=$(switches)
sleep 1.5
[ "$(switches)" = "$before" ] || fail "the idle window woke $(($(switches) - before)) times in 1.5 s"
xdotool key x
wait_for_end
[ ! -s "$e2e_dir/stderr" ] || fail "the program wrote on standard error"

# The window chosen because the terminal cannot be used: SIGINT, then SIGTERM, end it. Each
# run has a tmux server of its own.
status_written() { [ -s "$e2e_dir/status" ]; }
for signal in INT TERM; do
  rm -f "$e2e_dir/status"
  tmux_start fallback 80 25 "$e2e_dir" \
    "env DISPLAY=$DISPLAY TERM=dumb LANG=C.UTF-8 '$e2e_binary' 2>'$e2e_dir/stderr'; echo \$? > '$e2e_dir/status'; sleep $(e2e_deadline 60)"
  e2e_window=$("$e2e_probe" find Untitled "$(e2e_deadline 60)") || fail "the fallback window did not open"
  wait_for_row 24 "                   Voulez-vous continuer (N ou <─┘=Oui) : ?"
  pid=$(ps -o pid= --ppid "$(tmx display-message -p -t fallback '#{pane_pid}')" | head -1 | tr -d ' ')
  [ -n "$pid" ] || fail "the fallback program's pid was not found"
  kill -"$signal" "$pid"
  poll_until 20 status_written
  [ "$(cat "$e2e_dir/status" 2>/dev/null)" = 0 ] || fail "SIG$signal did not end the fallback window with status 0"
  grep -q "ouverture d'une fenêtre à la place" "$e2e_dir/stderr" || fail "no notice of the fallback"
  tmux_stop
done
e2e_window=""

# No display to be had: a stopped X server accepts the connection and never answers; a display
# number nothing listens on (held unused) refuses it. The program gives up by itself: at the
# deadline timeout would end it with status 124.
launch_xvfb 640x480x24
stopped=$e2e_launched_display
kill -STOP "$e2e_launched_pid"  # the cleanup lets it go on to end
hold_unused_display
for display in "$stopped" "$e2e_unused_display"; do
  for request in "" --window; do
    env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" LANG=C.UTF-8 \
      timeout "$(e2e_deadline 20)" "$e2e_binary" $request </dev/null >"$e2e_dir/stdout" 2>"$e2e_dir/stderr"
    status=$?
    [ "$status" = 1 ] || fail "DISPLAY=$display $request: status $status, not 1"
    [ "$(cat "$e2e_dir/stderr")" = "yagoplan : impossible d'ouvrir la fenêtre (l'affichage graphique « $display » ne répond pas)." ] ||
      fail "DISPLAY=$display $request: message '$(cat "$e2e_dir/stderr")'"
    [ ! -s "$e2e_dir/stdout" ] || fail "DISPLAY=$display $request: wrote on standard output"
  done
done
echo "window_desktop: passed"
