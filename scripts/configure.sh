#!/usr/bin/env bash
# Configures a build folder with Ninja, only when it is new or when its cache
# lacks one of the -D options given: configure.sh FOLDER [-DNAME=VALUE ...]
set -euo pipefail
folder=$1
shift
cache="$folder/CMakeCache.txt"
needed=0
if [ ! -f "$cache" ]; then
  needed=1
else
  for option in "$@"; do
    case "$option" in
      -D*=*)
        name=${option#-D}; name=${name%%=*}; value=${option#*=}
        grep -qE "^$name(:[A-Z]+)?=$value\$" "$cache" || needed=1 ;;
      *) needed=1 ;;
    esac
  done
fi
[ "$needed" -eq 1 ] || exit 0
generator=()
[ -f "$cache" ] || generator=(-G Ninja)
defaults=()
grep -q "^CMAKE_BUILD_TYPE:" "$cache" 2>/dev/null || defaults=(-DCMAKE_BUILD_TYPE=Release)
cmake -S . -B "$folder" "${generator[@]}" "${defaults[@]}" "$@" >/dev/null
