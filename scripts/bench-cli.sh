#!/usr/bin/env bash
# Times the whole keyspell-words run for the largest result list (best of 20 runs).
set -euo pipefail
build=${1:-build}
dict="$build/bench/KEYSPELL-HUGE.DAT"
words="$build/keyspell-words"
[ -f "$dict" ] || cmake --build "$build" --target huge_dictionary
count=$("$words" --dict "$dict" --mode some 2222222222 | wc -l)
best=999999
for _ in $(seq 20); do
  start=$(date +%s%N)
  "$words" --dict "$dict" --mode some 2222222222 >/dev/null
  end=$(date +%s%N)
  elapsed=$(( (end - start) / 1000 ))
  [ "$elapsed" -lt "$best" ] && best=$elapsed
done
printf 'keyspell-words --mode some 2222222222: %d results, best of 20 runs %d.%03d ms\n' \
  "$count" $((best / 1000)) $((best % 1000))
