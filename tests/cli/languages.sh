#!/usr/bin/env bash
# keyspell-words in other languages: --lang, the locale's language, English
# otherwise, --dict over both, and where each language's dictionary is found.
# Usage: languages.sh KEYSPELL-WORDS KEYSPELL-DICT FIXTURE-DICT
# KEYSPELL-WORDS lies in the build folder, beside the dictionaries of every language.
words=$1 dict=$2 fixture=$3
source "$(dirname "$0")/expect.sh"
cd "$work" || exit 1

# in_locale VAR=VALUE... -- ARGS : keyspell-words with only these locale variables set.
in_locale() {
  local vars=()
  while [ "$1" != -- ]; do vars+=("$1"); shift; done
  shift
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${vars[@]}" "$words" "$@"
}
# lists WORD : the last command printed WORD as a keyspell of its own.
lists() { grep -qx -- "$1" "$out" || fail "$1 not listed: $(head -c 300 "$out")"; }
lacks() { grep -qx -- "$1" "$out" && fail "$1 listed: $(head -c 300 "$out")"; }

# --lang, whatever the locale says.
expect 0 in_locale LANG=fr_FR.UTF-8 -- --lang de 4287 && lists HAUS
expect 0 in_locale -- --lang fr 2665687 && lists BONJOUR
expect 0 in_locale LANG=de_DE.UTF-8 -- -l es 4652 && lists HOLA
expect 0 in_locale -- --lang=de --keypad modern 9348 && lists ZEIT
expect 0 in_locale -- --lang en 4287 && lacks HAUS

# The locale: LANGUAGE's first installed language, then LC_ALL, LC_MESSAGES, LANG.
expect 0 in_locale LANG=de_DE.UTF-8 -- 4287 && lists HAUS
expect 0 in_locale LANGUAGE=fr:de LANG=es_ES.UTF-8 -- 2665687 && lists BONJOUR
expect 0 in_locale LANGUAGE=pt_BR:de LANG=fr_FR.UTF-8 -- 4287 && lists HAUS
expect 0 in_locale LC_MESSAGES=de_DE.UTF-8 LANG=fr_FR.UTF-8 -- 4287 && lists HAUS
expect 0 in_locale LC_ALL=C LANG=de_DE.UTF-8 -- 4287 && lacks HAUS
expect 0 in_locale LANG=C -- 4287 && lacks HAUS
expect 0 in_locale LANG=pt_BR.UTF-8 -- 4287 && lacks HAUS # not installed: English
english=$(in_locale -- 2255 | paste -sd ' ')
[ "$(in_locale LANG=C -- 2255 | paste -sd ' ')" = "$english" ] || fail "LANG=C is not English"
[ -n "$english" ] || fail "no English keyspells of 2255"

# A language not installed: refused, naming those that are, even with --dict.
installed="installed: en (English), de (Deutsch), fr (Français), es (Español)"
expect 2 in_locale -- --lang xx 2255
error_says "no dictionary for the language \"xx\" on the classic keypad; $installed"
[ -s "$out" ] && fail "--lang xx printed keyspells"
expect 2 in_locale -- --lang DE 2255
expect 2 in_locale -- --lang xx --dict "$fixture" 2255
error_says "\"xx\""

# --dict wins over --lang and the locale.
expect 0 in_locale LANG=de_DE.UTF-8 -- --lang fr --dict "$fixture" 2255
[ "$(paste -sd ' ' "$out")" = "BALL CALL A ALL" ] || fail "--dict did not win: $(cat "$out")"

# Where the dictionaries are: a portable copy has only what lies beside it.
printf 'haus\n' >haus.txt
printf 'gaus\n' >gaus.txt
expect 0 "$dict" build --quiet --no-levels -o haus.dat haus.txt
expect 0 "$dict" build --quiet --no-levels -o gaus.dat gaus.txt
mkdir portable
cp "$words" portable/
cp "$fixture" portable/KEYSPELL.DAT
cp haus.dat portable/KEYSPELL-de.DAT
words=$work/portable/keyspell-words
expect 0 in_locale LANG=de_DE.UTF-8 -- 4287 && lists HAUS
expect 2 in_locale -- --lang fr 2255
error_says "installed: en (English), de (Deutsch)"
expect 2 in_locale -- --keypad modern --lang de 4287
error_says "no dictionary for the language \"de\" on the modern keypad; installed: none"
# Installed: the user's own data folder first, then the program's prefix.
mkdir -p prefix/bin prefix/share/keyspell mine/keyspell
cp "$words" prefix/bin/
cp haus.dat prefix/share/keyspell/KEYSPELL-de.DAT
words=$work/prefix/bin/keyspell-words
export XDG_DATA_HOME=$work/mine XDG_DATA_DIRS=$work/nowhere
expect 0 in_locale -- --lang de 4287 && lists HAUS
cp gaus.dat mine/keyspell/KEYSPELL-de.DAT
expect 0 in_locale LANG=de_DE.UTF-8 -- 4287 && lists GAUS && lacks HAUS
# English asked for and found nowhere: reported where the package puts it.
expect 2 in_locale LANG=C -- 4287
error_says "prefix/bin/../share/keyspell/KEYSPELL.DAT"
finish
