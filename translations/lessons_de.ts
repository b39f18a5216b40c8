<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccessibleRoles</name>
    <message>
        <source>%1 choices</source>
        <translation>%1: Auswahl</translation>
    </message>
</context>
<context>
    <name>CharacterPreview</name>
    <message>
        <source>no sound output device</source>
        <translation>kein Audioausgabegerät</translation>
    </message>
</context>
<context>
    <name>CopyDisplay</name>
    <message numerus="yes">
        <source>  %n characters sent</source>
        <translation>
            <numerusform>  %n Zeichen gesendet</numerusform>
            <numerusform>  %n Zeichen gesendet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropRule</name>
    <message>
        <source>A session is already running.</source>
        <translation>Eine Übung läuft bereits.</translation>
    </message>
    <message>
        <source>Text files are played once the lesson holds every character.</source>
        <translation>Textdateien werden erst gesendet, wenn die Lektion alle Zeichen enthält.</translation>
    </message>
    <message>
        <source>No file was dropped.</source>
        <translation>Es wurde keine Datei abgelegt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file (.txt).</source>
        <translation>„%1“ ist keine Textdatei (.txt).</translation>
    </message>
</context>
<context>
    <name>LessonCharactersLabel</name>
    <message>
        <source>In the lesson: %1 (newest: %2)</source>
        <translation>In der Lektion: %1 (neuestes: %2)</translation>
    </message>
</context>
<context>
    <name>LessonFileSaver</name>
    <message>
        <source>Random groups, %1 characters</source>
        <translation>Zufallsgruppen, %1 Zeichen</translation>
    </message>
    <message>
        <source>, %1 wpm</source>
        <translation>, %1 WpM</translation>
    </message>
    <message>
        <source> (%1 effective)</source>
        <translation> (%1 effektiv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Lesson saved as %1 in %2</source>
        <translation>Lektion als %1 in %2 gespeichert</translation>
    </message>
    <message>
        <source>Hand %1 on together with the lesson file: the lesson plays only with that file beside it.</source>
        <translation>Geben Sie %1 zusammen mit der Lektionsdatei weiter: Die Lektion spielt nur, wenn diese Datei daneben liegt.</translation>
    </message>
</context>
<context>
    <name>LessonSession</name>
    <message>
        <source>No wave output device is available.</source>
        <translation>Kein Wave-Ausgabegerät verfügbar.</translation>
    </message>
    <message>
        <source>its characters (%1) are not the ones its settings make (%2)</source>
        <translation>ihre Zeichen (%1) passen nicht zu denen, die ihre Einstellungen ergeben (%2)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>waveOutUnprepareHeader Failed</source>
        <translation>waveOutUnprepareHeader fehlgeschlagen</translation>
    </message>
    <message>
        <source>waveOutPrepareHeader Failed</source>
        <translation>waveOutPrepareHeader fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>OutputMixerDevice</name>
    <message>
        <source>no window to notify</source>
        <translation>kein Fenster zum Benachrichtigen</translation>
    </message>
    <message>
        <source>no callback function</source>
        <translation>keine Rückruffunktion</translation>
    </message>
    <message>
        <source>buffer has no data</source>
        <translation>Puffer enthält keine Daten</translation>
    </message>
    <message>
        <source>buffer still queued</source>
        <translation>Puffer noch in der Warteschlange</translation>
    </message>
    <message>
        <source>buffer not prepared</source>
        <translation>Puffer nicht vorbereitet</translation>
    </message>
    <message>
        <source>buffer already queued</source>
        <translation>Puffer bereits in der Warteschlange</translation>
    </message>
    <message>
        <source>too many buffers queued</source>
        <translation>zu viele Puffer in der Warteschlange</translation>
    </message>
    <message>
        <source>device not open</source>
        <translation>Gerät nicht geöffnet</translation>
    </message>
    <message>
        <source>device already open</source>
        <translation>Gerät bereits geöffnet</translation>
    </message>
    <message>
        <source>too many sound devices open</source>
        <translation>zu viele Audiogeräte geöffnet</translation>
    </message>
    <message>
        <source>the sound device did not answer</source>
        <translation>das Audiogerät hat nicht geantwortet</translation>
    </message>
    <message>
        <source>no buffer given</source>
        <translation>kein Puffer angegeben</translation>
    </message>
</context>
<context>
    <name>PlainTextFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;: it does not exist.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: Sie existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>„%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 MB); files of up to %3 MB are read.</source>
        <translation>„%1“ ist zu groß (%2 MB); gelesen werden Dateien bis %3 MB.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large; files of up to %2 MB are read.</source>
        <translation>„%1“ ist zu groß; gelesen werden Dateien bis %2 MB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not look like a text file.</source>
        <translation>„%1“ scheint keine Textdatei zu sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty: there is nothing to send.</source>
        <translation>„%1“ ist leer: Es gibt nichts zu senden.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>No file is chosen.</source>
        <translation>Es ist keine Datei gewählt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a path inside the program&apos;s folder.</source>
        <translation>„%1“ ist kein Pfad im Ordner des Programms.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no file.</source>
        <translation>„%1“ nennt keine Datei.</translation>
    </message>
</context>
<context>
    <name>RecordingTargets</name>
    <message>
        <source>The recording %1 is incomplete: writing to it failed.</source>
        <translation>Die Aufnahme %1 ist unvollständig: Das Schreiben ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The recording %1 was removed while it was being made.</source>
        <translation>Die Aufnahme %1 wurde entfernt, während sie entstand.</translation>
    </message>
    <message>
        <source>The recording %1 is incomplete: %2.</source>
        <translation>Die Aufnahme %1 ist unvollständig: %2.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
</context>
<context>
    <name>SessionRecorder</name>
    <message>
        <source>Cannot continue with MP3 Recording</source>
        <translation>MP3-Aufnahme kann nicht fortgesetzt werden</translation>
    </message>
    <message>
        <source>Error opening MP3 encoding stream</source>
        <translation>Fehler beim Öffnen des MP3-Kodierstroms</translation>
    </message>
    <message>
        <source>the MP3 encoding stream could not be opened</source>
        <translation>der MP3-Kodierstrom konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Record Audio File</source>
        <translation>Audiodatei aufnehmen</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>not an absolute path: %1</source>
        <translation>kein absoluter Pfad: %1</translation>
    </message>
    <message>
        <source>a recording name must end in .wav or .mp3</source>
        <translation>der Name einer Aufnahme muss auf .wav oder .mp3 enden</translation>
    </message>
    <message>
        <source>no such folder: %1</source>
        <translation>Ordner nicht vorhanden: %1</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>MP3 recording needs the LAME encoder library (%1), which was not found</source>
        <translation>die MP3-Aufnahme braucht die LAME-Encoder-Bibliothek (%1), die nicht gefunden wurde</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Recording to </source>
        <translation>Aufnahme nach </translation>
    </message>
    <message>
        <source>This session is recorded to %1.</source>
        <translation>Diese Übung wird in %1 aufgenommen.</translation>
    </message>
    <message>
        <source>The next session is recorded to %1.</source>
        <translation>Die nächste Übung wird in %1 aufgenommen.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Recording incomplete: %1 in </source>
        <translation>Aufnahme unvollständig: %1 in </translation>
    </message>
    <message>
        <source>Saved %1 in </source>
        <translation>%1 gespeichert in </translation>
    </message>
    <message>
        <source>Saved in %1: %2</source>
        <translation>Gespeichert in %1: %2</translation>
    </message>
</context>
<context>
    <name>SharedLesson</name>
    <message>
        <source>random groups</source>
        <translation>Zufallsgruppen</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>word list</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>sample contact</source>
        <translation>QSO-Datei</translation>
    </message>
    <message>
        <source>it is too large (%1 MB); files of up to %2 MB are read</source>
        <translation>sie ist zu groß (%1 MB); gelesen werden Dateien bis %2 MB</translation>
    </message>
    <message>
        <source>it is too large; files of up to %1 MB are read</source>
        <translation>sie ist zu groß; gelesen werden Dateien bis %1 MB</translation>
    </message>
    <message>
        <source>line %1 is not &quot;name = value&quot;</source>
        <translation>Zeile %1 hat nicht die Form &quot;name = value&quot;</translation>
    </message>
    <message>
        <source>it does not start with its format; it is not a lesson file</source>
        <translation>sie beginnt nicht mit ihrem Format; sie ist keine Lektionsdatei</translation>
    </message>
    <message>
        <source>its format &quot;%1&quot; is not a number</source>
        <translation>ihr Format „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>its format &quot;%1&quot; is out of range (formats are whole numbers from 1 to %2)</source>
        <translation>ihr Format „%1“ liegt außerhalb des Bereichs (Formate sind ganze Zahlen von 1 bis %2)</translation>
    </message>
    <message>
        <source>it was written by a newer trainer (lesson format %1; this trainer reads format %2)</source>
        <translation>sie wurde von einem neueren Trainer geschrieben (Lektionsformat %1; dieser Trainer liest Format %2)</translation>
    </message>
    <message>
        <source>line %1 gives &quot;%2&quot; a second time</source>
        <translation>Zeile %1 nennt „%2“ ein zweites Mal</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; must be a whole number from %3 to %4</source>
        <translation>Zeile %1: „%2“ muss eine ganze Zahl von %3 bis %4 sein</translation>
    </message>
    <message>
        <source>line %1: unknown source &quot;%2&quot;</source>
        <translation>Zeile %1: unbekannte Quelle „%2“</translation>
    </message>
    <message>
        <source>line %1: &quot;included&quot; is not a hexadecimal number</source>
        <translation>Zeile %1: „included“ ist keine Hexadezimalzahl</translation>
    </message>
    <message>
        <source>line %1: not a character of the lesson</source>
        <translation>Zeile %1: kein Zeichen der Lektion</translation>
    </message>
    <message>
        <source>line %1: the weights must be whole numbers above 0</source>
        <translation>Zeile %1: die Gewichte müssen ganze Zahlen über 0 sein</translation>
    </message>
    <message>
        <source>line %1: the confused pair is two positions</source>
        <translation>Zeile %1: das verwechselte Paar besteht aus zwei Positionen</translation>
    </message>
    <message>
        <source>line %1: unknown entry &quot;%2&quot;</source>
        <translation>Zeile %1: unbekannter Eintrag „%2“</translation>
    </message>
    <message>
        <source>it is empty; it is not a lesson file</source>
        <translation>sie ist leer; sie ist keine Lektionsdatei</translation>
    </message>
    <message>
        <source>it has no &quot;%1&quot; entry</source>
        <translation>ihr fehlt der Eintrag „%1“</translation>
    </message>
    <message>
        <source>its speeds are not ones the trainer offers</source>
        <translation>ihre Tempi bietet der Trainer nicht an</translation>
    </message>
    <message>
        <source>it names no characters</source>
        <translation>sie nennt keine Zeichen</translation>
    </message>
    <message>
        <source>its text file must be named by its file name alone</source>
        <translation>ihre Textdatei darf nur mit dem Dateinamen genannt werden</translation>
    </message>
    <message>
        <source>it has no checksum of its text file</source>
        <translation>ihr fehlt die Prüfsumme ihrer Textdatei</translation>
    </message>
    <message>
        <source>its weights do not match its characters</source>
        <translation>ihre Gewichte passen nicht zu ihren Zeichen</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is larger than a lesson file can be</source>
        <translation>sie ist größer, als eine Lektionsdatei sein kann</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>sie ist keine Textdatei</translation>
    </message>
    <message>
        <source>its %1 %2 differs from the one the lesson was made with (its checksum does not match)</source>
        <translation>ihre %1 %2 ist nicht die, mit der die Lektion erstellt wurde (die Prüfsumme stimmt nicht)</translation>
    </message>
    <message>
        <source>its %1 %2 cannot be used: %3</source>
        <translation>ihre %1 %2 kann nicht verwendet werden: %3</translation>
    </message>
    <message>
        <source>its %1 %2 is missing; put it beside the lesson file</source>
        <translation>ihre %1 %2 fehlt; legen Sie sie neben die Lektionsdatei</translation>
    </message>
</context>
<context>
    <name>SharedLessonPlayer</name>
    <message>
        <source>A session is already running.</source>
        <translation>Eine Übung läuft bereits.</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2.</source>
        <translation>%1 kann nicht abgespielt werden: %2.</translation>
    </message>
    <message>
        <source>the session could not start</source>
        <translation>die Übung konnte nicht starten</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>random groups of %1 characters</source>
        <translation>Zufallsgruppen aus %1 Zeichen</translation>
    </message>
    <message>
        <source>%1 wpm</source>
        <translation>%1 WpM</translation>
    </message>
    <message>
        <source>%1 wpm (%2 effective)</source>
        <translation>%1 WpM (%2 effektiv)</translation>
    </message>
    <message>
        <source>Playing %1 with its own settings: %2 at %3, pitch %4 Hz, whatever the controls show; they apply again when it ends.</source>
        <translation>%1 spielt mit den eigenen Einstellungen: %2 mit %3, Tonhöhe %4 Hz, gleich, was die Bedienelemente zeigen; diese gelten wieder, wenn die Lektion endet.</translation>
    </message>
</context>
<context>
    <name>StatusNotes</name>
    <message>
        <source>What to do next</source>
        <translation>Was als Nächstes zu tun ist</translation>
    </message>
    <message>
        <source>The result of the last check or drill</source>
        <translation>Das Ergebnis der letzten Prüfung oder Übung</translation>
    </message>
</context>
<context>
    <name>TCWSender</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>waveOutPrepareHeader Failed</source>
        <translation>waveOutPrepareHeader fehlgeschlagen</translation>
    </message>
    <message>
        <source>No wave output device is open.</source>
        <translation>Kein Wave-Ausgabegerät ist geöffnet.</translation>
    </message>
    <message>
        <source>waveOutUnprepareHeader Failed</source>
        <translation>waveOutUnprepareHeader fehlgeschlagen</translation>
    </message>
    <message>
        <source>No wave output device.</source>
        <translation>Kein Wave-Ausgabegerät.</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>Systemfehler</translation>
    </message>
    <message>
        <source>Cannot Allocate Sound Buffer</source>
        <translation>Audiopuffer kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>TDefineMorseForm</name>
    <message>
        <source>Define New Morse Characters</source>
        <translation>Neue Morsezeichen festlegen</translation>
    </message>
    <message>
        <source>Select the Morse definition to work on</source>
        <translation>Das Morsezeichen wählen, das bearbeitet werden soll</translation>
    </message>
    <message>
        <source>Enter the visual representation of the Morse Character here</source>
        <translation>Hier eingeben, wie das Morsezeichen angezeigt wird</translation>
    </message>
    <message>
        <source>Enter the dots and dashes here to sound out the character here</source>
        <translation>Hier die Punkte und Striche eingeben, mit denen das Zeichen erklingt</translation>
    </message>
    <message>
        <source>Step One</source>
        <translation>Schritt 1</translation>
    </message>
    <message>
        <source>Select the character you wish to modfy or delete from the dropdown list. To create a new character click on the &apos;New&apos; button</source>
        <translation>Wählen Sie in der Liste das Zeichen, das Sie ändern oder löschen möchten. Für ein neues Zeichen klicken Sie auf „Neu“.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Step Two</source>
        <translation>Schritt 2</translation>
    </message>
    <message>
        <source>In the box below type in the characters(s) that you want to see when the Morse is generated</source>
        <translation>Geben Sie unten das Zeichen (oder die Zeichen) ein, das beim Senden angezeigt werden soll</translation>
    </message>
    <message>
        <source>Displayed Character</source>
        <translation>Angezeigtes Zeichen</translation>
    </message>
    <message>
        <source>Step Three</source>
        <translation>Schritt 3</translation>
    </message>
    <message>
        <source>In the box below enter the Morse code for the new character, use minus for a dash and full stop (period) for a dot</source>
        <translation>Geben Sie unten den Morsecode des neuen Zeichens ein: ein Minuszeichen für einen Strich, einen Punkt für einen Punkt</translation>
    </message>
    <message>
        <source>Code To Generate (use . and - only)</source>
        <translation>Zu gebender Code (nur . und -)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Define a new Morse character</source>
        <translation>Ein neues Morsezeichen festlegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete currently displayed Morse definition</source>
        <translation>Das angezeigte Morsezeichen löschen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Anhören</translation>
    </message>
    <message>
        <source>Listen to the code as it stands</source>
        <translation>Den Code so anhören, wie er gerade steht</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Finished defining Morse characters</source>
        <translation>Festlegen der Morsezeichen beenden</translation>
    </message>
</context>
<context>
    <name>TMP3RecordingForm</name>
    <message>
        <source>The trainer records sessions to WAV files at all times. To record MP3 files it uses the LAME MP3 encoder, a separate library that is not part of the trainer. When the library is installed, the trainer finds it when it starts and offers MP3 in the &quot;Record Audio File&quot; dialog, with MP3 chosen first.</source>
        <translation>Der Trainer kann Übungen jederzeit als WAV-Dateien aufnehmen. Für MP3-Dateien verwendet er den MP3-Encoder LAME, eine eigene Bibliothek, die nicht zum Trainer gehört. Ist die Bibliothek installiert, findet der Trainer sie beim Start und bietet im Dialog „Audiodatei aufnehmen“ MP3 an, als erste Wahl.</translation>
    </message>
    <message>
        <source>On Debian and Ubuntu, install the package libmp3lame0, for example with &quot;sudo apt install libmp3lame0&quot;, then start the trainer again. Other Linux systems ship the same library in their LAME package.</source>
        <translation>Unter Debian und Ubuntu installieren Sie das Paket libmp3lame0, etwa mit „sudo apt install libmp3lame0“, und starten den Trainer neu. Andere Linux-Systeme liefern dieselbe Bibliothek in ihrem LAME-Paket.</translation>
    </message>
    <message>
        <source>On Windows, place the encoder library lame_enc.dll in the trainer&apos;s own folder, beside the program, then start the trainer again.</source>
        <translation>Unter Windows legen Sie die Encoder-Bibliothek lame_enc.dll in den Ordner des Trainers, neben das Programm, und starten den Trainer neu.</translation>
    </message>
    <message>
        <source>The LAME project and its source are found at https://lame.sourceforge.io.</source>
        <translation>Das LAME-Projekt und seinen Quellcode finden Sie unter https://lame.sourceforge.io.</translation>
    </message>
    <message>
        <source>MP3 recording in this trainer is made with the LAME encoder. Our thanks to the LAME developers for their work.</source>
        <translation>Die MP3-Aufnahme dieses Trainers entsteht mit dem LAME-Encoder. Unser Dank gilt den LAME-Entwicklern für ihre Arbeit.</translation>
    </message>
    <message>
        <source>MP3 Recording Support</source>
        <translation>MP3-Aufnahme</translation>
    </message>
    <message>
        <source>MP3 Support</source>
        <translation>MP3-Unterstützung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>the LAME encoder library</source>
        <translation>die LAME-Encoder-Bibliothek</translation>
    </message>
    <message>
        <source>The encoder library (%1) was found: MP3 recording is offered.</source>
        <translation>Die Encoder-Bibliothek (%1) wurde gefunden: MP3-Aufnahme wird angeboten.</translation>
    </message>
    <message>
        <source>The encoder library cannot be used: %1. Only WAV recording is offered.</source>
        <translation>Die Encoder-Bibliothek kann nicht verwendet werden: %1. Nur WAV-Aufnahme wird angeboten.</translation>
    </message>
    <message>
        <source>The encoder library (%1) was not found: only WAV recording is offered.</source>
        <translation>Die Encoder-Bibliothek (%1) wurde nicht gefunden: Nur WAV-Aufnahme wird angeboten.</translation>
    </message>
    <message>
        <source>MP3 recording help</source>
        <translation>Hilfe zur MP3-Aufnahme</translation>
    </message>
    <message>
        <source>Where the MP3 encoder library comes from and how to install it</source>
        <translation>Woher die MP3-Encoder-Bibliothek kommt und wie man sie installiert</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
</context>
<context>
    <name>TextLoader</name>
    <message>
        <source>&quot;%1&quot; does not fit in memory.</source>
        <translation>„%1“ passt nicht in den Arbeitsspeicher.</translation>
    </message>
</context>
<context>
    <name>TextSources</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>A session is already running.</source>
        <translation>Eine Übung läuft bereits.</translation>
    </message>
    <message>
        <source>Text files are played once the lesson holds every character.</source>
        <translation>Textdateien werden erst gesendet, wenn die Lektion alle Zeichen enthält.</translation>
    </message>
    <message>
        <source>The session could not start.</source>
        <translation>Die Übung konnte nicht starten.</translation>
    </message>
    <message>
        <source>Open Lesson</source>
        <translation>Lektion öffnen</translation>
    </message>
    <message>
        <source>Words (F6), QSO&apos;s (F7) and Text File (Ctrl+O) play once every character is in the lesson: it has %1 of %2. Raise Characters to %2 to use them.</source>
        <translation>Wörter (F6), QSOs (F7) und Textdatei (Strg+O) spielen erst, wenn die Lektion alle Zeichen enthält: Sie hat %1 von %2. Erhöhen Sie „Zeichen“ auf %2, um sie zu nutzen.</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>No word of &quot;%1&quot; passes the word filter and length of the setup dialog.</source>
        <translation>Kein Wort aus „%1“ besteht Wortfilter und Wortlänge der Einstellungen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty: there is nothing to send.</source>
        <translation>„%1“ ist leer: Es gibt nichts zu senden.</translation>
    </message>
</context>
</TS>
