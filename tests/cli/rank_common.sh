#!/usr/bin/env bash
# keyspell-words --rank: length is the default order byte for byte; common puts
# the best-known words first from the levels file keyspell-dict build writes
# beside the dictionary, and a levels file of another dictionary is refused.
# Usage: rank_common.sh KEYSPELL-WORDS KEYSPELL-DICT
words=$1 dict=$2
source "$(dirname "$0")/expect.sh"
cd "$work" || exit 1

mkdir graded
printf '%s\n' got junk call now my apple god indeed car pet go a i >graded/english-words.10
printf '%s\n' defy carpet >graded/english-words.35
printf '%s\n' gnu balk mow ow hot >graded/american-words.70
printf '%s\n' got junk call now my apple god indeed car pet go a i gnu balk mow ow defy carpet hot \
  callnow gov ball ox eddy >list.txt
expect 0 "$dict" build --levels graded -o W.DAT list.txt
[ -f W.LVL ] || fail "build wrote no W.LVL"
grep -qF "W.LVL: the levels of 25 words, 20 of them in the graded lists of graded" "$out" ||
  fail "the build's report: $(cat "$out")"
expect 0 "$dict" check W.DAT
grep -qF "W.LVL: sound" "$out" || fail "check of the levels: $(cat "$out")"
expect 0 "$dict" dump --levels W.DAT
grep -qxF "2255669 CALLNOW 0" "$out" || fail "dump --levels of an ungraded word"
grep -qxF "468 GNU 70" "$out" || fail "dump --levels of a rare word"

# --rank length is the default, byte for byte, in every mode and for many numbers.
for mode in all some letters; do
  for args in "4685865" "2255669 4633339 2272837464"; do
    # shellcheck disable=SC2086
    "$words" -d W.DAT -m $mode $args >default.txt 2>&1
    # shellcheck disable=SC2086
    "$words" -d W.DAT -m $mode --rank length $args >length.txt 2>&1
    cmp -s default.txt length.txt || fail "-m $mode --rank length $args differs from the default"
  done
done

# The first row of each order.
first_rows "$words" W.DAT <<'END'
some 4685865 GNU_JUNK GOT_JUNK
all 4685865 GNU_JUNK GOT_JUNK
some 2255669 CALLNOW CALL_NOW
all 2255669 CALLNOW CALL_NOW
some 4633339 INDEED_9 GOD_DEFY
END

# A dictionary built again without levels keeps the old levels file, which
# no longer matches: refused with a message, and the order is by length.
printf 'hog\n' >>list.txt
expect 0 "$dict" build --no-levels -q -o W.DAT list.txt
expect 1 "$dict" check W.DAT
grep -qF "W.LVL: made for another dictionary" "$out" || fail "check of a stale levels file: $(cat "$out")"
expect 2 "$dict" dump --levels W.DAT
error_says "W.LVL: made for another dictionary"
expect 0 "$words" -d W.DAT -m some -r common -b 1 4685865
[ "$(cat "$out")" = "GNU JUNK" ] || fail "a refused levels file still ranked: $(cat "$out")"
error_says "W.LVL: made for another dictionary (build both again with keyspell-dict build): ranking by length"
rm W.LVL
expect 0 "$words" -d W.DAT -m some -r common -b 1 4685865
error_says "W.LVL: no such file, so no levels: ranking by length"

# 1,900 bytes of 0xFF in the levels of a dictionary of 2,500 words: damage,
# refused by check and by the ranking, which keeps the order by length.
awk 'BEGIN { split("b c d f g h j k l m n p r s t", c, " "); split("a e i o u", v, " ");
  for (i = 1; i <= 15; i++) for (j = 1; j <= 5; j++) for (k = 1; k <= 15; k++) for (l = 1; l <= 5; l++)
    if (n++ < 2500) print c[i] v[j] c[k] v[l] }' >big.txt
expect 0 "$dict" build -q --levels graded -o B.DAT big.txt list.txt
expect 0 "$words" -d B.DAT -m some -b 1 4685865
by_length=$(cat "$out")
printf '\377%.0s' $(seq 1900) | dd of=B.LVL bs=1 seek=300 conv=notrunc status=none
expect 1 "$dict" check B.DAT
grep -qF "B.LVL: damaged: it holds values no dictionary builder writes" "$out" || fail "check of damaged levels: $(cat "$out")"
expect 0 "$words" -d B.DAT -m some -r common -b 1 4685865
[ "$(cat "$out")" = "$by_length" ] || fail "damaged levels still ranked: $(cat "$out")"
error_says "B.LVL: damaged: it holds values no dictionary builder writes (build both again with keyspell-dict build): ranking by length"
expect 2 "$words" -d W.DAT -r often 2255
error_says "unknown rank"
finish
