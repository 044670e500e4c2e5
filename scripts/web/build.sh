#!/usr/bin/env bash
# make web: the static pages in OUT_DIR, ready for any static host:
#   index.html, yagoplan.css, page.js (written by hand, web/), yagoplan.js and yagoplan.wasm
#   (the program compiled with Debian's Emscripten); the design form calcul.html, calcul.css and
#   its folder of ES modules form/ (by hand, with its catalogs from po/*.po) and yagoplan-calcul.js and .wasm (the command line);
#   the form's solver:
#   solver-worker.js (by hand) and nec2c.js and .wasm (scripts/web/nec2c.sh); the web app's
#   manifest and its icons (PNG from share/yagoplan.svg); the icon and the licence; last, the
#   service worker sw.js, which keeps every other file for offline use (scripts/web/service_worker.sh).
#   scripts/web/build.sh OUT_DIR    (the CMake tree goes to OUT_DIR-cmake)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
tree=$out-cmake
jobs=$(nproc 2>/dev/null || echo 2)

for tool in emcmake em++ g++ node rsvg-convert; do
  command -v "$tool" >/dev/null || { echo "web: $tool is missing (make deps installs it)" >&2; exit 1; }
done
# Emscripten's JavaScript tools need Debian's Node modules (acorn) when node is not Debian's.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The glyph table is generated on the build machine.
mkdir -p "$tree/generated"
glyphs=$tree/generated/window_glyphs.cpp
if [ ! -s "$glyphs" ] || [ "$root/tools/make_glyph_table.cpp" -nt "$glyphs" ]; then
  g++ -std=c++20 -O1 -I"$root/src" "$root/tools/make_glyph_table.cpp" -o "$tree/make_glyph_table"
  "$tree/make_glyph_table" /usr/share/unifont/unifont.hex "$glyphs"
fi

emcmake cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=MinSizeRel -DYAGOPLAN_TESTS=OFF \
  -DYAGOPLAN_WINDOW_GLYPHS="$glyphs" >/dev/null
nice -n 19 cmake --build "$tree" -j "$jobs"

cp "$root"/web/index.html "$root"/web/yagoplan.css "$root"/web/page.js "$out"/
cp "$root"/web/calcul.html "$root"/web/calcul.css "$root"/web/solver-worker.js "$out"/
rm -rf "$out/form" && cp -r "$root"/web/form "$out"/
/usr/bin/python3 "$root/scripts/web/form_messages.py" "$root/po" "$out/form"
cp "$tree"/yagoplan.js "$tree"/yagoplan.wasm "$tree"/yagoplan-calcul.js "$tree"/yagoplan-calcul.wasm "$out"/
bash "$root/scripts/web/nec2c.sh" "$out" "$tree"
cp "$root"/share/yagoplan.svg "$root"/web/yagoplan.webmanifest "$out"/
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$root"/share/yagoplan.svg -o "$out/yagoplan-$size.png"
done
cp "$root"/LICENSE "$out"/LICENSE.txt
bash "$root/scripts/web/service_worker.sh" "$out"
echo "web: $out/index.html"
