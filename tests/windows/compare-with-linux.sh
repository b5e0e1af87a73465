#!/usr/bin/env bash
# The Windows companion under wine against the Linux companion: the same
# command lines give the same bytes on standard output and standard error
# and the same exit status, and the catalogue files they write are the same
# bytes. Exit status 77 (skipped) when no Linux companion is given.
# Usage: compare-with-linux.sh WINE_RUN WINDOWS_CLI LINUX_CLI WORK SOURCE_DIR
set -uo pipefail
wine_run=$1 windows_cli=$2 linux_cli=$3 work=$4 source_dir=$5

if [ -z "$linux_cli" ] || [ ! -x "$linux_cli" ]; then
  echo "SKIPPED: no Linux companion to compare with (configure with" \
    "-DDORVANTA_REFERENCE_CLI=PATH/dorvanta-cli; scripts/test.sh does)"
  exit 77
fi
rm -rf "$work" && mkdir -p "$work/linux" "$work/windows"
sample=$source_dir/docs/examples/psu-parts-list.csv
failures=0 cases=0

# Runs one command line on both and compares what they print.
compare() {
  local name=$1
  shift
  cases=$((cases + 1))
  "$linux_cli" "$@" >"$work/linux/$name.out" 2>"$work/linux/$name.err"
  local linux_status=$?
  "$wine_run" "$windows_cli" "$@" >"$work/windows/$name.out" 2>"$work/windows/$name.err"
  local windows_status=$?
  if [ "$linux_status" != "$windows_status" ]; then
    echo "FAILED $name: exit status $windows_status on Windows, $linux_status on Linux"
    failures=$((failures + 1))
  fi
  for stream in out err; do
    if ! cmp -s "$work/linux/$name.$stream" "$work/windows/$name.$stream"; then
      echo "FAILED $name: standard $([ "$stream" = out ] && echo output || echo error) differs:"
      diff <(od -c "$work/linux/$name.$stream") <(od -c "$work/windows/$name.$stream") | head -8
      failures=$((failures + 1))
    fi
  done
}

# The files that both wrote are the same bytes.
compare_files() {
  cases=$((cases + 1))
  if ! cmp "$work/linux/$1" "$work/windows/$1"; then
    echo "FAILED $1: the files differ"
    failures=$((failures + 1))
  fi
}

circuit=(--rs 0.1 --rl 0.01 --imax 10 --va 5)
for format in csv json text; do
  compare "search-$format" search "${circuit[@]}" --operator ">" --cap1 0.1 --format "$format"
done
# Circuits across the range of the failure-rate model's exponential (Va
# against every rated voltage) and of the surge rule.
for va in 1 2.5 3.3 12 24 35; do
  compare "search-va-$va" search --rs 0.05 --rl 0.02 --imax 4 --va "$va" --operator ">" \
    --cap1 0 --closest-match --format json
done
compare search-between search --rs 0 --rl 0.5 --imax 3 --va 12.5 --operator "<>" --cap1 1.5 \
  --cap2 470 --case D --format csv
compare search-closest search --rs 0 --rl 0 --imax 100 --va 5 --operator "=" --cap1 100 \
  --closest-match --format json
compare search-part-number search --rs 1 --rl 0 --imax 2 --va 5 --part-number --series KMD \
  --voltage 10 --format csv
compare search-empty search --rs 0 --rl 0 --imax 1000 --va 50 --operator "=" --cap1 1000
compare lists lists --series KRB --case A --format json
compare info info --format json
compare usage-error search --rs 0.1 --rl x
compare curves-json curves --part "KELD106*035#0300" --rs 0.1 --rl 0.01 --imax 10 --va 5
compare curves-kmd-csv curves --part KMDB157M010#0500 --rs 0.05 --rl 0 --imax 2 --va 3.3 \
  --points 250 --format csv
compare curves-doubled curves --part "KWGD226*035#" --rs 0 --rl 0 --imax 10 --points 7
compare curves-unknown curves --part KELD106K035R0301 --rs 0 --rl 0 --imax 1
for format in text csv json; do
  for temperature in 85 top; do
    compare "check-$format-$temperature" check "$sample" "${circuit[@]}" \
      --temperature "$temperature" --format "$format"
  done
done

for side in linux windows; do
  if [ "$side" = linux ]; then
    "$linux_cli" export-catalogue "$work/$side/pnumbers.dat" >/dev/null
    "$linux_cli" import-catalogue "$source_dir/data/catalogue.csv" "$work/$side/imported.dat" \
      --version-number 7.5 --date 2004-04-13 >/dev/null
  else
    "$wine_run" "$windows_cli" export-catalogue "$work/$side/pnumbers.dat" >/dev/null
    "$wine_run" "$windows_cli" import-catalogue "$source_dir/data/catalogue.csv" \
      "$work/$side/imported.dat" --version-number 7.5 --date 2004-04-13 >/dev/null
  fi
done
compare_files pnumbers.dat
compare_files imported.dat
compare info-exported --catalogue "$work/linux/pnumbers.dat" info
compare search-imported --catalogue "$work/linux/imported.dat" search "${circuit[@]}" \
  --operator ">" --cap1 0.1 --format csv

echo "$((cases - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
