#!/usr/bin/env bash
# Every write error is an error: output to a full disk exits 2 with a message.
# Usage: write_errors.sh KEYSPELL-WORDS KEYSPELL-DICT DICTIONARY
words=$1 dict=$2 dictionary=$3
source "$(dirname "$0")/expect.sh"
cd "$work" || exit 1
printf 'call\nball\n' >list.txt

for run in "$words -d $dictionary 2255" "$words -d $dictionary -m letters 2222222222" \
           "$words -d $dictionary 2255 9675" "$words --help" "$words --version" \
           "$dict dump $dictionary" "$dict check $dictionary" "$dict build -o out.dat list.txt"; do
  expect 2 bash -c "exec $run >/dev/full"
  error_says "No space left on device"
done
finish
