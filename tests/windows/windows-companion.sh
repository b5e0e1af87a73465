#!/usr/bin/env bash
# dorvanta-cli.exe under wine as a Windows user meets it: paths outside any
# code page and paths that begin with "/", pnumbers.dat beside the .exe,
# "\n" line ends, the version, and the commands that need Qt refused with a
# usage error.
# Usage: windows-companion.sh WINE_RUN WINDOWS_CLI WORK
set -uo pipefail
wine_run=$1 windows_cli=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
failures=0 cases=0

check() { # what, then a command that succeeds when it holds
  local what=$1
  shift
  cases=$((cases + 1))
  if ! "$@"; then
    echo "FAILED: $what"
    failures=$((failures + 1))
  fi
}
cli() { "$wine_run" "$windows_cli" "$@"; }
catalogue_size=$((2073 * 101))

# A folder and a file whose names no code page holds, as UTF-8 arguments.
folder="$work/Kondenzátory µF žluťoučký Ω"
mkdir -p "$folder"
cli export-catalogue "$folder/katalog-😀.dat" >"$work/export.out" 2>&1
check "export-catalogue to a path outside any code page" \
  test "$(stat -c %s "$folder/katalog-😀.dat" 2>/dev/null)" = "$catalogue_size"
cli --catalogue "$folder/katalog-😀.dat" info --format json >"$work/info.out" 2>&1
check "--catalogue reads a path outside any code page" \
  grep -q '"note":" - \[using external database, version 2, date: 2004-04-13\]"' "$work/info.out"
cli --catalogue "$folder/missing-ž.dat" info >"$work/missing.out" 2>&1
check "a missing named catalogue is named in UTF-8" \
  grep -q "missing-ž.dat" "$work/missing.out"

# pnumbers.dat beside the program file replaces the built-in catalogue.
mkdir -p "$work/beside"
cp "$windows_cli" "$work/beside/dorvanta-cli.exe"
"$wine_run" "$work/beside/dorvanta-cli.exe" info --format json >"$work/beside-none.out" 2>&1
check "no pnumbers.dat beside the program: the built-in catalogue" \
  grep -q '"note":" - \[using internal database\]","entries":2072' "$work/beside-none.out"
cp "$folder/katalog-😀.dat" "$work/beside/pnumbers.dat"
"$wine_run" "$work/beside/dorvanta-cli.exe" info --format json >"$work/beside.out" 2>&1
check "pnumbers.dat beside the program is loaded" \
  grep -q '"note":" - \[using external database, version 2, date: 2004-04-13\]","entries":2072' \
  "$work/beside.out"

# Output as on Linux: "\n" line ends, no "\r".
cli search --rs 0.1 --rl 0.01 --imax 10 --va 5 --operator ">" --cap1 0.1 --format csv \
  >"$work/search.csv"
check "search prints lines" test "$(wc -l <"$work/search.csv")" -gt 100
check "no carriage return in the output" test "$(tr -cd '\r' <"$work/search.csv" | wc -c)" = 0
check "--version prints the file version" test "$(cli --version)" = "6.1.7.1"

# What needs Qt is a usage error that says so.
for command in "report --rs 0.1 --rl 0.01 --imax 10 --va 5 --operator = --cap1 10 --output $work/r.pdf" \
  "documents $work/documents" \
  "check $work/list.csv --format pdf --output $work/review.pdf"; do
  # shellcheck disable=SC2086 # the words of the command line
  cli $command >"$work/qt.out" 2>&1
  status=$?
  check "'${command%% *}' without Qt: exit status 2 (was $status)" test "$status" = 2
  check "'${command%% *}' without Qt: says why" grep -q "built without Qt" "$work/qt.out"
done
check "nothing written by the refused commands" \
  test ! -e "$work/r.pdf" -a ! -e "$work/documents" -a ! -e "$work/review.pdf"

echo "$((cases - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
