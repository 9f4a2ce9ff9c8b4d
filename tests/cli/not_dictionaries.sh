#!/usr/bin/env bash
# Only dictionaries are read as dictionaries: any other file is refused with
# "Not a Keyspell dictionary", and check names the rule it breaks. A file
# the builder would not write but whose offsets can be read is read by them.
# Usage: not_dictionaries.sh KEYSPELL-WORDS KEYSPELL-DICT
words=$1 dict=$2
source "$(dirname "$0")/expect.sh"
cd "$work" || exit 1

# A header whose first section starts at 46, not 44: the word A would be lost.
header46() { for _ in $(seq 11); do printf '\x2e\x00\x00\x00'; done; printf '\x20\x00'; }
header46 >first-at-46.dat
printf 'root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n' >passwd
mkfifo fifo

for file in passwd "$words" /dev/zero fifo; do
  expect 2 "$words" -d "$file" 2255
  error_says "$file: Not a Keyspell dictionary"
done
# The reader goes by the offsets: empty sections that start at 46 hold no words.
expect 1 "$words" -d first-at-46.dat 2255
[ -s "$out" ] && fail "words from empty sections: $(cat "$out")"
expect 1 "$dict" check first-at-46.dat
grep -qF "H1 = 46" "$out" || fail "check does not name the first offset: $(cat "$out")"
expect 1 "$dict" check passwd
# dump reads it as the reader does: no words.
expect 0 "$dict" dump first-at-46.dat
[ -s "$out" ] && fail "dump lists words of empty sections: $(cat "$out")"
expect 2 "$dict" dump passwd
error_says "not a sound dictionary"
finish
