#!/usr/bin/env bash
# Runs the phone on a virtual display, drives it like a user with xdotool and
# takes screenshots: closed, open, results, about and help PNGs in
# build/screenshots/. The program runs from a copy of its files, so the
# build's own settings file is left alone.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
out="$build/screenshots"
mkdir -p "$out"
work=$(mktemp -d /tmp/keyspell-screens-XXXXXX)
cp "$build/keyspell" "$build/KEYSPELL.DAT" "$build/KEYSPELL.HLP" "$work/"
# The other languages' dictionaries, help and translations: the phone speaks
# the language of LANG or LANGUAGE as it would for a user.
cp "$build"/KEYSPELL-??.DAT "$work/" 2>/dev/null || true
cp -r "$build/help" "$work/" 2>/dev/null || true
mkdir -p "$work/translations"
cp "$build"/translations/*.qm "$work/translations/" 2>/dev/null || true

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "screenshot: Xvfb did not start" >&2; exit 1; }
display=:$(cat "$work/display")
program=
cleanup() {
  # The phone writes its settings as it ends: the folder goes once it has.
  if [ -n "$program" ]; then
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
  fi
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$work/keyspell" >"$work/log" 2>&1 &
program=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Keyspell/32$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "screenshot: the phone did not appear" >&2; cat "$work/log" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y
sleep 0.5

shoot() { # name width height [x y]
  local x=${4:-$((X - 10))} y=${5:-$((Y - 10))}
  import -window root -crop "${2}x${3}+${x}+${y}" +repage "$out/$1.png"
  echo "screenshot: $out/$1.png"
}
key() { xdotool key --window "$window" "$@"; sleep 0.4; }
click() { xdotool mousemove "$((X + $1))" "$((Y + $2))" click "${3:-1}"; sleep 0.4; }

xdotool windowfocus "$window" 2>/dev/null || true
xdotool mousemove "$((X + 85))" "$((Y + 160))" # over the 5 key: its hint shows
sleep 0.4
shoot closed 200 491

xdotool type --window "$window" --delay 60 "4663"
key alt+a
shoot open 409 491

key alt+s
# Two results into the selected list: double-click the first and the fourth row.
click 220 42 1; xdotool click --repeat 2 --delay 80 1; sleep 0.3
click 220 105 1; xdotool click --repeat 2 --delay 80 1; sleep 0.3
xdotool mousemove "$((X + 250))" "$((Y + 330))"
sleep 0.4
shoot results 409 491

# The About box, from the window's menu on the black frame.
click 8 200 3
xdotool key Down Down Down; sleep 0.2; xdotool key Return # What's This?, Help Contents, About
sleep 0.5
shoot about 500 260
xdotool key Escape; sleep 0.3

xdotool windowfocus "$window" 2>/dev/null || true
sleep 0.3
key F1
sleep 1
import -window root "$out/help.png"
echo "screenshot: $out/help.png"
