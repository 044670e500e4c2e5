#!/usr/bin/env bash
# The installer under Wine: a silent install (/S) puts yagoplan.exe, the licence, the notes and
# the uninstaller in Program Files, a Start-menu entry and a desktop shortcut, and the entry in
# the list of programs with its publisher, size and help link; the installed
# program starts and shows the banner; the silent uninstaller takes all of it away again.
#   installer.sh yagoplan-VERSION-setup.exe window_probe BUILD_DIR
source "$(dirname "$0")/support/wine_window.bash" "$@"
drive_c=$WINEPREFIX/drive_c
installed=$drive_c/Program\ Files/YAGOPLAN
menu=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/YAGOPLAN
desktop=$drive_c/users/Public/Desktop/YAGOPLAN.lnk

start_xvfb  # before any Wine program, so that Wine's desktop has a display
timeout 300 "$wine_program" "$e2e_binary" /S </dev/null >"$e2e_dir/install.log" 2>&1 || fail "the installer failed"
for file in yagoplan.exe LICENSE.txt LISEZMOI.txt uninstall.exe; do
  [ -f "$installed/$file" ] || fail "$file is not installed"
done
[ -f "$menu/YAGOPLAN.lnk" ] || fail "no Start-menu entry"
[ -f "$desktop" ] || fail "no desktop shortcut"
cmp -s "$installed/yagoplan.exe" "$(dirname "$e2e_binary")/yagoplan.exe" || fail "the installed program is not the one built"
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
