#!/usr/bin/env bash
# Builds zelkora_fuzz with AFL++ in its classic GCC mode under AddressSanitizer and
# UndefinedBehaviorSanitizer (float-cast-overflow included, every report ending the run) and runs
# one fuzzer per reader, at most JOBS at a time, from the seeds the program writes itself and the
# replay corpus.
#
#   fuzz/run-campaign.sh [SECONDS_PER_READER] [OUTPUT_FOLDER] [READERS...]
#
# Defaults: 600 seconds, build-afl/campaign, every reader; JOBS (environment) defaults to the
# number of processors. Findings are in OUTPUT/<reader>/default/crashes and hangs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
out=${2:-$root/build-afl/campaign}
shift $(( $# > 2 ? 2 : $# ))
readers=${*:-"project liner-plates steel standards defaults dxf-template plate-division report figure viewer-settings"}
jobs=${JOBS:-$(nproc)}
build=$root/build-afl

# The sanitizers come from the project's own option (address, undefined and float-cast-overflow,
# no recovery); the options below make each report an abort, which the engine counts as a crash.
CC=afl-gcc CXX=afl-g++ cmake -S "$root" -B "$build" -G Ninja -DZELKORA_TESTS=OFF -DZELKORA_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$build" zelkora_fuzz

rm -rf "$out"
mkdir -p "$out"
"$build/bin/zelkora_fuzz" --seeds "$out/seeds"
for r in $readers; do
  if [ -d "$root/fuzz/corpus/$r" ]; then cp "$root/fuzz/corpus/$r"/* "$out/seeds/$r/"; fi
done
export AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_UI=1 AFL_NO_AFFINITY=1
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:symbolize=0
export QT_QPA_PLATFORM=offscreen
running=0
for r in $readers; do
  afl-fuzz -i "$out/seeds/$r" -o "$out/$r" -V "$seconds" -m none -t 2000 -- "$build/bin/zelkora_fuzz" "$r" @@ \
    >"$out/$r.log" 2>&1 &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true
for r in $readers; do
  stats=$out/$r/default/fuzzer_stats
  if [ ! -f "$stats" ]; then
    printf '%-15s did not run: see %s\n' "$r" "$out/$r.log"
    continue
  fi
  printf '%-15s execs %-9s coverage %-8s crashes %-4s hangs %s\n' "$r" \
    "$(awk -F: '/^execs_done/ {gsub(/ /,"",$2); print $2}' "$stats")" \
    "$(awk -F: '/^bitmap_cvg/ {gsub(/ /,"",$2); print $2}' "$stats")" \
    "$(awk -F: '/^saved_crashes|^unique_crashes/ {gsub(/ /,"",$2); print $2}' "$stats")" \
    "$(awk -F: '/^saved_hangs|^unique_hangs/ {gsub(/ /,"",$2); print $2}' "$stats")"
done
