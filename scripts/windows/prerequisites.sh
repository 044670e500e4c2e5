#!/usr/bin/env bash
# Builds the libraries the Windows build links, once, with the MinGW-w64 cross compiler, into
# BUILD_DIR/prefix: SDL2 from Debian's own source package of the version the Linux build uses,
# fetched with a private apt source list and state under BUILD_DIR (the machine's apt setup is
# left alone), and GoogleTest from /usr/src/googletest. A stamp file per library keeps the
# result for later runs.
#   scripts/windows/prerequisites.sh BUILD_DIR [--with-tests]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(mkdir -p "$1" && cd "$1" && pwd)
with_tests=${2:-}
prefix=$build/prefix
toolchain=$root/cmake/mingw-w64-x86_64.cmake
jobs=$(nproc 2>/dev/null || echo 2)
mkdir -p "$prefix"

# The deb-src twin of every enabled Debian source of this machine, in a private apt tree.
private_apt() {
  local dir=$build/apt file
  rm -rf "$dir"
  mkdir -p "$dir/sources.list.d" "$dir/state/lists/partial" "$dir/cache/archives/partial"
  : > "$dir/sources.list"
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$file" > "$dir/sources.list.d/$(basename "$file")"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$file" ] || continue
    sed -n 's/^deb \(.*\)/deb-src \1/p' "$file" >> "$dir/sources.list"
  done
  apt_options=(-o "Dir::Etc::SourceList=$dir/sources.list" -o "Dir::Etc::SourceParts=$dir/sources.list.d"
    -o "Dir::State=$dir/state" -o "Dir::State::status=/var/lib/dpkg/status" -o "Dir::Cache=$dir/cache"
    -o "APT::Sandbox::User=$(id -un)" -o "Acquire::Retries=3")
  apt-get "${apt_options[@]}" -qq update
}

build_sdl2() {
  local stamp=$prefix/.sdl2-$version
  [ -e "$stamp" ] && return 0
  echo "SDL2 $version for Windows: fetching Debian's source package"
  private_apt
  rm -rf "$build/sdl2-source" "$build/sdl2-build"
  mkdir -p "$build/sdl2-source"
  (cd "$build/sdl2-source" && apt-get "${apt_options[@]}" -qq --download-only source "libsdl2=$version" &&
    dpkg-source --no-check -x ./*.dsc src >/dev/null)
  echo "SDL2 $version for Windows: building (static)"
  nice -n 19 cmake -S "$build/sdl2-source/src" -B "$build/sdl2-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
    -DSDL_TEST=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
    >"$build/sdl2-build.log" 2>&1 || { tail -30 "$build/sdl2-build.log"; return 1; }
  nice -n 19 cmake --build "$build/sdl2-build" -j "$jobs" >>"$build/sdl2-build.log" 2>&1 ||
    { tail -30 "$build/sdl2-build.log"; return 1; }
  cmake --install "$build/sdl2-build" >>"$build/sdl2-build.log" 2>&1
  rm -rf "$build/sdl2-build" "$build/sdl2-source/src"
  touch "$stamp"
}

build_googletest() {
  local stamp=$prefix/.googletest
  [ -e "$stamp" ] && return 0
  echo "GoogleTest for Windows: building from /usr/src/googletest"
  rm -rf "$build/googletest-build"
  nice -n 19 cmake -S /usr/src/googletest -B "$build/googletest-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON \
    >"$build/googletest-build.log" 2>&1 || { tail -30 "$build/googletest-build.log"; return 1; }
  nice -n 19 cmake --build "$build/googletest-build" -j "$jobs" >>"$build/googletest-build.log" 2>&1 ||
    { tail -30 "$build/googletest-build.log"; return 1; }
  cmake --install "$build/googletest-build" >>"$build/googletest-build.log" 2>&1
  rm -rf "$build/googletest-build"
  touch "$stamp"
}

version=$(dpkg-query -W -f='${Version}' libsdl2-dev)
build_sdl2
[ "$with_tests" = --with-tests ] && build_googletest
exit 0
