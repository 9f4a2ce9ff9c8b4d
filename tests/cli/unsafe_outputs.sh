#!/usr/bin/env bash
# keyspell-dict build -o TARGET with every kind of target in a temporary folder:
# only a regular file, or the file a symlink leads to, is ever replaced, and
# no other file is touched. Usage: unsafe_outputs.sh KEYSPELL-DICT
dict=$1
source "$(dirname "$0")/expect.sh"
cd "$work" || exit 1

printf 'call\nball\n' >list.txt
echo "someone else's" >KEYSPELL.DAT.tmp
mkfifo fifo
mkdir folder
ln -s nowhere dangling
ln -s fifo to-fifo
ln -s list.txt to-list
ln list.txt hard-link
[ "$(id -u)" -eq 0 ] && mknod null c 1 3
listing() { ls -li --time-style=+%s.%N | sort; }
before=$(listing)

# Each refused with exit 2 and a message naming it; the folder as it was.
for target in fifo folder dangling to-fifo list.txt to-list hard-link $([ -e null ] && echo null); do
  expect 2 "$dict" build -q -o "$target" list.txt
  error_says "will not write $target: "
done
[ "$(listing)" = "$before" ] || fail "a refused build changed the folder: $(diff <(echo "$before") <(listing))"
[ "$(cat list.txt)" = "$(printf 'call\nball')" ] || fail "the word list was changed"
[ -e null ] || echo "not root: the device node case was skipped"

# A symlink to a regular file: the file is replaced, the link stays.
echo old >real.dat
ln -s real.dat link.dat
expect 0 "$dict" build -q -o link.dat list.txt
[ -L link.dat ] || fail "the symlink was replaced"
expect 0 "$dict" check real.dat

# A new file: only it appears; KEYSPELL.DAT.tmp is someone else's.
expect 0 "$dict" build -q -o KEYSPELL.DAT list.txt
[ "$(cat KEYSPELL.DAT.tmp)" = "someone else's" ] || fail "an unrelated .tmp file was changed"
leftovers=$(ls -A | grep -v -x -e list.txt -e KEYSPELL.DAT.tmp -e fifo -e folder -e dangling -e to-fifo \
  -e to-list -e hard-link -e null -e real.dat -e link.dat -e KEYSPELL.DAT -e '.*\.\(lvl\|LVL\)')
[ -z "$leftovers" ] || fail "left behind: $leftovers"

# A build that keeps no word writes nothing.
echo zzz >no-words.txt
expect 1 "$dict" build -q -o none.dat no-words.txt
error_says "no words kept"
[ ! -e none.dat ] || fail "a build without words wrote a file"

finish
