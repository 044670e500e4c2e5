#!/usr/bin/env bash
# yagoplan.exe as Windows shows it: the manifest (per-monitor DPI awareness, common controls 6)
# and the icon in 16, 24, 32, 48 and 256 pixels, read back from the exe with icoutils; the zip
# holds one folder yagoplan-VERSION/, with nec2c.exe and its note naming the Debian source and
# quoting its licence. Then under Wine: the window never gets smaller than
# 640x400, and Ctrl+Break (Ctrl+Pause) ends the program with status 0.
#   desktop.sh yagoplan.exe window_probe BUILD_DIR
source "$(dirname "$0")/support/wine_window.bash" "$@"
for tool in wrestool icotool unzip; do
  command -v "$tool" >/dev/null || fail "$tool is missing (make deps installs it)"
done
version=$(bash "$(dirname "$0")/../../scripts/project_version.sh")

manifest=$(wrestool -x --raw --type=24 "$e2e_binary")
for needed in "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2" \
  '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>' \
  'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' "version=\"$version.0\""; do
  [[ "$manifest" == *"$needed"* ]] || fail "the manifest lacks '$needed': $manifest"
done
wrestool -x --type=14 "$e2e_binary" > "$e2e_dir/yagoplan.ico" || fail "no icon group in the exe"
sizes=$(icotool -l "$e2e_dir/yagoplan.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=32.*/\1x\2/p' | tr '\n' ' ')
[ "$sizes" = "16x16 24x24 32x32 48x48 256x256 " ] || fail "icon sizes '$sizes' ($(icotool -l "$e2e_dir/yagoplan.ico"))"

zip_file="$(dirname "$e2e_binary")/yagoplan-$version-win64.zip"
entries=$(unzip -Z1 "$zip_file" | sort | tr '\n' ' ')
folder=yagoplan-$version
[ "$entries" = "$folder/ $folder/LICENSE.txt $folder/LISEZMOI.txt $folder/NEC2C-LICENCE.txt $folder/nec2c.exe $folder/yagoplan.exe " ] ||
  fail "the zip holds: $entries"
unzip -p "$zip_file" "$folder/LISEZMOI.txt" | grep -q "(fichier LICENSE.txt)" ||
  fail "LISEZMOI.txt does not name LICENSE.txt"
unzip -p "$zip_file" "$folder/nec2c.exe" | cmp -s - "$(dirname "$e2e_binary")/nec2c.exe" || fail "the zip's nec2c.exe is not the one built"
# The note, Windows line ends aside: the Debian version and debian/copyright's own paragraphs.
note=$(unzip -p "$zip_file" "$folder/NEC2C-LICENCE.txt" | tr -d '\r')
nec2c_version=$(dpkg-query -W -f='${Version}' nec2c)
for needed in "paquet source « nec2c » de Debian, version $nec2c_version" "    Files: *" "    License: "; do
  [[ "$note" == *"$needed"* ]] || fail "NEC2C-LICENCE.txt lacks '$needed': $note"
done

start_window
wait_for_row 2 "      ║                           YAGOPLAN                               ║"
# Dragged smaller (here resized from outside, as a window manager does), it grows back.
xdotool windowsize "$e2e_window" 300 200
wait_for_size "640 400"
go_to_menu
xdotool key ctrl+Pause
wait_for_end 60
echo "windows desktop: passed"
