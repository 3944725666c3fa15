#!/usr/bin/env bash
# Runs every finding of a campaign again, each in a fresh process of its own with leak detection
# on, and says which replay alone: only those are findings. One that does not replay alone
# depended on the inputs its process ran before it (state a reader did not put back, memory the
# quarantine had let go): run the queue before it in one process to find it.
#
#   fuzz/replay-findings.sh CAMPAIGN_FOLDER [BUILD_FOLDER]
#
# CAMPAIGN_FOLDER holds one folder per fuzzer as run-campaign.sh and plant-check.sh leave them
# (<name>/default/crashes, hangs); the reader is the name up to its first dot. BUILD_FOLDER
# (default build-afl) holds bin/zelkora_fuzz. Prints one line per finding and a count; exits 1
# when a finding replays.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: replay-findings.sh CAMPAIGN_FOLDER [BUILD_FOLDER]}
build=${2:-$root/build-afl}
program=$build/bin/zelkora_fuzz
# Leak detection on, every report ending in an abort, the sanitizer's default quarantine (256 MB)
# and the slow, exact stack walk: the report names where the memory came from.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:symbolize=1:fast_unwind_on_malloc=0:malloc_context_size=30
export LSAN_OPTIONS=exitcode=23:symbolize=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:symbolize=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d /dev/shm/zelkora-replay.XXXXXX)
trap 'rm -rf "$work"' EXIT
replayed=0 alone=0
for kind in crashes hangs; do
  for file in "$out"/*/default/"$kind"/id:*; do
    [ -f "$file" ] || continue
    case $file in *.replay.txt) continue ;; esac
    name=${file#"$out"/}
    name=${name%%/*}
    reader=${name%%.*}
    log=$file.replay.txt
    # A fresh process in an empty folder; a hang gets ten times the campaign's limit.
    (cd "$work" && TMPDIR=$work timeout 300 "$program" "$reader" "$file") >"$log" 2>&1
    status=$?
    replayed=$((replayed + 1))
    case $status in
      0) verdict="does not replay alone" ;;
      124) verdict="replays: still running after 300 s" alone=$((alone + 1)) ;;
      23) verdict="replays: a leak" alone=$((alone + 1)) ;;
      *) verdict="replays: $(grep -m1 -E 'ERROR: |runtime error|zelkora_fuzz: ' "$log" | cut -c1-150)" alone=$((alone + 1)) ;;
    esac
    printf '%s %s: %s\n' "$name" "$(basename "$file" | cut -d, -f1)" "$verdict"
  done
done 2>/dev/null  # the shell's own word on each process that ended by a signal: the line says it
echo "findings: $replayed, replaying alone: $alone (each run's output beside it, *.replay.txt)"
[ "$alone" -eq 0 ]
