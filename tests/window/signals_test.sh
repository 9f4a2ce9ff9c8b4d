#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT end the phone as a logout does: its settings are
# written (the position it had, Beeps as it was), and it ends by that signal.
# Usage: signals_test.sh KEYSPELL KEYSPELL.DAT
phone=$1 dictionary=$2
source "$(dirname "$0")/../cli/expect.sh"
cd "$work" || exit 1
# A portable copy: the settings go beside it, not into the build folder.
cp "$phone" keyspell && cp "$dictionary" KEYSPELL.DAT || exit 1
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work

# Whether process $1 catches SIGHUP, SIGINT and SIGTERM yet.
catches() {
  local mask
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (( (0x$mask & 0x4003) == 0x4003 ))
}

for signal in TERM HUP INT; do
  printf '[Settings]\nBeeps=1\n' >KEYSPELL.INI
  # Started as a terminal starts it: with Ctrl+C's signal not ignored.
  perl -e '$SIG{INT} = "DEFAULT"; exec @ARGV or die' ./keyspell 2>/dev/null &
  pid=$!
  for _ in $(seq 200); do catches "$pid" && break; sleep 0.05; done
  catches "$pid" || fail "SIG$signal: the phone never came up"
  kill -s "$signal" "$pid"
  wait "$pid"
  status=$?
  [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: exit status $status"
  grep -q '^Left=' KEYSPELL.INI || fail "SIG$signal: no settings written: $(cat KEYSPELL.INI)"
  grep -q '^Beeps=1' KEYSPELL.INI || fail "SIG$signal: Beeps lost: $(cat KEYSPELL.INI)"
done
finish
