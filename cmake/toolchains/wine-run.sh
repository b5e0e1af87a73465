#!/usr/bin/env bash
# Runs a Windows program under wine: CTest's emulator for the Windows cross
# build (CMAKE_CROSSCOMPILING_EMULATOR), and the build's own for its
# build-time tools. The wine prefix is private to the build folder
# (DORVANTA_WINEPREFIX, default wine-prefix in the current build's folder
# found from the program's path) and is made once, under a lock, by
# `wineboot -i`; wine's messages are silenced.
set -euo pipefail

find_wine() {
  for candidate in /usr/lib/wine/wine64 wine64 wine; do
    if command -v "$candidate" >/dev/null 2>&1; then
      echo "$candidate"
      return 0
    fi
  done
  return 1
}

wine=$(find_wine) || {
  echo "wine-run: wine is not installed (wine64 or wine)" >&2
  exit 127
}
# The build folder: the first parent of the program holding CMakeCache.txt.
prefix=${DORVANTA_WINEPREFIX:-}
if [ -z "$prefix" ]; then
  folder=$(dirname "$(realpath -m "$1")")
  while [ "$folder" != / ] && [ ! -f "$folder/CMakeCache.txt" ]; do
    folder=$(dirname "$folder")
  done
  [ "$folder" = / ] && folder=$PWD
  prefix=$folder/wine-prefix
fi
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine names the Windows program's files in the Unix locale's character set:
# a UTF-8 locale (always there on Debian) lets every Windows path through,
# whatever locale the caller has (none at all under `env -i` or cron).
export LC_ALL=C.UTF-8
mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  if [ ! -f "$WINEPREFIX/.made" ]; then
    "$wine" wineboot -i >/dev/null 2>&1 || true
    "${wine%64}server" -w 2>/dev/null || wineserver -w 2>/dev/null || true
    touch "$WINEPREFIX/.made"
  fi
) 9>"$WINEPREFIX.lock"
exec "$wine" "$@"
