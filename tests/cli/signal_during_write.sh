#!/usr/bin/env bash
# Ctrl+C, a closed terminal or kill while keyspell-dict writes its output
# leaves no temporary file behind: the write ends first, then the signal does.
# Usage: signal_during_write.sh KEYSPELL-DICT SLOW_SYNC_LIBRARY WORDLIST
dict=$1 slow=$2 list=$3
source "$(dirname "$0")/expect.sh"
# The stand-in is loaded before the sanitizers' runtime in their build.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
cd "$work" || exit 1

for signal in INT TERM HUP; do
  rm -f mark
  # A background job starts with SIGINT ignored; a terminal's program does not.
  SLOW_SYNC_MARK=$work/mark LD_PRELOAD=$slow \
    perl -e '$SIG{INT} = $SIG{QUIT} = "DEFAULT"; exec @ARGV or die' "$dict" build --quiet -o out.dat "$list" &
  pid=$!
  for _ in $(seq 200); do [ -e mark ] && break; sleep 0.05; done
  [ -e mark ] || fail "the build never wrote its file"
  kill -s "$signal" "$pid"
  wait "$pid"
  status=$?
  [ "$status" -gt 128 ] || fail "SIG$signal: the build did not end by its signal (status $status)"
  leftovers=$(find . -name '.out.dat.keyspell-*')
  [ -z "$leftovers" ] || fail "SIG$signal left $leftovers"
  if [ -e out.dat ]; then
    "$dict" check out.dat >/dev/null || fail "SIG$signal left a damaged out.dat"
  fi
  rm -f out.dat
done
finish
