#!/usr/bin/env bash
# Configures a build folder from a preset of CMakePresets.json (release, the
# default, dev, asan or fuzz), only when the folder is new or when its cache
# lacks one of the preset's options or of the -D options given, which win over
# the preset's:
#   configure.sh [--preset NAME] FOLDER [-DNAME=VALUE ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=release
if [ "${1:-}" = --preset ]; then
  preset=$2
  shift 2
fi
folder=$1
shift

# The options asked for, by name: the preset's, then those given.
declare -A wanted
names=()
while IFS= read -r option; do
  [ -n "$option" ] || continue
  name=${option#-D}; name=${name%%=*}
  [ -n "${wanted[$name]+set}" ] || names+=("$name")
  wanted[$name]=${option#*=}
done < <(cmake -DPRESET="$preset" -P "$root/cmake/preset_options.cmake"; printf '%s\n' "$@")

cache="$folder/CMakeCache.txt"
needed=0
if [ ! -f "$cache" ]; then
  needed=1
else
  for option in "$@"; do
    [[ "$option" == -D*=* ]] || needed=1
  done
  for name in "${names[@]}"; do
    grep -qxF -- "$name=${wanted[$name]}" <(sed -E 's/^([A-Za-z0-9_]+)(:[A-Z]+)?=/\1=/' "$cache") || needed=1
  done
fi
[ "$needed" -eq 1 ] || exit 0
cmake -S "$root" --preset "$preset" -B "$folder" "$@" >/dev/null
