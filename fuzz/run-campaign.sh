#!/usr/bin/env bash
# Builds zelkora_fuzz with AFL++ in its classic GCC mode under AddressSanitizer and runs one
# fuzzer per reader, all in parallel, from the seeds the program writes itself.
#
#   fuzz/run-campaign.sh [SECONDS_PER_READER] [OUTPUT_FOLDER]
#
# Defaults: 600 seconds, build-afl/campaign. Findings are in OUTPUT/<reader>/default/crashes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
out=${2:-$root/build-afl/campaign}
build=$root/build-afl
readers="project liner-plates steel standards defaults dxf-template"

CC=afl-gcc CXX=afl-g++ cmake -S "$root" -B "$build" -G Ninja -DZELKORA_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
AFL_USE_ASAN=1 ninja -C "$build" zelkora_fuzz

rm -rf "$out"
mkdir -p "$out"
"$build/bin/zelkora_fuzz" --seeds "$out/seeds"
export AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_UI=1
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0
for r in $readers; do
  afl-fuzz -i "$out/seeds/$r" -o "$out/$r" -V "$seconds" -m none -t 2000 -- "$build/bin/zelkora_fuzz" "$r" @@ \
    >"$out/$r.log" 2>&1 &
done
wait
for r in $readers; do
  stats=$out/$r/default/fuzzer_stats
  printf '%-13s execs %-9s coverage %-8s crashes %s\n' "$r" \
    "$(awk -F: '/^execs_done/ {gsub(/ /,"",$2); print $2}' "$stats")" \
    "$(awk -F: '/^bitmap_cvg/ {gsub(/ /,"",$2); print $2}' "$stats")" \
    "$(awk -F: '/^saved_crashes|^unique_crashes/ {gsub(/ /,"",$2); print $2}' "$stats")"
done
