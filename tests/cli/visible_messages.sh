#!/usr/bin/env bash
# What the programs say of text from outside (numbers, file names, option
# values) never acts on the terminal: control characters, invisible
# formatting and bytes that are not UTF-8 are written out visibly.
# Usage: visible_messages.sh KEYSPELL-WORDS KEYSPELL-DICT DICTIONARY [KEYSPELL-TONES]
words=$1 dict_tool=$2 dict=$3 tones=${4:-}
source "$(dirname "$0")/expect.sh"

# says_visibly TEXT : the last message holds TEXT and no raw control
# character but its line feeds, nor a bidirectional override.
says_visibly() {
  error_says "$1"
  if LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$err" || grep -q $'\u202e' "$err"; then
    fail "a raw control character reached the terminal: $(od -c "$err" | head -5)"
  fi
}

printf '22\e]0;x\a55\n' | expect 2 "$words" -d "$dict" -
says_visibly 'cannot use "22U+001B]0;xU+000755"'
expect 2 "$words" -d "$dict" $'55\r5\u202e1234'
says_visibly 'cannot use "55\r5U+202E1234"'
expect 2 "$words" -d "$dict" $'2255\xff'
says_visibly 'cannot use "2255\xFF"'
expect 2 "$words" -d "$work/"$'\e[2Jdict' 2255
says_visibly "$work/U+001B[2Jdict"
expect 2 "$words" --mode $'\e[31msome' 2255
says_visibly 'unknown mode "U+001B[31msome"'
expect 2 "$dict_tool" check "$work/"$'\x07bell'
says_visibly "$work/U+0007bell"
# The builder's report names its output as it was given, visibly.
printf 'call\nball\n' > "$work/words"
expect 0 "$dict_tool" build --no-levels -o "$work/"$'\e[2Jout.dat' "$work/words"
if LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$out" || ! grep -q "$work/U+001B\[2Jout.dat: kept 2 words" "$out"; then
  fail "the report did not name its output visibly: $(od -c "$out" | head -5)"
fi
if [ -n "$tones" ]; then # not built without the phone
  expect 2 "$tones" "$work/"$'\e]0;title\a'
  says_visibly "$work/U+001B]0;titleU+0007"
fi
finish
