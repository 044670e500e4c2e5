#!/usr/bin/env bash
# Where SDL2 cannot be loaded (a private library folder holds an unloadable libSDL2-2.0.so.0):
# a command gives the same output as with SDL and maps only the C and C++ runtime libraries; the
# terminal runs, maps ncursesw beside them and nothing else (no display, sound or D-Bus library),
# sounds the bell for its tones and ends with status 0; the window refuses in French with
# status 1. Where ncursesw cannot be loaded, the command still works and the terminal refuses
# in French with status 1.
source "$(dirname "$0")/support/tmux_session.bash" "$1"

no_sdl="$e2e_dir/no-sdl"
mkdir -p "$no_sdl"
: >"$no_sdl/libSDL2-2.0.so.0"

# only_runtime_libraries [NAME...]: fails unless every shared library named on standard input
# (one path or name a line) is one of the C and C++ runtime's (or a sanitizer's, in those
# builds), a charset module of the C library or one of NAME... (libfoo for libfoo.so.N).
only_runtime_libraries() {
  local allowed="ld-linux[^/]*|libc|libm|libstdc\+\+|libgcc_s|libdl|libpthread|librt|libasan|libubsan" others name
  for name in "$@"; do allowed+="|$name"; done
  others=$(grep -o '[^/ ]*\.so[.0-9]*$' | sort -u | grep -Ev "^($allowed)\.so[.0-9]*\$" | grep -Ev '^[A-Z0-9_-]+\.so$')
  [ -z "$others" ] || fail "mapped beyond the runtime: $(echo $others)"
}
# mapped_libraries PID: the shared libraries the process maps.
mapped_libraries() { awk '$6 ~ /\.so/ { print $6 }' "/proc/$1/maps"; }

# ---- The command line ----
design=(yagi --frequency 144 --elements 48 --element-diameter 6 --boom-diameter 20 --mounting 3 --format json)
"$e2e_binary" "${design[@]}" >"$e2e_dir/with.json" || fail "the command failed with SDL"
env LD_LIBRARY_PATH="$no_sdl" LD_DEBUG=files LD_DEBUG_OUTPUT="$e2e_dir/loaded" \
  "$e2e_binary" "${design[@]}" >"$e2e_dir/without.json" || fail "the command failed without SDL"
cmp -s "$e2e_dir/with.json" "$e2e_dir/without.json" || fail "the command's output changed without SDL"
ls "$e2e_dir"/loaded.* >/dev/null 2>&1 || fail "the dynamic loader reported nothing"
# Every library the loader opened, linked or loaded later: "file=NAME [0];  needed by ...".
sed -n 's/.*file=\([^ ]*\) \[.*/\1/p' "$e2e_dir"/loaded.* >"$e2e_dir/command-libraries"
grep -q '^libc\.so' "$e2e_dir/command-libraries" || fail "no library in the loader's report"
only_runtime_libraries <"$e2e_dir/command-libraries"

# ---- The terminal ----
e2e_env="LD_LIBRARY_PATH=$no_sdl"
start_program 80 25
go_to_menu
pid=$(program_pid)
only_runtime_libraries libncursesw libtinfo < <(mapped_libraries "$pid")
# A refused answer at the quit confirmation sounds the error signal: the bell, without SDL.
tmx send-keys -t e2e 8 Enter
prompt="            SOUHAITEZ-VOUS VRAIMENT QUITTER LE PROGRAMME   <O/N> ?"
wait_for_row 12 "$prompt"
tmx send-keys -t e2e x Enter
bell_rung() { [ "$(tmx display-message -p -t e2e '#{window_bell_flag}')" = 1 ]; }
poll_until 20 bell_rung || fail "no bell for the error signal"
wait_for_row 12 "$prompt"
only_runtime_libraries libncursesw libtinfo < <(mapped_libraries "$pid")
tmx send-keys -t e2e O Enter
wait_for_row 25 "Press any key to continue"
tmx send-keys -t e2e x
wait_for_end

# ---- The window ----
message="yagoplan : impossible d'ouvrir la fenêtre (libSDL2-2.0.so.0 est introuvable) ; elle a besoin du paquet libsdl2-2.0-0."
for arguments in "--window" ""; do
  # No display is ever reached: the library is looked for first.
  env LD_LIBRARY_PATH="$no_sdl" DISPLAY=:99 LANG=C.UTF-8 "$e2e_binary" $arguments \
    </dev/null >"$e2e_dir/stdout" 2>"$e2e_dir/stderr"
  status=$?
  [ "$status" = 1 ] || fail "window ${arguments:-(automatic)}: status $status, not 1"
  [ "$(cat "$e2e_dir/stderr")" = "$message" ] || fail "window ${arguments:-(automatic)}: '$(cat "$e2e_dir/stderr")'"
  [ ! -s "$e2e_dir/stdout" ] || fail "window ${arguments:-(automatic)}: wrote on standard output"
done
# ---- Without ncursesw: the command line still works, the terminal refuses in French ----
no_curses="$e2e_dir/no-curses"
mkdir -p "$no_curses"
: >"$no_curses/libncursesw.so.6"
env LD_LIBRARY_PATH="$no_curses" "$e2e_binary" "${design[@]}" >"$e2e_dir/without-curses.json" ||
  fail "the command failed without ncursesw"
cmp -s "$e2e_dir/with.json" "$e2e_dir/without-curses.json" || fail "the command's output changed without ncursesw"
tmux_stop
rm -f "$e2e_dir/status"
# No display either: nothing to fall back on.
e2e_env="LD_LIBRARY_PATH=$no_curses DISPLAY= WAYLAND_DISPLAY="
start_program 80 25
wait_for_file "$e2e_dir/status" "the terminal without ncursesw did not end"
[ "$(cat "$e2e_dir/status" 2>/dev/null)" = 1 ] || fail "the terminal without ncursesw: status $(cat "$e2e_dir/status" 2>/dev/null)"
said=$(tmx capture-pane -p -J -t e2e | sed '/^$/d')
[ "$said" = "yagoplan : impossible d'utiliser le terminal (libncursesw.so.6 est introuvable ; le terminal a besoin du paquet libncursesw6)." ] ||
  fail "the terminal without ncursesw says '$said'"
echo "start_without_sdl: passed"
