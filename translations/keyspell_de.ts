<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>keyspell::AboutBox</name>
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
    <name>keyspell::Application</name>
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
        <source>a control character or a byte that is not UTF-8 is not a digit, a keypad letter or a separator</source>
        <translation>ein Steuerzeichen oder ein Byte, das kein UTF-8 ist, ist weder Ziffer noch Tastenbuchstabe noch Trennzeichen</translation>
    </message>
    <message>
        <source>letters only: a number of more than ten digits starts with its digits, as 1-800-FLOWERS does</source>
        <translation>nur Buchstaben: eine Nummer mit mehr als zehn Ziffern beginnt mit ihren Ziffern, wie 1-800-FLOWERS</translation>
    </message>
</context>
<context>
    <name>keyspell::DrawGrid</name>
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
        <source>Keep area code (right-click the phone)</source>
        <translation>„Vorwahl behalten“ (Rechtsklick auf das Telefon)</translation>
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
        <translation>Nur echte Wörter</translation>
    </message>
    <message>
        <source>Create keyspells that use only real words</source>
        <translation>Keyspells nur aus echten Wörtern bilden</translation>
    </message>
    <message>
        <source>Some real words</source>
        <translation>Teils echte Wörter</translation>
    </message>
    <message>
        <source>Create keyspells with at least one real word</source>
        <translation>Keyspells mit mindestens einem echten Wort bilden</translation>
    </message>
    <message>
        <source>Just letters</source>
        <translation>Nur Buchstaben</translation>
    </message>
    <message>
        <source>Create keyspells from all combinations of letters</source>
        <translation>Keyspells aus allen Buchstabenfolgen bilden</translation>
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
        <source>the dictionary has no levels file (%1)</source>
        <translation>das Wörterbuch hat keine Stufendatei (%1)</translation>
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
</TS>
