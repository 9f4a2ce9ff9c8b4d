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
  function=$(complete -p "$1" | sed -n 's/.*-F \([^ ]*\).*/\1/p')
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
completes "--best --dict --digits --help --keep-area-code --keypad --mode --rank --region --version" keyspell-words --
completes "classic modern" keyspell-words -k ""
completes "" keyspell-words --region ""

completes "build check dump" keyspell-dict ""
completes "build" keyspell-dict b
completes "--help --version" keyspell-dict --
completes "--help --keep-capitals --keypad --levels --no-levels --output --quiet" keyspell-dict build --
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
