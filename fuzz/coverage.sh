#!/usr/bin/env bash
# How far a reader's inputs reach: a build with gcov's counters (build-cov, the plain compiler,
# no sanitizer), every input of the folders run through the reader, each in a process of its own,
# and the share of lines run in the parts of the program that matter for the reader: for a
# project, the recalculation's stages (stages/) and the calculation library (calc/) that its open
# walks through.
#
#   fuzz/coverage.sh OUTPUT_FOLDER READER INPUT_FOLDER...
#
# TREE=FOLDER measures another tree (an earlier revision's, unpacked there) with its own build;
# JOBS (default 4) compiles at once.
# Prints one line per part: lines run, lines in all, and the share; OUTPUT/coverage.info holds
# lcov's whole record (genhtml makes pages of it).
set -euo pipefail
root=${TREE:-$(cd "$(dirname "$0")/.." && pwd)}
out=${1:?usage: coverage.sh OUTPUT_FOLDER READER INPUT_FOLDER...}
reader=${2:?usage: coverage.sh OUTPUT_FOLDER READER INPUT_FOLDER...}
shift 2
build=$root/build-cov
cmake -S "$root" -B "$build" -G Ninja -DZELKORA_TESTS=OFF -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="--coverage -O0" \
  -DCMAKE_C_FLAGS=--coverage -DCMAKE_EXE_LINKER_FLAGS=--coverage -DCMAKE_SHARED_LINKER_FLAGS=--coverage >/dev/null
ninja -C "$build" -j"${JOBS:-4}" zelkora_fuzz >/dev/null
mkdir -p "$out"
lcov --quiet --zerocounters --directory "$build"
work=$(mktemp -d /dev/shm/zelkora-coverage.XXXXXX)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen TMPDIR=$work
inputs=0
for folder in "$@"; do
  for f in "$folder"/*; do
    [ -f "$f" ] || continue
    (cd "$work" && timeout 60 "$build/bin/zelkora_fuzz" "$reader" "$f") >/dev/null 2>&1 || true
    inputs=$((inputs + 1))
  done
done
lcov --quiet --capture --directory "$build" --output-file "$out/coverage.info" 2>/dev/null
echo "$reader: $inputs inputs"
for part in stages calc document model; do
  lcov --quiet --extract "$out/coverage.info" "$root/$part/*" --output-file "$out/$part.info" 2>/dev/null || continue
  lcov --summary "$out/$part.info" 2>&1 | awk -v p="$part/" '/lines/ { gsub(/[()]/, ""); printf "%-10s lines %s of %s (%s)\n", p, $3, $5, $2 }'
done
