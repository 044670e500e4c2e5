#!/usr/bin/env bash
# The installer under Wine: a silent install (/S) puts yagoplan.exe, nec2c.exe, the licences,
# the notes and the uninstaller in Program Files, a Start-menu entry and a desktop shortcut, and
# the entry in the list of programs with its publisher, size and help link; the installed
# program computes a pattern with the nec2c.exe beside it, starts and shows the banner; the
# silent uninstaller takes all of it away again.
#   installer.sh yagoplan-VERSION-setup.exe window_probe BUILD_DIR
source "$(dirname "$0")/support/wine_window.bash" "$@"
drive_c=$WINEPREFIX/drive_c
installed=$drive_c/Program\ Files/YAGOPLAN
menu=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/YAGOPLAN
desktop=$drive_c/users/Public/Desktop/YAGOPLAN.lnk

start_xvfb  # before any Wine program, so that Wine's desktop has a display
timeout 300 "$wine_program" "$e2e_binary" /S </dev/null >"$e2e_dir/install.log" 2>&1 || fail "the installer failed"
for file in yagoplan.exe nec2c.exe LICENSE.txt LISEZMOI.txt NEC2C-LICENCE.txt uninstall.exe; do
  [ -f "$installed/$file" ] || fail "$file is not installed"
done
[ -f "$menu/YAGOPLAN.lnk" ] || fail "no Start-menu entry"
[ -f "$desktop" ] || fail "no desktop shortcut"
for file in yagoplan.exe nec2c.exe; do
  cmp -s "$installed/$file" "$(dirname "$e2e_binary")/$file" || fail "the installed $file is not the one built"
done
grep -q "(fichier LICENSE.txt)" "$installed/LISEZMOI.txt" || fail "LISEZMOI.txt does not name LICENSE.txt"
# The entry in Windows' list of programs: publisher, size (KiB, the files' own) and help link.
entry=$(timeout 120 "$wine_program" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\YAGOPLAN' 2>/dev/null | tr -d '\r')
value() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" <<<"$entry"; }
[ "$(value Publisher)" = "Les auteurs de YAGOPLAN" ] || fail "Publisher '$(value Publisher)' in: $entry"
[ "$(value HelpLink)" = 'C:\Program Files\YAGOPLAN\LISEZMOI.txt' ] || fail "HelpLink '$(value HelpLink)'"
size_kib=$(($(value EstimatedSize)))
files_kib=$(($(cat "$installed"/*.exe "$installed"/*.txt | wc -c) / 1024))
[ "$size_kib" -ge "$files_kib" ] && [ "$size_kib" -le $((files_kib + 64)) ] ||
  fail "EstimatedSize $size_kib KiB for $files_kib KiB of files"

# The installed program finds its nec2c.exe: the same pattern as the program built.
pattern=(yagi --frequency 144 --elements 10 --element-diameter 6 --boom-diameter 20 --mounting 3 --format json --pattern)
compute_pattern() {
  (cd "$e2e_dir" && timeout 300 "$wine_program" "$1" "${pattern[@]}" --output "$2") </dev/null >"$e2e_dir/pattern.log" 2>&1 ||
    fail "$1 --pattern: $(cat "$e2e_dir/pattern.log")"
}
compute_pattern "C:\\Program Files\\YAGOPLAN\\yagoplan.exe" installed.json
compute_pattern "$(dirname "$e2e_binary")/yagoplan.exe" built.json
cmp -s "$e2e_dir/installed.json" "$e2e_dir/built.json" || fail "the installed program's pattern differs"
grep -q '^  "solver": {' "$e2e_dir/installed.json" || fail "no solver figures in: $(head -c 300 "$e2e_dir/installed.json")"

start_window "C:\\Program Files\\YAGOPLAN\\yagoplan.exe"
wait_for_row 2 "      ║                           YAGOPLAN                               ║"
"$e2e_probe" close "$e2e_window" || fail "WM_DELETE_WINDOW could not be sent"
wait_for_end 60

# The uninstaller runs a copy of itself and returns at once: wait for its work.
timeout 300 "$wine_program" "C:\\Program Files\\YAGOPLAN\\uninstall.exe" /S </dev/null >"$e2e_dir/uninstall.log" 2>&1 ||
  fail "the uninstaller failed"
poll_until 120 test ! -e "$installed" || fail "Program Files\\YAGOPLAN is still there: $(ls "$installed")"
poll_until 30 test ! -e "$menu" || fail "the Start-menu entry is still there"
poll_until 30 test ! -e "$desktop" || fail "the desktop shortcut is still there"
echo "windows installer: passed"
