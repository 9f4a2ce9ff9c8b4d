#!/usr/bin/env bash
# keyspell-dict build over a dictionary with two names writes it in place: a
# kill at any point of that write (SIGKILL, or SIGTERM, which waits for the
# write) leaves the file's old or new contents whole, once the next program
# to open it has put back what a cut-short write left, and both names still
# lead to it.
# Usage: kills_during_write.sh KEYSPELL-DICT SLOW_SYNC_LIBRARY NEW-WORDLIST
dict=$1 slow=$2 list=$3
source "$(dirname "$0")/expect.sh"
source "$(dirname "$0")/kill_points.sh"
cd "$work" || exit 1

printf 'ball\ncall\nwork\n' >old.txt
"$dict" build --quiet --no-levels -o old.dat old.txt && "$dict" build --quiet --no-levels -o new.dat "$list" || exit 1
fresh() { rm -f out.dat other.dat .out.dat.keyspell-*; cp old.dat out.dat && ln out.dat other.dat; }

fresh
marked_run "$dict" build --quiet --no-levels -o out.dat "$list" || fail "the slowed build failed"
cmp -s out.dat new.dat || fail "the slowed build wrote something else"
points=$(wc -l <points)
[ "$points" -ge 6 ] || fail "only $points points in the write: $(cat points)"

for signal in KILL TERM; do
  for point in $(seq "$points"); do
    at="SIG$signal at point $point ($(sed -n "${point}p" points | sed "s|$work/||"))"
    fresh
    killed_at "$point" "$signal" "$dict" build --quiet --no-levels -o out.dat "$list" 2>/dev/null
    status=$?
    [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "$at: exit status $status"
    if [ "$signal" = TERM ]; then
      # Held back until the write was done.
      cmp -s out.dat new.dat || fail "$at: the write did not end first"
      [ -z "$(find . -name '.out.dat.keyspell-*')" ] || fail "$at left $(find . -name '.out.dat.keyspell-*')"
    fi
    expect 0 "$dict" check out.dat
    grep -qx "out.dat: sound" "$out" || fail "$at: check says $(cat "$out")"
    if [ -e .out.dat.keyspell-~saved ]; then
      fail "$at: the backup is still there after check"
    fi
    if cmp -s out.dat old.dat; then
      grep -qF "out.dat: its last write was cut short; its earlier contents were put back whole" "$err" ||
        cmp -s other.dat old.dat || fail "$at: the old contents back, unannounced"
    else
      cmp -s out.dat new.dat || fail "$at: neither the old nor the new contents"
    fi
    same_file out.dat other.dat || fail "$at: the two names lead to two files"
  done
done
finish
