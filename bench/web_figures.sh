#!/usr/bin/env bash
# Figures of the page (make web first) in headless Chromium, beside a floor page built with the
# same toolchain (bench/web_floor: a 640x400 canvas painted blue from WebAssembly at start):
#   - load to the first frame showing blue, page / floor, 31 cold loads each alternated (HTTP
#     cache off), alternated,
#   - the size of the folder, raw and gzip-compressed (what a static host serves),
#   - timers fired and script time over 10 s idle at the menu (the cursor blinks) and at the
#     last key wait (nothing blinks).
# Usage: bench/web_figures.sh [BUILD_WEB_DIR]   (the floor is built in BUILD_WEB_DIR-floor)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
web=$(cd "${1:-$root/build-web}" && pwd)
floor=$web-floor
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

mkdir -p "$floor"
em++ -std=c++20 -Os -fexceptions -mbulk-memory -sENVIRONMENT=web -sDYNAMIC_EXECUTION=0 \
  "$root/bench/web_floor/floor.cpp" -o "$floor/floor.js"
cp "$root/bench/web_floor/index.html" "$root/web/yagoplan.css" "$floor"/
/usr/bin/python3 "$root/bench/web_figures.py" "$web" "$floor"
