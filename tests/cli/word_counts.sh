#!/usr/bin/env bash
# keyspell-dict build --counts: the levels file from a count of words (an
# ARPA-like model's unigrams), the words it adds and drops, the ranking it
# gives.
# Usage: word_counts.sh KEYSPELL-WORDS KEYSPELL-DICT COUNTS
words=$1 dict=$2 counts=$3
source "$(dirname "$0")/expect.sh"
cd "$work" || exit 1

printf '%s\n' got junk call now my apple god indeed car bar pet go a i defy carpet hot gnu balk mow \
  callnow gov ball ox eddy >list.txt
expect 0 "$dict" build --counts "$counts" -o W.DAT list.txt
[ -f W.LVL ] || fail "build wrote no W.LVL"
for line in \
  "W.DAT: kept 28 words, dropped 2" \
  "2 words of 3 letters or fewer that the counts do not know (such as GOV, OX)" \
  "W.DAT: added 5 words of the counts (such as THE, AG, FEDEX, ETE, PAYPAL), each counted once in two million words or more, or once in a million if of 3 letters or fewer" \
  "W.LVL: the costs of 28 words, 25 of them counted in $counts"; do
  grep -qF -- "$line" "$out" || fail "the build's report lacks '$line': $(cat "$out")"
done
expect 0 "$dict" check W.DAT
grep -qF "W.LVL: sound" "$out" || fail "check of the levels: $(cat "$out")"
# The costs: ten times -log10 of each word's share of the 10,679,125 words
# counted; a word the counts missed, 3 more than the rarest counted one of its length.
expect 0 "$dict" dump --levels W.DAT
# (none of 7 letters: the rarest of all).
for line in "843 THE 1" "2255 CALL 20" "468 GNU 63" "2255 BALL 67" "2255669 CALLNOW 69" "33339 FEDEX 30" \
  "24 AG 27" "383 ETE 40" "729725 PAYPAL 63"; do
  grep -qxF "$line" "$out" || fail "dump --levels lacks '$line'"
done
# PAYPAL and ANS are as rare, but a short word must be twice as common to be added.
grep -q " \(RARENAME\|ANS\|OX\|GOV\)$" "$out" && fail "a word below the threshold or short and unknown was kept"

first_rows "$words" W.DAT <<'END'
some 4685865 GNU_JUNK GOT_JUNK
all 4685865 GNU_JUNK GOT_JUNK
some 2255669 CALLNOW CALL_NOW
all 2255669 CALLNOW CALL_NOW
some 227738 CARPET CARPET
some 2275865 BAR_JUNK CAR_JUNK
END

# --pairs: a word costs less after a word it follows more often than by
# chance, at most a piece's cost. BAR, a little rarer than CAR, comes before
# JUNK 43 times as often as by chance: BAR JUNK comes first. A pair counts
# only in its order (JUNK BAR is not one) and word after word (a digit parts
# BAR 1 JUNK).
expect 0 "$dict" build --counts "$counts" --pairs "$counts" -o P.DAT list.txt
grep -qF "P.LVL: 2 pairs of words that cost less together, counted in $counts" "$out" ||
  fail "the build's report of the pairs: $(cat "$out")"
expect 0 "$dict" check P.DAT
grep -qF "P.LVL: sound" "$out" || fail "check of the levels with pairs: $(cat "$out")"
first_rows "$words" P.DAT <<'END'
some 2275865 BAR_JUNK BAR_JUNK
all 2275865 BAR_JUNK BAR_JUNK
some 2255669 CALLNOW CALL_NOW
some 5865227 JUNK_BAR JUNK_CAR
some 22715865 BAR_1_JUNK CAR_1_JUNK
END
# A check reads every pair: one start past the pairs is damage.
records=$("$dict" dump P.DAT | wc -l)
cp P.LVL P.LVL.sound
printf '\377' | dd of=P.LVL bs=1 seek=$((48 + records + 4 + 4 * records + 3)) conv=notrunc status=none
expect 1 "$dict" check P.DAT
grep -qF "P.LVL: damaged: it holds values no dictionary builder writes" "$out" "$err" ||
  fail "check of damaged pairs: $(cat "$out" "$err")"
mv P.LVL.sound P.LVL
expect 2 "$dict" build --pairs "$counts" -o X.DAT list.txt
error_says "give it with --counts"
printf '%s\n' '\1-grams:' '5 call' '5 now' >no-pairs.lm
expect 2 "$dict" build --counts "$counts" --pairs no-pairs.lm -o X.DAT list.txt
error_says "no-pairs.lm counts no pair of words"

# Counts and graded lists are two ways to the same file: not both.
expect 2 "$dict" build --counts "$counts" --levels . -o X.DAT list.txt
error_says "give it without --levels"
printf 'no counts here\n' >empty.lm
expect 2 "$dict" build --counts empty.lm -o X.DAT list.txt
error_says "cannot read the word counts in empty.lm: it counts no word"

finish
