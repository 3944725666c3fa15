#!/usr/bin/env bash
# The check of reach: a fault of each reader's kind planted in a scratch copy of the tree, and a
# short campaign of that reader, which must find it. The plants (fuzz/plants/*.patch) remove a
# check the program needs; the program's own sources never hold them.
#
#   fuzz/plant-check.sh [SECONDS] [OUTPUT_FOLDER] [PLANTS...]
#
# Defaults: 300 seconds, /dev/shm/zelkora-plants, every plant. The copy (OUTPUT/src, the tree as
# it is now, uncommitted changes included) gets every plant named, its own afl build (the
# compiler cache makes most of it a copy) and its run-campaign.sh, with TODAY=1: each reader
# from the capacity seeds and its dictionary, beside it from the sound seeds alone, and for a
# catalogue a third from its seed one field from the table's edge alone (<reader>.edges; for the
# division table, the shipped table at its capacity alone; for the pipeline, its project one byte
# from a full limit-depth table alone and, taken only as far as the drawings (project-drawing),
# its shaft one byte wider than the drawings' division table alone; for the report and the figure, their seed one byte from a check alone),
# each fuzzer ending at its first crash. The seeds that crash as they are are taken out first (SKIP_CRASHING=1), so that what a
# fuzzer finds it found by mutation. Then it says, per reader, the time and executions to the
# first crash of each fuzzer, whether that crash replays alone, and which seeds crashed as they
# were. BUILD_JOBS and JOBS hold the build and the fuzzers to
# that many processors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
out=${2:-/dev/shm/zelkora-plants}
shift $(( $# > 2 ? 2 : $# ))
plants=${*:-"catalogue-count project-index report-length standards-stress defaults-finite template-nul division-rows settings-text-area figure-open-polyline report-limit-depth-rows drawing-division-row"}
# The reader each plant is for: the capacity check of the catalogue count is shared by both
# catalogues; the drawing's plant lies past every reader, where a project is drawn (the whole
# pipeline's fuzzers and the one that goes only as far as the drawings).
readers_of() {
  case $1 in
    catalogue-count) echo "liner-plates steel" ;;
    project-index) echo project ;;
    report-length) echo report ;;
    standards-stress) echo standards ;;
    defaults-finite) echo defaults ;;
    template-nul) echo dxf-template ;;
    division-rows) echo plate-division ;;
    settings-text-area) echo viewer-settings ;;
    figure-open-polyline) echo figure ;;
    report-limit-depth-rows) echo project-report ;;
    drawing-division-row) echo project-drawing project-report ;;
    *) echo "no plant named $1" >&2; exit 2 ;;
  esac
}
readers=""
for p in $plants; do readers="$readers $(readers_of "$p")"; done
# Each reader once (the pipeline has two plants).
readers=$(echo $readers | tr ' ' '\n' | awk '!seen[$0]++' | tr '\n' ' ')

rm -rf "$out/src"
mkdir -p "$out/src"
# The tree as it stands, without build folders.
(cd "$root" && git ls-files -z --cached --others --exclude-standard | grep -zv '^build' |
  xargs -0 tar -cf - --ignore-failed-read 2>/dev/null) | tar -xf - -C "$out/src"
for p in $plants; do patch -d "$out/src" -p1 -s <"$root/fuzz/plants/$p.patch"; done
export CCACHE_BASEDIR=$out/src CCACHE_NOHASHDIR=1
command -v ccache >/dev/null && export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
# shellcheck disable=SC2086
TODAY=1 UNTIL_CRASH=1 SKIP_CRASHING=1 "$out/src/fuzz/run-campaign.sh" "$seconds" "$out/campaign" $readers |
  tee "$out/summary.txt"

# The seeds that find a plant when run as they are (each in a process of its own, before the
# engine started; they were taken out of its seeds).
for r in $readers; do
  for folder in "seeds/$r" "seeds-sound/$r" "seeds-edges/$r" "$out/campaign/seeds-edges/$r".*; do
    folder=${folder#"$out/campaign/"}
    case $folder in seeds-edges/*) [ -d "$out/campaign/$folder" ] || continue ;; esac
    # (a set with none has no folder: ls fails, which must not end the script)
    found=$(ls "$out/campaign/crashing/$folder" 2>/dev/null | tr '\n' ' ' || true)
    printf '%-20s %-12s seeds that crash as they are: %s\n' "$(basename "$folder")" "${folder%%/*}" "${found:-none}"
  done
done | tee -a "$out/summary.txt"
