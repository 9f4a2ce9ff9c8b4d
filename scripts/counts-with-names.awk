#!/usr/bin/awk -f
# The word counts of one language model with the names of others of the same
# text added, and the words of a model of another text that none of them
# holds:
#   awk -f counts-with-names.awk MAIN.lm OTHER.lm... [spoken=1 SPOKEN.lm] > COUNTS
#
# Onboard's English models (en_US, en_GB, en_CA, en_AU) count the same text
# but keep only the words their variety's speller knows, so en_US lacks
# names such as Samsung, YouTube, ESPN or Mumbai that en_GB holds. A name is
# not a matter of spelling: a word of another model that MAIN lacks is added
# when it starts with a capital, no model holds it in lower case (so
# "Theatre", of "theatre", is not) and it has more than three letters: the
# shorter ones are mostly abbreviations (ITV, CAA).
#
# That text is encyclopaedic and spell-checked: it lacks brands and everyday
# words of speech and of the web (Walmart, Comcast, Facebook, kidding). The
# SPOKEN model counts other text in lower case (sphinx-word-counts writes
# it): a word of it is added when it is of letters alone, has more than three
# letters and no model above holds it in any case, so a spelling of another
# variety (centre, of en_GB) is not. Its count is its share of SPOKEN's words
# applied to MAIN's.
#
# Prints lines COUNT WORD: MAIN's unigrams, then the names, then SPOKEN's
# words, each once.

FNR == 1 { unigrams = 0; ++file }
/^\\1-grams:/ { unigrams = 1; next }
/^\\/ { unigrams = 0; next }
!unigrams || NF != 2 || $1 !~ /^[0-9]+$/ { next }
spoken {
    if ($2 != "</s>")
        spokenTotal += $1
    if ($2 ~ /^[a-z]+$/ && length($2) > 3 && !(toupper($2) in held) && !($2 in spokenWord)) {
        spokenWord[$2] = $1
        spokenOrder[++spokenWords] = $2
    }
    next
}
{
    held[toupper($2)] = 1
    if (file == 1) {
        print
        main[$2] = 1
        mainTotal += $1
    }
    if ($2 ~ /^[a-z]/)
        inLowerCase[$2] = 1
    else if (file > 1 && !($2 in main) && $2 ~ /^[A-Z]/ && length($2) > 3 && !($2 in name)) {
        name[$2] = $1
        order[++names] = $2
    }
}
END {
    for (i = 1; i <= names; ++i)
        if (!(tolower(order[i]) in inLowerCase))
            print name[order[i]], order[i]
    for (i = 1; i <= spokenWords; ++i) {
        count = int(spokenWord[spokenOrder[i]] * mainTotal / spokenTotal + 0.5)
        if (count > 0)
            print count, spokenOrder[i]
    }
}
