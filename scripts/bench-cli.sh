#!/usr/bin/env bash
# Times whole keyspell-words runs over the dictionary made from wamerican-huge:
#   1. the largest result list of one number, --mode some 2222222222 (and the
#      letters mode, which reads no dictionary, for comparison);
#   2. 100,000 random ten-digit numbers (digits 2-9, fixed seed) through
#      --mode some --best 1 - in one run, against one process per number.
# Uses hyperfine when it is installed, else the best of a few timed runs.
set -euo pipefail
build=${1:-build}
dict="$build/bench/KEYSPELL-HUGE.DAT"
words="$build/keyspell-words"
[ -f "$dict" ] || cmake --build "$build" --target huge_dictionary

numbers=$(mktemp) csv=$(mktemp)
trap 'rm -f "$numbers" "$csv"' EXIT
count=100000 each_count=200
awk -v n=$count 'BEGIN { srand(2024); for (i = 0; i < n; i++) { s = ""; for (j = 0; j < 10; j++) s = s int(2 + rand() * 8); print s } }' >"$numbers"

one="$words --dict $dict --mode some 2222222222"
letters="$words --dict $dict --mode letters 2222222222"
batch="$words --dict $dict --mode some --best 1 - <$numbers"
each="head -n $each_count $numbers | xargs -n 1 $words --dict $dict --mode some --best 1"

# seconds RUNS COMMAND: the mean (hyperfine) or the best (without it) of RUNS runs.
seconds() {
  local runs=$1 best=$((1 << 62)) start end
  shift
  if command -v hyperfine >/dev/null; then
    hyperfine --style none --warmup 1 --runs "$runs" --export-csv "$csv" "$*" >/dev/null
    awk -F, 'NR == 2 { print $2 }' "$csv"
    return
  fi
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    bash -c "$*" >/dev/null
    end=$(date +%s%N)
    (( end - start < best )) && best=$((end - start))
  done
  awk -v ns=$best 'BEGIN { print ns / 1e9 }'
}

echo "one number: $($one | wc -l) keyspells"
if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 5 --runs 100 "$one"
  hyperfine -N --warmup 5 --runs 100 "$letters"
else
  echo "hyperfine not found (Debian package hyperfine): best of 20 runs, a shell's start included"
  awk -v s="$(seconds 20 "$one")" 'BEGIN { printf "  --mode some:    %.1f ms\n", s * 1000 }'
  awk -v s="$(seconds 20 "$letters")" 'BEGIN { printf "  --mode letters: %.1f ms\n", s * 1000 }'
fi

batch_s=$(seconds 3 "$batch")
each_s=$(seconds 3 "$each")
awk -v b="$batch_s" -v e="$each_s" -v n=$count -v m=$each_count 'BEGIN {
  printf "%d numbers, --mode some --best 1, one run:  %.2f s, %.0f numbers/s\n", n, b, n / b
  printf "%d numbers, one process per number:       %.2f s, %.0f numbers/s\n", m, e, m / e
  printf "one run is %.0f times as fast\n", (n / b) / (m / e)
}'
