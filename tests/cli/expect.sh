# Helpers for the command-line tests written in bash: run a command, check its
# exit status and what it printed. Sourced by the test scripts.
set -u

failures=0
out=$(mktemp) err=$(mktemp)
work=$(mktemp -d)
trap 'rm -rf "$out" "$err" "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# expect STATUS COMMAND... : runs COMMAND, its output in $out and $err.
expect() {
  local want=$1
  shift
  "$@" >"$out" 2>"$err"
  local status=$?
  if [ "$status" -ne "$want" ]; then
    fail "$* exited $status, expected $want; stderr: $(head -c 500 "$err")"
  elif [ "$want" -eq 2 ] && [ ! -s "$err" ]; then
    fail "$* failed without a message"
  fi
}

# error_says TEXT : the last command's standard error holds TEXT.
error_says() {
  grep -qF -- "$1" "$err" || fail "stderr lacks '$1': $(head -c 500 "$err")"
}

# first_rows WORDS DICTIONARY : reads lines MODE NUMBER BY-LENGTH BY-COMMONNESS
# (spaces written as _) and checks the first keyspell of each order, and that
# ranking by commonness with a sound levels file warns of nothing.
first_rows() {
  local words=$1 dictionary=$2 mode number length common
  while read -r mode number length common; do
    expect 0 "$words" -d "$dictionary" -m "$mode" -b 1 "$number"
    [ "$(cat "$out")" = "${length//_/ }" ] || fail "-m $mode $number by length: $(cat "$out")"
    expect 0 "$words" -d "$dictionary" -m "$mode" -r common -b 1 "$number"
    [ "$(cat "$out")" = "${common//_/ }" ] || fail "-m $mode $number by commonness: $(cat "$out")"
    [ -s "$err" ] && fail "-r common with a sound levels file warned: $(cat "$err")"
  done
}

finish() {
  [ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
}
