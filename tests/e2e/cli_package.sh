#!/usr/bin/env bash
# The Debian package: built with CPack from this build, unpacked with dpkg-deb, its binary runs
# --version, its files are in place, its manual pages render in English and French, its
# dependencies were computed (those of the libraries loaded at run time declared), and lintian
# reports no error.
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
for file in usr/share/man/man1/yagoplan.1.gz usr/share/man/fr/man1/yagoplan.1.gz usr/share/doc/yagoplan/copyright \
  usr/share/doc/yagoplan/changelog.gz; do
  [ -s "$work/root/$file" ] || fail "missing $file"
done

# The manual pages: English as man's default, French under fr/, each rendered without a warning,
# each with its NAME section in its language, and the French one chosen in a French locale.
man_dir=$work/root/usr/share/man
while IFS='|' read -r page heading name; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$man_dir/$page" >"$work/page" 2>"$work/warnings" ||
    fail "man could not render $page: $(cat "$work/warnings")"
  [ ! -s "$work/warnings" ] || fail "$page renders with warnings: $(cat "$work/warnings")"
  first=$(sed -n '3p' "$work/page")
  [ "$first" = "$heading" ] || fail "$page starts with \"$first\", not $heading"
  whatis=$(LC_ALL=C.UTF-8 lexgrog "$man_dir/$page")
  [ "$whatis" = "$man_dir/$page: \"$name\"" ] || fail "$page names itself: $whatis"
done <<'PAGES'
man1/yagoplan.1.gz|NAME|yagoplan - design aid for long-boom Yagi antennas (DL6WU method)
fr/man1/yagoplan.1.gz|NOM|yagoplan - aide à la conception de Yagi à grand espacement (méthode DL6WU)
PAGES
mkdir "$work/locales"
for locale in fr_FR en_US; do
  localedef -f UTF-8 -i $locale "$work/locales/$locale.UTF-8" >/dev/null 2>&1 || fail "localedef $locale"
done
while read -r locale page; do
  found=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LOCPATH="$work/locales" MANPATH="$man_dir" LANG=$locale man -w yagoplan)
  [ "$found" = "$man_dir/$page" ] || fail "man -w yagoplan under $locale: $found"
done <<'LOCALES'
fr_FR.UTF-8 fr/man1/yagoplan.1.gz
en_US.UTF-8 man1/yagoplan.1.gz
C.UTF-8 man1/yagoplan.1.gz
LOCALES
grep -q '^License: GPL-3+$' "$work/root/usr/share/doc/yagoplan/copyright" || fail "copyright without the licence"
depends=$(dpkg-deb -f "$deb" Depends)
# The C library as computed; ncursesw, SDL2 and cairo, loaded at run time, as declared.
[[ "$depends" == *"libc6 (>="* && "$depends" == *"libncursesw6 (>= 6.1)"* && "$depends" == *"libsdl2-2.0-0 (>= 2.0.18)"* ]] ||
  fail "dependencies not computed: $depends"
[[ "$depends" =~ (^|, )libcairo2(,|$) ]] || fail "no libcairo2 for the PDF drawing: $depends"
[ "$(dpkg-deb -f "$deb" Recommends)" = nec2c ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"

lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
echo "cli_package: passed ($(basename "$deb"); Depends: $depends)"
