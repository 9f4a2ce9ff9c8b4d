#!/usr/bin/env bash
# Times whole keyspell-words runs over the dictionary made from wamerican-huge:
#   1. the largest result list of one number, --mode some 2222222222;
#   2. 100,000 random ten-digit numbers (digits 2-9, fixed seed) through
#      --mode some --best 1 -, against one process per number.
# Uses hyperfine when it is installed, else the best of a few timed runs.
set -euo pipefail
build=${1:-build}
dict="$build/bench/KEYSPELL-HUGE.DAT"
words="$build/keyspell-words"
[ -f "$dict" ] || cmake --build "$build" --target huge_dictionary

numbers=$(mktemp)
trap 'rm -f "$numbers"' EXIT
awk 'BEGIN { srand(2024); for (i = 0; i < 100000; i++) { s = ""; for (j = 0; j < 10; j++) s = s int(2 + rand() * 8); print s } }' >"$numbers"

# best_ms RUNS COMMAND: the fastest of RUNS runs, in milliseconds.
best_ms() {
  local runs=$1 best=999999999 start end
  shift
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    bash -c "$*" >/dev/null
    end=$(date +%s%N)
    (( (end - start) / 1000 < best )) && best=$(( (end - start) / 1000 ))
  done
  printf '%d.%03d' $((best / 1000)) $((best % 1000))
}

one="$words --dict $dict --mode some 2222222222"
letters="$words --dict $dict --mode letters 2222222222"
batch="$words --dict $dict --mode some --best 1 - <$numbers"
each="head -n 200 $numbers | xargs -n 1 $words --dict $dict --mode some --best 1"
echo "one number: $($one | wc -l) keyspells; batch: $(wc -l <"$numbers") numbers"
if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 5 --runs 100 "$one" "$letters"
  hyperfine --warmup 1 --runs 5 "$batch" "$each"
  echo "(the last run is 200 numbers, one process each)"
else
  echo "hyperfine not found (Debian package hyperfine): best of a few runs"
  echo "  $one: $(best_ms 20 "$one") ms"
  echo "  $letters: $(best_ms 20 "$letters") ms"
  batch_ms=$(best_ms 3 "$batch")
  each_ms=$(best_ms 3 "$each")
  echo "  100000 numbers in one run: $batch_ms ms"
  echo "  200 numbers, one process each: $each_ms ms"
fi
