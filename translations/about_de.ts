<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutText</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>How to learn Morse code with this trainer</source>
        <translation>So lernen Sie Morsen mit diesem Trainer</translation>
    </message>
    <message>
        <source>The Dorvane method teaches you to copy Morse by ear
one character at a time, and always at the speed you
mean to reach in the end.</source>
        <translation>Die Dorvane-Methode bringt Ihnen bei, Morsezeichen
nach Gehör mitzuschreiben: ein Zeichen nach dem
anderen und immer in dem Tempo, das Sie am Ende
erreichen wollen.</translation>
    </message>
    <message>
        <source>1. Choose your target character speed under
&quot;Actual Character Speed&quot;. Start at that speed from
the very first lesson. Slow characters teach you to
count dots and dashes, and that habit has to be
unlearned later. At full speed each character is a
sound of its own, and that is what you want to hear.</source>
        <translation>1. Wählen Sie unter „Zeichentempo“ das Zeichentempo,
das Ihr Ziel ist, und beginnen Sie schon mit der
allerersten Lektion in diesem Tempo. Langsam gegebene
Zeichen verleiten dazu, Punkte und Striche zu zählen,
und diese Gewohnheit muss man später mühsam wieder
ablegen. Im vollen Tempo ist jedes Zeichen ein
eigenes Klangbild, und genau das sollen Sie hören.</translation>
    </message>
    <message>
        <source>2. Set the number of characters to two. The lesson
then holds the first two characters of the learning
order.</source>
        <translation>2. Stellen Sie die Anzahl der Zeichen auf zwei. Die
Lektion enthält dann die ersten beiden Zeichen der
Lernreihenfolge.</translation>
    </message>
    <message>
        <source>3. Set &quot;Display Delay&quot; to Hide, so that the text
shows only when the session is over and you cannot
read ahead of your paper copy. Press Start (F5), and
once the Morse begins, write down on paper every
character you hear. If you miss one, leave a gap and
go straight on to the next; do not stop to think.
The session stops by itself after five minutes.</source>
        <translation>3. Stellen Sie „Anzeigeverzögerung“ auf „Verbergen“,
damit der Text erst nach dem Ende der Übung erscheint
und Sie Ihrer Mitschrift auf Papier nicht vorauslesen
können. Drücken Sie Start (F5) und schreiben Sie,
sobald die Morsezeichen beginnen, jedes Zeichen, das
Sie hören, auf Papier mit. Verpassen Sie eines,
lassen Sie eine Lücke und machen Sie gleich mit dem
nächsten weiter; halten Sie nicht zum Nachdenken an.
Die Übung endet nach fünf Minuten von selbst.</translation>
    </message>
    <message>
        <source>4. Press Check Copy (toolbar or Progress menu), type
in what you wrote and press Check (Ctrl+Enter). The
trainer marks every wrong, missed and extra character
and works out the percentage you copied correctly.</source>
        <translation>4. Drücken Sie „Mitschrift prüfen“ (Werkzeugleiste
oder Menü „Fortschritt“), tippen Sie ein, was Sie
geschrieben haben, und drücken Sie „Prüfen“
(Ctrl+Enter). Der Trainer markiert jedes falsche,
fehlende und überzählige Zeichen und berechnet, wie
viel Prozent Sie richtig mitgeschrieben haben.</translation>
    </message>
    <message>
        <source>5. If you copied 90 percent or better, press &quot;Add the
next character&quot; (or raise the character spinner by
one). The next character of the order joins the
lesson; click it under the count to hear it and see
its dots and dashes. If you copied less, repeat the
session with the same characters.</source>
        <translation>5. Haben Sie 90 Prozent oder mehr richtig, drücken
Sie „Nächstes Zeichen hinzufügen“ (oder erhöhen Sie
die Zeichenzahl um eins). Das nächste Zeichen der
Reihenfolge kommt zur Lektion hinzu; klicken Sie es
unter der Anzahl an, um es zu hören und seine Punkte
und Striche zu sehen. Haben Sie weniger geschafft,
wiederholen Sie die Übung mit denselben Zeichen.</translation>
    </message>
    <message>
        <source>6. Expect your accuracy to drop each time a new
character joins the lesson, and expect it to recover
after a few sessions. This is normal and is part of
how the method works.</source>
        <translation>6. Rechnen Sie damit, dass Ihre Trefferquote jedes
Mal sinkt, wenn ein neues Zeichen hinzukommt, und
dass sie sich nach einigen Übungen wieder erholt. Das
ist normal und gehört zur Methode.</translation>
    </message>
    <message>
        <source>How fast will you progress? Everyone is different.
Some learners add a new character after one or two
sessions, others need many more. After the first
few characters you can estimate your own rate as a
number of hours per character, and from it the time
you will need for the whole alphabet. Do not compare
yourself with anyone else.</source>
        <translation>Wie schnell kommen Sie voran? Das ist bei jedem
anders. Manche nehmen schon nach ein oder zwei
Übungen ein neues Zeichen hinzu, andere brauchen viel
mehr. Nach den ersten Zeichen können Sie Ihr eigenes
Lerntempo in Stunden pro Zeichen abschätzen und
daraus die Zeit, die Sie für das ganze Alphabet
brauchen werden. Vergleichen Sie sich nicht mit
anderen.</translation>
    </message>
    <message>
        <source>The method rewards you all the time. You always copy
most of what you hear, and each step forward is a
single character, so the goal is never far away.</source>
        <translation>Die Methode belohnt Sie ständig. Sie schreiben immer
den größten Teil dessen mit, was Sie hören, und jeder
Schritt nach vorn ist nur ein einziges Zeichen: Das
Ziel ist also nie weit entfernt.</translation>
    </message>
    <message>
        <source>It only works if you test yourself honestly. Count
every character you missed or wrote wrongly, and
only move on when you really reach 90 percent.
Keep each session at least five minutes long: a
shorter one does not tell you whether you can keep
up your copy.</source>
        <translation>Sie funktioniert nur, wenn Sie sich ehrlich prüfen.
Zählen Sie jedes Zeichen, das Sie verpasst oder
falsch geschrieben haben, und gehen Sie erst weiter,
wenn Sie wirklich 90 Prozent erreichen. Üben Sie
jedes Mal mindestens fünf Minuten lang: Eine kürzere
Übung zeigt nicht, ob Sie Ihre Mitschrift
durchhalten.</translation>
    </message>
    <message>
        <source>The groups of characters have random lengths, from
one to eight characters. This gets you used to the
irregular rhythm of real text and makes the step
from groups to words much easier.</source>
        <translation>Die Zeichengruppen sind zufällig lang, von einem bis
zu acht Zeichen. So gewöhnen Sie sich an den
unregelmäßigen Rhythmus echter Texte, und der Schritt
von Gruppen zu Wörtern fällt viel leichter.</translation>
    </message>
    <message>
        <source>If the full speed is too much at first, leave the
character speed where it is and choose a lower
&quot;Effective Code Speed&quot;. Characters keep their full
speed and only the gaps between them grow longer.
Close the gaps again as your copy improves.</source>
        <translation>Ist das volle Tempo anfangs zu viel, lassen Sie das
Zeichentempo, wie es ist, und wählen Sie ein
niedrigeres „Effektives Tempo“ (Farnsworth). Die
Zeichen behalten ihr volles Tempo, nur die Pausen
zwischen ihnen werden länger. Verkürzen Sie die
Pausen wieder, sobald Ihre Mitschrift besser wird.</translation>
    </message>
    <message>
        <source>Practise a little every day rather than a lot once a
week. Two or three sessions a day, with a short rest
between them, work better than an hour at a time.</source>
        <translation>Üben Sie lieber jeden Tag ein wenig als einmal in der
Woche viel. Zwei oder drei Übungen am Tag mit einer
kurzen Pause dazwischen bringen mehr als eine Stunde
am Stück.</translation>
    </message>
    <message>
        <source>When copying in quiet conditions becomes easy, add
noise, a weaker signal, fading or the interfering
stations. Real signals are seldom clean, and the
practice will pay off when you listen on the bands.</source>
        <translation>Wenn Ihnen das Mitschreiben unter ruhigen Bedingungen
leichtfällt, nehmen Sie Rauschen, ein schwächeres
Signal, Schwund (QSB) oder die Störsender (QRM)
hinzu. Echte Signale sind selten sauber, und die
Übung zahlt sich aus, wenn Sie auf den Bändern hören.</translation>
    </message>
    <message>
        <source>Once you know every character, the Words and QSO&apos;s
buttons appear on the toolbar. Practise on common
words first, then on sample contacts. In contacts,
pay special attention to call signs, locations and
numerals: they cannot be guessed from the context,
so you have to copy every character of them.</source>
        <translation>Sobald Sie alle Zeichen kennen, erscheinen die
Schaltflächen „Wörter“ und „QSOs“ in der
Werkzeugleiste. Üben Sie zuerst mit häufigen Wörtern,
dann mit Beispiel-QSOs. Achten Sie in QSOs besonders
auf Rufzeichen, Orte und Zahlen: Sie lassen sich
nicht aus dem Zusammenhang erraten, deshalb müssen
Sie jedes ihrer Zeichen mitschreiben.</translation>
    </message>
    <message>
        <source>Progress (toolbar or Progress menu) charts the
accuracy of your checked sessions by date and the
characters you have learnt, lists your weakest
characters, and exports every session to a CSV file
for a spreadsheet.</source>
        <translation>„Fortschritt“ (Werkzeugleiste oder Menü
„Fortschritt“) zeigt die Trefferquote Ihrer geprüften
Übungen nach Datum und die gelernten Zeichen im
Diagramm, listet Ihre schwächsten Zeichen auf und
exportiert alle Übungen in eine CSV-Datei für eine
Tabellenkalkulation.</translation>
    </message>
    <message>
        <source>The keys: F5 Start, Esc Stop, F6 Words, F7 QSO&apos;s,
Ctrl+O Text File, Ctrl+R Record Audio File, Ctrl+,
Setup, F1 Help, Ctrl+Q Finish. Tab moves between
the controls and the arrow keys within a group.</source>
        <translation>Die Tasten: F5 Start, Esc Stopp, F6 Wörter, F7 QSOs,
Ctrl+O Textdatei, Ctrl+R Audiodatei aufnehmen, Ctrl+,
Einstellungen, F1 Hilfe, Ctrl+Q Beenden. Tab wechselt
zwischen den Bedienelementen, die Pfeiltasten
wechseln innerhalb einer Gruppe.</translation>
    </message>
    <message>
        <source>No sound? Choose the sound card under &quot;Sound
Output&quot; on the setup dialog&apos;s General Setup page.</source>
        <translation>Kein Ton? Wählen Sie die Soundkarte unter
„Tonausgabe“ auf der Seite „Allgemein“ des
Einstellungsdialogs.</translation>
    </message>
    <message>
        <source>The trainer can also be run from the command line:
dorvane-trainer --start starts a session in the
running trainer, --stop stops it, --record FILE
records the next one, and --render writes a lesson
to a sound file; --help lists them all.</source>
        <translation>Der Trainer lässt sich auch von der Kommandozeile aus
bedienen: dorvane-trainer --start startet eine Übung
im laufenden Trainer, --stop beendet sie, --record
DATEI nimmt die nächste auf, und --render schreibt
eine Lektion in eine Audiodatei; --help zeigt alle
Optionen.</translation>
    </message>
    <message>
        <source>When you can copy words and contacts at your target
speed, go on the air and listen to real stations.</source>
        <translation>Wenn Sie Wörter und QSOs in Ihrem Zieltempo
mitschreiben können, hören Sie auf den Bändern echten
Stationen zu.</translation>
    </message>
    <message>
        <source>Good luck with your Morse, and enjoy it!</source>
        <translation>Viel Erfolg und viel Freude beim Morsen!</translation>
    </message>
    <message>
        <source>See &quot;Reporting problems&quot; in the README</source>
        <translation>Siehe „Reporting problems“ in der README</translation>
    </message>
</context>
<context>
    <name>FirstSessionsGuide</name>
    <message>
        <source>First sessions: copy on paper, check your copy, add a character at 90 % or better.</source>
        <translation>Erste Übungen: auf Papier mitschreiben, Mitschrift prüfen, ab 90 % ein Zeichen hinzunehmen.</translation>
    </message>
    <message>
        <source>%1Press Start (F5) and write down on paper every character you hear; for one you miss, leave a gap and go straight on.</source>
        <extracomment>%1: the sentence on clicking the newest character (with a space after it), or nothing</extracomment>
        <translation>%1Drücken Sie Start (F5) und schreiben Sie jedes Zeichen, das Sie hören, auf Papier mit; lassen Sie für ein verpasstes Zeichen eine Lücke und machen Sie gleich weiter.</translation>
    </message>
    <message>
        <source>Click the newest character under the count to hear it. </source>
        <translation>Klicken Sie das neueste Zeichen unter der Anzahl an, um es zu hören. </translation>
    </message>
    <message>
        <source>Write down on paper every character you hear; for one you miss, leave a gap and go straight on. Do not stop to think.</source>
        <translation>Schreiben Sie jedes Zeichen, das Sie hören, auf Papier mit; lassen Sie für ein verpasstes Zeichen eine Lücke und machen Sie gleich weiter. Halten Sie nicht zum Nachdenken an.</translation>
    </message>
    <message>
        <source>Now press Check Copy, type in what you wrote and press Check (Ctrl+Enter): it marks every wrong, missed and extra character and gives your percentage.</source>
        <translation>Drücken Sie jetzt „Mitschrift prüfen“, tippen Sie ein, was Sie geschrieben haben, und drücken Sie „Prüfen“ (Ctrl+Enter): Jedes falsche, fehlende und überzählige Zeichen wird markiert, und Sie erhalten Ihren Prozentwert.</translation>
    </message>
    <message>
        <source>90 % or better: add the next character as Check Copy offers (or raise Characters by one). Your accuracy drops as a character joins, and recovers.</source>
        <translation>90 % oder mehr: Nehmen Sie das nächste Zeichen hinzu, wie „Mitschrift prüfen“ es anbietet (oder erhöhen Sie „Zeichen“ um eins). Ihre Trefferquote sinkt, wenn ein Zeichen hinzukommt, und erholt sich wieder.</translation>
    </message>
    <message>
        <source>Below 90 %: repeat the session with the same characters (F5). Count every miss honestly, and move on only when you really reach 90 %.</source>
        <translation>Unter 90 %: Wiederholen Sie die Übung mit denselben Zeichen (F5). Zählen Sie jeden Fehler ehrlich, und gehen Sie erst weiter, wenn Sie wirklich 90 % erreichen.</translation>
    </message>
    <message>
        <source>The text stays hidden until the session is over (Display Delay &quot;Hide&quot;), so you cannot read ahead of your copy.</source>
        <translation>Der Text bleibt bis zum Ende der Übung verborgen (Anzeigeverzögerung „Verbergen“), damit Sie Ihrer Mitschrift nicht vorauslesen können.</translation>
    </message>
    <message>
        <source>The method hides the text until the session is over, so you cannot read ahead of your copy.</source>
        <translation>Die Methode verbirgt den Text bis zum Ende der Übung, damit Sie Ihrer Mitschrift nicht vorauslesen können.</translation>
    </message>
</context>
<context>
    <name>FirstSessionsGuidePanel</name>
    <message>
        <source>Hide the Text</source>
        <translation>Text verbergen</translation>
    </message>
    <message>
        <source>Keep Showing It</source>
        <translation>Weiter anzeigen</translation>
    </message>
    <message>
        <source>First Sessions &amp;Guide</source>
        <translation>&amp;Leitfaden für die ersten Übungen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>First sessions guide</source>
        <translation>Leitfaden für die ersten Übungen</translation>
    </message>
    <message>
        <source>What to do now in your first sessions, and why</source>
        <translation>Was in Ihren ersten Übungen jetzt zu tun ist, und warum</translation>
    </message>
    <message>
        <source>Dismiss the guide</source>
        <translation>Leitfaden ausblenden</translation>
    </message>
    <message>
        <source>Puts the guide away; the Help menu shows it again</source>
        <translation>Blendet den Leitfaden aus; das Menü „Hilfe“ zeigt ihn wieder an</translation>
    </message>
    <message>
        <source>Sets Display Delay to Hide: the text shows when the session is over</source>
        <translation>Stellt die Anzeigeverzögerung auf „Verbergen“: Der Text erscheint am Ende der Übung</translation>
    </message>
    <message>
        <source>Keeps the Display Delay chosen; the text shows while it is sent</source>
        <translation>Behält die gewählte Anzeigeverzögerung bei; der Text erscheint, während er gesendet wird</translation>
    </message>
    <message>
        <source>What to do in your first sessions, above the copy area, while the lesson holds up to %1 characters</source>
        <translation>Was in Ihren ersten Übungen zu tun ist, über dem Textfeld, solange die Lektion bis zu %1 Zeichen enthält</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Dorvane Method Trainer</source>
        <translation>Über Dorvane Method Trainer</translation>
    </message>
    <message>
        <source>A Dorvane Method CW Trainer by Pardune</source>
        <translation>Dorvane Method CW Trainer von Pardune</translation>
    </message>
    <message>
        <source>This trainer follows the Dorvane method: learning to copy Morse code by ear, one character at a time, always at the full target speed.</source>
        <translation>Dieser Trainer folgt der Dorvane-Methode: Morsezeichen nach Gehör mitschreiben lernen, ein Zeichen nach dem anderen, immer im vollen Zieltempo.</translation>
    </message>
    <message>
        <source>Learning with the Dorvane method (help page)</source>
        <translation>Lernen mit der Dorvane-Methode (Hilfeseite)</translation>
    </message>
    <message>
        <source>Click here to see the Website</source>
        <translation>Hier klicken, um die Webseite zu sehen</translation>
    </message>
    <message>
        <source>Opens the trainer&apos;s help page in your web browser</source>
        <translation>Öffnet die Hilfeseite des Trainers in Ihrem Webbrowser</translation>
    </message>
    <message>
        <source>Guide to the method</source>
        <translation>Anleitung zur Methode</translation>
    </message>
    <message>
        <source>How to learn with this trainer, from the first session on</source>
        <translation>Wie Sie mit diesem Trainer lernen, von der ersten Übung an</translation>
    </message>
    <message>
        <source>Guide scroll bar</source>
        <translation>Bildlaufleiste der Anleitung</translation>
    </message>
    <message>
        <source>Scrolls the guide</source>
        <translation>Rollt die Anleitung</translation>
    </message>
    <message>
        <source>MP3 Recording</source>
        <translation>MP3-Aufnahme</translation>
    </message>
    <message>
        <source>Comments and Bug Reports to:</source>
        <translation>Anmerkungen und Fehlerberichte an:</translation>
    </message>
    <message>
        <source>How to record sessions as MP3 files</source>
        <translation>Wie Sie Übungen als MP3-Dateien aufnehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the about box</source>
        <translation>Schließt das Info-Fenster</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Dorvane Method Trainer Help</source>
        <translation>Hilfe zu Dorvane Method Trainer</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>How to learn with this trainer and what each control does</source>
        <translation>Wie Sie mit diesem Trainer lernen und wozu jedes Bedienelement dient</translation>
    </message>
    <message>
        <source>Help page scroll bar</source>
        <translation>Bildlaufleiste der Hilfeseite</translation>
    </message>
    <message>
        <source>Scrolls the help page</source>
        <translation>Rollt die Hilfeseite</translation>
    </message>
    <message>
        <source>Help page side scroll bar</source>
        <translation>Waagerechte Bildlaufleiste der Hilfeseite</translation>
    </message>
    <message>
        <source>Scrolls the help page sideways</source>
        <translation>Rollt die Hilfeseite seitwärts</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the help window</source>
        <translation>Schließt das Hilfefenster</translation>
    </message>
    <message>
        <source>No web browser opened the help page, so it is shown here (%1).</source>
        <translation>Kein Webbrowser hat die Hilfeseite geöffnet, deshalb wird sie hier gezeigt (%1).</translation>
    </message>
    <message>
        <source>The help page is not installed: %1 is missing.</source>
        <translation>Die Hilfeseite ist nicht installiert: %1 fehlt.</translation>
    </message>
</context>
</TS>
