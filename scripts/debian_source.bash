# Debian's own source package of a program the build uses (SDL2 for Windows, nec2c for Windows
# and the web page), fetched with a private apt source list and state (the machine's apt setup is
# left alone) and unpacked. Source it, then:
#   debian_source PACKAGE VERSION WORK_DIR DEST_DIR
# leaves the unpacked source tree in DEST_DIR, using WORK_DIR for apt's files.

# The deb-src twin of every enabled Debian source of this machine, in a private apt tree under
# WORK_DIR; sets apt_options.
debian_source_apt() {
  local dir=$1/apt file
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

debian_source() {
  local package=$1 version=$2 work=$3 dest=$4
  debian_source_apt "$work"
  rm -rf "$work/source" "$dest"
  mkdir -p "$work/source"
  (cd "$work/source" && apt-get "${apt_options[@]}" -qq --download-only source "$package=$version" &&
    dpkg-source --no-check -x ./*.dsc unpacked >/dev/null) || return 1
  mv "$work/source/unpacked" "$dest"
  rm -rf "$work/source"
}
