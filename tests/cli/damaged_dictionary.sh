#!/usr/bin/env bash
# A dictionary with 8 KB of zeros in its middle: a lookup whose answer rests
# on the damaged records stops with where the damage is (exit status 2), for
# one number read from the file and for a batch read in memory; lookups
# elsewhere in the file still answer.
# Usage: damaged_dictionary.sh KEYSPELL-WORDS KEYSPELL-DICT KEYSPELL.DAT
words=$1 dict=$2 sound=$3
source "$(dirname "$0")/expect.sh"
cd "$work" || exit 1

read -r -a offsets < <(od -An -v -t d4 -N 44 "$sound" | tr -s ' \n' ' ')
sizes=(0 2 2 3 3 4 5 5 6 6 7)
size=$(stat -c %s "$sound")
middle=$((size / 2))
before=0
for k in $(seq 10); do
  start=${offsets[k - 1]} end=${offsets[k]}
  if [ "$middle" -ge "$start" ] && [ "$middle" -lt "$end" ]; then section=$k; break; fi
  before=$((before + (end - start) / sizes[k]))
done
record=$(( (middle - start + sizes[section] - 1) / sizes[section] ))
cp "$sound" damaged.dat
dd if=/dev/zero of=damaged.dat bs=1 seek=$((start + record * sizes[section])) count=8192 conv=notrunc status=none
# A word whose record is among the zeros, and one of another section.
lost=$("$dict" dump "$sound" | sed -n "$((before + record + 800))p" | cut -d' ' -f1)
[ "${#lost}" -eq "$section" ] || fail "no number of section $section found to look up: '$lost'"

expect 0 "$words" -d damaged.dat 2255
grep -qx CALL "$out" || fail "2255 lost its words: $(head -c 200 "$out")"
for how in "$lost" "-m;some;$lost" "-b;3;$lost" "2255;$lost" "-m;some;-"; do
  IFS=';' read -r -a args <<<"$how"
  expect 2 "$words" -d damaged.dat "${args[@]}" <<<"$(printf '2255\n%s\n' "$lost")"
  grep -qE "^keyspell-words: The dictionary damaged.dat is damaged at record [0-9]+ of section $section\$" "$err" ||
    fail "$how: $(head -c 300 "$err")"
done
finish
