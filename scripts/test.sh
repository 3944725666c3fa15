#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
# Tests on explicitly: the run script builds the same folder without them.
# CI sets ZELKORA_WERROR=ON so that a new warning fails the build.
"$root/scripts/build.sh" build -DZELKORA_TESTS=ON -DZELKORA_WERROR="${ZELKORA_WERROR:-OFF}"
cd "$root/build"
ctest --output-on-failure --no-tests=error -j "$(nproc)"
