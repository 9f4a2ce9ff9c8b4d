# Helpers for the tests that kill a writer part way through a write: the
# writer runs with the slow_sync stand-in (LD_PRELOAD), which marks each fsync
# and each first write of a file under $SLOW_SYNC_ONLY ($work unless told),
# and can wait at one of them.
# Sourced after expect.sh; needs $slow, the stand-in library.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
export SLOW_SYNC_ONLY=${SLOW_SYNC_ONLY:-$work} SLOW_SYNC_WRITES=1

# marked_run COMMAND...: runs the command to its end under the stand-in; the
# points it passed, one a line, are then in $work/points.
marked_run() {
  rm -f "$work/points"
  SLOW_SYNC_MARK=$work/points SLOW_SYNC_SECONDS=0 LD_PRELOAD=$slow "$@"
}

# killed_at N SIGNAL COMMAND...: runs the command under the stand-in and sends
# it SIGNAL while it waits at its Nth point; answers its exit status.
killed_at() {
  local point=$1 signal=$2
  shift 2
  rm -f "$work/marks" "$work/marks.go"
  # A background job starts with SIGINT ignored; a terminal's program does not.
  SLOW_SYNC_MARK=$work/marks SLOW_SYNC_AT=$point LD_PRELOAD=$slow perl -e '$SIG{INT} = $SIG{QUIT} = "DEFAULT"; exec @ARGV or die' "$@" &
  local pid=$!
  for _ in $(seq 600); do
    [ -e "$work/marks" ] && [ "$(wc -l <"$work/marks")" -ge "$point" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  kill -s "$signal" "$pid" 2>/dev/null
  sleep 0.05
  : >"$work/marks.go" # SIGTERM waits for the write, which then goes on
  { wait "$pid"; } 2>/dev/null
}

# same_file A B: the two names lead to one file.
same_file() {
  [ "$(stat -c %d:%i "$1")" = "$(stat -c %d:%i "$2")" ]
}
