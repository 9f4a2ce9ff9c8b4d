#!/usr/bin/env bash
# Without libphonenumber's module keyspell-words still reads plain numbers; a
# number that needs the module is refused with exit 2 and a message naming the
# missing file, and the numbers after it are still read. A file of the module's
# name that is no whole module is refused too, and what is no file is named.
# Usage: missing_module.sh KEYSPELL-WORDS MODULE DICTIONARY
words=$1 module=$2 dict=$3
source "$(dirname "$0")/expect.sh"
mkdir "$work/bin"
alone="$work/bin/keyspell-words"
cp "$words" "$alone"

expect 0 "$alone" -d "$dict" 2255
[ "$(cat "$out")" = "$(printf 'BALL\nCALL\nA ALL')" ] || fail "2255 gave: $(cat "$out")"
expect 0 "$alone" -d "$dict" -m some -b 1 "(435) 569-6753"
[ "$(cat "$out")" = "HELLO WORLD" ] || fail "(435) 569-6753 gave: $(cat "$out")"
expect 0 "$alone" --digits 555-CALL
[ "$(cat "$out")" = 5552255 ] || fail "--digits 555-CALL gave: $(cat "$out")"
expect 2 "$alone" -d "$dict" Q2255
error_says "'Q' is on no key of the classic keypad"

for number in "+1 800 356 9377" 1-800-FLOWERS "tel:2255"; do
  expect 2 "$alone" -d "$dict" "$number"
  error_says "cannot use \"$number\": cannot read numbers with a country code: libkeyspell-phonenumbers.so is missing: it is neither in $work/bin nor in $work/lib"
  [ -s "$out" ] && fail "$number printed: $(cat "$out")"
done
expect 2 "$alone" -d "$dict" -a 2255
error_says "libkeyspell-phonenumbers.so is missing"
expect 2 "$alone" --region GB 2255
error_says "libkeyspell-phonenumbers.so is missing"
# The numbers around the one refused are read.
expect 2 "$alone" -d "$dict" -b 1 2255 1-800-FLOWERS 9675
[ "$(cat "$out")" = "$(printf '2255\tBALL\n9675\tWORK')" ] || fail "the batch gave: $(cat "$out")"
error_says "argument 2: cannot use \"1-800-FLOWERS\""

# Some other file by the module's name, or the module cut short (which the
# loader would map and die of): as good as missing, and never loaded.
name="$work/bin/libkeyspell-phonenumbers.so"
size=$(stat -c %s "$module")
for cut in 0 64 $((size / 2)) $((size - 1)); do
  head -c "$cut" "$module" >"$name"
  expect 2 "$alone" -d "$dict" 1-800-FLOWERS
  error_says "libkeyspell-phonenumbers.so is missing: it is neither in $work/bin nor in $work/lib/x86_64-linux-gnu/keyspell ($name is cut short, or no ELF file at all)"
done
printf 'not a module\n' >"$name"
expect 2 "$alone" -d "$dict" 1-800-FLOWERS
error_says "($name is cut short, or no ELF file at all)"
# What is no file at all is named for what it is.
rm "$name"
for kind in folder FIFO device; do
  case $kind in
    folder) mkdir "$name" ;;
    FIFO) mkfifo "$name" ;;
    device) ln -s /dev/null "$name" ;;
  esac
  expect 2 "$alone" -d "$dict" 1-800-FLOWERS
  error_says "cannot read numbers with a country code: $name is a $kind, not a module"
  rm -r "$name"
done
# The module itself, beside the program.
cp "$module" "$work/bin/libkeyspell-phonenumbers.so"
expect 0 "$alone" --digits 1-800-FLOWERS
[ "$(cat "$out")" = 18003569377 ] || fail "--digits 1-800-FLOWERS gave: $(cat "$out")"
finish
