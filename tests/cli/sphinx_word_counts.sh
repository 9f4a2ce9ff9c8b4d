#!/usr/bin/env bash
# sphinx-word-counts: a language model's unigrams as counts in a billion words,
# read through libsphinxbase (here from ARPA text, as it reads the binary form).
# Usage: sphinx_word_counts.sh SPHINX-WORD-COUNTS
tool=$1
source "$(dirname "$0")/expect.sh"
cd "$work" || exit 1

printf '%s\n' '\data\' 'ngram 1=5' 'ngram 2=1' '' '\1-grams:' '-1.0 </s> 0.0' '-99 <s> -0.5' '-0.30103 walmart -0.2' \
  '-2.0 kidding 0.0' "-4.0 don't 0.0" '' '\2-grams:' '-0.5 walmart kidding' '' '\end\' >tiny.arpa
expect 0 "$tool" tiny.arpa
# Each count within a hundredth of a percent of its share of a billion; <s>,
# which no text counts, and the bigram are not there.
awk 'NR == 1 { if ($0 != "\\1-grams:") bad = "the heading: " $0; next }
     { share["</s>"] = 1e8; share["walmart"] = 5e8; share["kidding"] = 1e7; share["don'\''t"] = 1e5
       if (!($2 in share) || $1 < share[$2] * 0.9999 || $1 > share[$2] * 1.0001) bad = bad " " $0; seen[$2] = 1 }
     END { for (w in share) if (!(w in seen)) bad = bad " missing " w; if (bad != "") { print bad; exit 1 } }' "$out" ||
  fail "the counts of tiny.arpa: $(cat "$out")"

printf 'not a model\n' >junk.arpa
expect 1 "$tool" junk.arpa
error_says "cannot read the language model junk.arpa"
expect 2 "$tool"
finish
