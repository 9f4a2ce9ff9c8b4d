#!/usr/bin/env bash
# The command-line programs speak the locale's language: their messages and
# --help in German, French and Spanish, English in any other locale.
# French puts a no-break space before its colons. LANGUAGE is honoured over
# a C.UTF-8 base (never over plain C); a real
# de_DE.UTF-8 locale is made in a temporary folder, so no locale need be
# installed on the machine.
# Usage: messages.sh KEYSPELL-WORDS KEYSPELL-DICT KEYSPELL-TONES
words=$1 dict=$2 tones=$3
source "$(dirname "$0")/expect.sh"
cd "$work" || exit 1

# in_locale "VAR=VALUE ..." COMMAND... : COMMAND with only these locale variables set.
in_locale() {
  local vars
  read -ra vars <<<"$1"
  shift
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${vars[@]}" "$@"
}
output_says() { grep -qF -- "$1" "$out" || fail "stdout lacks '$1': $(head -c 500 "$out")"; }

# Each row: the locale's variables, then what the programs say.
while IFS='|' read -r locale bad_number help_usage dict_group tones_error; do
  expect 2 in_locale "$locale" "$words" --mode letters 12#4
  error_says "$bad_number"
  expect 0 in_locale "$locale" "$words" --help
  output_says "$help_usage"
  expect 0 in_locale "$locale" "$dict" --help
  output_says "$dict_group"
  expect 2 in_locale "$locale" "$tones" "$work/no/such/folder"
  error_says "$tones_error"
done <<'TABLE'
LC_ALL=C.UTF-8 LANGUAGE=de|Argument 1: "12#4" ist nicht verwendbar: '#' ist weder Ziffer noch Tastenbuchstabe noch Trennzeichen|Aufruf: keyspell-words [OPTIONEN] NUMBER...|Befehle:|lässt sich nicht schreiben
LC_ALL=C.UTF-8 LANGUAGE=fr|argument 1 : impossible d'utiliser "12#4" : '#' n'est ni un chiffre, ni une lettre du clavier, ni un séparateur|Utilisation : keyspell-words [OPTIONS] NUMBER...|Commandes :|impossible d'écrire
LANG=C.UTF-8 LANGUAGE=es:de|argumento 1: no se puede usar "12#4": '#' no es una cifra, una letra del teclado ni un separador|Modo de empleo: keyspell-words [OPCIONES] NUMBER...|Órdenes:|no se puede escribir
LC_ALL=C LANGUAGE=de|argument 1: cannot use "12#4": '#' is not a digit, a keypad letter or a separator|Usage: keyspell-words [OPTIONS] NUMBER...|Commands:|cannot write
LANG=it_IT.UTF-8|argument 1: cannot use "12#4": '#' is not a digit, a keypad letter or a separator|Usage: keyspell-words [OPTIONS] NUMBER...|Commands:|cannot write
TABLE

# The option parser's commonest errors too: an argument left out, one too
# many, an option without its value.
expect 2 in_locale "LC_ALL=C.UTF-8 LANGUAGE=de" "$words"
error_says "keyspell-words: NUMBER fehlt"
error_says "„keyspell-words --help“ liefert weitere Informationen."
expect 2 in_locale "LC_ALL=C.UTF-8 LANGUAGE=es" "$dict" build --bogus -o "$work/K.DAT" x
error_says "No se esperaba este argumento: --bogus"
expect 2 in_locale "LC_ALL=C.UTF-8 LANGUAGE=fr" "$words" --mode
error_says "--mode : MODE manquant (1 requis)"

# A real German locale, as a German desktop sets it, with no LANGUAGE.
mkdir -p "$work/locales"
localedef -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" 2>/dev/null
if [ -f "$work/locales/de_DE.UTF-8/LC_MESSAGES/SYS_LC_MESSAGES" ]; then
  expect 1 in_locale "LOCPATH=$work/locales LANG=de_DE.UTF-8" "$dict" build -o "$work/K.DAT" /dev/null
  error_says "keine Wörter behalten; $work/K.DAT nicht geschrieben"
  expect 2 in_locale "LOCPATH=$work/locales LC_ALL=de_DE.UTF-8" "$words" --dict "$work/none/K.DAT" --lang de 2255
  error_says "$work/none/K.DAT: Datei nicht gefunden"
  # The system's own texts come from the C library, in its words (Debian's libc-l10n).
  if [ -f /usr/share/locale/de/LC_MESSAGES/libc.mo ]; then
    expect 2 in_locale "LOCPATH=$work/locales LC_ALL=de_DE.UTF-8" "$words" --dict "$work" 2255
    error_says "$work: Ist ein Verzeichnis"
  fi
else
  fail "localedef cannot make de_DE.UTF-8 (Debian package locales)"
fi
finish
