#!/usr/bin/env bash
# The NEC-2 solver of the design form: Debian's nec2c, of the version the Linux build runs, built
# from Debian's own source package (fetched with a private apt setup under WORK_DIR:
# scripts/debian_source.bash) by Emscripten into a module a Web Worker instantiates
# (nec2c.js, nec2c.wasm, copied to OUT_DIR). nec2c's sources are compiled as they come; only the
# config.h that its configure would write is written here. The module is kept in a cache folder
# outside the clone ($XDG_CACHE_HOME/yagoplan/web, else ~/.cache/...), named after nec2c's version
# and Emscripten's, so that every clone on the machine reuses it.
#   scripts/web/nec2c.sh OUT_DIR WORK_DIR
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
work=$(mkdir -p "$2" && cd "$2" && pwd)

version=$(dpkg-query -W -f='${Version}' nec2c 2>/dev/null) ||
  { echo "web: nec2c is not installed (make deps installs it); its version chooses the source" >&2; exit 1; }
emcc_version=$(emcc -dumpversion)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/yagoplan/web
module=$cache/nec2c-$version-emcc-$emcc_version
# A module for a worker: created by createNec2c(), run by callMain() on its memory file system,
# no eval (the pages' Content-Security-Policy). The flags are kept beside the module: another set
# builds it again.
flags=(-O2 -w -DHAVE_CONFIG_H -sMODULARIZE=1 -sEXPORT_NAME=createNec2c -sENVIRONMENT=worker -sINVOKE_RUN=0
  -sDYNAMIC_EXECUTION=0 -sALLOW_MEMORY_GROWTH=1 "-sEXPORTED_RUNTIME_METHODS=['FS','callMain']")

mkdir -p "$cache"
# One clone at a time builds into the cache; the others wait and reuse what it built.
exec 9>"$cache/.lock"
flock 9

if [ ! -e "$module/.complete" ] || [ "$(cat "$module/.complete")" != "${flags[*]}" ]; then
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  source "$root/scripts/debian_source.bash"
  echo "nec2c $version for the web: fetching Debian's source package"
  rm -rf "$module" "$work/nec2c"
  mkdir -p "$work/nec2c"
  debian_source nec2c "$version" "$work/nec2c" "$work/nec2c/src"
  # What nec2c's configure would define: its name and version from configure.ac, and a
  # standard C library.
  read -r name upstream < <(sed -n 's/^AC_INIT(\[\([^]]*\)\], *\[\([^]]*\)\].*/\1 \2/p' "$work/nec2c/src/configure.ac")
  mkdir -p "$work/nec2c/config"
  cat > "$work/nec2c/config/config.h" <<EOF
#define PACKAGE "$name"
#define PACKAGE_NAME "$name"
#define PACKAGE_TARNAME "$name"
#define PACKAGE_VERSION "$upstream"
#define PACKAGE_STRING "$name $upstream"
#define PACKAGE_BUGREPORT ""
#define PACKAGE_URL ""
#define VERSION "$upstream"
#define STDC_HEADERS 1
EOF
  echo "nec2c $version for the web: building with Emscripten $emcc_version"
  mkdir -p "$work/nec2c/module"
  nice -n 19 emcc "${flags[@]}" -I"$work/nec2c/config" "$work/nec2c/src"/*.c -o "$work/nec2c/module/nec2c.js"
  mkdir -p "$module"
  cp "$work/nec2c/module/nec2c.js" "$work/nec2c/module/nec2c.wasm" "$module"/
  printf '%s\n' "${flags[*]}" > "$module/.complete"
  rm -rf "$work/nec2c"
fi
cp "$module/nec2c.js" "$module/nec2c.wasm" "$out"/
