#!/usr/bin/env bash
# keyspell-dict build with a French and German word list: accented letters
# become their base letters, and the report counts each word dropped by why,
# pointing to --keep-capitals when capitals dropped the most.
# Usage: other_languages.sh KEYSPELL-DICT WORD-LIST
dict=$1 list=$2
source "$(dirname "$0")/expect.sh"
cd "$work" || exit 1

expect 0 "$dict" build --no-levels -o out.dat "$list"
cat >expected <<'END'
out.dat: kept 9 words, dropped 14
         2 not made of Latin letters
         1 longer than 10 letters
         7 with a capital letter
         1 with Q or Z, which no key carries
         1 one-letter words other than A and I
         1 without A, E, I, O, U or Y
         1 duplicates
         0 lines longer than 256 bytes
More words were dropped for a capital letter than for anything else; --keep-capitals keeps them.
END
diff expected "$out" >/dev/null || fail "the report differs: $(diff expected "$out")"
expect 0 "$dict" dump out.dat
words=$(cut -d' ' -f2 "$out" | LC_ALL=C sort | paste -sd' ')
[ "$words" = "CAFE ECOLE FACADE GARCON IJS NAIVE NINO OEUVRE STRASSE" ] || fail "the words kept: $words"

expect 0 "$dict" build --keep-capitals -o out.dat "$list"
grep -qF "kept 12 words" "$out" || fail "with capitals kept: $(cat "$out")"
grep -qF -- "--keep-capitals keeps them" "$out" && fail "--keep-capitals suggested when given"
expect 0 "$dict" dump out.dat
grep -qx "2376 AERO" "$out" || fail "AERO not kept with capitals: $(cat "$out")"

# Capitals only as many as another reason: no suggestion.
printf 'Boston\ncan'"'"'t\ncall\n' >tie.txt
expect 0 "$dict" build -o out.dat tie.txt
grep -qF -- "--keep-capitals" "$out" && fail "--keep-capitals suggested for a tie: $(cat "$out")"
finish
