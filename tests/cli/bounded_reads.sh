#!/usr/bin/env bash
# Endless inputs end at once with a clear error, in a small address space:
# dictionaries must be regular files, word lists and numbers must be text.
# Usage: bounded_reads.sh KEYSPELL-WORDS KEYSPELL-DICT DICTIONARY
words=$1 dict=$2 dictionary=$3
source "$(dirname "$0")/expect.sh"
cd "$work" || exit 1

capped() { (ulimit -v 200000 && exec "$@"); }
for device in /dev/zero /dev/urandom; do
  expect 2 capped "$dict" check "$device"
  error_says "$device: not a regular file"
  expect 2 capped "$dict" dump "$device"
  expect 2 capped "$dict" build -o out.dat "$device"
  error_says "cannot read $device"
  expect 2 capped "$words" -d "$device" 2255
  error_says "$device: Not a Keyspell dictionary"
  expect 2 capped "$words" -d "$dictionary" - <"$device"
  error_says "standard input"
done
[ ! -e out.dat ] || fail "a build from a device wrote a file"
finish
