#!/usr/bin/env bash
# make test's last steps: the main build's tests, while the sanitizer build is
# made beside them at the lowest priority, then the sanitizer build's tests.
# The main tests mostly wait (the screen reader's, the tones', the kills'),
# and the sanitizer build takes the CPU time they leave; it never slows them.
#   scripts/test-beside.sh BUILD SANITIZER_BUILD JOBS TEST_JOBS
set -uo pipefail
build=$1 sanitized=$2 jobs=$3 test_jobs=$4
log="$sanitized/beside-the-tests.log"

# Its own process group, so that the whole build stops when this script does.
setsid nice -n 19 cmake --build "$sanitized" -j "$jobs" >"$log" 2>&1 &
builder=$!
stop_builder() { kill -- -"$builder" 2>/dev/null; }
trap 'stop_builder; exit 130' INT TERM HUP

(cd "$build" && ctest --output-on-failure -j "$test_jobs")
status=$?
if [ "$status" -ne 0 ]; then
  stop_builder
  exit "$status"
fi

echo "Waiting for the sanitizer build ($sanitized), made beside the tests ..."
if ! wait "$builder"; then
  tail -n 60 "$log"
  echo "test-beside: the sanitizer build failed; all of its output is in $log" >&2
  exit 1
fi
ctest --preset asan -j "$test_jobs"
