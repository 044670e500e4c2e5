#!/usr/bin/env bash
# Builds what the Windows build links or ships, once per machine, with the MinGW-w64 cross
# compiler: SDL2 and the solver nec2c (nec2c.exe) from Debian's own source packages of the
# versions the Linux build uses, fetched with a private apt source list and state under BUILD_DIR
# (the machine's apt setup is left alone: scripts/debian_source.bash), and GoogleTest from
# /usr/src/googletest. Each is installed in a cache folder outside the clone
# ($XDG_CACHE_HOME/yagoplan/windows, else ~/.cache/...), named after its version and the
# compiler's, so that every clone on the machine reuses it. Writes the CMake prefix path of the
# build to BUILD_DIR/prefix-path and nec2c's folder to BUILD_DIR/nec2c-path.
#   scripts/windows/prerequisites.sh BUILD_DIR [--with-tests]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(mkdir -p "$1" && cd "$1" && pwd)
with_tests=${2:-}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
jobs=$(nproc 2>/dev/null || echo 2)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/yagoplan/windows
compiler=gcc-$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
mkdir -p "$cache"
# One clone at a time builds into the cache; the others wait and reuse what it built.
exec 9>"$cache/.lock"
flock 9

source "$root/scripts/debian_source.bash"

# A library counts as built once its folder holds the stamp written after a complete install.
build_sdl2() {
  local prefix=$1
  [ -e "$prefix/.complete" ] && return 0
  rm -rf "$prefix"
  echo "SDL2 $version for Windows: fetching Debian's source package"
  rm -rf "$build/sdl2-source" "$build/sdl2-build"
  mkdir -p "$build/sdl2-source"
  debian_source libsdl2 "$version" "$build" "$build/sdl2-source/src"
  echo "SDL2 $version for Windows: building (static)"
  nice -n 19 cmake -S "$build/sdl2-source/src" -B "$build/sdl2-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
    -DSDL_TEST=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
    >"$build/sdl2-build.log" 2>&1 || { tail -30 "$build/sdl2-build.log"; return 1; }
  nice -n 19 cmake --build "$build/sdl2-build" -j "$jobs" >>"$build/sdl2-build.log" 2>&1 ||
    { tail -30 "$build/sdl2-build.log"; return 1; }
  cmake --install "$build/sdl2-build" >>"$build/sdl2-build.log" 2>&1
  rm -rf "$build/sdl2-build" "$build/sdl2-source/src"
  touch "$prefix/.complete"
}

# nec2c's files untouched: the few POSIX calls MinGW-w64 lacks come from a header of ours
# (nec2c_compat/sys/times.h), forced in first. The folder keeps nec2c.exe, and the source's
# debian/copyright and COPYING, from which its licence note is written.
build_nec2c() {
  local prefix=$1
  [ -e "$prefix/.complete" ] && return 0
  rm -rf "$prefix"
  echo "nec2c $version for Windows: fetching Debian's source package"
  rm -rf "$build/nec2c-source"
  mkdir -p "$build/nec2c-source" "$prefix"
  debian_source nec2c "$version" "$build" "$build/nec2c-source/src"
  echo "nec2c $version for Windows: building (static)"
  local upstream=${version%%-*}
  nice -n 19 x86_64-w64-mingw32-gcc-posix -O2 -static -I"$compat" -include sys/times.h \
    -DPACKAGE_STRING="\"nec2c $upstream\"" "$build/nec2c-source/src"/*.c -lm -o "$prefix/nec2c.exe" \
    >"$build/nec2c-build.log" 2>&1 || { tail -30 "$build/nec2c-build.log"; return 1; }
  x86_64-w64-mingw32-strip "$prefix/nec2c.exe"
  cp "$build/nec2c-source/src/debian/copyright" "$build/nec2c-source/src/COPYING" "$prefix/"
  rm -rf "$build/nec2c-source"
  touch "$prefix/.complete"
}

build_googletest() {
  local prefix=$1
  [ -e "$prefix/.complete" ] && return 0
  rm -rf "$prefix"
  echo "GoogleTest for Windows: building from /usr/src/googletest"
  rm -rf "$build/googletest-build"
  nice -n 19 cmake -S /usr/src/googletest -B "$build/googletest-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON \
    >"$build/googletest-build.log" 2>&1 || { tail -30 "$build/googletest-build.log"; return 1; }
  nice -n 19 cmake --build "$build/googletest-build" -j "$jobs" >>"$build/googletest-build.log" 2>&1 ||
    { tail -30 "$build/googletest-build.log"; return 1; }
  cmake --install "$build/googletest-build" >>"$build/googletest-build.log" 2>&1
  rm -rf "$build/googletest-build"
  touch "$prefix/.complete"
}

version=$(dpkg-query -W -f='${Version}' libsdl2-dev)
sdl2_prefix=$cache/sdl2-$version-$compiler
build_sdl2 "$sdl2_prefix"
prefix_path=$sdl2_prefix
if [ "$with_tests" = --with-tests ]; then
  googletest_prefix=$cache/googletest-$(dpkg-query -W -f='${Version}' googletest)-$compiler
  build_googletest "$googletest_prefix"
  prefix_path="$prefix_path;$googletest_prefix"
fi
printf '%s\n' "$prefix_path" > "$build/prefix-path"

version=$(dpkg-query -W -f='${Version}' nec2c) || { echo "windows: nec2c is not installed (make deps installs it)" >&2; exit 1; }
# The folder is named after the compatibility header too, so that a change to it builds anew.
compat=$root/scripts/windows/nec2c_compat
nec2c_prefix=$cache/nec2c-$version-$compiler-compat-$(sha256sum <"$compat/sys/times.h" | cut -c1-8)
build_nec2c "$nec2c_prefix"
printf '%s\n%s\n' "$nec2c_prefix" "$version" > "$build/nec2c-path"
exit 0
