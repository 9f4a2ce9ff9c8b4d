#!/usr/bin/env bash
# sphinx-word-counts: a language model's unigrams and word pairs as counts in
# a billion words, read through libsphinxbase (here from ARPA text; the
# binary form of the real model too, when it is there).
# Usage: sphinx_word_counts.sh SPHINX-WORD-COUNTS [MODEL]
tool=$1 model=${2:-}
source "$(dirname "$0")/expect.sh"
cd "$work" || exit 1

printf '%s\n' '\data\' 'ngram 1=6' 'ngram 2=4' '' '\1-grams:' '-1.0 </s> 0.0' '-99 <s> -0.5' '-0.30103 walmart -0.2' \
  '-2.0 kidding 0.0' "-4.0 don't 0.0" '-2.0 now 0.0' '' '\2-grams:' '-0.5 walmart kidding' '-0.5 walmart now' \
  '-3.0 now now' "-0.5 now don't" '' '\end\' >tiny.arpa
expect 0 "$tool" tiny.arpa
# Each count within a hundredth of a percent of its share of a billion (a
# pair's, of two such shares, within three hundredths); <s>,
# which no text counts, is not there. Of the pairs, only WALMART NOW: the
# others are too long for a number, less often together than apart, or not
# of letters alone. Its count: half a billion WALMART, NOW after it at 10^-0.5.
awk '/^\\1-grams:$/ { part = 1; next } /^\\2-grams:$/ { part = 2; next } /^\\/ { bad = bad " heading " $0; next }
     { share["1 </s>"] = 1e8; share["1 walmart"] = 5e8; share["1 kidding"] = 1e7; share["1 don'\''t"] = 1e5
       share["1 now"] = 1e7; share["2 walmart now"] = 5e8 * 0.316227766
       key = part " " $2 (NF == 3 ? " " $3 : ""); off = part == 2 ? 0.0003 : 0.0001
       if (!(key in share) || $1 < share[key] * (1 - off) || $1 > share[key] * (1 + off)) bad = bad " " $0; seen[key] = 1 }
     END { for (w in share) if (!(w in seen)) bad = bad " missing " w; if (bad != "") { print bad; exit 1 } }' "$out" ||
  fail "the counts of tiny.arpa: $(cat "$out")"

# The real model in its binary form: every pair read from its trie is one
# libsphinxbase knows (the tool fails otherwise), and well-known ones are there.
if [ -n "$model" ] && [ -f "$model" ]; then
  expect 0 "$tool" "$model"
  pairs=$(awk '/^\\2-grams:$/ { p = 1; next } p' "$out" | wc -l)
  [ "$pairs" -gt 500000 ] || fail "$model: only $pairs pairs"
  for pair in "hot dogs" "jet blue" "fast cash"; do
    grep -qE "^[0-9]+ $pair\$" "$out" || fail "$model: no pair $pair"
  done
fi

printf 'not a model\n' >junk.arpa
expect 1 "$tool" junk.arpa
error_says "cannot read the language model junk.arpa"
expect 2 "$tool"
finish
