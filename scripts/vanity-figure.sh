#!/usr/bin/env bash
# Where the advertised spellings of well-known vanity numbers rank among the
# keyspells of their numbers, in each order:
#   scripts/vanity-figure.sh [BUILD [LIST]]
# prints each spelling's row with --rank length and --rank common (- when it
# is not among them), then how many are first and how many in the first three.
set -euo pipefail
build=${1:-build}
list=${2:-$(dirname "$0")/../tests/data/vanity-numbers.txt}
words="$build/keyspell-words"
declare -A first=([length]=0 [common]=0) three=([length]=0 [common]=0)
total=0
printf '%-12s %-11s %7s %7s\n' SPELLING NUMBER length common
while IFS= read -r spelling; do
  case "$spelling" in ''|'#'*) continue ;; esac
  number=$(tr 'A-Z' '22233344455566677778889999' <<<"${spelling// /}")
  total=$((total + 1))
  rows=()
  for rank in length common; do
    row=$("$words" -m some -r "$rank" "$number" 2>/dev/null | grep -nxF -- "$spelling" | cut -d: -f1 || true)
    rows+=("${row:--}")
    if [ -n "$row" ]; then
      [ "$row" -eq 1 ] && first[$rank]=$((first[$rank] + 1))
      [ "$row" -le 3 ] && three[$rank]=$((three[$rank] + 1))
    fi
  done
  printf '%-12s %-11s %7s %7s\n' "$spelling" "$number" "${rows[0]}" "${rows[1]}"
done <"$list"
for rank in length common; do
  echo "$rank: first for ${first[$rank]} of $total, in the first three for ${three[$rank]} of $total"
done
