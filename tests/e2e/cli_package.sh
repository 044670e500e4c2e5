#!/usr/bin/env bash
# The Debian package: built with CPack from this build, unpacked with dpkg-deb, its binary runs
# --version, its files are in place, its dependencies were computed (those of the libraries loaded
# at run time declared), and lintian reports no error.
set -euo pipefail
yagoplan=$1
build=$(cd "$(dirname "$yagoplan")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "cli_package: $*" >&2; exit 1; }

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$version" ] || fail "no version in CPackConfig.cmake"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
deb="$work/yagoplan_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work")"

dpkg-deb -x "$deb" "$work/root"
first=$("$work/root/usr/bin/yagoplan" --version | head -n 1)
[ "$first" = "yagoplan $version" ] || fail "unpacked --version says: $first"
for file in usr/share/man/man1/yagoplan.1.gz usr/share/doc/yagoplan/copyright usr/share/doc/yagoplan/changelog.gz; do
  [ -s "$work/root/$file" ] || fail "missing $file"
done
grep -q '^License: GPL-3+$' "$work/root/usr/share/doc/yagoplan/copyright" || fail "copyright without the licence"
depends=$(dpkg-deb -f "$deb" Depends)
# The C library as computed; ncursesw, SDL2 and cairo, loaded at run time, as declared.
[[ "$depends" == *"libc6 (>="* && "$depends" == *"libncursesw6 (>= 6.1)"* && "$depends" == *"libsdl2-2.0-0 (>= 2.0.18)"* ]] ||
  fail "dependencies not computed: $depends"
[[ "$depends" =~ (^|, )libcairo2(,|$) ]] || fail "no libcairo2 for the PDF drawing: $depends"
[ "$(dpkg-deb -f "$deb" Recommends)" = nec2c ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"

lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
echo "cli_package: passed ($(basename "$deb"); Depends: $depends)"
