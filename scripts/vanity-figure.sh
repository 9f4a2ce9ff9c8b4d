#!/usr/bin/env bash
# Where the advertised spellings of well-known vanity numbers rank among the
# keyspells of their numbers, in each order:
#   scripts/vanity-figure.sh [BUILD [LIST [KEYPAD]]]
# prints each spelling's row with --rank length and --rank common (- when it
# is not among them), as written and, after the slash, the first row of the
# same letters however split (PICKUPS for PICK UPS); then how many are first
# and how many in the first three.
set -euo pipefail
build=${1:-build}
list=${2:-$(dirname "$0")/../tests/data/vanity-numbers.txt}
keypad=${3:-classic}
words="$build/keyspell-words"
declare -A first=() three=()
total=0
count() { # KEY ROW
  [ "$2" = - ] && return
  [ "$2" -eq 1 ] && first[$1]=$((${first[$1]:-0} + 1))
  [ "$2" -le 3 ] && three[$1]=$((${three[$1]:-0} + 1))
  return 0
}
printf '%-12s %-11s %9s %9s\n' SPELLING NUMBER length common
while IFS= read -r spelling; do
  case "$spelling" in ''|'#'*) continue ;; esac
  number=$(tr 'A-Z' '22233344455566677778889999' <<<"${spelling// /}")
  total=$((total + 1))
  rows=()
  for rank in length common; do
    keyspells=$("$words" --keypad "$keypad" -m some -r "$rank" "$number" 2>/dev/null || true)
    written=$(grep -nxF -- "$spelling" <<<"$keyspells" | head -1 | cut -d: -f1 || true)
    letters=$(tr -d ' ' <<<"$keyspells" | grep -nxF -- "${spelling// /}" | head -1 | cut -d: -f1 || true)
    count "$rank" "${written:--}"
    count "$rank letters" "${letters:--}"
    rows+=("${written:--}/${letters:--}")
  done
  printf '%-12s %-11s %9s %9s\n' "$spelling" "$number" "${rows[0]}" "${rows[1]}"
done <"$list"
for rank in length common; do
  echo "$rank: first for ${first[$rank]:-0} of $total, in the first three for ${three[$rank]:-0} of $total;" \
    "of the same letters, first for ${first[$rank letters]:-0}, in the first three for ${three[$rank letters]:-0}"
done
