#!/usr/bin/env bash
# Builds zelkora_fuzz with AFL++ in its classic GCC mode under AddressSanitizer and
# UndefinedBehaviorSanitizer (float-cast-overflow included, every report ending the run) and runs
# one fuzzer per reader, at most JOBS at a time, from the seeds the program writes itself and the
# replay corpus. zelkora_fuzz runs up to 100000 inputs per process (the engine's persistent mode).
#
#   fuzz/run-campaign.sh [SECONDS_PER_READER] [OUTPUT_FOLDER] [READERS...]
#
# Defaults: 600 seconds, build-afl/campaign, every reader, project-report (a project through
# to its report) and project-drawing (a project through to its drawings, its .edges fuzzer
# alone); JOBS (environment) defaults to the number of processors. CORES="2 3 4 5" runs
# each fuzzer on a processor of that list to itself (JOBS then defaults to their number).
# BUILD_JOBS limits the build's parallel jobs (ninja's own default otherwise).
# COMPARE=1 runs beside each reader, for the same time, the program as campaigns ran it first
# (zelkora_fuzz_single, one process per input); BEFORE=FOLDER runs beside it the zelkora_fuzz of
# another afl build (FOLDER/bin/zelkora_fuzz, an earlier revision's) with BEFORE_ASAN_OPTIONS.
# Both print the speeds side by side. TODAY=1 runs beside each reader the same program from the
# sound seeds alone, without the capacity seeds and the dictionary (<reader>.today), to show
# what those bring; UNTIL_CRASH=1 ends each fuzzer at its first crash (fuzz/plant-check.sh).
# A reader with a seed one field from its table's edge (a catalogue with a row after its count)
# gets a second fuzzer on that seed alone (<reader>.edges), which walks each of its fields first;
# the plate-division table one on the shipped table alone, at its capacity, by random mutation,
# the pipeline (project-report) one on its project one byte from a full limit-depth table, the
# pipeline to the drawings (project-drawing.edges) one on its shaft one byte wider than the
# drawings' division table, and the report and the figure one each on their seed one byte from a check (random
# mutation). The main fuzzers of the catalogues, of the plate-division table and of the pipeline,
# and project-drawing.edges with the shaft's width alone, load the table mutator
# (bin/zelkora_table_mutator.so, fuzz/TableMutator.c) beside the engine's own mutation.
# Findings are in OUTPUT/<reader>/default/crashes and hangs; at the end each is run again alone,
# in a fresh process with leak detection (fuzz/replay-findings.sh): only those that replay are
# findings.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
out=${2:-$root/build-afl/campaign}
shift $(( $# > 2 ? 2 : $# ))
readers=${*:-"project liner-plates steel standards defaults dxf-template plate-division report figure viewer-settings project-report project-drawing"}
read -r -a cores <<<"${CORES:-}"
jobs=${JOBS:-$(( ${#cores[@]} > 0 ? ${#cores[@]} : $(nproc) ))}
compare=${COMPARE:-0}
before=${BEFORE:-}
today=${TODAY:-0}
if [ -n "$before" ]; then before=$(cd "$before" && pwd); fi
build=$root/build-afl

# The sanitizers come from the project's own option (address, undefined and float-cast-overflow,
# no recovery); the options below make each report an abort, which the engine counts as a crash.
CC=afl-gcc CXX=afl-g++ cmake -S "$root" -B "$build" -G Ninja -DZELKORA_TESTS=OFF -DZELKORA_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$build" ${BUILD_JOBS:+-j "$BUILD_JOBS"} zelkora_fuzz zelkora_fuzz_single zelkora_table_mutator

rm -rf "$out"
mkdir -p "$out"
"$build/bin/zelkora_fuzz" --seeds "$out/seeds"
# The sound seeds alone (every seed but those at, beyond and one byte from the edges), for TODAY.
mkdir -p "$out/seeds-sound"
cp -r "$out/seeds/." "$out/seeds-sound/"
rm -rf "$out/seeds-sound/dict"
find "$out/seeds-sound" \( -name '*capacity*' -o -name '*-plus-one*' -o -name '*-one-short*' -o -name '*-one-byte-from-*' \) -delete
# The seeds one field from an edge, each reader's on their own, for its .edges fuzzer.
for f in "$out"/seeds/*/*-row-beyond-count.*; do
  [ -e "$f" ] || continue
  r=$(basename "$(dirname "$f")")
  mkdir -p "$out/seeds-edges/$r"
  cp "$f" "$out/seeds-edges/$r/"
done
# A report's chart whose column line ends at its last width and a figure whose empty POLYLINE its
# SEQEND closes, each one byte from what its reader must not take. Among the main fuzzers' small
# seeds the engine may not take them in a run's first minutes (a 50-byte report drew its first
# 100 s), so each gets an .edges fuzzer of its own too.
for f in "$out"/seeds/{report,figure}/*-one-byte-from-*; do
  [ -e "$f" ] || continue
  r=$(basename "$(dirname "$f")")
  mkdir -p "$out/seeds-edges/$r"
  cp "$f" "$out/seeds-edges/$r/"
done
# The plate-division table holds no count: the shipped table is the one at its capacity, and one
# sound line more where a line starts (a row copied, or the dictionary's whole row) is the row
# beyond it. Among the
# small corpus files and the many refusals made from them, the main fuzzer gives that table
# little of its time, so the table gets an .edges fuzzer of its own too.
if [ -f "$out/seeds/plate-division/warituke.dat" ]; then
  mkdir -p "$out/seeds-edges/plate-division"
  cp "$out/seeds/plate-division/warituke.dat" "$out/seeds-edges/plate-division/"
fi
# The pipeline's project one byte from a full limit-depth table (its last row's plate one past
# the catalogue). Its inputs take a second or so each, and the main fuzzer's first cycle over
# hundreds of entries derived from the other seeds may not come to that one in a short run; its
# .edges fuzzer mutates it from the first input.
edge=$out/seeds/project-report/circular-wide-limit-depth-capacity-last-plate-beyond.zkr
if [ -f "$edge" ]; then
  mkdir -p "$out/seeds-edges/project-report"
  cp "$edge" "$out/seeds-edges/project-report/"
fi
# The pipeline's shaft whose diameter is the last double of the drawings' plate-division table,
# one byte from a row past it. It gets a fuzzer of its own: beside the limit-depth seed the
# engine took most of its entries from that one (whose plate put back takes the whole pipeline,
# new coverage). That fuzzer takes its inputs only as far as the drawings (project-drawing):
# most mutants of the shaft stay sound, and the report and the viewer reading it all back took
# most of each one's time.
wide=$out/seeds/project-report/circular-wide-one-byte-from-table-end.zkr
if [ -f "$wide" ]; then
  mkdir -p "$out/seeds-edges/project-drawing"
  cp "$wide" "$out/seeds-edges/project-drawing/"
fi
# The project readers also start from the end-to-end runs' sound projects, which pass every stage
# with the shipped catalogues (named apart from the generated seeds of the same shape).
for f in "$root"/tests/batch/fixtures/*.zk?; do
  for r in project project-report; do
    mkdir -p "$out/seeds/$r" "$out/seeds-sound/$r"
    cp "$f" "$out/seeds/$r/fixture-$(basename "$f")"
  done
  cp "$f" "$out/seeds-sound/project-report/fixture-$(basename "$f")"
done
for r in $readers; do
  if [ -d "$root/fuzz/corpus/$r" ]; then
    cp "$root/fuzz/corpus/$r"/* "$out/seeds/$r/"
    cp "$root/fuzz/corpus/$r"/* "$out/seeds-sound/$r/"
  fi
done
# SKIP_CRASHING=1 takes out, before the engine starts, every seed that crashes as it is (into
# OUTPUT/crashing/SET/READER): afl-fuzz only disables such a seed, and a splice may still copy it
# back whole, which would count as a finding by mutation.
if [ "${SKIP_CRASHING:-0}" = 1 ]; then
  # Each run in an empty folder of its own: the pipeline's rule sees any file written beside it.
  mkdir -p "$out/seed-check"
  for r in $readers; do
    for folder in "$out"/seeds/"$r" "$out"/seeds-sound/"$r" "$out"/seeds-edges/"$r" "$out"/seeds-edges/"$r".*; do
      [ -d "$folder" ] || continue
      set=$(basename "$(dirname "$folder")")/$(basename "$folder")
      for f in "$folder"/*; do
        # (the status passed on by hand keeps the shell's word of an abort out of the output)
        if ! (cd "$out/seed-check" && env ASAN_OPTIONS=abort_on_error=1:detect_leaks=0:symbolize=0 \
              UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1 QT_QPA_PLATFORM=offscreen \
              "$build/bin/zelkora_fuzz" "$r" "$f"; exit $?) >/dev/null 2>&1; then
          mkdir -p "$out/crashing/$set"
          mv "$f" "$out/crashing/$set/"
        fi
      done
    done
  done
fi
export AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_UI=1 AFL_NO_AFFINITY=1
[ "${UNTIL_CRASH:-0}" = 1 ] && export AFL_BENCH_UNTIL_CRASH=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:symbolize=0
export QT_QPA_PLATFORM=offscreen
# How campaigns ran before: afl-fuzz then set LSAN_OPTIONS with fast_unwind_on_malloc=0, which the
# AddressSanitizer reads too, so every allocation and release walked the stack the slow way.
single_env=(env -u LSAN_OPTIONS -u TMPDIR ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0)
# Now: no stack walked for an allocation (a finding replayed outside the campaign shows where its
# memory came from), a quarantine of 16 MB of freed memory (a use after free within an input and
# the many before it is still caught; the default 256 MB made every allocation of a process that
# runs many inputs land on memory not touched yet, each page a fault), and each input's sandbox
# folder made and removed in memory, not on disk.
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0:malloc_context_size=0:fast_unwind_on_malloc=1:quarantine_size_mb=16
export LSAN_OPTIONS=symbolize=0:detect_leaks=0:fast_unwind_on_malloc=1
# The options the earlier revision's campaigns ran with, for BEFORE.
before_env=(env "ASAN_OPTIONS=${BEFORE_ASAN_OPTIONS:-abort_on_error=1:symbolize=0:detect_leaks=0:malloc_context_size=0:fast_unwind_on_malloc=1}")
export TMPDIR=$(mktemp -d /dev/shm/zelkora-fuzz.XXXXXX)
trap 'rm -rf "$TMPDIR"' EXIT
# One fuzzer: NAME (its output folder), PROGRAM (a path), READER, CORE (empty: any).
fuzz() {
  local timeout=2000
  local -a run=()
  local seeds=$out/seeds/$3
  local -a dict=()
  [ -f "$out/seeds/dict/$3.dict" ] && dict=(-x "$out/seeds/dict/$3.dict")
  # The catalogues are tables of fixed-width binary fields, where a reader's capacity check hangs
  # on the count in the first four bytes of a file of 2 to 15 KB: random mutation (havoc) seldom
  # picks those bytes and leaves the rest sound. Their .edges fuzzer runs afl's deterministic
  # stages (-D), which walk every field of a seed, on the seed with a row after a count at
  # capacity alone: the first stage flips the count's bits before anything else. Only there:
  # with -D every entry a fuzzer adds to its queue gets the stages too (a 14 KB steel table some
  # millions of inputs), and the main fuzzer spent its time on those of the entries it made.
  # Neither trims its inputs: trimming cuts the row after the count to a few bytes, as the path
  # stays the same (bytes after the rows), and a count then raised meets the end of the file
  # where it should have met the end of the table.
  local -a deterministic=()
  # The division table's .edges fuzzer runs random mutation: by hand, -D had not reached its
  # inserted row after 115,173 inputs (its stages insert the dictionary after the arithmetic).
  case "$1" in *.edges) seeds=$out/seeds-edges/${1%.edges} ;; esac
  case "$1" in liner-plates.edges | steel.edges) deterministic=(-D) ;; esac
  case "$1" in *.today) seeds=$out/seeds-sound/$3 dict=() ;; esac
  case "$3" in liner-plates | steel) run=(env AFL_DISABLE_TRIM=1) ;; esac
  # The pipeline's inputs take a second or more each: a longer limit, and a shorter calibration.
  case "$3" in project-report | project-drawing) timeout=30000 run=(env AFL_FAST_CAL=1) ;; esac
  # Trimming would cut those projects to bytes that take the same path (a refused plate), no
  # longer one byte from the edge, and at the pipeline's speed it would take the run's first
  # seconds.
  case "$1" in project-report*.edges | project-drawing.edges) run+=(AFL_DISABLE_TRIM=1) ;; esac
  # Trimming could cut a chart's widths or a figure's SEQEND away, no longer one byte from the edge.
  case "$1" in report.edges | figure.edges) run=(env AFL_DISABLE_TRIM=1) ;; esac
  # A reader whose fault sits at a table's edge (a catalogue's count, the project's limit-depth
  # table, the plate-division table's rows) gets the table mutator beside the engine's own in its
  # main fuzzer: each entry the engine picks is also changed a table at a time, its count and rows
  # (the division table: its lines) set to the capacity, one less or one more, with rows copied
  # from its own or another entry's, and a project's shaft set as wide as the end of the drawings'
  # division table, a row past it or a row further. Random byte changes seldom make that (a count
  # and whole rows in one input, a whole line where a line starts, a few bytes of a double
  # raised, nothing else broken), and the seeds at or one byte from an edge wait their turn among
  # the entries the engine derives; this reaches the edge from whichever entry the engine takes.
  # Not in the .edges fuzzers (each stays on its one seed), nor in .today, but for the drawings'
  # (project-drawing.edges), whose layout is the width alone: its seed's diameter is one byte
  # from the row past the table, and havoc's stacks of changes raised it only now and then (from
  # 1 s to minutes on a loaded machine), where the mutator sets it past in its first changes.
  if { [ "$1" = "$3" ] || [ "$1" = project-drawing.edges ]; } && [ -f "$out/seeds/dict/$3.tables" ]; then
    [ ${#run[@]} -eq 0 ] && run=(env)
    run+=(AFL_CUSTOM_MUTATOR_LIBRARY="$build/bin/zelkora_table_mutator.so" ZELKORA_TABLES="$out/seeds/dict/$3.tables")
  fi
  [ "$(basename "$2")" = zelkora_fuzz_single ] && run=("${single_env[@]}")
  case "$1" in *.before) run=("${before_env[@]}" "${run[@]}") ;; esac
  [ -n "$4" ] && run=(taskset -c "$4" "${run[@]}")
  # The processor time of the fuzzer and of every process it ran, whatever else the machine does
  # (perf counts the processes the fork server forks; without perf the column shows 0).
  command -v perf >/dev/null && run+=(perf stat -x, -e task-clock -o "$out/$1.cpu")
  "${run[@]}" afl-fuzz "${deterministic[@]}" -i "$seeds" "${dict[@]}" -o "$out/$1" -V "$seconds" -m none -t "$timeout" -- "$2" "$3" @@ \
    >"$out/$1.log" 2>&1
}
# The targets work in an empty folder, so that a file one writes where it should not shows.
mkdir -p "$out/work"
cd "$out/work"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
# The fuzzers to run, each "NAME PROGRAM READER".
todo=()
for r in $readers; do
  # (project-drawing has no seeds of its own, only its .edges fuzzer's)
  [ -d "$out/seeds/$r" ] && todo+=("$r $build/bin/zelkora_fuzz $r")
  [ -d "$out/seeds-edges/$r" ] && todo+=("$r.edges $build/bin/zelkora_fuzz $r")
  for folder in "$out/seeds-edges/$r".*; do
    [ -d "$folder" ] && todo+=("$(basename "$folder").edges $build/bin/zelkora_fuzz $r")
  done
  case $r in project-report | project-drawing) continue ;; esac
  [ "$compare" = 1 ] && todo+=("$r.single $build/bin/zelkora_fuzz_single $r")
  [ -n "$before" ] && todo+=("$r.before $before/bin/zelkora_fuzz $r")
  [ "$today" = 1 ] && todo+=("$r.today $build/bin/zelkora_fuzz $r")
done
declare -A core_of=()
free=("${cores[@]}")
for job in "${todo[@]}"; do
  while [ "${#core_of[@]}" -ge "$jobs" ]; do
    wait -n || true
    # The processors of the fuzzers that ended are free again.
    for pid in "${!core_of[@]}"; do
      if ! kill -0 "$pid" 2>/dev/null; then
        [ -n "${core_of[$pid]}" ] && free+=("${core_of[$pid]}")
        unset "core_of[$pid]"
      fi
    done
  done
  core=""
  if [ "${#free[@]}" -gt 0 ]; then core=${free[0]}; free=("${free[@]:1}"); fi
  read -r name program reader <<<"$job"
  fuzz "$name" "$program" "$reader" "$core" &
  core_of[$!]=$core
done
wait || true
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
stat() { awk -F: -v k="$2" '$1 ~ "^"k" *$" {gsub(/ /,"",$2); print $2}' "$1"; }
summary() {
  local stats=$out/$1/default/fuzzer_stats
  if [ ! -f "$stats" ]; then
    printf '%-26s did not run: see %s\n' "$1" "$out/$1.log"
    return
  fi
  local execs run cpu
  execs=$(stat "$stats" execs_done)
  run=$(( $(stat "$stats" last_update) - $(stat "$stats" start_time) ))
  cpu=$(awk -F, '/task-clock/ { print $1 / 1000 }' "$out/$1.cpu" 2>/dev/null || echo 0)
  # The first crash's time since the fuzzer started and the executions before it, from its name
  # (time:MILLISECONDS,execs:N).
  local first
  first=$(ls "$out/$1/default/crashes" 2>/dev/null | sed -n 's/.*,time:\([0-9]*\),execs:\([0-9]*\),.*/\1 \2/p' |
    sort -n | head -1)
  first=${first:+$(awk -v t="${first% *}" -v e="${first#* }" 'BEGIN { printf "%.0fs/%dexecs", t / 1000, e }')}
  printf '%-26s execs %-10s execs/s %-8s per-cpu-s %-8s coverage %-7s corpus %-6s crashes %-4s hangs %-4s first %s\n' "$1" \
    "$execs" "$(awk -v e="$execs" -v s="$run" 'BEGIN { printf "%.1f", (s > 0 ? e / s : 0) }')" \
    "$(awk -v e="$execs" -v c="$cpu" 'BEGIN { printf "%.1f", (c > 0 ? e / c : 0) }')" "$(stat "$stats" bitmap_cvg)" \
    "$(stat "$stats" corpus_count)" "$(stat "$stats" saved_crashes)" "$(stat "$stats" saved_hangs)" "${first:--}"
}
for job in "${todo[@]}"; do summary "${job%% *}"; done
"$root/fuzz/replay-findings.sh" "$out" "$build" || true
