#!/usr/bin/env bash
# The command-line speed figures, each as a ratio of runs timed side by side:
#   1. the largest result list of one number, --mode some 2222222222, against
#      the letters mode of the same number (which reads no dictionary), ranked
#      by length and by commonness;
#   2. 100,000 random ten-digit numbers (digits 2-9, fixed seed) through
#      --mode some --best 1 - in one run: numbers per CPU-second, and the same
#      ranked by commonness against ranked by length;
#   3. keyspell-dict build of the benchmark's word list against
#      LC_ALL=C sort -u of the same file, in time and in peak memory.
# Each ratio comes from runs interleaved one by one (scripts/paired-cpu.py),
# so both commands see the same load of a shared machine; it is taken REPEATS
# times (3) and shown with its smallest and middle value. Times are CPU time
# (user + system). Needs python3 and /usr/bin/time.
set -euo pipefail
here=$(dirname "$0")
. "$here/bench-common.sh"
dict="$build/bench/KEYSPELL-HUGE.DAT"
words="$build/keyspell-words"
dicttool="$build/keyspell-dict"
list=$(awk -F'"' '/^KEYSPELL_HUGE_WORDLIST:/ { sub(/^[^=]*=/, ""); print; exit }' "$build/CMakeCache.txt" 2>/dev/null)
list=${list:-/usr/share/dict/american-english-huge}
[ -f "$dict" ] || cmake --build "$build" --target huge_dictionary
for tool in python3 /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "bench-cli: $tool is needed (scripts/install-deps.sh bench)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
numbers="$work/numbers"
count=100000
awk -v n=$count 'BEGIN { srand(2024); for (i = 0; i < n; i++) { s = ""; for (j = 0; j < 10; j++) s = s int(2 + rand() * 8); print s } }' >"$numbers"
# The batch reads its numbers from standard input, through a shell.
printf '#!/bin/sh\nexec "$@" <%s\n' "$numbers" >"$work/from-numbers"
chmod +x "$work/from-numbers"


# paired ROUNDS BASELINE COMMAND...: the ratios of the commands to the baseline, one a line, in order.
paired() {
  local rounds=$1
  shift
  python3 "$here/paired-cpu.py" --rounds "$rounds" "$@" | awk -v n=$(($# - 1)) 'NR <= n' | cut -f1
}

some="$words --dict $dict --mode some 2222222222"
common="$words --dict $dict --mode some --rank common 2222222222"
letters="$words --dict $dict --mode letters 2222222222"
echo "one number: $($some | wc -l) keyspells; levels: $([ -f "${dict%.*}.LVL" ] && echo yes || echo 'none (--rank common ranks by length)')"

some_ratios=() common_ratios=() batch_rates=() batch_common_ratios=() build_ratios=() memory_ratios=()
for _ in $(seq "$repeats"); do
  mapfile -t ratios < <(paired 100 "$letters" "$some" "$common")
  some_ratios+=("${ratios[0]}")
  common_ratios+=("${ratios[1]}")

  seconds=$(python3 "$here/paired-cpu.py" --rounds 1 --warmup 1 "$work/from-numbers $words --dict $dict --mode some --best 1 -" |
            awk -F'\t' '{ sub(/ ms/, "", $2); print $2 / 1000 }')
  batch_rates+=("$(awk -v s="$seconds" -v n=$count 'BEGIN { print n / s }')")
  batch_common_ratios+=("$(paired 3 "$work/from-numbers $words --dict $dict --mode some --best 1 -" \
    "$work/from-numbers $words --dict $dict --mode some --rank common --best 1 -")")

  build_ratios+=("$(paired 5 "env LC_ALL=C sort -u -o $work/sorted $list" "$dicttool build --quiet --no-levels -o $work/built.dat $list")")
  built_kb=$(/usr/bin/time -f %M "$dicttool" build --quiet --no-levels -o "$work/built.dat" "$list" 2>&1 >/dev/null | tail -n 1)
  sorted_kb=$(LC_ALL=C /usr/bin/time -f %M sort -u -o "$work/sorted" "$list" 2>&1 >/dev/null | tail -n 1)
  memory_ratios+=("$(awk -v a="$built_kb" -v b="$sorted_kb" 'BEGIN { print a / b }')")
done

echo "CPU time ratios, $repeats interleaved measurements each:"
summary "--mode some 2222222222 / --mode letters" "<= 1.30" "${some_ratios[@]}"
summary "--mode some --rank common 2222222222 / --mode letters" "<= 1.40" "${common_ratios[@]}"
summary "batch --mode some --best 1 -: numbers per CPU-second" ">= 150000" "${batch_rates[@]}"
summary "  the same batch with --rank common / by length" "<= 1.10" "${batch_common_ratios[@]}"
summary "keyspell-dict build / LC_ALL=C sort -u ($(basename "$list"))" "<= 1.5" "${build_ratios[@]}"
summary "  peak memory, the same ratio" "<= 1.0" "${memory_ratios[@]}"
