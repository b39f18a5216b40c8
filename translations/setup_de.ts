<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>IniFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 cannot be parsed and cannot be moved aside: %2</source>
        <translation>%1 ist nicht lesbar und lässt sich nicht beiseitelegen: %2</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>System</source>
        <translation>Wie das System</translation>
    </message>
</context>
<context>
    <name>Mp3EncoderLibrary</name>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>die Datei</translation>
    </message>
    <message>
        <source>%1 could not be loaded (%2)</source>
        <translation>%1 ließ sich nicht laden (%2)</translation>
    </message>
    <message>
        <source>%1 could not be loaded (a library it needs is missing)</source>
        <translation>%1 ließ sich nicht laden (eine benötigte Bibliothek fehlt)</translation>
    </message>
    <message>
        <source>%1 lacks the entry points %2</source>
        <translation>%1 fehlen die Einsprungpunkte %2</translation>
    </message>
</context>
<context>
    <name>PrivateModule</name>
    <message>
        <source>%1 is not installed (looked in %2)</source>
        <translation>%1 ist nicht installiert (gesucht in %2)</translation>
    </message>
    <message>
        <source>%1 is not %2 (no %3)</source>
        <translation>%1 ist nicht %2 (kein %3)</translation>
    </message>
    <message>
        <source>%1 belongs to another version of the trainer (interface %2, this one needs %3)</source>
        <translation>%1 gehört zu einer anderen Version des Trainers (Schnittstelle %2, diese braucht %3)</translation>
    </message>
</context>
<context>
    <name>SerialKeyInput</name>
    <message>
        <source>no serial port is open</source>
        <translation>keine serielle Schnittstelle ist geöffnet</translation>
    </message>
    <message>
        <source>the port&apos;s modem lines cannot be read (error %1)</source>
        <translation>die Steuerleitungen der Schnittstelle lassen sich nicht lesen (Fehler %1)</translation>
    </message>
    <message>
        <source>the port has no modem lines to read (%1)</source>
        <translation>die Schnittstelle hat keine lesbaren Steuerleitungen (%1)</translation>
    </message>
    <message>
        <source>already reading the port</source>
        <translation>die Schnittstelle wird bereits gelesen</translation>
    </message>
    <message>
        <source>the port cannot wait for its lines (%1)</source>
        <translation>die Schnittstelle kann nicht auf ihre Leitungen warten (%1)</translation>
    </message>
</context>
<context>
    <name>SoundOutputState</name>
    <message>
        <source>Sound output: none (the sound device could not be opened)</source>
        <translation>Tonausgabe: keine (das Audiogerät ließ sich nicht öffnen)</translation>
    </message>
    <message>
        <source>Sound output: %1, the system default (&quot;%2&quot; is not connected)</source>
        <translation>Tonausgabe: %1, die Systemvorgabe („%2“ ist nicht angeschlossen)</translation>
    </message>
    <message>
        <source>Sound output: %1 (the system default)</source>
        <translation>Tonausgabe: %1 (die Systemvorgabe)</translation>
    </message>
    <message>
        <source>Sound output: %1</source>
        <translation>Tonausgabe: %1</translation>
    </message>
    <message>
        <source>Sound Output</source>
        <translation>Tonausgabe</translation>
    </message>
    <message>
        <source>The sound output &quot;%1&quot; is not connected. The Morse plays on the system default (&quot;%2&quot;) instead.</source>
        <translation>Die Tonausgabe „%1“ ist nicht angeschlossen. Die Morsezeichen erklingen stattdessen über die Systemvorgabe („%2“).</translation>
    </message>
    <message>
        <source>The sound output could not be opened (%1). %2</source>
        <translation>Die Tonausgabe ließ sich nicht öffnen (%1). %2</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Keine Tonausgabe</translation>
    </message>
    <message>
        <source>The session cannot start: the sound output could not be opened (%1).

%2</source>
        <translation>Die Übung kann nicht beginnen: Die Tonausgabe ließ sich nicht öffnen (%1).

%2</translation>
    </message>
</context>
<context>
    <name>SpeechOutput</name>
    <message>
        <source>the trainer has no speech output on Windows</source>
        <translation>der Trainer hat unter Windows keine Sprachausgabe</translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <translation>%1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>%1 lacks the calls the trainer needs</source>
        <translation>%1 fehlen Aufrufe, die der Trainer braucht</translation>
    </message>
    <message>
        <source>the speech server stopped answering</source>
        <translation>der Sprachserver antwortet nicht mehr</translation>
    </message>
    <message>
        <source>Results cannot be spoken: %1 (Windows speech, SAPI, is not used).</source>
        <translation>Ergebnisse können nicht gesprochen werden: %1 (die Windows-Sprachausgabe SAPI wird nicht genutzt).</translation>
    </message>
    <message>
        <source>Results cannot be spoken: speech-dispatcher is not installed (%1).</source>
        <translation>Ergebnisse können nicht gesprochen werden: speech-dispatcher ist nicht installiert (%1).</translation>
    </message>
    <message>
        <source>Results are spoken through speech-dispatcher.</source>
        <translation>Ergebnisse werden über speech-dispatcher gesprochen.</translation>
    </message>
    <message>
        <source>Connecting to speech-dispatcher...</source>
        <translation>Verbindung zu speech-dispatcher wird hergestellt …</translation>
    </message>
    <message>
        <source>Results are not spoken: no speech-dispatcher server answered.</source>
        <translation>Ergebnisse werden nicht gesprochen: Kein speech-dispatcher-Server hat geantwortet.</translation>
    </message>
    <message>
        <source>Results are not spoken: no speech-dispatcher server answered (%1).</source>
        <translation>Ergebnisse werden nicht gesprochen: Kein speech-dispatcher-Server hat geantwortet (%1).</translation>
    </message>
</context>
<context>
    <name>TConfigureForm</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of the trainer&apos;s windows and messages.</source>
        <translation>Die Sprache der Fenster und Meldungen des Trainers.</translation>
    </message>
    <message>
        <source>Takes effect when the trainer is next started.</source>
        <translation>Gilt ab dem nächsten Start des Trainers.</translation>
    </message>
    <message>
        <source>Configure Codes</source>
        <translation>Zeichen und Einstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>Morse Character Setup</source>
        <translation>Morsezeichen</translation>
    </message>
    <message>
        <source>Morse Characters</source>
        <translation>Morsezeichen</translation>
    </message>
    <message>
        <source>Uncheck a character to exclude it from a training session.</source>
        <translation>Ein Zeichen abwählen, um es von der Übung auszuschließen.</translation>
    </message>
    <message>
        <source>Uncheck characters here to remove them from a training session.</source>
        <translation>Hier Zeichen abwählen, um sie aus der Übung herauszunehmen.</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Define new Morse Characters</source>
        <translation>Neue Morsezeichen festlegen</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Turn off all characters from the session</source>
        <translation>Alle Zeichen aus der Übung nehmen</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Alle wählen</translation>
    </message>
    <message>
        <source>Turn on all characters in the session</source>
        <translation>Alle Zeichen in die Übung nehmen</translation>
    </message>
    <message>
        <source>General Setup</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Session Length</source>
        <translation>Übungsdauer</translation>
    </message>
    <message>
        <source>Set the length of the training sessions</source>
        <translation>Die Dauer der Übungen einstellen</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>5 Minutes is the recommended study interval</source>
        <translation>5 Minuten sind die empfohlene Übungsdauer</translation>
    </message>
    <message>
        <source>Starting Delay</source>
        <translation>Startverzögerung</translation>
    </message>
    <message>
        <source>Set the time you need to get ready before the Morse starts.</source>
        <translation>Die Zeit einstellen, die Sie brauchen, bis die Morsezeichen beginnen.</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Delay after Clicking Start before Morse Starts</source>
        <translation>Wartezeit nach „Start“, bis die Morsezeichen beginnen</translation>
    </message>
    <message>
        <source>Sound Card Setup</source>
        <translation>Soundkarte</translation>
    </message>
    <message>
        <source>Use Windows Callbacks</source>
        <translation>Windows-Callbacks verwenden</translation>
    </message>
    <message>
        <source>Change this setting if you cannot hear Morse or there are clicks in the audio.</source>
        <translation>Ändern Sie diese Einstellung, wenn Sie keine Morsezeichen hören oder es im Ton knackt.</translation>
    </message>
    <message>
        <source>Change the setting of this box and restart the application if you only hear a couple of Morse characters after pressing the Start button or you get clicks on the audio or you get an error in RichEdit.DLL.</source>
        <translation>Ändern Sie dieses Kästchen und starten Sie das Programm neu, wenn Sie nach „Start“ nur ein paar Morsezeichen hören, es im Ton knackt oder ein Fehler in RichEdit.DLL auftritt.</translation>
    </message>
    <message>
        <source>Learning Order</source>
        <translation>Lernreihenfolge</translation>
    </message>
    <message>
        <source>Use MFJ 418 Learning Order</source>
        <translation>Lernreihenfolge des MFJ 418</translation>
    </message>
    <message>
        <source>Favour Recent Additions</source>
        <translation>Neue Zeichen bevorzugen</translation>
    </message>
    <message>
        <source>Practise weak characters more</source>
        <translation>Schwache Zeichen öfter üben</translation>
    </message>
    <message>
        <source>Random groups send the characters you miss or recognise slowly more often, by your history.</source>
        <translation>Zufällige Zeichengruppen geben Zeichen, die Sie laut Ihrem Verlauf verfehlen oder langsam erkennen, öfter.</translation>
    </message>
    <message>
        <source>Speed Dither</source>
        <translation>Tempo-Schwankung</translation>
    </message>
    <message>
        <source>5 WPM</source>
        <translation>5 WpM</translation>
    </message>
    <message>
        <source>10 WPM</source>
        <translation>10 WpM</translation>
    </message>
    <message>
        <source>Straight key Fist</source>
        <translation>Handschrift der Handtaste</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Speak results</source>
        <translation>Ergebnisse ansagen</translation>
    </message>
    <message>
        <source>After Check Copy and after a drill, the accuracy, the characters missed most and the advice are spoken by speech-dispatcher.</source>
        <translation>Nach der Mitschrift-Prüfung und nach einem Drill sagt speech-dispatcher die Trefferquote, die am häufigsten verfehlten Zeichen und den Rat an.</translation>
    </message>
    <message>
        <source>Whether results can be spoken</source>
        <translation>Ob Ergebnisse angesagt werden können</translation>
    </message>
    <message>
        <source>Send results in Morse</source>
        <translation>Ergebnisse in Morse geben</translation>
    </message>
    <message>
        <source>After Check Copy and after a drill, the result is sent in Morse at your character speed with wide spacing (10 WPM effective): for example &quot;92 PCT MISSED Q Y REPEAT&quot;.</source>
        <translation>Nach der Mitschrift-Prüfung und nach einem Drill wird das Ergebnis in Ihrem Zeichentempo mit weiten Abständen (effektiv 10 WpM) gemorst, zum Beispiel „92 PCT MISSED Q Y REPEAT“.</translation>
    </message>
    <message>
        <source>Common Words</source>
        <translation>Häufige Wörter</translation>
    </message>
    <message>
        <source>Starting Letter of Words</source>
        <translation>Anfangsbuchstaben der Wörter</translation>
    </message>
    <message>
        <source>Uncheck the starting letter of words you do not want in the lesson</source>
        <translation>Anfangsbuchstaben der Wörter abwählen, die nicht in die Lektion sollen</translation>
    </message>
    <message>
        <source>Number of Words</source>
        <translation>Anzahl der Wörter</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Maximum Word Length</source>
        <translation>Größte Wortlänge</translation>
    </message>
    <message>
        <source>Session Length in minutes</source>
        <translation>Übungsdauer in Minuten</translation>
    </message>
    <message>
        <source>Starting Delay in seconds</source>
        <translation>Startverzögerung in Sekunden</translation>
    </message>
    <message>
        <source>The longest word a word-list session sends</source>
        <translation>Das längste Wort, das eine Übung mit Wortliste gibt</translation>
    </message>
    <message>
        <source>Add the characters in the MFJ 418&apos;s order instead of the standard one</source>
        <translation>Die Zeichen in der Reihenfolge des MFJ 418 statt der üblichen hinzunehmen</translation>
    </message>
    <message>
        <source>Send the characters added last more often</source>
        <translation>Die zuletzt hinzugekommenen Zeichen öfter geben</translation>
    </message>
    <message>
        <source>How far Speed Dither varies the speed</source>
        <translation>Wie stark die Tempo-Schwankung das Tempo ändert</translation>
    </message>
    <message>
        <source>How well the emulated straight key is sent</source>
        <translation>Wie sauber die nachgebildete Handtaste gegeben wird</translation>
    </message>
    <message>
        <source>How many words of the list a session draws from</source>
        <translation>Aus wie vielen Wörtern der Liste eine Übung schöpft</translation>
    </message>
    <message>
        <source>Sound Output</source>
        <translation>Tonausgabe</translation>
    </message>
    <message>
        <source>Rig Control Port device</source>
        <translation>Gerät der Schnittstelle zur Funkgerätesteuerung</translation>
    </message>
    <message>
        <source>The order in which characters join the lesson</source>
        <translation>Die Reihenfolge, in der Zeichen zur Lektion hinzukommen</translation>
    </message>
    <message>
        <source>Select the sound card that plays the Morse and the interfering stations.</source>
        <translation>Die Soundkarte wählen, die die Morsezeichen und die Störsender wiedergibt.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemvorgabe</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nicht angeschlossen)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close without keeping any change (Esc)</source>
        <translation>Schließen, ohne Änderungen zu übernehmen (Esc)</translation>
    </message>
</context>
<context>
    <name>TRigPortPicker</name>
    <message>
        <source>Rig Control Port</source>
        <translation>Schnittstelle zur Funkgerätesteuerung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Select a COM port to provide the rig control sginal.</source>
        <translation>Eine COM-Schnittstelle für das Steuersignal des Funkgeräts wählen.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>The serial port the chosen item opens.</source>
        <translation>Die serielle Schnittstelle, die der gewählte Eintrag öffnet.</translation>
    </message>
</context>
<context>
    <name>WaveOut</name>
    <message>
        <source>ALSA&apos;s configuration cannot be read: %1</source>
        <translation>ALSAs Konfiguration lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>ALSA&apos;s configuration cannot be read (it names no default device)</source>
        <translation>ALSAs Konfiguration lässt sich nicht lesen (sie nennt kein Standardgerät)</translation>
    </message>
    <message>
        <source>no sound output device: %1</source>
        <translation>kein Audioausgabegerät: %1</translation>
    </message>
    <message>
        <source>no sound output device</source>
        <translation>kein Audioausgabegerät</translation>
    </message>
    <message>
        <source>the sound system did not answer within %1 seconds</source>
        <translation>das Audiosystem hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>the sound output stopped while starting</source>
        <translation>die Tonausgabe brach beim Starten ab</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>unknown sound output &quot;%1&quot; (DORVANE_AUDIO takes %2)</source>
        <translation>unbekannte Tonausgabe „%1“ (DORVANE_AUDIO nimmt %2)</translation>
    </message>
    <message>
        <source>Check that a sound output device is connected and switched on, then press Start again.</source>
        <translation>Prüfen Sie, ob ein Audioausgabegerät angeschlossen und eingeschaltet ist, und drücken Sie dann erneut „Start“.</translation>
    </message>
    <message>
        <source>The trainer plays through a sound server. Start PulseAudio or PipeWire (for example &quot;systemctl --user start pipewire-pulse&quot; or &quot;pulseaudio --start&quot;) and press Start again, or run the trainer with DORVANE_AUDIO=virtual to use it without sound.</source>
        <translation>Der Trainer spielt über einen Soundserver. Starten Sie PulseAudio oder PipeWire (etwa mit „systemctl --user start pipewire-pulse“ oder „pulseaudio --start“) und drücken Sie erneut „Start“, oder starten Sie den Trainer mit DORVANE_AUDIO=virtual, um ihn ohne Ton zu nutzen.</translation>
    </message>
</context>
</TS>
