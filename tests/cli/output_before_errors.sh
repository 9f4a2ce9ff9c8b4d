#!/usr/bin/env bash
# A batch that stops at a bad line keeps everything made before it: every
# earlier number's keyspells are written whole, and the message comes after.
# Usage: output_before_errors.sh KEYSPELL-WORDS DICTIONARY
words=$1 dictionary=$2
source "$(dirname "$0")/expect.sh"
cd "$work" || exit 1

printf '2255\n22\x0055\n3333\n' >short
expect 2 bash -c "$words -d $dictionary - <short"
error_says "standard input line 2 holds a NUL byte"
[ "$(cut -f1 "$out" | sort -u)" = 2255 ] || fail "the keyspells of 2255 are missing: $(head -c 200 "$out")"
want=$("$words" -d "$dictionary" 2255 | wc -l)
[ "$want" -gt 0 ] && [ "$(wc -l <"$out")" -eq "$want" ] || fail "2255 has $want keyspells; got $(wc -l <"$out") lines"

# Far more output than one buffer holds, then the bad line.
seq 2000000000 7 2000700000 >long
count=$(wc -l <long)
printf '22\x0055\n' >>long
expect 2 bash -c "$words -d $dictionary -m letters --best 1 - <long"
[ "$(wc -l <"$out")" -eq "$count" ] || fail "$count numbers were made, $(wc -l <"$out") lines written"
[ "$(tail -c 1 "$out" | od -An -c | tr -d ' ')" = '\n' ] || fail "the output ends inside a line"
[ "$(tail -n 1 "$out" | cut -f1)" = "$(sed -n "${count}p" long)" ] || fail "the last number's line is not last"

# Written to a file, as a pipe's reader would see it after the end.
bash -c "$words -d $dictionary -m letters --best 1 - <long >file 2>/dev/null"
cmp -s file "$out" || fail "a file gets other bytes than a pipe"
finish
