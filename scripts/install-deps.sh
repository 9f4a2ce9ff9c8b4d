#!/usr/bin/env bash
# Installs the Debian packages Keyspell/32 needs to build, test and run.
# Only missing packages are installed; apt-get update runs only when needed.
set -euo pipefail

packages=(
  # build
  build-essential cmake pkg-config
  # word engine tests, benchmarks, fuzzing
  googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  # word lists the dictionaries are made from
  wamerican wamerican-huge
  # the phone window
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins fonts-liberation
  # looking at the window: virtual display, input and screenshots
  xvfb xauth xdotool imagemagick x11-utils
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages are installed"
  exit 0
fi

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
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
