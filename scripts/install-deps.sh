#!/usr/bin/env bash
# Installs the Debian packages one kind of work needs, and only those missing:
#   scripts/install-deps.sh run         build and run the phone and the tools
#   scripts/install-deps.sh test        ... and run every test
#   scripts/install-deps.sh bench | fuzz | screenshot | package
# Several kinds may be named at once. apt-get update runs only when something
# is missing; with nothing missing the script prints nothing.
set -euo pipefail

run=(
  build-essential cmake ninja-build pkg-config
  wamerican                                  # the word list of the program's dictionary
  wngerman wfrench wspanish                  # the word lists of the German, French and Spanish dictionaries
  scowl                                      # the word lists graded by commonness, for the levels files
  qt6-base-dev qt6-qpa-plugins fonts-liberation
  qt6-l10n-tools                             # lrelease, which makes the translations' .qm files
  qt6-translations-l10n                      # Qt's own translations (qtbase_de.qm, ...): buttons and file dialogs
  libpulse-dev                               # the key tones
  libacl1-dev libattr1-dev                   # a replaced file keeps its ACL and extended attributes
  libcli11-dev help2man                      # the tools' options and their manual pages
  librsvg2-bin                               # renders the icon at its sizes
  libphonenumber-dev                         # country codes, area codes, numbers in pasted text
)
test=(
  googletest libgtest-dev libgmock-dev
  wamerican-huge                             # the larger dictionary some engine tests use
  pulseaudio pulseaudio-utils                # a private sound server to hear the tones
  desktop-file-utils appstream               # the desktop entry and metadata validators
  man-db                                     # renders the manual pages
  xvfb xauth                                 # a real X display for the clipboard's tests
  orca openbox xdotool at-spi2-core dbus     # what the Orca screen reader says of the help
)
bench=(libbenchmark-dev wamerican-huge time python3 xvfb xauth openbox)
fuzz=(clang libclang-rt-14-dev)
screenshot=(xvfb xauth xdotool imagemagick x11-utils)
package=(dpkg-dev file lintian)

wanted=("${run[@]}")
for kind in "${@:-run}"; do
  case "$kind" in
    run) ;;
    test) wanted+=("${test[@]}") ;;
    bench) wanted+=("${bench[@]}") ;;
    fuzz) wanted+=("${fuzz[@]}") ;;
    screenshot) wanted+=("${screenshot[@]}") ;;
    package) wanted+=("${package[@]}") ;;
    *) echo "install-deps: unknown kind '$kind' (run, test, bench, fuzz, screenshot, package)" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    [[ " ${missing[*]} " == *" $package "* ]] || missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    sudo=sudo
  else
    echo "install-deps: not root and no sudo; as root, run:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
else
  sudo=
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
