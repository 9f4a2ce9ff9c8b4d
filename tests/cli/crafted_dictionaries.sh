#!/usr/bin/env bash
# Dictionaries made by hand to break the reader: check refuses them, and a
# lookup in one still answers each stored word once, so a run ends promptly.
# Usage: crafted_dictionaries.sh KEYSPELL-WORDS KEYSPELL-DICT
words=$1 dict=$2
source "$(dirname "$0")/expect.sh"
cd "$work" || exit 1

le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))\\x$(printf %02x $(($1 >> 16 & 255)))\\x$(printf %02x $(($1 >> 24 & 255)))"; }
# header H1 ... H11
header() { for offset in "$@"; do le32 "$offset"; done; }

# One ten-digit record whose tenth-digit byte is 12: no lookup could find it.
{ header 44 44 44 44 44 44 44 44 44 44 51; le32 222222222; printf '\x0c\x00\x00'; } >tenth-is-twelve.dat
# The word A stored a hundred times under the number 2.
{ header 44 244 244 244 244 244 244 244 244 244 244; for _ in $(seq 100); do printf '\x02\x00'; done; } >hundred-a.dat

expect 1 "$dict" check tenth-is-twelve.dat
grep -qF "tenth digit 12 is not a digit" "$out" || fail "check passes a tenth digit of 12: $(cat "$out")"
expect 1 "$dict" check hundred-a.dat
grep -qF "stores the word A again" "$out" || fail "check passes a repeated record: $(cat "$out")"

# The same lookups as in a sound file that holds A once.
echo a >a.txt
expect 0 "$dict" build --quiet -o one-a.dat a.txt
expect 0 "$words" -d one-a.dat -m some 2222222222
cp "$out" expected
expect 0 "$words" -d hundred-a.dat -m some 2222222222
cmp -s "$out" expected || fail "a repeated record changes the keyspells: $(head -c 300 "$out")"
expect 0 "$words" -d hundred-a.dat -m all 2222222222
[ "$(cat "$out")" = "A A A A A A A A A A" ] || fail "all real words from a repeated record: $(head -c 300 "$out")"
finish
