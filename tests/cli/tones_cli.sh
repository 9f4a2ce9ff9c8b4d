#!/usr/bin/env bash
# keyspell-tones takes its folder only; the C++ source comes from an option.
# Usage: tones_cli.sh KEYSPELL-TONES
tones=$1
source "$(dirname "$0")/expect.sh"
cd "$work" || exit 1
mkdir waves

expect 0 "$tones" waves
[ "$(ls waves | wc -l)" -eq 12 ] && [ -s waves/tone10.wav ] && [ -s waves/tone21.wav ] || fail "not twelve tones: $(ls waves)"
expect 0 "$tones" --cpp-source=waves.cpp waves
grep -q "embeddedToneWave" waves.cpp || fail "no C++ source written"
expect 2 "$tones" waves extra.cpp
expect 2 "$tones" no-such-folder
error_says "cannot write no-such-folder/tone10.wav"
expect 0 "$tones" --help
grep -q "^Usage: keyspell-tones" "$out" || fail "no usage in --help"
finish
