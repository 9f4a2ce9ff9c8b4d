#!/usr/bin/awk -f
# The word counts of one language model with the names of others of the same
# text added: awk -f counts-with-names.awk MAIN.lm OTHER.lm... > COUNTS
#
# Onboard's English models (en_US, en_GB, en_CA, en_AU) count the same text
# but keep only the words their variety's speller knows, so en_US lacks
# names such as Samsung, YouTube, ESPN or Mumbai that en_GB holds. A name is
# not a matter of spelling: a word of another model that MAIN lacks is added
# when it starts with a capital, no model holds it in lower case (so
# "Theatre", of "theatre", is not) and it has more than three letters: the
# shorter ones are mostly abbreviations (ITV, CAA). Prints lines COUNT WORD:
# MAIN's unigrams, then the names, each once.

FNR == 1 { unigrams = 0; ++file }
/^\\1-grams:/ { unigrams = 1; next }
/^\\/ { unigrams = 0; next }
!unigrams || NF != 2 || $1 !~ /^[0-9]+$/ { next }
{
    if (file == 1) {
        print
        main[$2] = 1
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
}
