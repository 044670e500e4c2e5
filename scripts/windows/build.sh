#!/usr/bin/env bash
# make windows: cross-builds yagoplan.exe with MinGW-w64 (window back-end and tone player, SDL2
# linked in) and the solver nec2c.exe it runs from its own folder, then the installer and zip,
# all in BUILD_DIR:
#   yagoplan.exe, nec2c.exe, yagoplan-VERSION-setup.exe,
#   yagoplan-VERSION-win64.zip (one folder yagoplan-VERSION/)
#   scripts/windows/build.sh BUILD_DIR [--with-tests]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(mkdir -p "$1" && cd "$1" && pwd)
with_tests=${2:-}
version=$(bash "$root/scripts/project_version.sh")
jobs=$(nproc 2>/dev/null || echo 2)

for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-windres makensis zip \
  rsvg-convert icotool; do
  command -v "$tool" >/dev/null || { echo "windows: $tool is missing (make deps installs it)" >&2; exit 1; }
done

bash "$root/scripts/windows/prerequisites.sh" "$build" $with_tests

# The glyph table is generated on the build machine.
mkdir -p "$build/generated"
if [ ! -s "$build/generated/window_glyphs.cpp" ] ||
  [ "$root/tools/make_glyph_table.cpp" -nt "$build/generated/window_glyphs.cpp" ]; then
  g++ -std=c++20 -O1 -I"$root/src" "$root/tools/make_glyph_table.cpp" -o "$build/make_glyph_table"
  "$build/make_glyph_table" /usr/share/unifont/unifont.hex "$build/generated/window_glyphs.cpp"
fi

# The icon in every size Windows shows (title bars, Explorer, the task bar, large icons), drawn
# from the SVG; the 256-pixel one stored as PNG, as Windows expects.
icon=$build/generated/yagoplan.ico
if [ ! -s "$icon" ] || [ "$root/share/yagoplan.svg" -nt "$icon" ]; then
  sizes=()
  for size in 16 24 32 48 256; do
    rsvg-convert -w $size -h $size "$root/share/yagoplan.svg" -o "$build/generated/icon-$size.png"
    sizes+=("$build/generated/icon-$size.png")
  done
  icotool -c -o "$icon" "${sizes[@]:0:4}" -r "${sizes[4]}"
fi

tests=OFF
[ "$with_tests" = --with-tests ] && tests=ON
cmake -S "$root" -B "$build/cmake" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$(cat "$build/prefix-path")" -DYAGOPLAN_TESTS=$tests \
  -DYAGOPLAN_WINDOW_GLYPHS="$build/generated/window_glyphs.cpp" -DYAGOPLAN_WINDOWS_ICON="$icon" >/dev/null
nice -n 19 cmake --build "$build/cmake" -j "$jobs"
x86_64-w64-mingw32-strip -o "$build/yagoplan.exe" "$build/cmake/yagoplan.exe"
nec2c_dir=$(sed -n 1p "$build/nec2c-path")
nec2c_version=$(sed -n 2p "$build/nec2c-path")
cp "$nec2c_dir/nec2c.exe" "$build/nec2c.exe"

# The licence and the French notes, with Windows line ends.
license=$root/LICENSE
[ -f "$license" ] || license=/usr/share/common-licenses/GPL-3
stage=$build/stage
rm -rf "$stage"
mkdir -p "$stage"
cp "$build/yagoplan.exe" "$stage/yagoplan.exe"
sed 's/\r*$/\r/' "$license" > "$stage/LICENSE.txt"
sed "s/@VERSION@/$version/g; s/\r*\$/\r/" "$root/packaging/windows/LISEZMOI.txt" > "$stage/LISEZMOI.txt"
cp "$build/nec2c.exe" "$stage/nec2c.exe"

# nec2c's note: where it comes from, and its licence quoted from its own source's files.
note=$root/packaging/windows/NEC2C-LICENCE.txt
statement=$(awk -f "$root/scripts/windows/dep5_licence.awk" "$nec2c_dir/copyright") ||
  { echo "windows: no licence of nec2c's files in $nec2c_dir/copyright" >&2; exit 1; }
copying_title=$(grep -m2 -v '^[[:space:]]*$' "$nec2c_dir/COPYING" | sed 's/^[[:space:]]*//; s/[[:space:]]*$//' |
  paste -sd' ' | sed 's/[\\|&]/\\&/g')
{
  sed '/^@DEBIAN_COPYRIGHT@$/,$d' "$note"
  printf '%s\n' "$statement" | expand | sed 's/^/    /; s/[[:space:]]*$//'
  sed '1,/^@DEBIAN_COPYRIGHT@$/d' "$note"
} | sed "s|@NEC2C_VERSION@|$nec2c_version|g; s|@NEC2C_SOURCE_VERSION@|${nec2c_version%+b*}|g;
  s|@COPYING_TITLE@|$copying_title|g; s/\r*\$/\r/" > "$stage/NEC2C-LICENCE.txt"

makensis -V2 -DVERSION=$version -DEXE="$stage/yagoplan.exe" -DLICENSE="$stage/LICENSE.txt" \
  -DLISEZMOI="$stage/LISEZMOI.txt" -DNEC2C="$stage/nec2c.exe" -DNEC2C_LICENCE="$stage/NEC2C-LICENCE.txt" \
  -DICON="$icon" \
  -DOUTFILE="$build/yagoplan-$version-setup.exe" "$root/packaging/windows/yagoplan.nsi"

# The zip holds one folder, yagoplan-VERSION/, so that unpacking it scatters nothing.
rm -rf "$build/yagoplan-$version-win64.zip" "$build/zip"
mkdir -p "$build/zip/yagoplan-$version"
cp "$stage/yagoplan.exe" "$stage/nec2c.exe" "$stage/LICENSE.txt" "$stage/LISEZMOI.txt" "$stage/NEC2C-LICENCE.txt" \
  "$build/zip/yagoplan-$version/"
(cd "$build/zip" && zip -q -X -r "$build/yagoplan-$version-win64.zip" "yagoplan-$version")
rm -rf "$build/zip"
echo "windows: $build/yagoplan.exe, nec2c.exe, yagoplan-$version-setup.exe, yagoplan-$version-win64.zip"
