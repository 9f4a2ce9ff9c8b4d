#!/usr/bin/env bash
# The paste goals, measured on the real phone: 50 MB of text on another
# program's clipboard (xclip), pasted with Ctrl+V (xdotool) on a private X
# display with a window manager (Xvfb, openbox). For each text it prints the
# seconds from the key press to the answer (the number entered, or the error
# box; the phone's CPU time then stops growing) and the phone's peak resident
# memory above its idle size (VmHWM - VmRSS before the paste). Goal: under
# 1 s, within 20 MB. Also the time keyspell-words takes to refuse a
# 100,000-digit argument (goal: under 50 ms).
#   [BENCH_DISPLAY=:N] scripts/bench-paste.sh [BUILD]    (needs Xvfb, openbox, xclip, xdotool, python3)
set -euo pipefail
build=${1:-build}
for tool in Xvfb openbox xclip xdotool python3; do
  command -v "$tool" >/dev/null || { echo "bench-paste: $tool is needed" >&2; exit 2; }
done
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server"; rm -rf "$work"' EXIT
# A display of its own: BENCH_DISPLAY (":22"), else one the server finds free.
if [ -n "${BENCH_DISPLAY:-}" ]; then
  echo "${BENCH_DISPLAY#:}" >"$work/display"
  Xvfb "$BENCH_DISPLAY" -screen 0 1024x768x24 2>/dev/null &
  sleep 1
else
  Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
fi
server=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
python3 - "$work" <<'PY'
import sys
work, size = sys.argv[1], 50 * 1024 * 1024
texts = {
    "number-first": "Call 555-1234 now. " + "filler text " * (size // 12),
    "prose": "The quick brown fox jumps over the lazy dog. " * (size // 45),
    "digits": "Tel: " + "1 " * (size // 2),
    "number-last": "No number in this line. " * (size // 24) + " call 555-1234",
}
for name, text in texts.items():
    open(f"{work}/{name}.txt", "w").write(text[: size + 20])
PY

# One paste, into a phone of its own.
cat >"$work/paste-one.sh" <<'ONE'
#!/usr/bin/env bash
set -euo pipefail
program=$1 file=$2
home=$(mktemp -d)
HOME=$home XDG_CONFIG_HOME=$home/.config "$program" 2>/dev/null &
pid=$!
window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
sleep 1
idle=$(awk '/VmRSS/ { print $2 }' "/proc/$pid/status")
xclip -selection clipboard -i "$file" 2>/dev/null
sleep 0.5
xdotool windowactivate --sync "$window" 2>/dev/null || true
started=$(python3 -c 'import time; print(time.time())')
xdotool key --window "$window" ctrl+v
answered=$(python3 - "$pid" <<'PY'
import sys, time
pid = sys.argv[1]
def cpu():
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])
last, changed = cpu(), time.time()
while time.time() - changed < 1.5:
    time.sleep(0.005)
    now = cpu()
    if now != last:
        last, changed = now, time.time()
print(changed)
PY
)
peak=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
printf '%-14s answered in %.2f s; peak %d kB above the idle %d kB\n' "$(basename "$file" .txt)" \
  "$(python3 -c "print($answered - $started)")" $((peak - idle)) "$idle"
kill "$pid"
wait "$pid" 2>/dev/null || true
rm -rf "$home"
ONE
chmod +x "$work/paste-one.sh"
for file in "$work"/*.txt; do
  "$work/paste-one.sh" "$build/keyspell" "$file"
done

python3 - "$build/keyspell-words" <<'PY'
import statistics, subprocess, sys, time
digits = "1" * 100000
times = []
for _ in range(20):
    started = time.monotonic()
    subprocess.run([sys.argv[1], "--digits", digits], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    times.append(time.monotonic() - started)
print(f"a 100,000-digit argument refused in {statistics.median(times) * 1000:.1f} ms (median of 20, process start included)")
PY
