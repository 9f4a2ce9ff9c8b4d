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
  lld                                        # the linker: links the programs and tests several times faster
  wamerican                                  # the word list of the program's dictionary
  wngerman wfrench wspanish                  # the word lists of the German, French and Spanish dictionaries
  onboard-data                               # counts of words in four languages, for the levels files
  pocketsphinx-en-us libsphinxbase-dev       # CMU Sphinx's US English model: the brands and words of speech the English counts lack
  qt6-base-dev qt6-qpa-plugins fonts-liberation
  qt6-l10n-tools qt6-tools-dev               # lrelease and lupdate, and Qt's CMake for them: the translations
  qt6-translations-l10n                      # Qt's own translations (qtbase_de.qm, ...): buttons and file dialogs
  libpulse-dev                               # the key tones
  libacl1-dev libattr1-dev                   # a replaced file keeps its ACL and extended attributes
  libcli11-dev help2man                      # the tools' options and their manual pages
  gettext                                    # msgfmt, which makes the tools' message catalogues (po/*.po)
  locales                                    # localedef's data: the tools' German, French and Spanish manual pages
  librsvg2-bin                               # renders the icon at its sizes
  libphonenumber-dev                         # country codes, area codes, numbers in pasted text
  libxcb1-dev                                # reads only the start of a long X11 clipboard text
)
test=(
  googletest libgtest-dev libgmock-dev
  clang-format                               # checks the sources are formatted as .clang-format says
  clang libclang-rt-14-dev                   # the sanitizer build: clang builds it in half the time g++ takes
  wamerican-huge                             # the larger dictionary some engine tests use
  scowl                                      # the word lists graded by commonness, for the tests' graded levels
  pulseaudio pulseaudio-utils                # a private sound server to hear the tones
  desktop-file-utils appstream               # the desktop entry and metadata validators
  man-db                                     # renders the manual pages
  python3                                    # checks the tools' message catalogues against the sources
  xvfb xauth                                 # a real X display for the clipboard's tests
  orca at-spi2-core dbus openbox xdotool python3 # what the Orca screen reader says of the phone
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

# One dpkg-query for all of them: it answers for the packages it knows.
declare -A installed
while read -r package state; do
  [ "$state" = "install ok installed" ] && installed[$package]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for package in "${wanted[@]}"; do
  if [ -z "${installed[$package]+set}" ]; then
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
# Another apt run (an unattended upgrade, a second terminal) holds the lock for
# a while: wait for it, up to ten minutes, instead of failing at once.
lock_wait=(-o DPkg::Lock::Timeout=600)
$sudo apt-get "${lock_wait[@]}" update -qq
$sudo apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
