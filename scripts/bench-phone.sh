#!/usr/bin/env bash
# The phone's speed figures, each as a ratio:
#   1. its start to the first paint of its window against a plain Qt program
#      showing a window of the same size with one label (bench/plain_window),
#      in wall time from runs interleaved one by one (scripts/paired-cpu.py),
#      on the display in DISPLAY or else on a virtual one (Xvfb) with a window
#      manager (openbox), as on any desktop: without one, X programs wait
#      for answers only a window manager gives, and every start is slower;
#   2. the first Some real words of a phone just started against a later one
#      of the same number (window_bench's firstSomeRealWords, offscreen), one
#      sample a process.
# Each is taken REPEATS times (3) and shown with its smallest and middle value.
set -euo pipefail
here=$(dirname "$0")
. "$here/bench-common.sh"
phone="$build/keyspell-start-bench"
plain="$build/bench/plain_window"
for program in "$phone" "$plain" "$build/bench/window_bench"; do
  [ -x "$program" ] || { echo "bench-phone: $program is missing (configure with -DKEYSPELL_BENCH=ON)" >&2; exit 2; }
done

if [ -z "${DISPLAY:-}" ]; then
  for tool in xvfb-run openbox; do
    command -v $tool >/dev/null || { echo "bench-phone: no display and no $tool (scripts/install-deps.sh bench)" >&2; exit 2; }
  done
  exec xvfb-run -a -s '-screen 0 1280x1024x24' env BENCH_PHONE_WM=openbox "$0" "$@"
fi
if [ -n "${BENCH_PHONE_WM:-}" ]; then
  "$BENCH_PHONE_WM" >/dev/null 2>&1 &
  wm=$!
  trap 'kill $wm 2>/dev/null' EXIT
  sleep 1
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}


start_ratios=() first_ratios=()
for _ in $(seq "$repeats"); do
  start_ratios+=("$(python3 "$here/paired-cpu.py" --wall --rounds 40 "$plain" "$phone" | awk 'NR == 1' | cut -f1)")
  samples=()
  for _ in $(seq 9); do
    samples+=("$(QT_QPA_PLATFORM=offscreen "$build/bench/window_bench" --benchmark_filter=firstSomeRealWords 2>/dev/null |
                 grep -o 'first_over_later=[0-9.]*' | cut -d= -f2)")
  done
  first_ratios+=("$(printf '%s\n' "${samples[@]}" | sort -g | sed -n 5p)")
done

echo "The phone, $repeats measurements each:"
summary "start to the first paint / a plain Qt window's (wall)" "<= 1.10" "${start_ratios[@]}"
summary "first Some real words / a later one (median of 9)" "<= 1.3" "${first_ratios[@]}"
