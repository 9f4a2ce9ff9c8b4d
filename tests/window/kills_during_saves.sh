#!/usr/bin/env bash
# The phone saves a list over a file with two names, and writes its settings
# file, which has two names too, as it closes: both are written in place. A
# kill at any point of either write (SIGKILL; SIGTERM, which waits for the
# write) leaves each file's old or new contents whole, or its old ones in the
# backup beside it; the next phone puts them back, says so, and keeps the
# settings file's other lines. Both names still lead to each file.
# Usage: kills_during_saves.sh KEYSPELL KEYSPELL.DAT SLOW_SYNC_LIBRARY PLUGIN_FOLDER
phone=$1 dictionary=$2 slow=$3 plugins=$4
source "$(dirname "$0")/../cli/expect.sh"
mkdir -p "$work/app"
export SLOW_SYNC_ONLY=$work/app
source "$(dirname "$0")/../cli/kill_points.sh"
cd "$work/app" || exit 1
# A portable copy: the settings go beside it.
cp "$phone" keyspell && cp "$dictionary" KEYSPELL.DAT || exit 1
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work QT_PLUGIN_PATH=$plugins QT_QPA_GENERIC_PLUGINS=keyspelldriver
export KEYSPELL_DRIVER_SAVE=$work/app/list.TXT

old_list=$(for i in $(seq 2000); do printf 'OLD LIST %d\r\n' "$i"; done)
old_ini=$(printf '; mine\n[Settings]\nBeeps=1\n[Mine]\nKeep=this\n')
fresh() {
  rm -f list.TXT list.link KEYSPELL.INI settings.link .list.TXT.keyspell-* .KEYSPELL.INI.keyspell-*
  printf '%s' "$old_list" >list.TXT && ln list.TXT list.link
  printf '%s' "$old_ini" >KEYSPELL.INI && ln KEYSPELL.INI settings.link
}
# whole NAME OLD NEW AT: the file holds OLD or NEW whole, or its backup holds OLD whole.
whole() {
  local name=$1 old=$2 new=$3 at=$4 backup=".$1.keyspell-~saved"
  if [ -e "$backup" ]; then
    [ "$(cat "$backup")" = "$old" ] || fail "$at: the backup of $name is not its old contents"
  else
    [ "$(cat "$name")" = "$old" ] || [ "$(cat "$name")" = "$new" ] || fail "$at: $name is neither old nor new"
  fi
}

fresh
marked_run ./keyspell >/dev/null 2>"$work/dry" || fail "the slowed phone failed: $(cat "$work/dry")"
grep -q "error box" "$work/dry" && fail "the slowed phone showed an error box: $(cat "$work/dry")"
new_list=$(cat list.TXT) new_ini=$(cat KEYSPELL.INI)
[ "$new_list" != "$old_list" ] && grep -q '^Left=' KEYSPELL.INI || fail "the phone saved nothing"
points=$(wc -l <"$work/points")
[ "$(grep -c 'list.TXT' "$work/points")" -ge 2 ] && [ "$(grep -c 'KEYSPELL.INI' "$work/points")" -ge 2 ] ||
  fail "the writes passed too few points: $(cat "$work/points")"

runs() { for point in $(seq "$points"); do echo "KILL $point"; done; for point in 1 4 7 10; do echo "TERM $point"; done; }
while read -r signal point; do
  at="SIG$signal at point $point ($(sed -n "${point}p" "$work/points" | sed "s|$work/app/||"))"
  fresh
  killed_at "$point" "$signal" ./keyspell >/dev/null 2>&1
  status=$?
  [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "$at: exit status $status"
  whole list.TXT "$old_list" "$new_list" "$at"
  whole KEYSPELL.INI "$old_ini" "$new_ini" "$at"
  if [ "$signal" = TERM ]; then
    [ "$(cat list.TXT)" = "$new_list" ] || fail "$at: the list was not written first"
  fi
  restored=$([ -e .list.TXT.keyspell-~saved ] && echo list.TXT) restored_ini=$([ -e .KEYSPELL.INI.keyspell-~saved ] && echo yes)
  same_file list.TXT list.link && same_file KEYSPELL.INI settings.link || fail "$at: a file lost one of its names"
  [ -n "$restored$restored_ini" ] || continue
  # The next phone puts back what was cut short, saves the list again and writes the settings.
  timeout 60 ./keyspell >/dev/null 2>"$work/next"
  [ "$?" -eq 0 ] || fail "$at: the next phone failed: $(cat "$work/next")"
  [ "$(cat list.TXT)" = "$new_list" ] || fail "$at: the next phone's list is not whole"
  grep -q '^Keep=this' KEYSPELL.INI && grep -q '^Beeps=1' KEYSPELL.INI || fail "$at: settings lost: $(cat KEYSPELL.INI)"
  if [ -n "$restored" ]; then
    grep -qF "error box: The last write of $work/app/list.TXT was cut short" "$work/next" || fail "$at: list restored unsaid"
  fi
  if [ -n "$restored_ini" ]; then
    grep -qF "error box: The last write of $work/app/KEYSPELL.INI was cut short" "$work/next" ||
      fail "$at: settings restored unsaid: $(cat "$work/next")"
  fi
  same_file list.TXT list.link && same_file KEYSPELL.INI settings.link || fail "$at: a file lost one of its names"
  [ -z "$(find . -name '*~saved')" ] || fail "$at: a backup is left after the next phone"
done < <(runs)
finish
