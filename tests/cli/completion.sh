#!/usr/bin/env bash
# The bash completions of the command-line programs, sourced into this shell
# and asked as bash asks them: COMP_WORDS and COMP_CWORD, then COMPREPLY.
# Usage: completion.sh COMPLETION-FOLDER
folder=$1
source "$(dirname "$0")/expect.sh"
cd "$work" || exit 1
mkdir tones-here
touch words.txt wordy.dat

for program in keyspell-words keyspell-dict keyspell-tones; do
  source "$folder/$program" || fail "$program's completion does not load"
  complete -p "$program" 2>/dev/null | grep -q -- "-F _" || fail "no completion function for $program"
done

# completes 'EXPECTED' WORD... : the sorted replies, space-separated, to the
# command line WORD... with the cursor at the end of the last word.
completes() {
  local expected=$1 function
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  # As bash does, a command named by its path takes its file name's completion.
  function=$({ complete -p "$1" 2>/dev/null || complete -p "${1##*/}"; } | sed -n 's/.*-F \([^ ]*\).*/\1/p')
  "$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | LC_ALL=C sort | paste -sd ' ')
  [ "$got" = "$expected" ] || fail "'$*' completes to '$got', expected '$expected'"
}

completes "--mode" keyspell-words --mo
completes "all letters some" keyspell-words --mode ""
completes "letters" keyspell-words -m l
completes "some" keyspell-words --mode = s
completes "all letters some" keyspell-words --mode =
completes "classic modern" keyspell-words --keypad ""
completes "common length" keyspell-words --rank ""
completes "words.txt wordy.dat" keyspell-words -d wo
completes "wordy.dat" keyspell-words --dict = wordy
completes "" keyspell-words 2255 ""
completes "" keyspell-words -- --
completes "--best --dict --digits --help --keep-area-code --keypad --lang --mode --rank --region --version" keyspell-words --
completes "classic modern" keyspell-words -k ""
completes "" keyspell-words --region ""

# The languages installed for the program on the command line: beside it in a
# portable copy, else in the data folders it searches, for either keypad.
mkdir -p portable prefix/bin prefix/share/keyspell mine/keyspell data/keyspell
for program in portable/keyspell-words prefix/bin/keyspell-words; do
  printf '#!/bin/sh\n' >"$program" && chmod +x "$program"
done
touch portable/KEYSPELL.DAT portable/KEYSPELL-E161-fr.DAT prefix/share/keyspell/KEYSPELL-es.DAT \
      mine/keyspell/KEYSPELL-E161-de.DAT data/keyspell/KEYSPELL-E161.DAT data/keyspell/KEYSPELL-it.DAT
before=$failures
(
  export XDG_DATA_HOME=$work/mine XDG_DATA_DIRS=$work/data
  completes "en fr" ./portable/keyspell-words --lang ""
  completes "de en es" ./prefix/bin/keyspell-words -l ""
  completes "en es" ./prefix/bin/keyspell-words --lang = e
  PATH=$work/prefix/bin:$PATH completes "de" keyspell-words --lang d
  XDG_DATA_DIRS=$work/nowhere completes "de es" ./prefix/bin/keyspell-words --lang ""
  completes "" ./nowhere/keyspell-words --lang ""
  exit $((failures - before))
) || failures=$((failures + $?))

completes "build check dump" keyspell-dict ""
completes "build" keyspell-dict b
completes "--help --version" keyspell-dict --
completes "--counts --help --keep-capitals --keypad --levels --no-levels --output --pairs --quiet" keyspell-dict build --
completes "--help --levels" keyspell-dict dump --
completes "modern" keyspell-dict build --keypad m
completes "words.txt wordy.dat" keyspell-dict build -o wo
completes "words.txt" keyspell-dict build --quiet -o out.dat words
completes "wordy.dat" keyspell-dict dump wordy
completes "--help" keyspell-dict check --
completes "" keyspell-dict dump --keypad

completes "--cpp-source --help --version" keyspell-tones --
completes "tones-here" keyspell-tones to
completes "words.txt" keyspell-tones --cpp-source words
finish
