#!/usr/bin/env bash
# Starts the phone, or says how to when there is no display.
set -euo pipefail
build=${1:-build}
program="$build/keyspell"
if [ ! -x "$program" ]; then
  echo "run: $program is not built; run 'make build' first" >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)."
  echo "     To run Keyspell/32 on a virtual display, use:"
  echo "       xvfb-run -s '-screen 0 1024x768x24' $program"
  echo "     ('make screenshot' takes pictures of it that way.)"
  exit 0
fi
exec "$program"
