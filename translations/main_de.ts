<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Remote control is off: %1</source>
        <translation>Fernsteuerung ist aus: %1</translation>
    </message>
    <message>
        <source>Another trainer is starting but does not answer at %1.</source>
        <translation>Ein anderer Trainer startet gerade, antwortet aber nicht unter %1.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>No such file: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Not a file: %1</source>
        <translation>Keine Datei: %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Usage: dorvane-trainer --render OUT.wav [--minutes N] [--seed N] [--weak] [FILE.txt | --words FILE | --qso FILE]
       dorvane-trainer --render OUT.wav --lesson FILE.lesson</source>
        <translation>Aufruf: dorvane-trainer --render OUT.wav [--minutes N] [--seed N] [--weak] [FILE.txt | --words FILE | --qso FILE]
        dorvane-trainer --render OUT.wav --lesson FILE.lesson</translation>
    </message>
    <message>
        <source>Dorvane Method CW Trainer: learn to copy Morse code by ear.</source>
        <translation>Dorvane Method CW Trainer: Morsezeichen nach Gehör aufnehmen lernen.</translation>
    </message>
    <message>
        <source>Start a random-group session in the running trainer, or start the trainer and then a session.</source>
        <translation>Im laufenden Trainer eine Hörübung mit Zufallsgruppen starten, oder den Trainer starten und dann die Übung.</translation>
    </message>
    <message>
        <source>Stop the session of the running trainer.</source>
        <translation>Die Übung des laufenden Trainers anhalten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Write one lesson with the stored settings to OUT.wav (and its copy text to OUT.txt) as fast as the machine allows, then exit. Needs no display, no sound card and no running trainer.</source>
        <translation>Eine Lektion mit den gespeicherten Einstellungen so schnell wie möglich in OUT.wav schreiben (den Text zum Vergleich der Mitschrift in OUT.txt), dann beenden. Braucht weder Bildschirm noch Soundkarte noch laufenden Trainer.</translation>
    </message>
    <message>
        <source>With --render: minutes of audio, 1 to 60 (default the stored session length).</source>
        <translation>Mit --render: Minuten Audio, 1 bis 60 (ohne Angabe die gespeicherte Übungsdauer).</translation>
    </message>
    <message>
        <source>Fix the random source (0 to 4294967295), for --render or for a trainer started now: the same seed and settings send the same lesson.</source>
        <translation>Den Zufall festlegen (0 bis 4294967295), für --render oder einen jetzt gestarteten Trainer: gleicher Startwert und gleiche Einstellungen geben dieselbe Lektion.</translation>
    </message>
    <message>
        <source>With --render: send words drawn from this word list.</source>
        <translation>Mit --render: Wörter aus dieser Wortliste geben.</translation>
    </message>
    <message>
        <source>With --render: send one sample contact from this file.</source>
        <translation>Mit --render: ein Beispiel-QSO aus dieser Datei geben.</translation>
    </message>
    <message>
        <source>With --render: random groups send the characters the history shows weak more often.</source>
        <translation>Mit --render: Zufallsgruppen geben die Zeichen, die laut Verlauf noch unsicher sind, öfter.</translation>
    </message>
    <message>
        <source>Play a shared lesson file in the running trainer (or one started for it), or with --render write it to OUT: the same session, sample for sample.</source>
        <translation>Eine weitergegebene Lektionsdatei im laufenden (oder dafür gestarteten) Trainer abspielen, oder mit --render nach OUT schreiben: dieselbe Übung, Sample für Sample.</translation>
    </message>
    <message>
        <source>Arm the running trainer (or one started for it) to record the next session to FILE, a .wav or .mp3 file, with the copy text beside it.</source>
        <translation>Den laufenden (oder dafür gestarteten) Trainer bereit machen, die nächste Übung in FILE aufzunehmen, eine .wav- oder .mp3-Datei, mit dem Vergleichstext daneben.</translation>
    </message>
    <message>
        <source>A text file to play in Morse, or a lesson file, in the running trainer (brought to the front) or in one started for it.</source>
        <translation>Eine Textdatei, die als Morsezeichen gespielt wird, oder eine Lektionsdatei, im laufenden Trainer (der nach vorn geholt wird) oder in einem dafür gestarteten.</translation>
    </message>
    <message>
        <source>
Try --help.</source>
        <translation>
Siehe --help.</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295.</source>
        <translation>--seed erwartet eine ganze Zahl von 0 bis 4294967295.</translation>
    </message>
    <message>
        <source>--seed cannot be used with --stop.</source>
        <translation>--seed kann nicht mit --stop verwendet werden.</translation>
    </message>
    <message>
        <source>--render cannot be combined with --start, --stop or --record.</source>
        <translation>--render kann nicht mit --start, --stop oder --record kombiniert werden.</translation>
    </message>
    <message>
        <source>--weak applies to random groups only.</source>
        <translation>--weak gilt nur für Zufallsgruppen.</translation>
    </message>
    <message>
        <source>--%1 needs --render.</source>
        <translation>--%1 braucht --render.</translation>
    </message>
    <message>
        <source>--lesson is given on its own (or with --render).</source>
        <translation>--lesson wird allein angegeben (oder mit --render).</translation>
    </message>
    <message>
        <source>File names with line breaks are not supported.</source>
        <translation>Dateinamen mit Zeilenumbrüchen werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>--start and --stop cannot be used together.</source>
        <translation>--start und --stop können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <source>Only one FILE can be played at a time.</source>
        <translation>Es kann nur eine FILE auf einmal gespielt werden.</translation>
    </message>
    <message>
        <source>A FILE cannot be combined with --start or --stop.</source>
        <translation>Eine FILE kann nicht mit --start oder --stop kombiniert werden.</translation>
    </message>
    <message>
        <source>--record is given on its own; start the session with a second call.</source>
        <translation>--record wird allein angegeben; starten Sie die Übung mit einem zweiten Aufruf.</translation>
    </message>
    <message>
        <source>--render needs a file name ending in .wav or .mp3.</source>
        <translation>--render braucht einen Dateinamen mit der Endung .wav oder .mp3.</translation>
    </message>
    <message>
        <source>--render writes .wav or .mp3 files: %1</source>
        <translation>--render schreibt .wav- oder .mp3-Dateien: %1</translation>
    </message>
    <message>
        <source>--lesson takes its source, length and seed from the lesson file.</source>
        <translation>--lesson nimmt Quelle, Länge und Startwert aus der Lektionsdatei.</translation>
    </message>
    <message>
        <source>OUT and its .txt must not overwrite the lesson file.</source>
        <translation>OUT und seine .txt dürfen die Lektionsdatei nicht überschreiben.</translation>
    </message>
    <message>
        <source>--render sends one source: a FILE, --words or --qso.</source>
        <translation>--render gibt eine Quelle: eine FILE, --words oder --qso.</translation>
    </message>
    <message>
        <source>--minutes takes a whole number from 1 to 60.</source>
        <translation>--minutes erwartet eine ganze Zahl von 1 bis 60.</translation>
    </message>
    <message>
        <source>--minutes applies to random groups and word lists only.</source>
        <translation>--minutes gilt nur für Zufallsgruppen und Wortlisten.</translation>
    </message>
    <message>
        <source>OUT and its .txt must not overwrite the file to send.</source>
        <translation>OUT und seine .txt dürfen die zu gebende Datei nicht überschreiben.</translation>
    </message>
    <message>
        <source>No Dorvane trainer is running.</source>
        <translation>Es läuft kein Dorvane-Trainer.</translation>
    </message>
    <message>
        <source>The running Dorvane trainer did not answer.</source>
        <translation>Der laufende Dorvane-Trainer hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>Cannot reach a running trainer: %1</source>
        <translation>Kein laufender Trainer erreichbar: %1</translation>
    </message>
    <message>
        <source>A Dorvane trainer is already running.</source>
        <translation>Ein Dorvane-Trainer läuft bereits.</translation>
    </message>
</context>
<context>
    <name>DesktopRequests</name>
    <message>
        <source>Open Lesson</source>
        <translation>Lektion öffnen</translation>
    </message>
    <message>
        <source>Play Text File</source>
        <translation>Textdatei abspielen</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation>1 Zeichen</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 Zeichen</translation>
    </message>
    <message>
        <source>%1 sent in %2:%3. Check Copy scores your paper copy.</source>
        <translation>%1 gegeben in %2:%3. „Mitschrift prüfen“ bewertet Ihre Mitschrift auf Papier.</translation>
    </message>
    <message>
        <source>Session ended</source>
        <translation>Übung beendet</translation>
    </message>
</context>
<context>
    <name>LessonRenderer</name>
    <message>
        <source>Cannot write %1: Existing file %1 is not writable
</source>
        <translation>%1 kann nicht geschrieben werden: Die vorhandene Datei %1 ist schreibgeschützt
</translation>
    </message>
    <message>
        <source>Cannot play %1: %2.
</source>
        <translation>%1 kann nicht abgespielt werden: %2.
</translation>
    </message>
    <message>
        <source>, which was not found. Put it there</source>
        <translation>, die nicht gefunden wurde. Legen Sie sie dorthin</translation>
    </message>
    <message>
        <source>: %1. Put a working one there</source>
        <translation>: %1. Legen Sie eine funktionierende dorthin</translation>
    </message>
    <message>
        <source>Cannot render %1: MP3 needs LAME&apos;s %2 beside the program%3 or render to a .wav file.
</source>
        <translation>%1 kann nicht erzeugt werden: MP3 braucht die %2 von LAME neben dem Programm%3, oder erzeugen Sie eine .wav-Datei.
</translation>
    </message>
    <message>
        <source>Cannot render %1: MP3 needs the LAME encoder library (%2), which was not found. Install it (Debian: libmp3lame0) or render to a .wav file.
</source>
        <translation>%1 kann nicht erzeugt werden: MP3 braucht die LAME-Encoder-Bibliothek (%2), die nicht gefunden wurde. Installieren Sie sie (Debian: libmp3lame0) oder erzeugen Sie eine .wav-Datei.
</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file (a FIFO or a device?)
</source>
        <translation>%1 kann nicht geschrieben werden: Es ist keine normale Datei (ein FIFO oder ein Gerät?)
</translation>
    </message>
    <message>
        <source>Cannot write %1: %2
</source>
        <translation>%1 kann nicht geschrieben werden: %2
</translation>
    </message>
    <message>
        <source>No session history yet: every character keeps its usual weight.
</source>
        <translation>Noch kein Übungsverlauf: Jedes Zeichen behält sein übliches Gewicht.
</translation>
    </message>
    <message>
        <source>No history for weak characters: %1
</source>
        <translation>Kein Verlauf für unsichere Zeichen: %1
</translation>
    </message>
    <message>
        <source>the lesson holds no character</source>
        <translation>die Lektion enthält kein Zeichen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The session could not start.</source>
        <translation>Die Übung konnte nicht starten.</translation>
    </message>
    <message>
        <source>no entry of %1 is left to send</source>
        <translation>von %1 ist kein Eintrag mehr zu geben</translation>
    </message>
    <message>
        <source>Rendering %1: %2 / %3</source>
        <translation>Erzeuge %1: %2 / %3</translation>
    </message>
    <message>
        <source>Rendering %1: %2 of audio</source>
        <translation>Erzeuge %1: %2 Audio</translation>
    </message>
    <message>
        <source>Interrupted by %1: nothing was written to %2.
</source>
        <translation>Unterbrochen durch %1: In %2 wurde nichts geschrieben.
</translation>
    </message>
    <message>
        <source>Cannot write %1: the lesson is longer than the %2 minutes of audio a WAV file can hold%3.
</source>
        <translation>%1 kann nicht geschrieben werden: Die Lektion ist länger als die %2 Minuten Audio, die eine WAV-Datei fassen kann%3.
</translation>
    </message>
    <message>
        <source> (an MP3 lesson is encoded from one)</source>
        <translation> (eine MP3-Lektion wird aus einer solchen kodiert)</translation>
    </message>
    <message>
        <source>Nothing rendered: %1%2
</source>
        <translation>Nichts erzeugt: %1%2
</translation>
    </message>
    <message>
        <source>Cannot write %1: the audio did not reach the disk (is it full?)
</source>
        <translation>%1 kann nicht geschrieben werden: Das Audio hat die Festplatte nicht erreicht (ist sie voll?)
</translation>
    </message>
    <message>
        <source>Cannot write %1: the MP3 encoder failed
</source>
        <translation>%1 kann nicht geschrieben werden: Der MP3-Encoder ist fehlgeschlagen
</translation>
    </message>
    <message>
        <source>Wrote %1 (%2 of audio, %3 MB) and %4 in %5 s, %6 s of CPU
</source>
        <translation>%1 (%2 Audio, %3 MB) und %4 geschrieben in %5 s, %6 s CPU
</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>the trainer is closing</source>
        <translation>der Trainer wird geschlossen</translation>
    </message>
    <message>
        <source>the setup dialog is open</source>
        <translation>der Einstellungsdialog ist offen</translation>
    </message>
    <message>
        <source>a file is loading</source>
        <translation>eine Datei wird geladen</translation>
    </message>
    <message>
        <source>a session is already running</source>
        <translation>es läuft bereits eine Übung</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>nicht unterstützt</translation>
    </message>
    <message>
        <source>the trainer is starting</source>
        <translation>der Trainer startet gerade</translation>
    </message>
</context>
<context>
    <name>TDorvaneMainForm</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The window placement could not be saved: the settings store cannot be written.</source>
        <translation>Die Fensterposition konnte nicht gespeichert werden: Der Einstellungsspeicher ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Save To File</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Click here to listen to random groups of Morse</source>
        <translation>Hier klicken, um Zufallsgruppen in Morsezeichen zu hören</translation>
    </message>
    <message>
        <source>Text FIle</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>Click here to listen to a text file in Morse</source>
        <translation>Hier klicken, um eine Textdatei in Morsezeichen zu hören</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Click here to listen to random words</source>
        <translation>Hier klicken, um zufällige Wörter zu hören</translation>
    </message>
    <message>
        <source>QSO&apos;s</source>
        <translation>QSOs</translation>
    </message>
    <message>
        <source>Click here to listen to random QSO&apos;s</source>
        <translation>Hier klicken, um zufällige QSOs zu hören</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Click here to stop the current operation</source>
        <translation>Hier klicken, um den laufenden Vorgang anzuhalten</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Click here to configure the software</source>
        <translation>Hier klicken, um das Programm einzurichten</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Schluss</translation>
    </message>
    <message>
        <source>Click here to stop the current session or close the application</source>
        <translation>Hier klicken, um die laufende Übung zu beenden oder das Programm zu schließen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Save &amp;Lesson...</source>
        <translation>Lektion &amp;speichern...</translation>
    </message>
    <message>
        <source>Write this lesson to a file that plays the same session on any trainer</source>
        <translation>Diese Lektion in eine Datei schreiben, die auf jedem Trainer dieselbe Übung spielt</translation>
    </message>
    <message>
        <source>&amp;Open Lesson...</source>
        <translation>Lektion ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Play a lesson file: the same session as the one who wrote it heard</source>
        <translation>Eine Lektionsdatei abspielen: dieselbe Übung, die ihr Verfasser gehört hat</translation>
    </message>
    <message>
        <source>Record Audio File</source>
        <translation>Audiodatei aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Schriftart wählen</translation>
    </message>
    <message>
        <source>Single Words Only</source>
        <translation>Nur einzelne Wörter</translation>
    </message>
    <message>
        <source>Clear </source>
        <translation>Leeren </translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Fortschritt</translation>
    </message>
    <message>
        <source>Check Copy</source>
        <translation>Mitschrift prüfen</translation>
    </message>
    <message>
        <source>Type in what you copied and see how well you did</source>
        <translation>Tippen Sie Ihre Mitschrift ein und sehen Sie, wie gut Sie waren</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Your sessions so far: accuracy and characters learnt</source>
        <translation>Ihre bisherigen Übungen: Trefferquote und gelernte Zeichen</translation>
    </message>
    <message>
        <source>&amp;Instant Recognition</source>
        <translation>&amp;Sofort erkennen</translation>
    </message>
    <message>
        <source>A drill of the lesson&apos;s characters, one at a time, timed from their sound to your key</source>
        <translation>Ein Drill der Zeichen der Lektion, einzeln, mit gemessener Zeit vom Ton bis zu Ihrem Tastendruck</translation>
    </message>
    <message>
        <source>Sending Practice</source>
        <translation>Gebeübung</translation>
    </message>
    <message>
        <source>Key with a straight key, a paddle or the keyboard and see how you send</source>
        <translation>Mit Handtaste, Paddle oder Tastatur geben und sehen, wie Sie geben</translation>
    </message>
    <message>
        <source>Send It Back</source>
        <translation>Zurückgeben</translation>
    </message>
    <message>
        <source>Key the session&apos;s text back and have it scored as a copy is</source>
        <translation>Den Text der Übung zurückgeben und ihn wie eine Mitschrift bewerten lassen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>Play Text File</source>
        <translation>Textdatei abspielen</translation>
    </message>
    <message>
        <source>Common Words</source>
        <translation>Häufige Wörter</translation>
    </message>
    <message>
        <source>Sample QSO</source>
        <translation>Beispiel-QSO</translation>
    </message>
    <message>
        <source>Setu&amp;p</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Countdown to the start of a training session or the elapsed time into this session.</source>
        <translation>Countdown bis zum Beginn einer Übung oder die bisher verstrichene Zeit dieser Übung.</translation>
    </message>
    <message>
        <source>Display Delay</source>
        <translation>Anzeigeverzögerung</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Delay, in characters, between the sound and the tex, or select Hide to only display the text at the end of the lesson</source>
        <translation>Verzögerung in Zeichen zwischen Ton und Text, oder wählen Sie Verbergen, um den Text erst am Ende der Lektion anzuzeigen</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tonhöhe</translation>
    </message>
    <message>
        <source>Set the pitch of the Morse being sent</source>
        <translation>Die Tonhöhe der gegebenen Morsezeichen einstellen</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Select the number of characters in the session</source>
        <translation>Die Anzahl der Zeichen in der Übung wählen</translation>
    </message>
    <message>
        <source>Noise Level</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Add Random Noise to the Morse</source>
        <translation>Den Morsezeichen zufälliges Rauschen hinzufügen</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <source>Modify the siignal strength of the Morse</source>
        <translation>Die Signalstärke der Morsezeichen ändern</translation>
    </message>
    <message>
        <source>QSB</source>
        <translation>QSB</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Enable the QSB (fading) feature.</source>
        <translation>Schwund (QSB) einschalten.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Select the speed at which the QSB occurs.</source>
        <translation>Wählen, wie schnell der Schwund (QSB) auftritt.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Shallow</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Tief</translation>
    </message>
    <message>
        <source>Select the style of QSB</source>
        <translation>Die Art des Schwunds (QSB) wählen</translation>
    </message>
    <message>
        <source>Actual Character Speed (WPM)</source>
        <translation>Zeichentempo (WpM)</translation>
    </message>
    <message>
        <source>Select the characer transmission speed</source>
        <translation>Das Tempo wählen, mit dem jedes Zeichen gegeben wird</translation>
    </message>
    <message>
        <source>Effective Code Speed (WPM)</source>
        <translation>Effektives Tempo (WpM)</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Select the overall code speed, this changes the gap between Morse characters.</source>
        <translation>Das effektive Tempo wählen (Farnsworth); es ändert die Pausen zwischen den Zeichen.</translation>
    </message>
    <message>
        <source>Chirp</source>
        <translation>Chirp</translation>
    </message>
    <message>
        <source>Add Chirp to the Morse Code</source>
        <translation>Den Morsezeichen Chirp (Tonrutschen) hinzufügen</translation>
    </message>
    <message>
        <source>Straight Key</source>
        <translation>Handtaste</translation>
    </message>
    <message>
        <source>Listen to an emulation of Morse being sent using a straight key</source>
        <translation>Morsezeichen hören, wie sie mit einer Handtaste gegeben klingen</translation>
    </message>
    <message>
        <source>QRM</source>
        <translation>QRM</translation>
    </message>
    <message>
        <source>Add QRM to the session</source>
        <translation>Der Übung Störsender (QRM) hinzufügen</translation>
    </message>
    <message>
        <source>Speed Dither</source>
        <translation>Tempo schwankt</translation>
    </message>
    <message>
        <source>Dither the Morse speed by up to 5 WPM</source>
        <translation>Das Tempo um bis zu 5 WpM schwanken lassen</translation>
    </message>
    <message>
        <source>Pitch Dither</source>
        <translation>Tonhöhe schwankt</translation>
    </message>
    <message>
        <source>Dither the Pitch by +/- 25Hz</source>
        <translation>Die Tonhöhe um +/- 25 Hz schwanken lassen</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>Variable Gewichtung</translation>
    </message>
    <message>
        <source>Randomly vary the element weighting</source>
        <translation>Die Gewichtung der Punkte und Striche zufällig verändern</translation>
    </message>
    <message>
        <source>Right-Click here for options.</source>
        <translation>Rechtsklick hier für Optionen.</translation>
    </message>
    <message>
        <source>Sent text</source>
        <translation>Gegebener Text</translation>
    </message>
    <message>
        <source>The text that was sent, for checking your copy. %1</source>
        <translation>Der gegebene Text, zum Prüfen Ihrer Mitschrift. %1</translation>
    </message>
    <message>
        <source>Sent text scroll bar</source>
        <translation>Bildlaufleiste des gegebenen Texts</translation>
    </message>
    <message>
        <source>Scrolls the sent text</source>
        <translation>Blättert im gegebenen Text</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Start and stop sessions, set up the trainer or finish</source>
        <translation>Übungen starten und anhalten, den Trainer einrichten oder Schluss machen</translation>
    </message>
    <message>
        <source>Session status</source>
        <translation>Stand der Übung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Session status and the sound output in use</source>
        <translation>Stand der Übung und die verwendete Tonausgabe</translation>
    </message>
    <message>
        <source>Enable QSB</source>
        <translation>Schwund (QSB) ein</translation>
    </message>
    <message>
        <source>Press Start (F5) to begin a session; click a character under the count to hear it.</source>
        <translation>Drücken Sie Start (F5), um eine Übung zu beginnen; klicken Sie auf ein Zeichen unter der Anzahl, um es zu hören.</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>Übungsverlauf</translation>
    </message>
    <message>
        <source>%1 is %2 (%3); characters are played between sessions.</source>
        <translation>%1 ist %2 (%3); Zeichen werden zwischen den Übungen gespielt.</translation>
    </message>
    <message>
        <source>%1 is %2 (%3)</source>
        <translation>%1 ist %2 (%3)</translation>
    </message>
    <message>
        <source>%1 is %2 (%3); it cannot be played: %4</source>
        <translation>%1 ist %2 (%3); es kann nicht gespielt werden: %4</translation>
    </message>
    <message>
        <source>The progress window is not available: %1.</source>
        <translation>Das Fortschrittsfenster ist nicht verfügbar: %1.</translation>
    </message>
    <message>
        <source>Display will reveal at the end of the training session.</source>
        <translation>Der Text erscheint am Ende der Übung.</translation>
    </message>
    <message>
        <source>(Display Delay &apos;Hide&apos; option selected).</source>
        <translation>(Anzeigeverzögerung „Verbergen“ gewählt).</translation>
    </message>
    <message>
        <source>Ended: Check Copy scores your paper copy.</source>
        <translation>Beendet: „Mitschrift prüfen“ bewertet Ihre Mitschrift auf Papier.</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Keine Tonausgabe</translation>
    </message>
    <message>
        <source>Full, %1 WPM</source>
        <translation>Voll, %1 WpM</translation>
    </message>
    <message>
        <source>%1, %2 WPM</source>
        <translation>%1, %2 WpM</translation>
    </message>
    <message>
        <source>Audio WAV Files (*.wav)</source>
        <translation>WAV-Audiodateien (*.wav)</translation>
    </message>
    <message>
        <source>MP3 Audio Files (*.mp3)</source>
        <translation>MP3-Audiodateien (*.mp3)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Loading %1 ...</source>
        <translation>Lade %1 ...</translation>
    </message>
    <message>
        <source>Save Lesson</source>
        <translation>Lektion speichern</translation>
    </message>
    <message>
        <source>Lesson Files (*.lesson)</source>
        <translation>Lektionsdateien (*.lesson)</translation>
    </message>
    <message>
        <source>Open Lesson</source>
        <translation>Lektion öffnen</translation>
    </message>
    <message>
        <source>Create Audio File</source>
        <translation>Audiodatei anlegen</translation>
    </message>
    <message>
        <source>The session ended while the file was being chosen. The recording to %1 takes the next session.</source>
        <translation>Die Übung endete, während die Datei gewählt wurde. Die Aufnahme nach %1 nimmt die nächste Übung auf.</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>The settings could not be read and start from their defaults. The unreadable file was kept as %1.</source>
        <translation>Die Einstellungen konnten nicht gelesen werden und beginnen mit ihren Standardwerten. Die unlesbare Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The word list cannot be used for the drill: %1</source>
        <translation>Die Wortliste kann für den Drill nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>%1. The settings start from their defaults and are kept for this run only.</source>
        <translation>%1. Die Einstellungen beginnen mit ihren Standardwerten und gelten nur für diesen Lauf.</translation>
    </message>
    <message>
        <source>%1. The settings start from their defaults.</source>
        <translation>%1. Die Einstellungen beginnen mit ihren Standardwerten.</translation>
    </message>
</context>
<context>
    <name>TrainerApplication</name>
    <message>
        <source>Unknown exception</source>
        <translation>Unbekannte Ausnahme</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cannot open the window: %1</source>
        <translation>Das Fenster kann nicht geöffnet werden: %1</translation>
    </message>
</context>
</TS>
