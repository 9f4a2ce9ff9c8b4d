#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR whose prefix nobody may write,
# then runs the installed programs there as a user would, with a home and a
# config folder of their own: the bash completions are in place, keyspell-words
# finds its dictionaries unasked and prefers one in the user's data folder, and
# the phone makes keyspells, saves them and closes without an error box,
# writing its settings into the config folder.
set -euo pipefail
build=$1
built_plugins=$2
work=$(mktemp -d /tmp/keyspell-install-XXXXXX)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "installed_program_test: $*" >&2; exit 1; }

# The user the programs run as may not be able to reach the build folder (a
# checkout in a home folder of mode 0700): what it needs is copied here.
plugins="$work/plugins"
cp -r "$built_plugins" "$plugins"
chmod -R a+rX "$plugins"

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
prefix="$work/root/usr"
chmod -R a-w "$work/root"
mkdir -p "$work/home/Documents" "$work/config"
chmod -R a+rwx "$work/home" "$work/config"
chmod a+rx "$work"

# Root writes anywhere: the programs run as an ordinary user, as they would.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
run() {
  env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_CONFIG_HOME="$work/config" "$@"
}

for program in keyspell-words keyspell-dict keyspell-tones; do
  [ -f "$prefix/share/bash-completion/completions/$program" ] || fail "no bash completion for $program"
done

words=$(run "${as_user[@]}" "$prefix/bin/keyspell-words" 2255) || fail "keyspell-words failed"
grep -qx CALL <<<"$words" || fail "keyspell-words gave: $words"
words=$(run "${as_user[@]}" "$prefix/bin/keyspell-words" --keypad modern QUIZ) || fail "keyspell-words --keypad modern failed"
grep -qx QUIZ <<<"$words" || fail "keyspell-words --keypad modern gave: $words"

# The tools speak the locale's language from the installed catalogues, and
# have their manual pages in it.
said=$(run LC_ALL=C.UTF-8 LANGUAGE=es "${as_user[@]}" "$prefix/bin/keyspell-words" --digits 12#4 2>&1) && fail "12#4 was taken"
grep -qF "no se puede usar" <<<"$said" || fail "keyspell-words in Spanish said: $said"
for language in de fr es; do
  for program in keyspell-words keyspell-dict keyspell-tones; do
    [ -f "$prefix/share/man/$language/man1/$program.1.gz" ] || fail "no $language manual page of $program"
  done
done

# A dictionary of the user's own comes before the package's.
mine="$work/home/.local/share/keyspell"
mkdir -p "$mine"
echo ball >"$work/ball.txt"
"$prefix/bin/keyspell-dict" build --quiet -o "$mine/KEYSPELL.DAT" "$work/ball.txt"
chmod -R a+rwx "$work/home/.local"
words=$(run "${as_user[@]}" "$prefix/bin/keyspell-words" 2255) || fail "keyspell-words failed on the user's dictionary"
[ "$words" = BALL ] || fail "keyspell-words did not use the user's dictionary: $words"
rm -r "$work/home/.local"

saved="$work/home/Documents/2255.possible.TXT"
set +e
output=$(run QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=keyspelldriver \
             KEYSPELL_DRIVER_SAVE="$saved" timeout 60 "${as_user[@]}" "$prefix/bin/keyspell" 2>&1)
status=$?
set -e
echo "$output"
[ "$status" -eq 0 ] || fail "the phone exited with status $status"
grep -q "error box" <<<"$output" && fail "the phone showed an error box"
grep -q "save dialog starts in $work/home/Documents" <<<"$output" || fail "the save dialog did not start in Documents"
[ -f "$saved" ] || fail "no keyspells were saved"
grep -q "^CALL" "$saved" || fail "the saved keyspells lack CALL: $(cat "$saved")"
ini="$work/config/keyspell/KEYSPELL.INI"
[ -f "$ini" ] || fail "no settings in $ini"
grep -q "^Left=" "$ini" || fail "the settings lack Left: $(cat "$ini")"
[ -z "$(find "$work/root" -newer "$ini" -o -name KEYSPELL.INI)" ] || fail "something was written under the prefix"
# A copy of the prefix without libphonenumber's module: plain numbers work, and
# a number with a country code gets an error box that names the missing file.
cp -r "$prefix" "$work/copy"
find "$work/copy/lib" -name libkeyspell-phonenumbers.so -delete
words=$(run "${as_user[@]}" "$work/copy/bin/keyspell-words" 2255) || fail "keyspell-words failed without the module"
grep -qx CALL <<<"$words" || fail "keyspell-words without the module gave: $words"
set +e
output=$(run QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=keyspelldriver \
             KEYSPELL_DRIVER_NUMBER=18003569377 timeout 60 "${as_user[@]}" "$work/copy/bin/keyspell" 2>&1)
status=$?
set -e
echo "$output"
[ "$status" -eq 0 ] || fail "the phone without the module exited with status $status"
grep -q "error box: Cannot spell 18003569377: cannot read numbers with a country code: libkeyspell-phonenumbers.so is missing" \
  <<<"$output" || fail "the phone without the module did not say so"
echo "installed_program_test: passed"
