#!/usr/bin/env bash
# Fetches the Debian source packages of the libraries that Debian builds for
# Linux only and that the Windows cross build compiles itself (libcsv,
# pugixml, libzip), and unpacks them into DIR (default
# build/windows-sources). apt runs with a list of source repositories and a
# package index of its own under DIR, so the system's apt set-up is left as
# it is. Does nothing when DIR holds them already.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$(realpath -m "${1:-build/windows-sources}")
packages=(libcsv pugixml libzip)

[ -f "$dir/unpacked" ] && exit 0
mkdir -p "$dir/apt/lists/partial" "$dir/apt/cache/archives/partial" "$dir/download"
cat >"$dir/apt/sources.list" <<SOURCES
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
SOURCES
apt_options=(
  -o "Dir::Etc::SourceList=$dir/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$dir/apt/lists" -o "Dir::Cache=$dir/apt/cache"
  -o APT::Sandbox::User="$(id -un)" -qq
)
apt-get "${apt_options[@]}" update
(cd "$dir/download" && apt-get "${apt_options[@]}" source --download-only "${packages[@]}")
for package in "${packages[@]}"; do
  rm -rf "${dir:?}/$package"
  mkdir -p "$dir/$package"
  tar -xf "$dir"/download/"$package"_*.orig.tar.* -C "$dir/$package" --strip-components=1
done
touch "$dir/unpacked"
echo "windows-sources: ${packages[*]} unpacked into $dir"
