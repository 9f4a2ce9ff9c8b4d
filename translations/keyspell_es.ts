<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>keyspell::AboutBox</name>
    <message>
        <source>Keyspell/32 icon</source>
        <translation>Icono de Keyspell/32</translation>
    </message>
    <message>
        <source>About Keyspell/32</source>
        <translation>Acerca de Keyspell/32</translation>
    </message>
    <message>
        <source>Copyright (C) %1 The Keyspell/32 developers</source>
        <translation>Copyright © %1 Desarrolladores de Keyspell/32</translation>
    </message>
    <message>
        <source>Keyspell/32, version %1</source>
        <translation>Keyspell/32, versión %1</translation>
    </message>
    <message>
        <source>Turns phone numbers into words.</source>
        <translation>Convierte números de teléfono en palabras.</translation>
    </message>
    <message>
        <source>Written in C++ with Qt for Linux desktops.</source>
        <translation>Escrito en C++ con Qt para escritorios Linux.</translation>
    </message>
    <message>
        <source>Have fun spelling!</source>
        <translation>¡Diviértase deletreando!</translation>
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
        <translation>no cuenta ninguna palabra de letras de la A a la Z</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <comment>quotation marks around a quoted part</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>after %1 the number leaves %2 digits to spell; at most ten — try %3</source>
        <translation>después de %1 quedan %2 cifras por deletrear; como mucho diez — active %3</translation>
    </message>
    <message>
        <source>after %1 the number leaves %2 digits to spell; at most ten</source>
        <translation>después de %1 quedan %2 cifras por deletrear; como mucho diez</translation>
    </message>
    <message>
        <source>the number leaves %1 digits to spell; at most ten — try %2</source>
        <translation>quedan %1 cifras por deletrear; como mucho diez — active %2</translation>
    </message>
    <message>
        <source>the number leaves %1 digits to spell; at most ten</source>
        <translation>quedan %1 cifras por deletrear; como mucho diez</translation>
    </message>
    <message>
        <source>the number has %1 digits; at most %2 are allowed</source>
        <translation>el número tiene %1 cifras; se permiten %2 como mucho</translation>
    </message>
    <message>
        <source>the number has no digits after its country code %1</source>
        <translation>el número no tiene cifras tras su prefijo de país %1</translation>
    </message>
    <message>
        <source>no country has a calling code that +%1 starts with</source>
        <translation>ningún país tiene un prefijo por el que empiece +%1</translation>
    </message>
    <message>
        <source>%1 is on no key of the classic keypad (there is no Q and no Z; --keypad modern has them)</source>
        <translation>%1 no está en ninguna tecla del teclado clásico (no hay Q ni Z; el teclado moderno las tiene)</translation>
    </message>
    <message>
        <source>%1 is not a digit, a keypad letter or a separator</source>
        <translation>%1 no es una cifra, una letra del teclado ni un separador</translation>
    </message>
    <message>
        <source>The dictionary %1 is damaged at record %2 of section %3</source>
        <translation>El diccionario %1 está dañado en el registro %2 de la sección %3</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Not a Keyspell dictionary</source>
        <translation>No es un diccionario de Keyspell</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>the file ended early</source>
        <translation>el archivo terminó antes de tiempo</translation>
    </message>
    <message>
        <source>not a Keyspell levels file, or a damaged one</source>
        <translation>no es un archivo de niveles de Keyspell, o está dañado</translation>
    </message>
    <message>
        <source>made for another dictionary (build both again with keyspell-dict build)</source>
        <translation>hecho para otro diccionario (vuelva a crear ambos con keyspell-dict build)</translation>
    </message>
    <message>
        <source>damaged: it holds values no dictionary builder writes (build both again with keyspell-dict build)</source>
        <translation>dañado: contiene valores que ningún generador de diccionarios escribe (vuelva a crear ambos con keyspell-dict build)</translation>
    </message>
    <message>
        <source>no temporary file could be made beside it</source>
        <translation>no se pudo crear un archivo temporal a su lado</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>es un FIFO, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a symlink of another user in a shared folder</source>
        <translation>es un enlace simbólico de otro usuario en una carpeta compartida</translation>
    </message>
    <message>
        <source>it is a symlink that leads to no file</source>
        <translation>es un enlace simbólico que no lleva a ningún archivo</translation>
    </message>
    <message>
        <source>the number has no digits</source>
        <translation>el número no tiene cifras</translation>
    </message>
    <message>
        <source>a + comes only before the number's first digit</source>
        <translation>un + va solo antes de la primera cifra del número</translation>
    </message>
    <message>
        <source>letters only: a number of more than ten digits starts with its digits, as 1-800-FLOWERS does</source>
        <translation>solo letras: un número de más de diez cifras empieza por sus cifras, como 1-800-FLOWERS</translation>
    </message>
    <message>
        <source>a control character is not a digit, a keypad letter or a separator</source>
        <translation>un carácter de control no es una cifra, una letra del teclado ni un separador</translation>
    </message>
    <message>
        <source>the text is not UTF-8: a byte of it starts no character, or a character is cut short or written too long</source>
        <translation>el texto no es UTF-8: uno de sus bytes no empieza ningún carácter, o un carácter está cortado o escrito demasiado largo</translation>
    </message>
    <message>
        <source>there is no number in it</source>
        <translation>no contiene ningún número</translation>
    </message>
    <message>
        <source>%1 is a word written apart before the number, not part of it; letters dial only when joined to the number, as in 555-CALL</source>
        <translation>%1 es una palabra escrita aparte antes del número, no forma parte de él; las letras solo se marcan si van unidas al número, como en 555-CALL</translation>
    </message>
    <message>
        <source>the text is %1 bytes long; a phone number is written in at most %2</source>
        <translation>el texto tiene %1 bytes; un número de teléfono se escribe con %2 como máximo</translation>
    </message>
    <message>
        <source>its digits run on too long for a phone number, which has at most %1</source>
        <translation>sus cifras son demasiadas para un número de teléfono, que tiene %1 como máximo</translation>
    </message>
    <message>
        <source>there is no number in its first %1 MB, and the rest was not read</source>
        <translation>en sus primeros %1 MB no hay ningún número, y el resto no se leyó</translation>
    </message>
    <message>
        <source>it is a symlink, not a regular file</source>
        <translation>es un enlace simbólico, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is a symlink to a folder, not to a regular file</source>
        <translation>es un enlace simbólico a una carpeta, no a un archivo normal</translation>
    </message>
    <message>
        <source>it is a symlink to a device, not to a regular file</source>
        <translation>es un enlace simbólico a un dispositivo, no a un archivo normal</translation>
    </message>
    <message>
        <source>it is a symlink to a FIFO, not to a regular file</source>
        <translation>es un enlace simbólico a un FIFO, no a un archivo normal</translation>
    </message>
    <message>
        <source>it is a symlink to a socket, not to a regular file</source>
        <translation>es un enlace simbólico a un socket, no a un archivo normal</translation>
    </message>
    <message>
        <source>it is a symlink to something that is not a regular file</source>
        <translation>es un enlace simbólico a algo que no es un archivo normal</translation>
    </message>
    <message>
        <source>it is a regular file</source>
        <translation>es un archivo normal</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>es un dispositivo</translation>
    </message>
    <message>
        <source>it is a FIFO</source>
        <translation>es un FIFO</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>es un socket</translation>
    </message>
    <message>
        <source>it is a symlink</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is no folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>line %1 holds a NUL byte: a binary file, not a word list</source>
        <translation>la línea %1 contiene un byte NUL: es un archivo binario, no una lista de palabras</translation>
    </message>
    <message>
        <source>it holds no graded word lists (english-*.N or american-*.N)</source>
        <translation>no contiene listas de palabras graduadas (english-*.N o american-*.N)</translation>
    </message>
    <message>
        <source>a non-ASCII character is not a digit, a keypad letter or a separator</source>
        <translation>un carácter que no es ASCII no es una cifra, una letra del teclado ni un separador</translation>
    </message>
    <message>
        <source>cannot read numbers with a country code: %1</source>
        <translation>no se pueden leer números con prefijo de país: %1</translation>
    </message>
    <message>
        <source>Keep area code (right-click the phone)</source>
        <translation>«Conservar prefijo» (clic derecho en el teléfono)</translation>
    </message>
</context>
<context>
    <name>keyspell::CutShortWrites</name>
    <message>
        <source>The last write of %1 was cut short; its earlier contents were put back whole.</source>
        <translation>La última escritura de %1 se interrumpió; se ha restaurado íntegro su contenido anterior.</translation>
    </message>
</context>
<context>
    <name>keyspell::PossibleListModel</name>
    <message>
        <source>row %1 of %2</source>
        <translation>fila %1 de %2</translation>
    </message>
</context>
<context>
    <name>keyspell::HelpBrowser</name>
    <message>
        <source>heading level %1</source>
        <translation>encabezado de nivel %1</translation>
    </message>
</context>
<context>
    <name>keyspell::HelpFile</name>
    <message>
        <source>Cannot open the help file %1: %2</source>
        <translation>No se puede abrir el archivo de ayuda %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: No such file or directory</source>
        <translation>No se puede abrir el archivo de ayuda %1: no existe el archivo o el directorio</translation>
    </message>
    <message>
        <source>The help file %1 holds no help topics</source>
        <translation>El archivo de ayuda %1 no contiene temas de ayuda</translation>
    </message>
    <message>
        <source>%1 line %2: "%3" is no topic line: it needs a context number from 0 to %4</source>
        <translation>%1 línea %2: «%3» no es una línea de tema: necesita un número de contexto de 0 a %4</translation>
    </message>
</context>
<context>
    <name>keyspell::HintsBox</name>
    <message>
        <source>Hints</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>Grab the phone by its 
caption to move it. 
Right-click for help.</source>
        <translation>Mueva el teléfono 
arrastrando su título. 
Clic derecho: ayuda.</translation>
    </message>
    <message>
        <source>Right-click for help</source>
        <translation>Clic derecho para ayuda</translation>
    </message>
</context>
<context>
    <name>keyspell::Keypad</name>
    <message>
        <source>Dial or type a number first.</source>
        <translation>Marque o escriba primero un número.</translation>
    </message>
    <message>
        <source>Number cleared</source>
        <translation>Número limpiado</translation>
    </message>
    <message>
        <source>Type letters, type numbers, or press buttons</source>
        <translation>Escriba letras o cifras, o pulse las teclas</translation>
    </message>
    <message>
        <source>Press # to enter a new number</source>
        <translation>Pulse # para escribir otro número</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>Type a phone number - letters will be converted to digits</source>
        <translation>Escriba un número: las letras se convierten en cifras</translation>
    </message>
    <message>
        <source>Press button (or Ctrl+B) to turn beep tones on/off.</source>
        <translation>Este botón (o Ctrl+B) activa o desactiva los tonos.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Clear the phone number (or press Esc)</source>
        <translation>Limpiar el número (o pulse Esc)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete the last digit (or press Backspace)</source>
        <translation>Borrar la última cifra (o pulse Retroceso)</translation>
    </message>
    <message>
        <source>Tones on/off</source>
        <translation>Activar/desactivar tonos</translation>
    </message>
    <message>
        <source>All real words</source>
        <extracomment>The captions may mark a letter of their own with &amp; for a second Alt key beside Alt+A, Alt+S and Alt+J (not A, S or J, nor another mode&apos;s).</extracomment>
        <translation>Solo &amp;palabras</translation>
    </message>
    <message>
        <source>Create keyspells that use only real words</source>
        <translation>Crear keyspells solo con palabras reales</translation>
    </message>
    <message>
        <source>Some real words</source>
        <translation>Al&amp;gunas palabras</translation>
    </message>
    <message>
        <source>Create keyspells with at least one real word</source>
        <translation>Crear keyspells con al menos una palabra real</translation>
    </message>
    <message>
        <source>Just letters</source>
        <translation>Solo &amp;letras</translation>
    </message>
    <message>
        <source>Create keyspells from all combinations of letters</source>
        <translation>Crear keyspells combinando todas las letras</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a mode button&apos;s hint and its keys</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>close</source>
        <translation>cerrar</translation>
    </message>
    <message>
        <source>* Exit</source>
        <translation>* Salir</translation>
    </message>
    <message>
        <source>Exit KeySpell</source>
        <translation>Salir de Keyspell</translation>
    </message>
    <message>
        <source># Close</source>
        <translation># Cerrar</translation>
    </message>
    <message>
        <source>Close the keyspell lists and enter a new number</source>
        <translation>Cerrar las listas de keyspells y escribir otro número</translation>
    </message>
    <message>
        <source>The number is full at %1 digits: %2 is not added.</source>
        <translation>El número ya tiene %1 cifras, el máximo: no se añade %2.</translation>
    </message>
    <message>
        <source>A + goes before the country code, at the start of the number.</source>
        <translation>Un + va delante del prefijo del país, al principio del número.</translation>
    </message>
    <message>
        <source>Cannot spell %1: %2</source>
        <translation>No se puede deletrear %1: %2</translation>
    </message>
    <message>
        <source>Cannot paste "%1": %2</source>
        <translation>No se puede pegar «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot enter "%1": %2</source>
        <translation>No se puede marcar «%1»: %2</translation>
    </message>
    <message>
        <source>With the pasted %1 digits the number would have %2; a phone number has at most %3.</source>
        <translation>Con las %1 cifras pegadas el número tendría %2; un número de teléfono tiene como máximo %3.</translation>
    </message>
    <message>
        <source>The pasted number starts with its country code (+%1); press Clear first to dial it.</source>
        <translation>El número pegado empieza por su prefijo de país (+%1); pulse antes Limpiar para marcarlo.</translation>
    </message>
</context>
<context>
    <name>keyspell::PhoneMenus</name>
    <message>
        <source>Help for the item you right-clicked</source>
        <translation>Ayuda sobre el elemento en que hizo clic derecho</translation>
    </message>
    <message>
        <source>View the full help system</source>
        <translation>Ver toda la ayuda</translation>
    </message>
    <message>
        <source>Copyright information</source>
        <translation>Información de derechos de autor</translation>
    </message>
    <message>
        <source>What's This?</source>
        <translation>¿Qué es esto?</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Contenido de la ayuda</translation>
    </message>
    <message>
        <source>About KeySpell..</source>
        <translation>Acerca de Keyspell…</translation>
    </message>
    <message>
        <source>Modern keypad (Q on 7, Z on 9)</source>
        <translation>Teclado moderno (Q en 7, Z en 9)</translation>
    </message>
    <message>
        <source>Use the keypad of today's phones: 7 = PQRS, 9 = WXYZ</source>
        <translation>Teclado de los teléfonos actuales: 7 = PQRS, 9 = WXYZ</translation>
    </message>
    <message>
        <source>Keep area code</source>
        <translation>Conservar prefijo</translation>
    </message>
    <message>
        <source>Keep the area or toll-free code as digits: 1-800-FLOWERS</source>
        <translation>Conservar el prefijo en cifras y deletrear solo el resto: 1-800-FLOWERS</translation>
    </message>
    <message>
        <source>About Keyspell...</source>
        <translation>Acerca de Keyspell…</translation>
    </message>
    <message>
        <source>Save list</source>
        <translation>Guardar lista</translation>
    </message>
    <message>
        <source>Save the list of keyspells to a text file</source>
        <translation>Guardar la lista de keyspells en un archivo de texto</translation>
    </message>
    <message>
        <source>Select keyspell</source>
        <translation>Elegir keyspell</translation>
    </message>
    <message>
        <source>Copy the highlighted line to the list below</source>
        <translation>Copiar la línea resaltada a la lista de abajo</translation>
    </message>
    <message>
        <source>View the full help system.</source>
        <translation>Ver toda la ayuda.</translation>
    </message>
    <message>
        <source>Save the selected keyspells to a file</source>
        <translation>Guardar los keyspells elegidos en un archivo</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Clear the list of selected keyspells</source>
        <translation>Vaciar la lista de keyspells elegidos</translation>
    </message>
    <message>
        <source>Common words first</source>
        <translation>Palabras comunes primero</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
    <message>
        <source>The language of the words keyspells are made of</source>
        <translation>El idioma de las palabras con que se forman los keyspells</translation>
    </message>
    <message>
        <source>List the best-known words first, from the next list made</source>
        <translation>Mostrar primero las palabras más conocidas, desde la próxima lista</translation>
    </message>
    <message>
        <source>Not available: %1</source>
        <translation>No disponible: %1</translation>
    </message>
    <message>
        <source>Make keyspells of words in this language</source>
        <translation>Crear keyspells con palabras de este idioma</translation>
    </message>
</context>
<context>
    <name>keyspell::PhoneSettings</name>
    <message>
        <source>The settings cannot be saved: no home folder is known (HOME is not set)</source>
        <translation>No se pueden guardar los ajustes: no se conoce ninguna carpeta personal (HOME no está definida)</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>keyspell::PhoneWindow</name>
    <message>
        <source>No real words spell the whole number, but they spell it after its area code %1: check Keep area code (right-click the phone).</source>
        <translation>Ninguna palabra real forma el número entero, pero sí lo que sigue a su prefijo %1: marque Conservar prefijo (clic derecho en el teléfono).</translation>
    </message>
    <message>
        <source>The selection could not be read: the program that holds it does not answer</source>
        <translation>No se pudo leer la selección: el programa que la tiene no responde</translation>
    </message>
    <message>
        <source>The clipboard could not be read: the program that holds it does not answer</source>
        <translation>No se pudo leer el portapapeles: el programa que lo tiene no responde</translation>
    </message>
    <message>
        <source>Grab the phone by its caption to move it. Right-click for help.</source>
        <translation>Mueva el teléfono arrastrando su título. Clic derecho: ayuda.</translation>
    </message>
</context>
<context>
    <name>keyspell::QtHelpSystem</name>
    <message>
        <source>Keyspell/32 Help</source>
        <translation>Ayuda de Keyspell/32</translation>
    </message>
    <message>
        <source>The help file %1 has no topic for context %2</source>
        <translation>El archivo de ayuda %1 no tiene tema para el contexto %2</translation>
    </message>
</context>
<context>
    <name>keyspell::ResultLists</name>
    <message>
        <source>Up and Down choose a keyspell, Enter or Space selects it, Tab goes to the selected keyspells.</source>
        <translation>Arriba y Abajo eligen un keyspell, Intro o Espacio lo selecciona, Tab pasa a los keyspells seleccionados.</translation>
    </message>
    <message>
        <source>Delete removes a keyspell, F2 saves the list, Shift+Tab goes back to the possible keyspells.</source>
        <translation>Supr quita un keyspell, F2 guarda la lista, Mayús+Tab vuelve a los keyspells posibles.</translation>
    </message>
    <message>
        <source>Possible Keyspells</source>
        <translation>Keyspells posibles</translation>
    </message>
    <message>
        <source>Drag good keyspells into the list below.</source>
        <translation>Arrastre los buenos keyspells a la lista de abajo.</translation>
    </message>
    <message>
        <source>Selected Keyspells</source>
        <translation>Keyspells elegidos</translation>
    </message>
    <message>
        <source>Drag good keyspells from the list above</source>
        <translation>Arrastre aquí los buenos keyspells de la lista de arriba</translation>
    </message>
    <message>
        <source>Possible keyspells</source>
        <translation>Keyspells posibles</translation>
    </message>
    <message>
        <source>Selected keyspells</source>
        <translation>Keyspells elegidos</translation>
    </message>
    <message>
        <source>Not a dictionary for the modern keypad</source>
        <translation>No es un diccionario para el teclado moderno</translation>
    </message>
    <message>
        <source>Not a dictionary for the classic keypad</source>
        <translation>No es un diccionario para el teclado clásico</translation>
    </message>
    <message>
        <source>the dictionary has no word counts</source>
        <translation>el diccionario no tiene frecuencias de palabras</translation>
    </message>
    <message>
        <source>the word counts are those of another dictionary</source>
        <translation>las frecuencias de palabras son de otro diccionario</translation>
    </message>
    <message>
        <source>the dictionary&apos;s word counts are damaged</source>
        <translation>las frecuencias de palabras del diccionario están dañadas</translation>
    </message>
    <message>
        <source>the dictionary&apos;s word counts cannot be read</source>
        <translation>las frecuencias de palabras del diccionario son ilegibles</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Calculando…</translation>
    </message>
    <message>
        <source>*None!*</source>
        <translation>*¡Ninguno!*</translation>
    </message>
    <message>
        <source>Text files (*.TXT *.txt)</source>
        <translation>Archivos de texto (*.TXT *.txt)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Save possible keyspells</source>
        <translation>Guardar keyspells posibles</translation>
    </message>
    <message>
        <source>Save selected keyspells</source>
        <translation>Guardar keyspells elegidos</translation>
    </message>
    <message>
        <source>Save selected keyspells first?</source>
        <translation>¿Guardar primero los keyspells elegidos?</translation>
    </message>
</context>
<context>
    <name>keyspell::SaveFileDialog</name>
    <message>
        <source>The folder %1 does not exist.
Choose a folder that exists.</source>
        <translation>La carpeta %1 no existe.
Elija una carpeta que exista.</translation>
    </message>
</context>
<context>
    <name>keyspell::SpokenFeedback</name>
    <message>
        <source>Menu with %1 items. Up and Down choose one, Enter runs it, Escape closes the menu.</source>
        <translation>Menú con %1 elementos. Arriba y Abajo eligen uno, Intro lo ejecuta, Esc cierra el menú.</translation>
    </message>
    <message>
        <source>Tones on</source>
        <translation>Tonos activados</translation>
    </message>
    <message>
        <source>Tones off</source>
        <translation>Tonos desactivados</translation>
    </message>
    <message>
        <source>%1 is already selected</source>
        <translation>%1 ya está seleccionado</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 seleccionado</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 quitado</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>no marcado</translation>
    </message>
    <message>
        <source>Number, empty. Type a number, then Alt+A, S or J.</source>
        <translation>Número, vacío. Escriba un número y luego Alt+A, S o J.</translation>
    </message>
    <message>
        <source>Number %1. Alt+A, S or J makes keyspells; Ctrl+N reads the number.</source>
        <translation>Número %1. Alt+A, S o J crea los keyspells; Ctrl+N lee el número.</translation>
    </message>
    <message>
        <source>Number, empty</source>
        <translation>Número, vacío</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Número %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <translation>%1: activado</translation>
    </message>
    <message>
        <source>%1: off</source>
        <translation>%1: desactivado</translation>
    </message>
</context>
</TS>
