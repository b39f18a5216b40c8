<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DrillItems</name>
    <message>
        <source>The lesson has no character to drill.</source>
        <translation>Die Lektion hat kein Zeichen für einen Drill.</translation>
    </message>
    <message>
        <source>No word of %1 to %2 letters in the word list is made of this lesson&apos;s characters: drill characters or call signs until the lesson has more.</source>
        <translation>Kein Wort der Wortliste mit %1 bis %2 Buchstaben besteht aus den Zeichen dieser Lektion: Üben Sie Zeichen oder Rufzeichen, bis die Lektion mehr hat.</translation>
    </message>
    <message>
        <source>This lesson has no letter yet to make a call sign of.</source>
        <translation>Diese Lektion hat noch keinen Buchstaben, aus dem sich ein Rufzeichen bilden ließe.</translation>
    </message>
</context>
<context>
    <name>DrillKinds</name>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Every character recognised at once.</source>
        <translation>Jedes Zeichen sofort erkannt.</translation>
    </message>
    <message>
        <source>the lesson&apos;s characters</source>
        <translation>die Zeichen der Lektion</translation>
    </message>
    <message>
        <source>Short words</source>
        <translation>Kurze Wörter</translation>
    </message>
    <message>
        <source>Short word</source>
        <translation>Kurzes Wort</translation>
    </message>
    <message>
        <source>Every word recognised at once.</source>
        <translation>Jedes Wort sofort erkannt.</translation>
    </message>
    <message>
        <source>short words of them (2 to 5 letters, from the word list)</source>
        <translation>kurze Wörter daraus (2 bis 5 Buchstaben, aus der Wortliste)</translation>
    </message>
    <message>
        <source>Call signs</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>Call sign</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>Every call sign recognised at once.</source>
        <translation>Jedes Rufzeichen sofort erkannt.</translation>
    </message>
    <message>
        <source>call signs made of them</source>
        <translation>Rufzeichen daraus</translation>
    </message>
</context>
<context>
    <name>FistStatistics</name>
    <message>
        <source>dots</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>dashes</source>
        <translation>Striche</translation>
    </message>
    <message>
        <source>spaces between elements</source>
        <translation>Pausen zwischen den Elementen</translation>
    </message>
    <message>
        <source>character spaces</source>
        <translation>Zeichenpausen</translation>
    </message>
    <message>
        <source>word spaces</source>
        <translation>Wortpausen</translation>
    </message>
    <message>
        <source>Key a few words to have your fist measured.</source>
        <translation>Geben Sie ein paar Wörter, um Ihre Handschrift messen zu lassen.</translation>
    </message>
    <message>
        <source>Your dashes are short: %1 times a dot instead of %2.</source>
        <translation>Ihre Striche sind zu kurz: %1 Punktlängen statt %2.</translation>
    </message>
    <message>
        <source>Your dashes are long: %1 times a dot instead of %2.</source>
        <translation>Ihre Striche sind zu lang: %1 Punktlängen statt %2.</translation>
    </message>
    <message>
        <source>Your %1 are short: %2 units instead of %3.</source>
        <translation>Ihre %1 sind zu kurz: %2 Einheiten statt %3.</translation>
    </message>
    <message>
        <source>Your %1 are long: %2 units instead of %3.</source>
        <translation>Ihre %1 sind zu lang: %2 Einheiten statt %3.</translation>
    </message>
    <message>
        <source>Your %1 are uneven: they vary by %2 units around %3.</source>
        <translation>Ihre %1 sind ungleichmäßig: Sie streuen mit %2 Einheiten um %3.</translation>
    </message>
    <message>
        <source>Your timing is good: every measure is within a fifth of the ideal.</source>
        <translation>Ihr Timing ist gut: Jeder Wert liegt innerhalb eines Fünftels vom Ideal.</translation>
    </message>
</context>
<context>
    <name>TFistChart</name>
    <message>
        <source>Dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Dash</source>
        <translation>Strich</translation>
    </message>
    <message>
        <source>Element space</source>
        <translation>Elementpause</translation>
    </message>
    <message>
        <source>Character space</source>
        <translation>Zeichenpause</translation>
    </message>
    <message>
        <source>Word space</source>
        <translation>Wortpause</translation>
    </message>
    <message>
        <source>Fist chart</source>
        <translation>Diagramm der Handschrift</translation>
    </message>
    <message>
        <source>Nothing keyed yet</source>
        <translation>Noch nichts gegeben</translation>
    </message>
    <message>
        <source>Speed %1 wpm</source>
        <translation>Tempo %1 WpM</translation>
    </message>
    <message>
        <source>, dash %1 times a dot</source>
        <translation>, Strich %1 Punktlängen</translation>
    </message>
</context>
<context>
    <name>TRecognitionForm</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>What the drill plays: %1</source>
        <translation>Was der Drill spielt: %1</translation>
    </message>
    <message>
        <source>Press Space or Enter to start</source>
        <translation>Zum Starten Leertaste oder Eingabe drücken</translation>
    </message>
    <message>
        <source>?  (%1 to go)</source>
        <translation>?  (noch %1)</translation>
    </message>
    <message>
        <source>Instant Recognition</source>
        <translation>Sofort erkennen</translation>
    </message>
    <message>
        <source>Type each item as soon as you recognise it: a character by its key, a word or call sign in full, then Enter. The time from the end of its sound to your first key is measured; a missed or slow item comes again. Space or Enter starts the drill; Space plays the item again: its time then runs from the end of that playing, and it comes again as a slow item does.</source>
        <translation>Tippen Sie jedes Element, sobald Sie es erkennen: ein Zeichen mit seiner Taste, ein Wort oder Rufzeichen ganz, dann Eingabe. Gemessen wird die Zeit vom Ende seines Tons bis zu Ihrem ersten Tastendruck; ein verfehltes oder langsames Element kommt wieder. Leertaste oder Eingabe startet den Drill; die Leertaste spielt das Element noch einmal: Seine Zeit läuft dann ab dem Ende dieser Wiedergabe, und es kommt wieder wie ein langsames Element.</translation>
    </message>
    <message>
        <source>&amp;Drill:</source>
        <translation>&amp;Drill:</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Drill</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>A slower answer comes again; a new character is offered only when the newest is recognised faster (%1 to %2 ms)</source>
        <translation>Eine langsamere Antwort kommt wieder; ein neues Zeichen kommt erst hinzu, wenn das neueste schneller erkannt wird (%1 bis %2 ms)</translation>
    </message>
    <message>
        <source>Recognition &amp;limit:</source>
        <translation>Erkennungs&amp;grenze:</translation>
    </message>
    <message>
        <source>Recognition limit</source>
        <translation>Erkennungsgrenze</translation>
    </message>
    <message>
        <source>The drill: Space or Enter starts it; type each item as you recognise it; Space plays the item again</source>
        <translation>Der Drill: Leertaste oder Eingabe startet ihn; tippen Sie jedes Element, sobald Sie es erkennen; die Leertaste spielt das Element noch einmal</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Median der Zeit</translation>
    </message>
    <message>
        <source>At once</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Recognition results</source>
        <translation>Ergebnisse der Erkennung</translation>
    </message>
    <message>
        <source>Per item: how often it was right, its median time and how often it was right at once (within the limit, heard once)</source>
        <translation>Je Element: wie oft es richtig war, der Median seiner Zeit und wie oft es sofort richtig war (innerhalb der Grenze, einmal gehört)</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Neu starten</translation>
    </message>
    <message>
        <source>A new drill, ready to start (the answers of one in progress are kept)</source>
        <translation>Ein neuer Drill, bereit zum Start (die Antworten eines laufenden werden behalten)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this window (Esc); the answers of a drill in progress are kept</source>
        <translation>Dieses Fenster schließen (Esc); die Antworten eines laufenden Drills werden behalten</translation>
    </message>
    <message>
        <source>No sound output: the drill cannot be heard.</source>
        <translation>Keine Tonausgabe: Der Drill ist nicht zu hören.</translation>
    </message>
    <message>
        <source>Listen...</source>
        <translation>Zuhören …</translation>
    </message>
    <message>
        <source>Kept: the 1 answer of the unfinished drill.</source>
        <translation>Behalten: die 1 Antwort des unvollendeten Drills.</translation>
    </message>
    <message>
        <source>Kept: the %1 answers of the unfinished drill.</source>
        <translation>Behalten: die %1 Antworten des unvollendeten Drills.</translation>
    </message>
    <message>
        <source>%1: right, %2 ms</source>
        <translation>%1: richtig, %2 ms</translation>
    </message>
    <message>
        <source>%1, not %2 (%3 ms)</source>
        <translation>%1, nicht %2 (%3 ms)</translation>
    </message>
    <message>
        <source>, slow: over the %1 ms limit</source>
        <translation>, langsam: über der Grenze von %1 ms</translation>
    </message>
    <message>
        <source>, heard %1 times</source>
        <translation>, %1-mal gehört</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Drill finished: %1 percent right.</source>
        <translation>Drill beendet: %1 Prozent richtig.</translation>
    </message>
    <message>
        <source>1 answer was slower than the %1 ms limit.</source>
        <translation>1 Antwort war langsamer als die Grenze von %1 ms.</translation>
    </message>
    <message>
        <source>%1 answers were slower than the %2 ms limit.</source>
        <translation>%1 Antworten waren langsamer als die Grenze von %2 ms.</translation>
    </message>
    <message>
        <source>1 answer was given after hearing the item again.</source>
        <translation>1 Antwort kam nach erneutem Anhören des Elements.</translation>
    </message>
    <message>
        <source>%1 answers were given after hearing the item again.</source>
        <translation>%1 Antworten kamen nach erneutem Anhören des Elements.</translation>
    </message>
    <message>
        <source>Practise %1 more.</source>
        <translation>Mehr üben: %1.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>TSendingPracticeForm</name>
    <message>
        <source>Sending Practice</source>
        <translation>Gebeübung</translation>
    </message>
    <message>
        <source>Keyboard: straight key</source>
        <translation>Tastatur: Handtaste</translation>
    </message>
    <message>
        <source>Keyboard: paddle</source>
        <translation>Tastatur: Paddle</translation>
    </message>
    <message>
        <source>Serial port: straight key</source>
        <translation>Serielle Schnittstelle: Handtaste</translation>
    </message>
    <message>
        <source>Serial port: paddle</source>
        <translation>Serielle Schnittstelle: Paddle</translation>
    </message>
    <message>
        <source>What you key with: the keyboard, or a key or paddle on the rig port</source>
        <translation>Womit Sie geben: die Tastatur oder eine Taste bzw. ein Paddle an der Funkgeräteschnittstelle</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Mode A</source>
        <translation>Modus A</translation>
    </message>
    <message>
        <source>Mode B</source>
        <translation>Modus B</translation>
    </message>
    <message>
        <source>The paddle keyer&apos;s mode: B sends one more element when a squeeze is let go</source>
        <translation>Der Modus des Paddle-Keyers: B gibt ein Element mehr, wenn ein Squeeze losgelassen wird</translation>
    </message>
    <message>
        <source>Keyer mode</source>
        <translation>Keyer-Modus</translation>
    </message>
    <message>
        <source> wpm</source>
        <translation> WpM</translation>
    </message>
    <message>
        <source>Keyer speed</source>
        <translation>Keyer-Tempo</translation>
    </message>
    <message>
        <source>The paddle keyer&apos;s speed, and where the decoder starts</source>
        <translation>Das Tempo des Paddle-Keyers und das Anfangstempo des Decoders</translation>
    </message>
    <message>
        <source>Sidetone</source>
        <translation>Mithörton</translation>
    </message>
    <message>
        <source>Hear a tone at the lesson pitch as you key</source>
        <translation>Beim Geben einen Ton in der Tonhöhe der Lektion hören</translation>
    </message>
    <message>
        <source>Key the rig</source>
        <translation>Funkgerät tasten</translation>
    </message>
    <message>
        <source>Key the transmitter on the rig port&apos;s DTR and RTS lines as you send</source>
        <translation>Beim Geben den Sender über die DTR- und RTS-Leitungen der Funkgeräteschnittstelle tasten</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Start a new practice</source>
        <translation>Eine neue Übung beginnen</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Taste:</translation>
    </message>
    <message>
        <source>Keying area</source>
        <translation>Gebefeld</translation>
    </message>
    <message>
        <source>Decoded text</source>
        <translation>Dekodierter Text</translation>
    </message>
    <message>
        <source>What you keyed, decoded</source>
        <translation>Was Sie gegeben haben, dekodiert</translation>
    </message>
    <message>
        <source>Decoded text scroll bar</source>
        <translation>Bildlaufleiste des dekodierten Textes</translation>
    </message>
    <message>
        <source>Scrolls the decoded text</source>
        <translation>Blättert im dekodierten Text</translation>
    </message>
    <message>
        <source>Being keyed</source>
        <translation>Wird gegeben</translation>
    </message>
    <message>
        <source>Text to send back</source>
        <translation>Zurückzugebender Text</translation>
    </message>
    <message>
        <source>The session&apos;s text, to be keyed back</source>
        <translation>Der Text der Übung, der zurückgegeben werden soll</translation>
    </message>
    <message>
        <source>Text to send back scroll bar</source>
        <translation>Bildlaufleiste des zurückzugebenden Textes</translation>
    </message>
    <message>
        <source>Scrolls the text to send back</source>
        <translation>Blättert im zurückzugebenden Text</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Bewerten</translation>
    </message>
    <message>
        <source>Compare what you sent with the session&apos;s text</source>
        <translation>Vergleichen, was Sie gegeben haben, mit dem Text der Übung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this window (Esc); the practice is kept</source>
        <translation>Dieses Fenster schließen (Esc); die Übung wird behalten</translation>
    </message>
    <message>
        <source>Key with the paddle on the rig port: CTS the dot, DSR the dash, the common on DTR (held high; the rig keys on RTS).</source>
        <translation>Mit dem Paddle an der Funkgeräteschnittstelle geben: CTS der Punkt, DSR der Strich, der gemeinsame Kontakt an DTR (auf High gehalten; das Funkgerät tastet über RTS).</translation>
    </message>
    <message>
        <source>Key with the straight key on the rig port: CTS against DTR (held high; the rig keys on RTS).</source>
        <translation>Mit der Handtaste an der Funkgeräteschnittstelle geben: CTS gegen DTR (auf High gehalten; das Funkgerät tastet über RTS).</translation>
    </message>
    <message>
        <source>Click here, then key: Left Ctrl (or ,) is the dot paddle, Right Ctrl (or .) the dash paddle.</source>
        <translation>Hier klicken, dann geben: Strg links (oder ,) ist das Punkt-Paddle, Strg rechts (oder .) das Strich-Paddle.</translation>
    </message>
    <message>
        <source>Click here, then key with the Space bar.</source>
        <translation>Hier klicken, dann mit der Leertaste geben.</translation>
    </message>
    <message>
        <source>Send it back: %1</source>
        <translation>Zurückgeben: %1</translation>
    </message>
    <message>
        <source>Sending Practice - Send It Back</source>
        <translation>Gebeübung - Zurückgeben</translation>
    </message>
    <message>
        <source>%1 %: %2 of %3 characters right, %4 wrong, %5 missed, %6 extra.</source>
        <translation>%1 %: %2 von %3 Zeichen richtig, %4 falsch, %5 fehlend, %6 zusätzlich.</translation>
    </message>
    <message>
        <source>No serial port to key on: choose one under &quot;Rig Control Port&quot; in Setup.</source>
        <translation>Keine serielle Schnittstelle zum Geben: Wählen Sie eine unter „Schnittstelle zur Funkgerätesteuerung“ in den Einstellungen.</translation>
    </message>
    <message>
        <source>The serial port cannot be read: %1</source>
        <translation>Die serielle Schnittstelle kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No sidetone: %1</source>
        <translation>Kein Mithörton: %1</translation>
    </message>
    <message>
        <source>No sidetone: this sound output cannot play one.</source>
        <translation>Kein Mithörton: Diese Tonausgabe kann keinen wiedergeben.</translation>
    </message>
</context>
</TS>
