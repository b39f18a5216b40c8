<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>HistoryTidying</name>
    <message>
        <source>no session is chosen</source>
        <translation>keine Übung ist ausgewählt</translation>
    </message>
    <message>
        <source>Delete 1 chosen session and its checks from the history? A copy of the whole history as it is now is kept beside it first.</source>
        <translation>1 ausgewählte Übung und ihre Prüfungen aus dem Verlauf löschen? Zuvor wird eine Kopie des ganzen Verlaufs, wie er jetzt ist, daneben abgelegt.</translation>
    </message>
    <message>
        <source>Delete %1 chosen sessions and their checks from the history? A copy of the whole history as it is now is kept beside it first.</source>
        <translation>%1 ausgewählte Übungen und ihre Prüfungen aus dem Verlauf löschen? Zuvor wird eine Kopie des ganzen Verlaufs, wie er jetzt ist, daneben abgelegt.</translation>
    </message>
    <message>
        <source>Start the history afresh? Its %1, every drill and its %2 are taken out of it. A copy of the whole history as it is now is kept beside it first.</source>
        <translation>Den Verlauf neu beginnen? Seine %1, alle Drills und seine %2 werden daraus entfernt. Zuvor wird eine Kopie des ganzen Verlaufs, wie er jetzt ist, daneben abgelegt.</translation>
    </message>
    <message>
        <source>1 session</source>
        <translation>1 Übung</translation>
    </message>
    <message>
        <source>%1 sessions</source>
        <translation>%1 Übungen</translation>
    </message>
    <message>
        <source>1 sending practice</source>
        <translation>1 Gebeübung</translation>
    </message>
    <message>
        <source>%1 sending practices</source>
        <translation>%1 Gebeübungen</translation>
    </message>
    <message>
        <source>Done. The history as it was is kept in %1.</source>
        <translation>Erledigt. Der bisherige Verlauf ist in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>Nichts wurde geändert: %1.</translation>
    </message>
    <message>
        <source>The history could not be changed: %1. It is as it was; a copy is kept in %2.</source>
        <translation>Der Verlauf konnte nicht geändert werden: %1. Er ist unverändert; eine Kopie liegt in %2.</translation>
    </message>
</context>
<context>
    <name>ProgressModule</name>
    <message>
        <source>the trainer&apos;s progress module</source>
        <translation>das Fortschrittsmodul des Trainers</translation>
    </message>
</context>
<context>
    <name>ResultSummary</name>
    <message>
        <source>period</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>slash</source>
        <translation>Schrägstrich</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>Gleichheitszeichen</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>Bindestrich</translation>
    </message>
    <message>
        <source>apostrophe</source>
        <translation>Apostroph</translation>
    </message>
    <message>
        <source>open bracket</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>close bracket</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>colon</source>
        <translation>Doppelpunkt</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>quote</source>
        <translation>Anführungszeichen</translation>
    </message>
    <message>
        <source>at</source>
        <translation>At-Zeichen</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>Ausrufezeichen</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>Und-Zeichen</translation>
    </message>
    <message>
        <source>dollar</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>underscore</source>
        <translation>Unterstrich</translation>
    </message>
    <message>
        <source>word space</source>
        <translation>Wortabstand</translation>
    </message>
    <message>
        <source>you are ready for the next character</source>
        <translation>Sie sind bereit für das nächste Zeichen</translation>
    </message>
    <message>
        <source>repeat this lesson before adding a character</source>
        <translation>Wiederholen Sie diese Lektion, bevor ein Zeichen hinzukommt</translation>
    </message>
    <message>
        <source>every character is in the lesson</source>
        <translation>Alle Zeichen sind in der Lektion</translation>
    </message>
    <message>
        <source>try the next faster effective speed</source>
        <translation>Versuchen Sie das nächsthöhere effektive Tempo</translation>
    </message>
    <message>
        <source>stay at this speed until you copy 90 percent or better</source>
        <translation>Bleiben Sie bei diesem Tempo, bis Sie 90 Prozent oder mehr mitschreiben</translation>
    </message>
    <message>
        <source>practise %1 in Instant Recognition before adding a character</source>
        <translation>Üben Sie %1 in „Sofort erkennen“, bevor ein Zeichen hinzukommt</translation>
    </message>
    <message>
        <source>every character was recognised at once</source>
        <translation>Jedes Zeichen wurde sofort erkannt</translation>
    </message>
    <message>
        <source>practise %1 more</source>
        <translation>Üben Sie %1 noch mehr</translation>
    </message>
    <message>
        <source>Drill accuracy %1 percent.</source>
        <translation>Drill-Trefferquote %1 Prozent.</translation>
    </message>
    <message>
        <source>Accuracy %1 percent.</source>
        <translation>Trefferquote %1 Prozent.</translation>
    </message>
    <message>
        <source>Missed most: %1.</source>
        <translation>Am häufigsten verfehlt: %1.</translation>
    </message>
    <message>
        <source>Advice: %1.</source>
        <translation>Rat: %1.</translation>
    </message>
</context>
<context>
    <name>SessionHistory</name>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt is missing</source>
        <translation>Der SQLite-Treiber von Qt fehlt</translation>
    </message>
    <message>
        <source>%1 cannot be opened</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 ist beschädigt</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 was written by a newer trainer (schema %2)</source>
        <translation>%1 wurde von einem neueren Trainer geschrieben (Schema %2)</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be moved aside</source>
        <translation>%1 ist beschädigt und kann nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>The session history %1 is damaged. It is kept as %2, and a new history is started.</source>
        <translation>Der Übungsverlauf %1 ist beschädigt. Er wird als %2 aufbewahrt, und ein neuer Verlauf wird begonnen.</translation>
    </message>
    <message>
        <source>%1 cannot be brought to schema %2</source>
        <translation>%1 kann nicht auf Schema %2 gebracht werden</translation>
    </message>
    <message>
        <source>The session could not be kept</source>
        <translation>Die Übung konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The practice could not be kept</source>
        <translation>Die Gebeübung konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The check could not be kept</source>
        <translation>Die Prüfung konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The drill could not be kept</source>
        <translation>Der Drill konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The history is not open</source>
        <translation>Der Verlauf ist nicht geöffnet</translation>
    </message>
    <message>
        <source>No copy of the history could be made</source>
        <translation>Es konnte keine Kopie des Verlaufs angelegt werden</translation>
    </message>
    <message>
        <source>No copy of the history could be written to %1</source>
        <translation>Es konnte keine Kopie des Verlaufs nach %1 geschrieben werden</translation>
    </message>
    <message>
        <source>The history could not be changed</source>
        <translation>Der Verlauf konnte nicht geändert werden</translation>
    </message>
</context>
<context>
    <name>SessionJournal</name>
    <message>
        <source>the progress module is not there</source>
        <translation>das Fortschrittsmodul ist nicht vorhanden</translation>
    </message>
    <message>
        <source>The session history cannot be used: %1.

The trainer carries on without it and leaves the file as it is.</source>
        <translation>Der Übungsverlauf kann nicht benutzt werden: %1.

Der Trainer arbeitet ohne ihn weiter und lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>The session history cannot be used: %1.

The trainer carries on and keeps what it has not written (sessions, checked copies, drills, sending practice): it writes them once the history can be written again, at the latest when the next session ends.</source>
        <translation>Der Übungsverlauf kann nicht benutzt werden: %1.

Der Trainer arbeitet weiter und behält, was er nicht schreiben konnte (Übungen, geprüfte Mitschriften, Drills, Gebeübungen): Er schreibt es, sobald der Verlauf wieder beschreibbar ist, spätestens am Ende der nächsten Übung.</translation>
    </message>
</context>
<context>
    <name>TCheckCopyForm</name>
    <message>
        <source>word space</source>
        <translation>Wortabstand</translation>
    </message>
    <message>
        <source>Check Copy</source>
        <translation>Mitschrift prüfen</translation>
    </message>
    <message>
        <source>Type or paste what you copied, then press Check (Ctrl+Enter):</source>
        <translation>Tippen oder fügen Sie Ihre Mitschrift ein und drücken Sie dann „Prüfen“ (Ctrl+Enter):</translation>
    </message>
    <message>
        <source>Not pasted.</source>
        <translation>Nicht eingefügt.</translation>
    </message>
    <message>
        <source>Your copy</source>
        <translation>Ihre Mitschrift</translation>
    </message>
    <message>
        <source>Type or paste what you copied; Ctrl+Enter checks it</source>
        <translation>Tippen oder fügen Sie Ihre Mitschrift ein; Ctrl+Enter prüft sie</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Compare your copy with the text that was sent (Ctrl+Enter)</source>
        <translation>Ihre Mitschrift mit dem gesendeten Text vergleichen (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Sent text, marked</source>
        <translation>Gesendeter Text, markiert</translation>
    </message>
    <message>
        <source>The sent text with each mistake marked</source>
        <translation>Der gesendete Text mit jedem Fehler markiert</translation>
    </message>
    <message>
        <source>&amp;Add the next character</source>
        <translation>Nächstes Zeichen &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Raise the lesson&apos;s character count by one</source>
        <translation>Die Zeichenzahl der Lektion um eins erhöhen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Right: plain&lt;br&gt;Wrong: &lt;span style=&quot;color:%1; background-color:%2;&quot;&gt;&lt;u&gt;&lt;b&gt;underlined&lt;/b&gt;&lt;/u&gt;&lt;/span&gt;, with what you wrote after it&lt;br&gt;Missed: &lt;span style=&quot;color:%3; background-color:%4;&quot;&gt;&lt;s&gt;struck through&lt;/s&gt;&lt;/span&gt;&lt;br&gt;Extra: &lt;span style=&quot;color:%5;&quot;&gt;[in brackets]&lt;/span&gt;&lt;br&gt;␣ is a word space</source>
        <translation>Richtig: normal&lt;br&gt;Falsch: &lt;span style=&quot;color:%1; background-color:%2;&quot;&gt;&lt;u&gt;&lt;b&gt;unterstrichen&lt;/b&gt;&lt;/u&gt;&lt;/span&gt;, dahinter, was Sie geschrieben haben&lt;br&gt;Fehlend: &lt;span style=&quot;color:%3; background-color:%4;&quot;&gt;&lt;s&gt;durchgestrichen&lt;/s&gt;&lt;/span&gt;&lt;br&gt;Überzählig: &lt;span style=&quot;color:%5;&quot;&gt;[in Klammern]&lt;/span&gt;&lt;br&gt;␣ ist ein Wortabstand</translation>
    </message>
    <message>
        <source>Nothing was sent in this session.</source>
        <translation>In dieser Übung wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Accuracy: %1 %</source>
        <translation>Trefferquote: %1 %</translation>
    </message>
    <message>
        <source>%2 of %3 characters right (the characters from the first to the last sent, word spaces between words included); %4 wrong, %5 missed, %6 extra in your copy.</source>
        <translation>%2 von %3 Zeichen richtig (die Zeichen vom ersten bis zum letzten gesendeten, Wortabstände zwischen den Wörtern mitgezählt); %4 falsch, %5 fehlend, %6 überzählig in Ihrer Mitschrift.</translation>
    </message>
    <message>
        <source>90 % or better: you are ready for the next character.</source>
        <translation>90 % oder mehr: Sie sind bereit für das nächste Zeichen.</translation>
    </message>
    <message>
        <source>Below 90 %: repeat this lesson before adding a character.</source>
        <translation>Unter 90 %: Wiederholen Sie diese Lektion, bevor ein Zeichen hinzukommt.</translation>
    </message>
    <message>
        <source>90 % or better, and every character is in the lesson.</source>
        <translation>90 % oder mehr, und alle Zeichen sind in der Lektion.</translation>
    </message>
    <message>
        <source>90 % or better: try the next faster effective speed.</source>
        <translation>90 % oder mehr: Versuchen Sie das nächsthöhere effektive Tempo.</translation>
    </message>
    <message>
        <source>Below 90 %: stay at this speed until you copy 90 % or better.</source>
        <translation>Unter 90 %: Bleiben Sie bei diesem Tempo, bis Sie 90 % oder mehr mitschreiben.</translation>
    </message>
    <message>
        <source>90 % or better, but %1 is not recognised at once yet (the drill: %2 % right, median %3 s; the aim is 90 % and under %4 s). Practise it in Instant Recognition before adding a character.</source>
        <translation>90 % oder mehr, aber %1 wird noch nicht sofort erkannt (im Drill: %2 % richtig, Median %3 s; das Ziel sind 90 % und unter %4 s). Üben Sie es in „Sofort erkennen“, bevor ein Zeichen hinzukommt.</translation>
    </message>
    <message>
        <source>Your copy has %1 characters, far more than the %2 sent: is it the copy of this session?</source>
        <translation>Ihre Mitschrift hat %1 Zeichen, weit mehr als die %2 gesendeten: Ist es die Mitschrift dieser Übung?</translation>
    </message>
    <message>
        <source>The lesson now has %1 characters.</source>
        <translation>Die Lektion hat jetzt %1 Zeichen.</translation>
    </message>
    <message>
        <source>Added: %1 (%2). The lesson now has %3 characters; click a character beside the count in the main window to hear it.</source>
        <translation>Hinzugefügt: %1 (%2). Die Lektion hat jetzt %3 Zeichen; klicken Sie im Hauptfenster auf ein Zeichen neben der Zahl, um es zu hören.</translation>
    </message>
    <message>
        <source>(%1 sent − %2 mistake) ÷ %1, but never below 0 = %3 %: each wrong, missed or extra character is a mistake.</source>
        <translation>(%1 gesendet − %2 Fehler) ÷ %1, aber nie unter 0 = %3 %: Jedes falsche, fehlende oder überzählige Zeichen ist ein Fehler.</translation>
    </message>
    <message>
        <source>(%1 sent − %2 mistakes) ÷ %1, but never below 0 = %3 %: each wrong, missed or extra character is a mistake.</source>
        <translation>(%1 gesendet − %2 Fehler) ÷ %1, aber nie unter 0 = %3 %: Jedes falsche, fehlende oder überzählige Zeichen ist ein Fehler.</translation>
    </message>
    <message>
        <source>(%1 sent − %2 mistake) ÷ %1 = %3 %: each wrong, missed or extra character is a mistake.</source>
        <translation>(%1 gesendet − %2 Fehler) ÷ %1 = %3 %: Jedes falsche, fehlende oder überzählige Zeichen ist ein Fehler.</translation>
    </message>
    <message>
        <source>(%1 sent − %2 mistakes) ÷ %1 = %3 %: each wrong, missed or extra character is a mistake.</source>
        <translation>(%1 gesendet − %2 Fehler) ÷ %1 = %3 %: Jedes falsche, fehlende oder überzählige Zeichen ist ein Fehler.</translation>
    </message>
    <message>
        <source>extra %1 before character %2</source>
        <translation>überzählig %1 vor Zeichen %2</translation>
    </message>
    <message>
        <source>character %1: %2 written as %3</source>
        <translation>Zeichen %1: %2 als %3 geschrieben</translation>
    </message>
    <message>
        <source>character %1: %2 missed</source>
        <translation>Zeichen %1: %2 fehlt</translation>
    </message>
    <message>
        <source>Every character right.</source>
        <translation>Alle Zeichen richtig.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Missed most: %1</source>
        <translation>Am häufigsten fehlend: %1</translation>
    </message>
    <message>
        <source>%1 written as %2 (%3×)</source>
        <translation>%1 als %2 geschrieben (%3×)</translation>
    </message>
    <message>
        <source>Confused most: %1</source>
        <translation>Am häufigsten verwechselt: %1</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Progress pages</source>
        <translation>Seiten des Fortschritts</translation>
    </message>
    <message>
        <source>Copying, practice, sending and the sessions kept, each on a page of its own</source>
        <translation>Mitschrift, Training, Geben und die gespeicherten Übungen, jedes auf einer eigenen Seite</translation>
    </message>
    <message>
        <source>&amp;Copying</source>
        <translation>&amp;Mitschrift</translation>
    </message>
    <message>
        <source>Accuracy of checked sessions and per-character accuracy</source>
        <translation>Trefferquote der geprüften Übungen und je Zeichen</translation>
    </message>
    <message>
        <source>Accuracy of checked sessions and character count, by date</source>
        <translation>Trefferquote der geprüften Übungen und Zeichenzahl, nach Datum</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Trefferquote (%)</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>90 % goal</source>
        <translation>Ziel 90 %</translation>
    </message>
    <message>
        <source>Random groups</source>
        <translation>Zufallsgruppen</translation>
    </message>
    <message>
        <source>Words and QSO&apos;s</source>
        <translation>Wörter und QSOs</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Progress chart</source>
        <translation>Fortschrittsdiagramm</translation>
    </message>
    <message>
        <source>Characters over the last %1 checked sessions, weakest first:</source>
        <translation>Zeichen der letzten %1 geprüften Übungen, die schwächsten zuerst:</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Trefferquote</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Per-character accuracy</source>
        <translation>Trefferquote je Zeichen</translation>
    </message>
    <message>
        <source>Each character&apos;s accuracy, how often it was right and how often it was sent</source>
        <translation>Die Trefferquote jedes Zeichens, wie oft es richtig war und wie oft es gesendet wurde</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Training</translation>
    </message>
    <message>
        <source>How often each character is drawn, and the latest drills</source>
        <translation>Wie oft jedes Zeichen gezogen wird, und die letzten Drills</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>&amp;Geben</translation>
    </message>
    <message>
        <source>Speed and timing of the sending practices kept</source>
        <translation>Tempo und Timing der gespeicherten Gebeübungen</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>Every session kept, to delete some or start the history afresh</source>
        <translation>Alle gespeicherten Übungen, um einige zu löschen oder den Verlauf neu zu beginnen</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>Als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Write every kept session to a CSV file for a spreadsheet</source>
        <translation>Alle gespeicherten Übungen in eine CSV-Datei für eine Tabellenkalkulation schreiben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>%1 scroll bar</source>
        <translation>Bildlaufleiste %1</translation>
    </message>
    <message>
        <source>Scrolls the page %1</source>
        <translation>Rollt die Seite %1</translation>
    </message>
    <message>
        <source>%1 sideways scroll bar</source>
        <translation>Waagerechte Bildlaufleiste %1</translation>
    </message>
    <message>
        <source>Scrolls the page %1 sideways</source>
        <translation>Rollt die Seite %1 seitwärts</translation>
    </message>
    <message>
        <source>The session history is not available: %1</source>
        <translation>Der Übungsverlauf ist nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>The session history is not available.</source>
        <translation>Der Übungsverlauf ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>No sessions kept yet. Every session you finish is kept here; use Check Copy after a session to add its accuracy.</source>
        <translation>Noch keine Übungen gespeichert. Jede Übung, die Sie beenden, wird hier gespeichert; prüfen Sie danach Ihre Mitschrift („Mitschrift prüfen“), um ihre Trefferquote hinzuzufügen.</translation>
    </message>
    <message>
        <source>%1 session kept, %2 of them checked.</source>
        <translation>%1 Übung gespeichert, davon %2 geprüft.</translation>
    </message>
    <message>
        <source>%1 sessions kept, %2 of them checked.</source>
        <translation>%1 Übungen gespeichert, davon %2 geprüft.</translation>
    </message>
    <message>
        <source>word space</source>
        <translation>Wortabstand</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2</source>
        <translation>Der Verlauf konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Gezogen</translation>
    </message>
    <message>
        <source>Usually</source>
        <translation>Üblich</translation>
    </message>
    <message>
        <source>Weakness</source>
        <translation>Schwäche</translation>
    </message>
    <message>
        <source>Weights of the lesson&apos;s characters</source>
        <translation>Gewichte der Zeichen der Lektion</translation>
    </message>
    <message>
        <source>How often each character is drawn in random groups, beside its usual share, and how weak it is</source>
        <translation>Wie oft jedes Zeichen in Zufallsgruppen gezogen wird, neben seinem üblichen Anteil, und wie schwach es ist</translation>
    </message>
    <message>
        <source>Median recognition time in the latest drill (ms)</source>
        <translation>Median der Erkennungszeit im letzten Drill (ms)</translation>
    </message>
    <message>
        <source>Median time (ms)</source>
        <translation>Median (ms)</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>Recognition time chart</source>
        <translation>Diagramm der Erkennungszeiten</translation>
    </message>
    <message>
        <source>Latest drill of short words: %1 % right, median time to the first key %2 ms.</source>
        <translation>Letzter Drill mit kurzen Wörtern: %1 % richtig, Median bis zur ersten Taste %2 ms.</translation>
    </message>
    <message>
        <source>Latest drill of short words: %1 % right.</source>
        <translation>Letzter Drill mit kurzen Wörtern: %1 % richtig.</translation>
    </message>
    <message>
        <source>Latest drill of call signs: %1 % right, median time to the first key %2 ms.</source>
        <translation>Letzter Drill mit Rufzeichen: %1 % richtig, Median bis zur ersten Taste %2 ms.</translation>
    </message>
    <message>
        <source>Latest drill of call signs: %1 % right.</source>
        <translation>Letzter Drill mit Rufzeichen: %1 % richtig.</translation>
    </message>
    <message>
        <source>Random groups draw the lesson&apos;s characters this often (Practise weak characters more is on):</source>
        <translation>Zufallsgruppen ziehen die Zeichen der Lektion so oft („Schwache Zeichen öfter üben“ ist an):</translation>
    </message>
    <message>
        <source>With Practise weak characters more on, random groups would draw the lesson&apos;s characters this often:</source>
        <translation>Mit „Schwache Zeichen öfter üben“ würden Zufallsgruppen die Zeichen der Lektion so oft ziehen:</translation>
    </message>
    <message>
        <source>%1 and %2, confused most, are also sent side by side more often.</source>
        <translation>%1 und %2, am häufigsten verwechselt, werden außerdem öfter nebeneinander gesendet.</translation>
    </message>
    <message>
        <source>Sending practice: speed and timing, by date</source>
        <translation>Gebeübung: Tempo und Timing, nach Datum</translation>
    </message>
    <message>
        <source>Speed (wpm)</source>
        <translation>Tempo (WpM)</translation>
    </message>
    <message>
        <source>Dash / dot (ideal 3)</source>
        <translation>Strich/Punkt (ideal 3)</translation>
    </message>
    <message>
        <source>Character space (units, ideal 3)</source>
        <translation>Zeichenabstand (ideal 3)</translation>
    </message>
    <message>
        <source>Word space (units, ideal 7)</source>
        <translation>Wortabstand (ideal 7)</translation>
    </message>
    <message>
        <source>Words per minute</source>
        <translation>Wörter pro Minute</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Sending practice chart</source>
        <translation>Diagramm der Gebeübungen</translation>
    </message>
    <message>
        <source>No sending practice kept yet: each one is kept when you clear or close Sending Practice.</source>
        <translation>Noch keine Gebeübung gespeichert: Jede wird gespeichert, wenn Sie die Gebeübung leeren oder schließen.</translation>
    </message>
    <message>
        <source>%1 sending practice kept; the last: %2 wpm, dash %3 times a dot, character spaces %4 units, word spaces %5 units.</source>
        <translation>%1 Gebeübung gespeichert; die letzte: %2 WpM, Strich %3-mal ein Punkt, Zeichenabstände %4 Einheiten, Wortabstände %5 Einheiten.</translation>
    </message>
    <message>
        <source>%1 sending practices kept; the last: %2 wpm, dash %3 times a dot, character spaces %4 units, word spaces %5 units.</source>
        <translation>%1 Gebeübungen gespeichert; die letzte: %2 WpM, Strich %3-mal ein Punkt, Zeichenabstände %4 Einheiten, Wortabstände %5 Einheiten.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>Sessions kept</source>
        <translation>Gespeicherte Übungen</translation>
    </message>
    <message>
        <source>Every session kept, newest first; choose rows to delete them</source>
        <translation>Alle gespeicherten Übungen, die neueste zuerst; wählen Sie Zeilen, um sie zu löschen</translation>
    </message>
    <message>
        <source>&amp;Delete Chosen Sessions...</source>
        <translation>Gewählte Übungen &amp;löschen...</translation>
    </message>
    <message>
        <source>Delete the sessions chosen in the list, after a copy of the history is kept (Delete)</source>
        <translation>Die in der Liste gewählten Übungen löschen, nachdem eine Kopie des Verlaufs abgelegt ist (Entf)</translation>
    </message>
    <message>
        <source>Start History &amp;Afresh...</source>
        <translation>Verlauf &amp;neu beginnen...</translation>
    </message>
    <message>
        <source>Take every session, drill and sending practice out of the history, after a copy of it is kept</source>
        <translation>Alle Übungen, Drills und Gebeübungen aus dem Verlauf entfernen, nachdem eine Kopie davon abgelegt ist</translation>
    </message>
    <message>
        <source>No sessions kept.</source>
        <translation>Keine Übungen gespeichert.</translation>
    </message>
    <message>
        <source>The sessions kept, newest first. Choose one or more (Shift and Ctrl choose several) to delete them; a copy of the history is kept beside it first.</source>
        <translation>Die gespeicherten Übungen, die neueste zuerst. Wählen Sie eine oder mehrere (mit Shift und Ctrl mehrere), um sie zu löschen; zuvor wird eine Kopie des Verlaufs daneben abgelegt.</translation>
    </message>
    <message>
        <source>Delete Sessions</source>
        <translation>Übungen löschen</translation>
    </message>
    <message>
        <source>Start History Afresh</source>
        <translation>Verlauf neu beginnen</translation>
    </message>
</context>
</TS>
