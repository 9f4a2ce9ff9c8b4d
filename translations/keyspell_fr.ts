<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>keyspell::AboutBox</name>
    <message>
        <source>Keyspell/32 icon</source>
        <translation>Icône de Keyspell/32</translation>
    </message>
    <message>
        <source>About Keyspell/32</source>
        <translation>À propos de Keyspell/32</translation>
    </message>
    <message>
        <source>Copyright (C) %1 The Keyspell/32 developers</source>
        <translation>Copyright © %1 Développeurs de Keyspell/32</translation>
    </message>
    <message>
        <source>Keyspell/32, version %1</source>
        <translation>Keyspell/32, version %1</translation>
    </message>
    <message>
        <source>Turns phone numbers into words.</source>
        <translation>Transforme les numéros de téléphone en mots.</translation>
    </message>
    <message>
        <source>Written in C++ with Qt for Linux desktops.</source>
        <translation>Écrit en C++ avec Qt pour les bureaux Linux.</translation>
    </message>
    <message>
        <source>Have fun spelling!</source>
        <translation>Amusez-vous bien !</translation>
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
        <translation>il ne compte aucun mot écrit avec les lettres A à Z</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>pas un fichier texte</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <comment>quotation marks around a quoted part</comment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>after %1 the number leaves %2 digits to spell; at most ten — try %3</source>
        <translation>après %1, il reste %2 chiffres à épeler ; dix au plus — cochez %3</translation>
    </message>
    <message>
        <source>after %1 the number leaves %2 digits to spell; at most ten</source>
        <translation>après %1, il reste %2 chiffres à épeler ; dix au plus</translation>
    </message>
    <message>
        <source>the number leaves %1 digits to spell; at most ten — try %2</source>
        <translation>il reste %1 chiffres à épeler ; dix au plus — cochez %2</translation>
    </message>
    <message>
        <source>the number leaves %1 digits to spell; at most ten</source>
        <translation>il reste %1 chiffres à épeler ; dix au plus</translation>
    </message>
    <message>
        <source>the number has %1 digits; at most %2 are allowed</source>
        <translation>le numéro a %1 chiffres ; %2 au plus sont permis</translation>
    </message>
    <message>
        <source>the number has no digits after its country code %1</source>
        <translation>le numéro n'a aucun chiffre après son indicatif de pays %1</translation>
    </message>
    <message>
        <source>no country has a calling code that +%1 starts with</source>
        <translation>aucun pays n'a d'indicatif par lequel +%1 commence</translation>
    </message>
    <message>
        <source>%1 is on no key of the classic keypad (there is no Q and no Z; --keypad modern has them)</source>
        <translation>%1 n'est sur aucune touche du clavier classique (il n'y a ni Q ni Z ; le clavier moderne les a)</translation>
    </message>
    <message>
        <source>%1 is not a digit, a keypad letter or a separator</source>
        <translation>%1 n'est ni un chiffre, ni une lettre du clavier, ni un séparateur</translation>
    </message>
    <message>
        <source>The dictionary %1 is damaged at record %2 of section %3</source>
        <translation>Le dictionnaire %1 est endommagé à l'enregistrement %2 de la section %3</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Not a Keyspell dictionary</source>
        <translation>Ce n'est pas un dictionnaire Keyspell</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>the file ended early</source>
        <translation>le fichier se termine trop tôt</translation>
    </message>
    <message>
        <source>not a Keyspell levels file, or a damaged one</source>
        <translation>ce n'est pas un fichier de niveaux Keyspell, ou il est endommagé</translation>
    </message>
    <message>
        <source>made for another dictionary (build both again with keyspell-dict build)</source>
        <translation>fait pour un autre dictionnaire (refaites les deux avec keyspell-dict build)</translation>
    </message>
    <message>
        <source>damaged: it holds values no dictionary builder writes (build both again with keyspell-dict build)</source>
        <translation>endommagé : contient des valeurs qu&apos;aucun générateur de dictionnaire n&apos;écrit (refaites les deux avec keyspell-dict build)</translation>
    </message>
    <message>
        <source>no temporary file could be made beside it</source>
        <translation>aucun fichier temporaire n'a pu être créé à côté</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>c'est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>c'est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>c'est un FIFO, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>c'est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a symlink of another user in a shared folder</source>
        <translation>c'est un lien symbolique d'un autre utilisateur dans un dossier partagé</translation>
    </message>
    <message>
        <source>it is a symlink that leads to no file</source>
        <translation>c'est un lien symbolique qui ne mène à aucun fichier</translation>
    </message>
    <message>
        <source>the number has no digits</source>
        <translation>le numéro n'a aucun chiffre</translation>
    </message>
    <message>
        <source>a + comes only before the number's first digit</source>
        <translation>un + se met seulement avant le premier chiffre du numéro</translation>
    </message>
    <message>
        <source>letters only: a number of more than ten digits starts with its digits, as 1-800-FLOWERS does</source>
        <translation>que des lettres : un numéro de plus de dix chiffres commence par ses chiffres, comme 1-800-FLOWERS</translation>
    </message>
    <message>
        <source>a control character is not a digit, a keypad letter or a separator</source>
        <translation>un caractère de contrôle n'est ni un chiffre, ni une lettre du clavier, ni un séparateur</translation>
    </message>
    <message>
        <source>the text is not UTF-8: a byte of it starts no character, or a character is cut short or written too long</source>
        <translation>le texte n'est pas de l'UTF-8 : un de ses octets ne commence aucun caractère, ou un caractère est tronqué ou écrit trop long</translation>
    </message>
    <message>
        <source>there is no number in it</source>
        <translation>il ne contient aucun numéro</translation>
    </message>
    <message>
        <source>%1 is a word written apart before the number, not part of it; letters dial only when joined to the number, as in 555-CALL</source>
        <translation>%1 est un mot écrit à part avant le numéro, il n'en fait pas partie ; les lettres ne se composent que si elles sont accolées au numéro, comme dans 555-CALL</translation>
    </message>
    <message>
        <source>the text is %1 bytes long; a phone number is written in at most %2</source>
        <translation>le texte fait %1 octets ; un numéro de téléphone s'écrit en %2 au plus</translation>
    </message>
    <message>
        <source>its digits run on too long for a phone number, which has at most %1</source>
        <translation>ses chiffres sont trop nombreux pour un numéro de téléphone, qui en a %1 au plus</translation>
    </message>
    <message>
        <source>there is no number in its first %1 MB, and the rest was not read</source>
        <translation>ses %1 premiers Mo ne contiennent aucun numéro, et le reste n'a pas été lu</translation>
    </message>
    <message>
        <source>it is a symlink, not a regular file</source>
        <translation>c'est un lien symbolique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a symlink to a folder, not to a regular file</source>
        <translation>c'est un lien symbolique vers un dossier, pas vers un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a symlink to a device, not to a regular file</source>
        <translation>c'est un lien symbolique vers un périphérique, pas vers un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a symlink to a FIFO, not to a regular file</source>
        <translation>c'est un lien symbolique vers un FIFO, pas vers un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a symlink to a socket, not to a regular file</source>
        <translation>c'est un lien symbolique vers un socket, pas vers un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a symlink to something that is not a regular file</source>
        <translation>c'est un lien symbolique vers autre chose qu'un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a regular file</source>
        <translation>c'est un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>c'est un périphérique</translation>
    </message>
    <message>
        <source>it is a FIFO</source>
        <translation>c'est un FIFO</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>c'est un socket</translation>
    </message>
    <message>
        <source>it is a symlink</source>
        <translation>c'est un lien symbolique</translation>
    </message>
    <message>
        <source>it is no folder</source>
        <translation>ce n'est pas un dossier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>il fait plus de %1 octets</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>line %1 holds a NUL byte: a binary file, not a word list</source>
        <translation>la ligne %1 contient un octet NUL : c'est un fichier binaire, pas une liste de mots</translation>
    </message>
    <message>
        <source>it holds no graded word lists (english-*.N or american-*.N)</source>
        <translation>il ne contient aucune liste de mots graduée (english-*.N ou american-*.N)</translation>
    </message>
    <message>
        <source>a non-ASCII character is not a digit, a keypad letter or a separator</source>
        <translation>un caractère non ASCII n'est ni un chiffre, ni une lettre du clavier, ni un séparateur</translation>
    </message>
    <message>
        <source>cannot read numbers with a country code: %1</source>
        <translation>impossible de lire les numéros avec indicatif de pays : %1</translation>
    </message>
    <message>
        <source>Keep area code (right-click the phone)</source>
        <translation>« Garder l'indicatif » (clic droit sur le téléphone)</translation>
    </message>
</context>
<context>
    <name>keyspell::CutShortWrites</name>
    <message>
        <source>The last write of %1 was cut short; its earlier contents were put back whole.</source>
        <translation>La dernière écriture de %1 a été interrompue ; son contenu précédent a été entièrement rétabli.</translation>
    </message>
</context>
<context>
    <name>keyspell::PossibleListModel</name>
    <message>
        <source>row %1 of %2</source>
        <translation>ligne %1 sur %2</translation>
    </message>
</context>
<context>
    <name>keyspell::HelpBrowser</name>
    <message>
        <source>heading level %1</source>
        <translation>titre de niveau %1</translation>
    </message>
</context>
<context>
    <name>keyspell::HelpFile</name>
    <message>
        <source>Cannot open the help file %1: %2</source>
        <translation>Impossible d'ouvrir le fichier d'aide %1 : %2</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: No such file or directory</source>
        <translation>Impossible d'ouvrir le fichier d'aide %1 : aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>The help file %1 holds no help topics</source>
        <translation>Le fichier d'aide %1 ne contient aucune rubrique</translation>
    </message>
    <message>
        <source>%1 line %2: "%3" is no topic line: it needs a context number from 0 to %4</source>
        <translation>%1 ligne %2 : « %3 » n'est pas une ligne de rubrique : il lui faut un numéro de contexte de 0 à %4</translation>
    </message>
</context>
<context>
    <name>keyspell::HintsBox</name>
    <message>
        <source>Hints</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <source>Grab the phone by its 
caption to move it. 
Right-click for help.</source>
        <translation>Déplacez le téléphone 
par son titre. 
Clic droit pour l'aide.</translation>
    </message>
    <message>
        <source>Right-click for help</source>
        <translation>Clic droit pour l'aide</translation>
    </message>
</context>
<context>
    <name>keyspell::Keypad</name>
    <message>
        <source>Dial or type a number first.</source>
        <translation>Composez ou tapez d'abord un numéro.</translation>
    </message>
    <message>
        <source>Number cleared</source>
        <translation>Numéro vidé</translation>
    </message>
    <message>
        <source>Type letters, type numbers, or press buttons</source>
        <translation>Tapez des lettres, des chiffres, ou appuyez sur les touches</translation>
    </message>
    <message>
        <source>Press # to enter a new number</source>
        <translation>Appuyez sur # pour un nouveau numéro</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Type a phone number - letters will be converted to digits</source>
        <translation>Tapez un numéro – les lettres deviennent des chiffres</translation>
    </message>
    <message>
        <source>Press button (or Ctrl+B) to turn beep tones on/off.</source>
        <translation>Ce bouton (ou Ctrl+B) active ou coupe les tonalités.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Clear the phone number (or press Esc)</source>
        <translation>Vider le numéro (ou appuyez sur Échap)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Delete the last digit (or press Backspace)</source>
        <translation>Effacer le dernier chiffre (ou Retour arrière)</translation>
    </message>
    <message>
        <source>Tones on/off</source>
        <translation>Tonalités marche/arrêt</translation>
    </message>
    <message>
        <source>All real words</source>
        <extracomment>The captions may mark a letter of their own with &amp; for a second Alt key beside Alt+A, Alt+S and Alt+J (not A, S or J, nor another mode&apos;s).</extracomment>
        <translation>&amp;Mots réels uniquement</translation>
    </message>
    <message>
        <source>Create keyspells that use only real words</source>
        <translation>Créer des keyspells de mots réels uniquement</translation>
    </message>
    <message>
        <source>Some real words</source>
        <translation>&amp;Quelques mots réels</translation>
    </message>
    <message>
        <source>Create keyspells with at least one real word</source>
        <translation>Créer des keyspells avec au moins un mot réel</translation>
    </message>
    <message>
        <source>Just letters</source>
        <translation>&amp;Lettres uniquement</translation>
    </message>
    <message>
        <source>Create keyspells from all combinations of letters</source>
        <translation>Keyspells à partir de toutes les combinaisons</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a mode button&apos;s hint and its keys</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>close</source>
        <translation>fermer</translation>
    </message>
    <message>
        <source>* Exit</source>
        <translation>* Quitter</translation>
    </message>
    <message>
        <source>Exit KeySpell</source>
        <translation>Quitter Keyspell</translation>
    </message>
    <message>
        <source># Close</source>
        <translation># Fermer</translation>
    </message>
    <message>
        <source>Close the keyspell lists and enter a new number</source>
        <translation>Fermer les listes de keyspells et taper un nouveau numéro</translation>
    </message>
    <message>
        <source>The number is full at %1 digits: %2 is not added.</source>
        <translation>Le numéro a déjà %1 chiffres, le maximum : %2 n'est pas ajouté.</translation>
    </message>
    <message>
        <source>A + goes before the country code, at the start of the number.</source>
        <translation>Un + se met avant l'indicatif du pays, au début du numéro.</translation>
    </message>
    <message>
        <source>Cannot spell %1: %2</source>
        <translation>Impossible d'épeler %1 : %2</translation>
    </message>
    <message>
        <source>Cannot paste "%1": %2</source>
        <translation>Impossible de coller « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot enter "%1": %2</source>
        <translation>Impossible de saisir « %1 » : %2</translation>
    </message>
    <message>
        <source>With the pasted %1 digits the number would have %2; a phone number has at most %3.</source>
        <translation>Avec les %1 chiffres collés, le numéro en aurait %2 ; un numéro de téléphone en a au plus %3.</translation>
    </message>
    <message>
        <source>The pasted number starts with its country code (+%1); press Clear first to dial it.</source>
        <translation>Le numéro collé commence par son indicatif de pays (+%1) ; appuyez d'abord sur Vider pour le composer.</translation>
    </message>
</context>
<context>
    <name>keyspell::PhoneMenus</name>
    <message>
        <source>Help for the item you right-clicked</source>
        <translation>Aide sur l'élément cliqué avec le bouton droit</translation>
    </message>
    <message>
        <source>View the full help system</source>
        <translation>Afficher toute l'aide</translation>
    </message>
    <message>
        <source>Copyright information</source>
        <translation>Informations de droits d'auteur</translation>
    </message>
    <message>
        <source>What's This?</source>
        <translation>Qu'est-ce que c'est ?</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Sommaire de l'aide</translation>
    </message>
    <message>
        <source>About KeySpell..</source>
        <translation>À propos de Keyspell…</translation>
    </message>
    <message>
        <source>Modern keypad (Q on 7, Z on 9)</source>
        <translation>Clavier moderne (Q sur 7, Z sur 9)</translation>
    </message>
    <message>
        <source>Use the keypad of today's phones: 7 = PQRS, 9 = WXYZ</source>
        <translation>Clavier des téléphones d'aujourd'hui : 7 = PQRS, 9 = WXYZ</translation>
    </message>
    <message>
        <source>Keep area code</source>
        <translation>Garder l'indicatif</translation>
    </message>
    <message>
        <source>Keep the area or toll-free code as digits: 1-800-FLOWERS</source>
        <translation>Garder l'indicatif, épeler le reste : 1-800-FLOWERS</translation>
    </message>
    <message>
        <source>About Keyspell...</source>
        <translation>À propos de Keyspell…</translation>
    </message>
    <message>
        <source>Save list</source>
        <translation>Enregistrer la liste</translation>
    </message>
    <message>
        <source>Save the list of keyspells to a text file</source>
        <translation>Enregistrer la liste des keyspells dans un fichier texte</translation>
    </message>
    <message>
        <source>Select keyspell</source>
        <translation>Choisir le keyspell</translation>
    </message>
    <message>
        <source>Copy the highlighted line to the list below</source>
        <translation>Copier la ligne en surbrillance dans la liste du dessous</translation>
    </message>
    <message>
        <source>View the full help system.</source>
        <translation>Afficher toute l'aide.</translation>
    </message>
    <message>
        <source>Save the selected keyspells to a file</source>
        <translation>Enregistrer les keyspells choisis dans un fichier</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Clear the list of selected keyspells</source>
        <translation>Vider la liste des keyspells choisis</translation>
    </message>
    <message>
        <source>Common words first</source>
        <translation>Mots courants d'abord</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <source>The language of the words keyspells are made of</source>
        <translation>La langue des mots dont sont faits les keyspells</translation>
    </message>
    <message>
        <source>List the best-known words first, from the next list made</source>
        <translation>Lister les mots les plus connus en premier, dès la prochaine liste</translation>
    </message>
    <message>
        <source>Not available: %1</source>
        <translation>Non disponible : %1</translation>
    </message>
    <message>
        <source>Make keyspells of words in this language</source>
        <translation>Créer des keyspells à partir de mots de cette langue</translation>
    </message>
</context>
<context>
    <name>keyspell::PhoneSettings</name>
    <message>
        <source>The settings cannot be saved: no home folder is known (HOME is not set)</source>
        <translation>Les réglages ne peuvent pas être enregistrés : aucun dossier personnel n'est connu (HOME n'est pas défini)</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d'écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
</context>
<context>
    <name>keyspell::PhoneWindow</name>
    <message>
        <source>No real words spell the whole number, but they spell it after its area code %1: check Keep area code (right-click the phone).</source>
        <translation>Aucun vrai mot n'écrit le numéro entier, mais des mots écrivent la suite de son indicatif %1 : cochez Garder l'indicatif (clic droit sur le téléphone).</translation>
    </message>
    <message>
        <source>The selection could not be read: the program that holds it does not answer</source>
        <translation>La sélection n'a pas pu être lue : le programme qui la détient ne répond pas</translation>
    </message>
    <message>
        <source>The clipboard could not be read: the program that holds it does not answer</source>
        <translation>Le presse-papiers n'a pas pu être lu : le programme qui le détient ne répond pas</translation>
    </message>
    <message>
        <source>Grab the phone by its caption to move it. Right-click for help.</source>
        <translation>Déplacez le téléphone par son titre. Clic droit pour l'aide.</translation>
    </message>
</context>
<context>
    <name>keyspell::QtHelpSystem</name>
    <message>
        <source>Keyspell/32 Help</source>
        <translation>Aide de Keyspell/32</translation>
    </message>
    <message>
        <source>The help file %1 has no topic for context %2</source>
        <translation>Le fichier d'aide %1 n'a pas de rubrique pour le contexte %2</translation>
    </message>
</context>
<context>
    <name>keyspell::ResultLists</name>
    <message>
        <source>Up and Down choose a keyspell, Enter or Space selects it, Tab goes to the selected keyspells.</source>
        <translation>Haut et Bas choisissent un keyspell, Entrée ou Espace le sélectionne, Tab passe aux keyspells sélectionnés.</translation>
    </message>
    <message>
        <source>Delete removes a keyspell, F2 saves the list, Shift+Tab goes back to the possible keyspells.</source>
        <translation>Suppr retire un keyspell, F2 enregistre la liste, Maj+Tab revient aux keyspells possibles.</translation>
    </message>
    <message>
        <source>Possible Keyspells</source>
        <translation>Keyspells possibles</translation>
    </message>
    <message>
        <source>Drag good keyspells into the list below.</source>
        <translation>Glissez les bons keyspells dans la liste du dessous.</translation>
    </message>
    <message>
        <source>Selected Keyspells</source>
        <translation>Keyspells choisis</translation>
    </message>
    <message>
        <source>Drag good keyspells from the list above</source>
        <translation>Glissez ici les bons keyspells de la liste du dessus</translation>
    </message>
    <message>
        <source>Possible keyspells</source>
        <translation>Keyspells possibles</translation>
    </message>
    <message>
        <source>Selected keyspells</source>
        <translation>Keyspells choisis</translation>
    </message>
    <message>
        <source>Not a dictionary for the modern keypad</source>
        <translation>Ce n'est pas un dictionnaire pour le clavier moderne</translation>
    </message>
    <message>
        <source>Not a dictionary for the classic keypad</source>
        <translation>Ce n'est pas un dictionnaire pour le clavier classique</translation>
    </message>
    <message>
        <source>the dictionary has no word counts</source>
        <translation>le dictionnaire n&apos;a pas de fréquences de mots</translation>
    </message>
    <message>
        <source>the word counts are those of another dictionary</source>
        <translation>les fréquences de mots sont celles d&apos;un autre dictionnaire</translation>
    </message>
    <message>
        <source>the dictionary&apos;s word counts are damaged</source>
        <translation>les fréquences de mots du dictionnaire sont endommagées</translation>
    </message>
    <message>
        <source>the dictionary&apos;s word counts cannot be read</source>
        <translation>les fréquences de mots du dictionnaire sont illisibles</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>*None!*</source>
        <translation>*Aucun !*</translation>
    </message>
    <message>
        <source>Text files (*.TXT *.txt)</source>
        <translation>Fichiers texte (*.TXT *.txt)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d'écrire %1 : %2</translation>
    </message>
    <message>
        <source>Save possible keyspells</source>
        <translation>Enregistrer les keyspells possibles</translation>
    </message>
    <message>
        <source>Save selected keyspells</source>
        <translation>Enregistrer les keyspells choisis</translation>
    </message>
    <message>
        <source>Save selected keyspells first?</source>
        <translation>Enregistrer d'abord les keyspells choisis ?</translation>
    </message>
</context>
<context>
    <name>keyspell::SaveFileDialog</name>
    <message>
        <source>The folder %1 does not exist.
Choose a folder that exists.</source>
        <translation>Le dossier %1 n'existe pas.
Choisissez un dossier qui existe.</translation>
    </message>
</context>
<context>
    <name>keyspell::SpokenFeedback</name>
    <message>
        <source>Menu with %1 items. Up and Down choose one, Enter runs it, Escape closes the menu.</source>
        <translation>Menu de %1 éléments. Haut et Bas en choisissent un, Entrée l'exécute, Échap ferme le menu.</translation>
    </message>
    <message>
        <source>Tones on</source>
        <translation>Tonalités activées</translation>
    </message>
    <message>
        <source>Tones off</source>
        <translation>Tonalités désactivées</translation>
    </message>
    <message>
        <source>%1 is already selected</source>
        <translation>%1 est déjà sélectionné</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionné</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 retiré</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>non coché</translation>
    </message>
    <message>
        <source>Number, empty. Type a number, then Alt+A, S or J.</source>
        <translation>Numéro, vide. Tapez un numéro, puis Alt+A, S ou J.</translation>
    </message>
    <message>
        <source>Number %1. Alt+A, S or J makes keyspells; Ctrl+N reads the number.</source>
        <translation>Numéro %1. Alt+A, S ou J crée les keyspells ; Ctrl+N lit le numéro.</translation>
    </message>
    <message>
        <source>Number, empty</source>
        <translation>Numéro, vide</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Numéro %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <translation>%1 : activé</translation>
    </message>
    <message>
        <source>%1: off</source>
        <translation>%1 : désactivé</translation>
    </message>
</context>
</TS>
