<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>keyspell::AboutBox</name>
    <message>
        <source>Keyspell/32 icon</source>
        <translation>Keyspell/32-Symbol</translation>
    </message>
    <message>
        <source>About Keyspell/32</source>
        <translation>Über Keyspell/32</translation>
    </message>
    <message>
        <source>Copyright (C) %1 The Keyspell/32 developers</source>
        <translation>Copyright © %1 Keyspell/32-Entwickler</translation>
    </message>
    <message>
        <source>Keyspell/32, version %1</source>
        <translation>Keyspell/32, Version %1</translation>
    </message>
    <message>
        <source>Turns phone numbers into words.</source>
        <translation>Macht aus Telefonnummern Wörter.</translation>
    </message>
    <message>
        <source>Written in C++ with Qt for Linux desktops.</source>
        <translation>Geschrieben in C++ mit Qt für Linux-Desktops.</translation>
    </message>
    <message>
        <source>Have fun spelling!</source>
        <translation>Viel Spaß beim Buchstabieren!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>keyspell::ErrorText</name>
    <message>
        <source>it counts no word of letters A to Z</source>
        <translation>sie zählt kein Wort aus den Buchstaben A bis Z</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>keine Textdatei</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <comment>quotation marks around a quoted part</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>after %1 the number leaves %2 digits to spell; at most ten — try %3</source>
        <translation>nach %1 bleiben %2 Ziffern zum Buchstabieren, höchstens zehn sind möglich – schalten Sie %3 ein</translation>
    </message>
    <message>
        <source>after %1 the number leaves %2 digits to spell; at most ten</source>
        <translation>nach %1 bleiben %2 Ziffern zum Buchstabieren, höchstens zehn sind möglich</translation>
    </message>
    <message>
        <source>the number leaves %1 digits to spell; at most ten — try %2</source>
        <translation>es bleiben %1 Ziffern zum Buchstabieren, höchstens zehn sind möglich – schalten Sie %2 ein</translation>
    </message>
    <message>
        <source>the number leaves %1 digits to spell; at most ten</source>
        <translation>es bleiben %1 Ziffern zum Buchstabieren, höchstens zehn sind möglich</translation>
    </message>
    <message>
        <source>the number has %1 digits; at most %2 are allowed</source>
        <translation>die Nummer hat %1 Ziffern; höchstens %2 sind erlaubt</translation>
    </message>
    <message>
        <source>the number has no digits after its country code %1</source>
        <translation>die Nummer hat nach ihrer Landesvorwahl %1 keine Ziffern</translation>
    </message>
    <message>
        <source>no country has a calling code that +%1 starts with</source>
        <translation>kein Land hat eine Landesvorwahl, mit der +%1 beginnt</translation>
    </message>
    <message>
        <source>%1 is on no key of the classic keypad (there is no Q and no Z; --keypad modern has them)</source>
        <translation>%1 liegt auf keiner Taste des klassischen Tastenfelds (es gibt kein Q und kein Z; das moderne Tastenfeld hat sie)</translation>
    </message>
    <message>
        <source>%1 is not a digit, a keypad letter or a separator</source>
        <translation>%1 ist weder Ziffer noch Tastenbuchstabe noch Trennzeichen</translation>
    </message>
    <message>
        <source>The dictionary %1 is damaged at record %2 of section %3</source>
        <translation>Das Wörterbuch %1 ist bei Eintrag %2 von Abschnitt %3 beschädigt</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Not a Keyspell dictionary</source>
        <translation>Kein Keyspell-Wörterbuch</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>the file ended early</source>
        <translation>die Datei endete zu früh</translation>
    </message>
    <message>
        <source>not a Keyspell levels file, or a damaged one</source>
        <translation>keine oder eine beschädigte Keyspell-Stufendatei</translation>
    </message>
    <message>
        <source>made for another dictionary (build both again with keyspell-dict build)</source>
        <translation>für ein anderes Wörterbuch erstellt (beide neu erstellen mit keyspell-dict build)</translation>
    </message>
    <message>
        <source>damaged: it holds values no dictionary builder writes (build both again with keyspell-dict build)</source>
        <translation>beschädigt: enthält Werte, die kein Wörterbuch-Erzeuger schreibt (beide neu erstellen mit keyspell-dict build)</translation>
    </message>
    <message>
        <source>no temporary file could be made beside it</source>
        <translation>daneben ließ sich keine temporäre Datei anlegen</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es ist ein Ordner, keine normale Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es ist ein Gerät, keine normale Datei</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>es ist ein FIFO, keine normale Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es ist ein Socket, keine normale Datei</translation>
    </message>
    <message>
        <source>it is a symlink of another user in a shared folder</source>
        <translation>es ist ein symbolischer Link eines anderen Benutzers in einem gemeinsamen Ordner</translation>
    </message>
    <message>
        <source>it is a symlink that leads to no file</source>
        <translation>es ist ein symbolischer Link, der zu keiner Datei führt</translation>
    </message>
    <message>
        <source>the number has no digits</source>
        <translation>die Nummer hat keine Ziffern</translation>
    </message>
    <message>
        <source>a + comes only before the number's first digit</source>
        <translation>ein + steht nur vor der ersten Ziffer der Nummer</translation>
    </message>
    <message>
        <source>letters only: a number of more than ten digits starts with its digits, as 1-800-FLOWERS does</source>
        <translation>nur Buchstaben: eine Nummer mit mehr als zehn Ziffern beginnt mit ihren Ziffern, wie 1-800-FLOWERS</translation>
    </message>
    <message>
        <source>a control character is not a digit, a keypad letter or a separator</source>
        <translation>ein Steuerzeichen ist weder Ziffer noch Tastenbuchstabe noch Trennzeichen</translation>
    </message>
    <message>
        <source>the text is not UTF-8: a byte of it starts no character, or a character is cut short or written too long</source>
        <translation>der Text ist kein UTF-8: ein Byte darin beginnt kein Zeichen, oder ein Zeichen ist abgeschnitten oder zu lang geschrieben</translation>
    </message>
    <message>
        <source>there is no number in it</source>
        <translation>darin steht keine Nummer</translation>
    </message>
    <message>
        <source>%1 is a word written apart before the number, not part of it; letters dial only when joined to the number, as in 555-CALL</source>
        <translation>%1 ist ein Wort, das abgesetzt vor der Nummer steht, kein Teil von ihr; Buchstaben wählen nur, wenn sie an die Nummer anschließen, wie in 555-CALL</translation>
    </message>
    <message>
        <source>the text is %1 bytes long; a phone number is written in at most %2</source>
        <translation>der Text ist %1 Byte lang; eine Telefonnummer wird mit höchstens %2 geschrieben</translation>
    </message>
    <message>
        <source>its digits run on too long for a phone number, which has at most %1</source>
        <translation>seine Ziffern sind zu viele für eine Telefonnummer, die höchstens %1 hat</translation>
    </message>
    <message>
        <source>there is no number in its first %1 MB, and the rest was not read</source>
        <translation>in den ersten %1 MB steht keine Nummer, und der Rest wurde nicht gelesen</translation>
    </message>
    <message>
        <source>it is a symlink, not a regular file</source>
        <translation>es ist ein symbolischer Link, keine normale Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>it is a symlink to a folder, not to a regular file</source>
        <translation>es ist ein symbolischer Link auf einen Ordner, nicht auf eine normale Datei</translation>
    </message>
    <message>
        <source>it is a symlink to a device, not to a regular file</source>
        <translation>es ist ein symbolischer Link auf ein Gerät, nicht auf eine normale Datei</translation>
    </message>
    <message>
        <source>it is a symlink to a FIFO, not to a regular file</source>
        <translation>es ist ein symbolischer Link auf ein FIFO, nicht auf eine normale Datei</translation>
    </message>
    <message>
        <source>it is a symlink to a socket, not to a regular file</source>
        <translation>es ist ein symbolischer Link auf einen Socket, nicht auf eine normale Datei</translation>
    </message>
    <message>
        <source>it is a symlink to something that is not a regular file</source>
        <translation>es ist ein symbolischer Link auf etwas, das keine normale Datei ist</translation>
    </message>
    <message>
        <source>it is a regular file</source>
        <translation>es ist eine normale Datei</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>es ist ein Gerät</translation>
    </message>
    <message>
        <source>it is a FIFO</source>
        <translation>es ist ein FIFO</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>es ist ein Socket</translation>
    </message>
    <message>
        <source>it is a symlink</source>
        <translation>es ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is no folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>sie ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>der Ordner %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>line %1 holds a NUL byte: a binary file, not a word list</source>
        <translation>Zeile %1 enthält ein NUL-Byte: eine Binärdatei, keine Wortliste</translation>
    </message>
    <message>
        <source>it holds no graded word lists (english-*.N or american-*.N)</source>
        <translation>er enthält keine abgestuften Wortlisten (english-*.N oder american-*.N)</translation>
    </message>
    <message>
        <source>a non-ASCII character is not a digit, a keypad letter or a separator</source>
        <translation>ein Nicht-ASCII-Zeichen ist weder Ziffer noch Tastenbuchstabe noch Trennzeichen</translation>
    </message>
    <message>
        <source>cannot read numbers with a country code: %1</source>
        <translation>Nummern mit Landesvorwahl lassen sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>Keep area code (right-click the phone)</source>
        <translation>„Vorwahl behalten“ (Rechtsklick auf das Telefon)</translation>
    </message>
</context>
<context>
    <name>keyspell::CutShortWrites</name>
    <message>
        <source>The last write of %1 was cut short; its earlier contents were put back whole.</source>
        <translation>Der letzte Schreibvorgang für %1 wurde unterbrochen; der frühere Inhalt wurde vollständig wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>keyspell::PossibleListModel</name>
    <message>
        <source>row %1 of %2</source>
        <translation>Zeile %1 von %2</translation>
    </message>
</context>
<context>
    <name>keyspell::HelpBrowser</name>
    <message>
        <source>heading level %1</source>
        <translation>Überschrift Ebene %1</translation>
    </message>
</context>
<context>
    <name>keyspell::HelpFile</name>
    <message>
        <source>Cannot open the help file %1: %2</source>
        <translation>Die Hilfedatei %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: No such file or directory</source>
        <translation>Die Hilfedatei %1 lässt sich nicht öffnen: Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>The help file %1 holds no help topics</source>
        <translation>Die Hilfedatei %1 enthält keine Hilfethemen</translation>
    </message>
    <message>
        <source>%1 line %2: "%3" is no topic line: it needs a context number from 0 to %4</source>
        <translation>%1 Zeile %2: „%3“ ist keine Themenzeile: sie braucht eine Kontextnummer von 0 bis %4</translation>
    </message>
</context>
<context>
    <name>keyspell::HintsBox</name>
    <message>
        <source>Hints</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Grab the phone by its 
caption to move it. 
Right-click for help.</source>
        <translation>Zum Verschieben das 
Telefon am Titel fassen. 
Rechtsklick für Hilfe.</translation>
    </message>
    <message>
        <source>Right-click for help</source>
        <translation>Rechtsklick für Hilfe</translation>
    </message>
</context>
<context>
    <name>keyspell::Keypad</name>
    <message>
        <source>Dial or type a number first.</source>
        <translation>Wählen oder tippen Sie zuerst eine Nummer.</translation>
    </message>
    <message>
        <source>Number cleared</source>
        <translation>Nummer geleert</translation>
    </message>
    <message>
        <source>Type letters, type numbers, or press buttons</source>
        <translation>Buchstaben oder Ziffern tippen oder Tasten drücken</translation>
    </message>
    <message>
        <source>Press # to enter a new number</source>
        <translation>Mit # eine neue Nummer eingeben</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Type a phone number - letters will be converted to digits</source>
        <translation>Telefonnummer tippen – Buchstaben werden zu Ziffern</translation>
    </message>
    <message>
        <source>Press button (or Ctrl+B) to turn beep tones on/off.</source>
        <translation>Schalter (oder Strg+B) schaltet die Töne ein/aus.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear the phone number (or press Esc)</source>
        <translation>Telefonnummer leeren (oder Esc drücken)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the last digit (or press Backspace)</source>
        <translation>Letzte Ziffer löschen (oder Rücktaste drücken)</translation>
    </message>
    <message>
        <source>Tones on/off</source>
        <translation>Töne ein/aus</translation>
    </message>
    <message>
        <source>All real words</source>
        <extracomment>The captions may mark a letter of their own with &amp; for a second Alt key beside Alt+A, Alt+S and Alt+J (not A, S or J, nor another mode&apos;s).</extracomment>
        <translation>&amp;Nur echte Wörter</translation>
    </message>
    <message>
        <source>Create keyspells that use only real words</source>
        <translation>Keyspells nur aus echten Wörtern</translation>
    </message>
    <message>
        <source>Some real words</source>
        <translation>&amp;Teils echte Wörter</translation>
    </message>
    <message>
        <source>Create keyspells with at least one real word</source>
        <translation>Mindestens ein echtes Wort je Keyspell</translation>
    </message>
    <message>
        <source>Just letters</source>
        <translation>Nur &amp;Buchstaben</translation>
    </message>
    <message>
        <source>Create keyspells from all combinations of letters</source>
        <translation>Alle Buchstabenfolgen als Keyspells</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a mode button&apos;s hint and its keys</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>close</source>
        <translation>zu</translation>
    </message>
    <message>
        <source>* Exit</source>
        <translation>* Beenden</translation>
    </message>
    <message>
        <source>Exit KeySpell</source>
        <translation>Keyspell beenden</translation>
    </message>
    <message>
        <source># Close</source>
        <translation># Schließen</translation>
    </message>
    <message>
        <source>Close the keyspell lists and enter a new number</source>
        <translation>Keyspell-Listen schließen und eine neue Nummer eingeben</translation>
    </message>
    <message>
        <source>The number is full at %1 digits: %2 is not added.</source>
        <translation>Die Nummer hat schon %1 Ziffern: %2 wird nicht angefügt.</translation>
    </message>
    <message>
        <source>A + goes before the country code, at the start of the number.</source>
        <translation>Ein + steht vor der Landesvorwahl, am Anfang der Nummer.</translation>
    </message>
    <message>
        <source>Cannot spell %1: %2</source>
        <translation>%1 lässt sich nicht buchstabieren: %2</translation>
    </message>
    <message>
        <source>Cannot paste "%1": %2</source>
        <translation>„%1“ lässt sich nicht einfügen: %2</translation>
    </message>
    <message>
        <source>Cannot enter "%1": %2</source>
        <translation>„%1“ lässt sich nicht eingeben: %2</translation>
    </message>
    <message>
        <source>With the pasted %1 digits the number would have %2; a phone number has at most %3.</source>
        <translation>Mit den eingefügten %1 Ziffern hätte die Nummer %2; eine Telefonnummer hat höchstens %3.</translation>
    </message>
    <message>
        <source>The pasted number starts with its country code (+%1); press Clear first to dial it.</source>
        <translation>Die eingefügte Nummer beginnt mit ihrer Landesvorwahl (+%1); zum Wählen erst „Leeren“ drücken.</translation>
    </message>
</context>
<context>
    <name>keyspell::PhoneMenus</name>
    <message>
        <source>Help for the item you right-clicked</source>
        <translation>Hilfe zum rechts angeklickten Element</translation>
    </message>
    <message>
        <source>View the full help system</source>
        <translation>Die ganze Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Copyright information</source>
        <translation>Urheberrechtsangaben</translation>
    </message>
    <message>
        <source>What's This?</source>
        <translation>Direkthilfe</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Hilfe-Inhalt</translation>
    </message>
    <message>
        <source>About KeySpell..</source>
        <translation>Über Keyspell …</translation>
    </message>
    <message>
        <source>Modern keypad (Q on 7, Z on 9)</source>
        <translation>Modernes Tastenfeld (Q auf 7, Z auf 9)</translation>
    </message>
    <message>
        <source>Use the keypad of today's phones: 7 = PQRS, 9 = WXYZ</source>
        <translation>Tastenfeld heutiger Telefone: 7 = PQRS, 9 = WXYZ</translation>
    </message>
    <message>
        <source>Keep area code</source>
        <translation>Vorwahl behalten</translation>
    </message>
    <message>
        <source>Keep the area or toll-free code as digits: 1-800-FLOWERS</source>
        <translation>Vorwahl behalten, Rest buchstabieren: 1-800-FLOWERS</translation>
    </message>
    <message>
        <source>About Keyspell...</source>
        <translation>Über Keyspell …</translation>
    </message>
    <message>
        <source>Save list</source>
        <translation>Liste speichern</translation>
    </message>
    <message>
        <source>Save the list of keyspells to a text file</source>
        <translation>Die Keyspell-Liste in eine Textdatei speichern</translation>
    </message>
    <message>
        <source>Select keyspell</source>
        <translation>Keyspell auswählen</translation>
    </message>
    <message>
        <source>Copy the highlighted line to the list below</source>
        <translation>Die markierte Zeile in die Liste darunter kopieren</translation>
    </message>
    <message>
        <source>View the full help system.</source>
        <translation>Die ganze Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Save the selected keyspells to a file</source>
        <translation>Die ausgewählten Keyspells in eine Datei speichern</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Clear the list of selected keyspells</source>
        <translation>Die Liste der ausgewählten Keyspells leeren</translation>
    </message>
    <message>
        <source>Common words first</source>
        <translation>Häufige Wörter zuerst</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
    <message>
        <source>The language of the words keyspells are made of</source>
        <translation>Die Sprache der Wörter, aus denen Keyspells entstehen</translation>
    </message>
    <message>
        <source>List the best-known words first, from the next list made</source>
        <translation>Bekannteste Wörter zuerst zeigen, ab der nächsten Liste</translation>
    </message>
    <message>
        <source>Not available: %1</source>
        <translation>Nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>Make keyspells of words in this language</source>
        <translation>Keyspells aus Wörtern dieser Sprache bilden</translation>
    </message>
</context>
<context>
    <name>keyspell::PhoneSettings</name>
    <message>
        <source>The settings cannot be saved: no home folder is known (HOME is not set)</source>
        <translation>Die Einstellungen lassen sich nicht speichern: kein Benutzerordner bekannt (HOME ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
</context>
<context>
    <name>keyspell::PhoneWindow</name>
    <message>
        <source>No real words spell the whole number, but they spell it after its area code %1: check Keep area code (right-click the phone).</source>
        <translation>Keine echten Wörter ergeben die ganze Nummer, wohl aber den Rest nach ihrer Vorwahl %1: Schalten Sie „Vorwahl behalten“ ein (Rechtsklick auf das Telefon).</translation>
    </message>
    <message>
        <source>The selection could not be read: the program that holds it does not answer</source>
        <translation>Die Auswahl ließ sich nicht lesen: Das Programm, das sie hält, antwortet nicht</translation>
    </message>
    <message>
        <source>The clipboard could not be read: the program that holds it does not answer</source>
        <translation>Die Zwischenablage ließ sich nicht lesen: Das Programm, das sie hält, antwortet nicht</translation>
    </message>
    <message>
        <source>Grab the phone by its caption to move it. Right-click for help.</source>
        <translation>Zum Verschieben das Telefon am Titel fassen. Rechtsklick für Hilfe.</translation>
    </message>
</context>
<context>
    <name>keyspell::QtHelpSystem</name>
    <message>
        <source>Keyspell/32 Help</source>
        <translation>Keyspell/32-Hilfe</translation>
    </message>
    <message>
        <source>The help file %1 has no topic for context %2</source>
        <translation>Die Hilfedatei %1 hat kein Thema für Kontext %2</translation>
    </message>
</context>
<context>
    <name>keyspell::ResultLists</name>
    <message>
        <source>Up and Down choose a keyspell, Enter or Space selects it, Tab goes to the selected keyspells.</source>
        <translation>Pfeil auf und ab wählen ein Keyspell, Eingabe oder Leertaste übernimmt es, Tab führt zu den ausgewählten Keyspells.</translation>
    </message>
    <message>
        <source>Delete removes a keyspell, F2 saves the list, Shift+Tab goes back to the possible keyspells.</source>
        <translation>Entf entfernt ein Keyspell, F2 speichert die Liste, Umschalt+Tab führt zurück zu den möglichen Keyspells.</translation>
    </message>
    <message>
        <source>Possible Keyspells</source>
        <translation>Mögliche Keyspells</translation>
    </message>
    <message>
        <source>Drag good keyspells into the list below.</source>
        <translation>Gute Keyspells in die Liste darunter ziehen.</translation>
    </message>
    <message>
        <source>Selected Keyspells</source>
        <translation>Ausgewählte Keyspells</translation>
    </message>
    <message>
        <source>Drag good keyspells from the list above</source>
        <translation>Gute Keyspells aus der Liste darüber hierher ziehen</translation>
    </message>
    <message>
        <source>Possible keyspells</source>
        <translation>Mögliche Keyspells</translation>
    </message>
    <message>
        <source>Selected keyspells</source>
        <translation>Ausgewählte Keyspells</translation>
    </message>
    <message>
        <source>Not a dictionary for the modern keypad</source>
        <translation>Kein Wörterbuch für das moderne Tastenfeld</translation>
    </message>
    <message>
        <source>Not a dictionary for the classic keypad</source>
        <translation>Kein Wörterbuch für das klassische Tastenfeld</translation>
    </message>
    <message>
        <source>the dictionary has no word counts</source>
        <translation>das Wörterbuch hat keine Worthäufigkeiten</translation>
    </message>
    <message>
        <source>the word counts are those of another dictionary</source>
        <translation>die Worthäufigkeiten gehören zu einem anderen Wörterbuch</translation>
    </message>
    <message>
        <source>the dictionary&apos;s word counts are damaged</source>
        <translation>die Worthäufigkeiten des Wörterbuchs sind beschädigt</translation>
    </message>
    <message>
        <source>the dictionary&apos;s word counts cannot be read</source>
        <translation>die Worthäufigkeiten des Wörterbuchs sind nicht lesbar</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Wird berechnet …</translation>
    </message>
    <message>
        <source>*None!*</source>
        <translation>*Keine!*</translation>
    </message>
    <message>
        <source>Text files (*.TXT *.txt)</source>
        <translation>Textdateien (*.TXT *.txt)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Save possible keyspells</source>
        <translation>Mögliche Keyspells speichern</translation>
    </message>
    <message>
        <source>Save selected keyspells</source>
        <translation>Ausgewählte Keyspells speichern</translation>
    </message>
    <message>
        <source>Save selected keyspells first?</source>
        <translation>Ausgewählte Keyspells zuerst speichern?</translation>
    </message>
</context>
<context>
    <name>keyspell::SaveFileDialog</name>
    <message>
        <source>The folder %1 does not exist.
Choose a folder that exists.</source>
        <translation>Der Ordner %1 existiert nicht.
Wählen Sie einen vorhandenen Ordner.</translation>
    </message>
</context>
<context>
    <name>keyspell::SpokenFeedback</name>
    <message>
        <source>Menu with %1 items. Up and Down choose one, Enter runs it, Escape closes the menu.</source>
        <translation>Menü mit %1 Einträgen. Pfeil auf und ab wählen einen, Eingabe führt ihn aus, Esc schließt das Menü.</translation>
    </message>
    <message>
        <source>Tones on</source>
        <translation>Töne an</translation>
    </message>
    <message>
        <source>Tones off</source>
        <translation>Töne aus</translation>
    </message>
    <message>
        <source>%1 is already selected</source>
        <translation>%1 ist schon ausgewählt</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht aktiviert</translation>
    </message>
    <message>
        <source>Number, empty. Type a number, then Alt+A, S or J.</source>
        <translation>Nummer, leer. Geben Sie eine Nummer ein, dann Alt+A, S oder J.</translation>
    </message>
    <message>
        <source>Number %1. Alt+A, S or J makes keyspells; Ctrl+N reads the number.</source>
        <translation>Nummer %1. Alt+A, S oder J bildet Keyspells; Strg+N liest die Nummer vor.</translation>
    </message>
    <message>
        <source>Number, empty</source>
        <translation>Nummer, leer</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Nummer %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <translation>%1: an</translation>
    </message>
    <message>
        <source>%1: off</source>
        <translation>%1: aus</translation>
    </message>
</context>
</TS>
