#!/usr/bin/env bash
# scripts/counts-with-names.awk: one model's counts, with the names that other
# models of the same text hold and it lacks, and the words of a model of other
# text that none holds; what keyspell-dict makes of them.
# Usage: counts_with_names.sh SCRIPT KEYSPELL-DICT
script=$1 dict=$2
source "$(dirname "$0")/expect.sh"
cd "$work" || exit 1

printf '%s\n' '\data\' 'ngram 1=3' '' '\1-grams:' '1 <s>' '900 the' '50 Apple' '' '\2-grams:' '7 Nokia phones' \
  '\end\' >us.lm
printf '%s\n' '\1-grams:' '900 the' '50 Apple' '40 Samsung' '30 Theatre' '10 USPS' '9 CAA' '6 colour' '\2-grams:' \
  '5 Orkney Islands' >gb.lm
printf '%s\n' '\1-grams:' '40 Samsung' '20 theatre' '8 Qantas' >au.lm
expect 0 awk -f "$script" us.lm gb.lm au.lm
# Theatre is written in lower case in au.lm, colour is no name, CAA too
# short to be one, and the bigrams are not unigrams.
[ "$(cat "$out")" = "$(printf '%s\n' '1 <s>' '900 the' '50 Apple' '40 Samsung' '10 USPS' '8 Qantas')" ] ||
  fail "the counts with names: $(cat "$out")"

cp "$out" en.counts
printf '%s\n' the apple >list.txt
expect 0 "$dict" build --counts en.counts -o W.DAT list.txt
expect 0 "$dict" dump W.DAT
grep -qxF "7267864 SAMSUNG" "$out" || fail "the builder did not add a name of the counts: $(cat "$out")"

# A model of other text, in lower case (as sphinx-word-counts writes it):
# only its words of four letters or more that no model holds in any case,
# each its share of that model's words (560, </s> not one) of us.lm's 951.
printf '%s\n' '\1-grams:' '100 </s>' '300 the' '100 walmart' '50 samsung' '40 theatre' '30 colour' '20 lol' \
  "10 don't" '8 qantas' '2 e-mail' >spoken.lm
expect 0 awk -f "$script" us.lm gb.lm au.lm spoken=1 spoken.lm
[ "$(cat "$out")" = "$(printf '%s\n' '1 <s>' '900 the' '50 Apple' '40 Samsung' '10 USPS' '8 Qantas' '170 walmart')" ] ||
  fail "the counts with the spoken model's words: $(cat "$out")"
cp "$out" en.counts
expect 0 "$dict" build --counts en.counts -o S.DAT list.txt
expect 0 "$dict" dump S.DAT
grep -qxF "9256278 WALMART" "$out" || fail "the builder did not add a word of the spoken model: $(cat "$out")"

finish
