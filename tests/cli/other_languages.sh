#!/usr/bin/env bash
# keyspell-dict build with a French and German word list: accented letters
# become their base letters, and the report counts each word dropped by why,
# pointing to --keep-capitals and to --keypad modern when capitals or Q and Z
# dropped many words.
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
7 words were dropped for a capital letter (78% as many as were kept), such as names or German nouns; --keep-capitals keeps such words.
1 word was dropped for Q or Z (11% as many as were kept); --keypad modern makes the file for the modern keypad (7 = PQRS, 9 = WXYZ), which keeps such words.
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

# A hint is given when its words are a fifth of the drops or a twentieth as
# many as the words kept, else not. kept N: N words kept; then the lines dropped.
kept() {
  local n=$1 i
  shift
  for ((i = 0; i < n; i++)); do printf 'word%s\n' "$i" | tr 0-9 a-j; done
  printf '%s\n' "$@"
}
hint_case() { # hint_case WHAT WANTED(yes|no) PATTERN OPTION... -- LIST-LINES via kept
  local what=$1 wanted=$2 pattern=$3
  shift 3
  expect 0 "$dict" build --no-levels "$@" -o out.dat list.txt
  if grep -qF -- "$pattern" "$out"; then
    [ "$wanted" = yes ] || fail "$what: '$pattern' given: $(cat "$out")"
  else
    [ "$wanted" = no ] || fail "$what: no '$pattern': $(cat "$out")"
  fi
}
apostrophes=("can't" "won't" "don't" "isn't" "aren't" "wasn't" "didn't" "hasn't" "hadn't" "shan't")
# A fifth of the drops, though few beside 40 words kept and not the most: 1 of 5.
kept 40 Boston "${apostrophes[@]:0:4}" >list.txt
hint_case "capitals a fifth of the drops" yes "--keep-capitals keeps" --keypad modern
# Under a fifth of the drops (2 of 12), but a twentieth of 40 kept.
kept 40 Boston Paris "${apostrophes[@]}" >list.txt
hint_case "capitals a twentieth of the kept" yes "--keep-capitals keeps" --keypad modern
# Neither: 1 of 11 drops, 1 beside 40 kept.
kept 40 Boston "${apostrophes[@]}" >list.txt
hint_case "capitals few" no "--keep-capitals" --keypad modern
grep -qF "1 with a capital letter" "$out" || fail "the capital not counted: $(cat "$out")"
# The same for Q and Z on the classic keypad; the modern one drops none.
kept 40 quiz "${apostrophes[@]:0:4}" >list.txt
hint_case "Q and Z a fifth of the drops" yes "--keypad modern makes" --keypad classic
hint_case "Q and Z on the modern keypad" no "--keypad modern" --keypad modern
kept 40 quiz zoo "${apostrophes[@]}" >list.txt
hint_case "Q and Z a twentieth of the kept" yes "2 words were dropped for Q or Z (5% as many as were kept)" --keypad classic
kept 40 quiz "${apostrophes[@]}" >list.txt
hint_case "Q and Z few" no "--keypad modern" --keypad classic
# Quiet is quiet.
kept 1 Boston quiz >list.txt
expect 0 "$dict" build --no-levels --quiet -o out.dat list.txt
[ -s "$out" ] && fail "--quiet printed: $(cat "$out")"
finish
