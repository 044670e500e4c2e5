#!/usr/bin/env bash
# Checks the Debian packages the build needs; installs the missing ones when run as root.
set -eu
packages=(g++ make cmake pkg-config clang-format libncurses-dev libsdl2-dev libgtest-dev libbenchmark-dev tmux clang libclang-rt-14-dev
  x11-utils locales ncurses-term  # luit (in x11-utils), localedef charmaps, more terminal types
  unifont xvfb xdotool xfonts-base openbox x11-xkb-utils xkb-data)  # the window: glyphs, X server, keys
# The command line's checks: the NEC-2 solver and the Debian package tools.
packages+=(nec2c lintian dpkg-dev file)
# The message catalogs: msgfmt compiles po/*.po; xgettext and msgcmp check them complete.
packages+=(gettext)
# The workshop drawing's checks: an SVG renderer and an XML parser.
packages+=(librsvg2-bin libxml2-utils)
# The PDF drawing: cairo's headers (the program loads libcairo2 at run time); its checks read the
# PDF (pdfinfo, pdftotext, pdftoppm) and the JSON (jq).
packages+=(libcairo2-dev poppler-utils jq)
# The manual pages' checks: man renders them and finds the page of the locale.
packages+=(man-db)
# Measured sweeps: an independent Touchstone reader and the instrument files it ships.
packages+=(python3-scikit-rf)
# Windows: cross compiler, Wine for the tests, the installer, the zip, Debian's SDL2 sources.
packages+=(g++-mingw-w64-x86-64 wine64 nsis zip googletest)
# The window's icon at build time (libpng); its tests (xclip sets the clipboard); the Windows
# resources read back (icoutils: wrestool, icotool) and the zip listed (unzip).
packages+=(libpng-dev xclip icoutils unzip)
# The web page: Emscripten (with the acorn its tools need) and headless Chromium for the tests.
packages+=(emscripten node-acorn chromium chromium-driver python3-selenium)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" = 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
