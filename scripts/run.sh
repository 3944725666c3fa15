#!/usr/bin/env bash
# Sets up the machine, builds the program and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" build -DZELKORA_TESTS=OFF
program="$root/build/bin/Zelkora"
if [[ ! -x "$program" ]]; then
  echo "The program Zelkora was not built: see the build output above." >&2
  exit 1
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display: Zelkora is a desktop program and needs a graphical session (DISPLAY or WAYLAND_DISPLAY)." >&2
  echo "To run it without a screen, set QT_QPA_PLATFORM=offscreen." >&2
  exit 1
fi
exec "$program" "$@"
