#!/usr/bin/env bash
# Checks that every C++ source and header of the tree is written as
# clang-format writes it with the tree's .clang-format, and names each file
# that is not (`clang-format -i FILE` formats it):
#   sources_are_formatted.sh SOURCE_DIR [CLANG_FORMAT]
# The files are git's, tracked or new but not ignored, else those of the
# tree outside its build folders. Without clang-format the check is skipped
# (exit status 77).
set -euo pipefail
root=$1
clang_format=${2:-clang-format}
if ! command -v "$clang_format" >/dev/null 2>&1; then
  echo "clang-format not found (Debian package clang-format): the sources' format is not checked"
  exit 77
fi
cd "$root"

files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  while IFS= read -r -d '' file; do
    [ -f "$file" ] && files+=("$file")
  done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
else
  while IFS= read -r -d '' file; do
    files+=("$file")
  done < <(find . \( -name '.*' -o -name 'build*' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
if [ "${#files[@]}" -eq 0 ]; then
  echo "no C++ files found under $root"
  exit 1
fi

# One run over every file: clang-format names each misplaced line, as
# FILE:LINE:COLUMN: error: ...; the files are what is wanted here.
if report=$("$clang_format" --dry-run --Werror "${files[@]}" 2>&1); then
  echo "${#files[@]} files formatted as .clang-format says"
  exit 0
fi
unformatted=$(sed -n -E 's/^(.+):[0-9]+:[0-9]+: (error|warning): .*clang-format.*/\1/p' <<<"$report" | sort -u)
if [ -z "$unformatted" ]; then
  echo "$report"
  exit 1
fi
echo "Not formatted as .clang-format says (clang-format -i FILE formats one):"
sed 's/^\.\///; s/^/  /' <<<"$unformatted"
exit 1
