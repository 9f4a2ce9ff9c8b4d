#!/usr/bin/env bash
# The reader goes by the header's offsets alone: a copy of the dictionary with
# spare bytes after the header or after section 10 gives the same keyspells,
# and a copy cut short answers what it holds and says when a lookup reads past
# its end; dump lists each as the reader reads it. check stays strict.
# Usage: offsets_only.sh KEYSPELL-WORDS KEYSPELL-DICT KEYSPELL.DAT
words=$1 dict=$2 dictionary=$3
source "$(dirname "$0")/expect.sh"
cd "$work" || exit 1

# spare FROM COUNT IN OUT: COUNT bytes put where section FROM starts (11: the
# end of section 10), offsets H(FROM)..H11 moved by COUNT.
spare() {
  perl -e '
    my ($from, $count, $in, $out) = @ARGV;
    open(my $f, "<:raw", $in) or die; local $/; my $b = <$f>; close $f;
    my @h = unpack("l<11", $b);
    my $at = $h[$from - 1];
    substr($b, $at, 0) = "\xEE" x $count;
    $h[$_] += $count for ($from - 1) .. 10;
    substr($b, 0, 44) = pack("l<11", @h);
    open(my $o, ">:raw", $out) or die; print $o $b; close $o;' "$@"
}
spare 1 4 "$dictionary" after-header.dat
spare 11 3 "$dictionary" after-ten.dat


want=$("$words" -d "$dictionary" 2255 4355696753)
grep -q "CALL" <<<"$want" || fail "the dictionary has no CALL: $want"
listed=$("$dict" dump "$dictionary")
for copy in after-header.dat after-ten.dat; do
  expect 0 "$words" -d "$copy" 2255 4355696753
  [ "$(cat "$out")" = "$want" ] || fail "$copy gives other keyspells: $(head -c 300 "$out")"
  expect 1 "$dict" check "$copy"
  # dump lists every file the reader reads, as the reader reads it.
  expect 0 "$dict" dump "$copy"
  [ "$(cat "$out")" = "$listed" ] || fail "dump $copy lists other words: $(head -c 300 "$out")"
done

# Cut inside section 10: shorter numbers are answered, a ten-digit one reads past the end.
ten=$(perl -e 'open(my $f, "<:raw", $ARGV[0]); read($f, my $h, 44); print((unpack("l<11", $h))[9])' "$dictionary")
head -c $((ten + 3)) "$dictionary" >cut.dat
expect 0 "$words" -d cut.dat 2255
[ "$(cat "$out")" = "$("$words" -d "$dictionary" 2255)" ] || fail "a cut file lost 2255's words"
expect 2 "$words" -d cut.dat 4355696753
error_says "Read beyond end of file"
# dump lists what the cut file holds, and says the rest is missing.
expect 2 "$dict" dump cut.dat
error_says "cut.dat: the file ends before its last section does"
[ "$(head -n 1 "$out")" = "$(head -n 1 <<<"$listed")" ] || fail "dump cut.dat lists: $(head -c 200 "$out")"
[ "$(wc -l <"$out")" -lt "$(wc -l <<<"$listed")" ] || fail "dump cut.dat lists as many words as the whole file"
finish
