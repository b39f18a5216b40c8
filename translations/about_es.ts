<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutText</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to learn Morse code with this trainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Dorvane method teaches you to copy Morse by ear
one character at a time, and always at the speed you
mean to reach in the end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Choose your target character speed under
&quot;Actual Character Speed&quot;. Start at that speed from
the very first lesson. Slow characters teach you to
count dots and dashes, and that habit has to be
unlearned later. At full speed each character is a
sound of its own, and that is what you want to hear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Set the number of characters to two. The lesson
then holds the first two characters of the learning
order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Set &quot;Display Delay&quot; to Hide, so that the text
shows only when the session is over and you cannot
read ahead of your paper copy. Press Start (F5), and
once the Morse begins, write down on paper every
character you hear. If you miss one, leave a gap and
go straight on to the next; do not stop to think.
The session stops by itself after five minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Press Check Copy (toolbar or Progress menu), type
in what you wrote and press Check (Ctrl+Enter). The
trainer marks every wrong, missed and extra character
and works out the percentage you copied correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. If you copied 90 percent or better, press &quot;Add the
next character&quot; (or raise the character spinner by
one). The next character of the order joins the
lesson; click it under the count to hear it and see
its dots and dashes. If you copied less, repeat the
session with the same characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Expect your accuracy to drop each time a new
character joins the lesson, and expect it to recover
after a few sessions. This is normal and is part of
how the method works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How fast will you progress? Everyone is different.
Some learners add a new character after one or two
sessions, others need many more. After the first
few characters you can estimate your own rate as a
number of hours per character, and from it the time
you will need for the whole alphabet. Do not compare
yourself with anyone else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The method rewards you all the time. You always copy
most of what you hear, and each step forward is a
single character, so the goal is never far away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It only works if you test yourself honestly. Count
every character you missed or wrote wrongly, and
only move on when you really reach 90 percent.
Keep each session at least five minutes long: a
shorter one does not tell you whether you can keep
up your copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The groups of characters have random lengths, from
one to eight characters. This gets you used to the
irregular rhythm of real text and makes the step
from groups to words much easier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the full speed is too much at first, leave the
character speed where it is and choose a lower
&quot;Effective Code Speed&quot;. Characters keep their full
speed and only the gaps between them grow longer.
Close the gaps again as your copy improves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practise a little every day rather than a lot once a
week. Two or three sessions a day, with a short rest
between them, work better than an hour at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When copying in quiet conditions becomes easy, add
noise, a weaker signal, fading or the interfering
stations. Real signals are seldom clean, and the
practice will pay off when you listen on the bands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once you know every character, the Words and QSO&apos;s
buttons appear on the toolbar. Practise on common
words first, then on sample contacts. In contacts,
pay special attention to call signs, locations and
numerals: they cannot be guessed from the context,
so you have to copy every character of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress (toolbar or Progress menu) charts the
accuracy of your checked sessions by date and the
characters you have learnt, lists your weakest
characters, and exports every session to a CSV file
for a spreadsheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keys: F5 Start, Esc Stop, F6 Words, F7 QSO&apos;s,
Ctrl+O Text File, Ctrl+R Record Audio File, Ctrl+,
Setup, F1 Help, Ctrl+Q Finish. Tab moves between
the controls and the arrow keys within a group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound? Choose the sound card under &quot;Sound
Output&quot; on the setup dialog&apos;s General Setup page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trainer can also be run from the command line:
dorvane-trainer --start starts a session in the
running trainer, --stop stops it, --record FILE
records the next one, and --render writes a lesson
to a sound file; --help lists them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you can copy words and contacts at your target
speed, go on the air and listen to real stations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good luck with your Morse, and enjoy it!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirstSessionsGuide</name>
    <message>
        <source>First sessions: copy on paper, check your copy, add a character at 90 % or better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Press Start (F5) and write down on paper every character you hear; for one you miss, leave a gap and go straight on.</source>
        <extracomment>%1: the sentence on clicking the newest character (with a space after it), or nothing</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the newest character under the count to hear it. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write down on paper every character you hear; for one you miss, leave a gap and go straight on. Do not stop to think.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now press Check Copy, type in what you wrote and press Check (Ctrl+Enter): it marks every wrong, missed and extra character and gives your percentage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 % or better: add the next character as Check Copy offers (or raise Characters by one). Your accuracy drops as a character joins, and recovers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below 90 %: repeat the session with the same characters (F5). Count every miss honestly, and move on only when you really reach 90 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text stays hidden until the session is over (Display Delay &quot;Hide&quot;), so you cannot read ahead of your copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The method hides the text until the session is over, so you cannot read ahead of your copy.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirstSessionsGuidePanel</name>
    <message>
        <source>Hide the Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Showing It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Sessions &amp;Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First sessions guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to do now in your first sessions, and why</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss the guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the guide away; the Help menu shows it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets Display Delay to Hide: the text shows when the session is over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the Display Delay chosen; the text shows while it is sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to do in your first sessions, above the copy area, while the lesson holds up to %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Dorvane Method Trainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Dorvane Method CW Trainer by Pardune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This trainer follows the Dorvane method: learning to copy Morse code by ear, one character at a time, always at the full target speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning with the Dorvane method (help page)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to see the Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the trainer&apos;s help page in your web browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide to the method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to learn with this trainer, from the first session on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide scroll bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolls the guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments and Bug Reports to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to record sessions as MP3 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the about box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Dorvane Method Trainer Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to learn with this trainer and what each control does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page scroll bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolls the help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page side scroll bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolls the help page sideways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the help window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser opened the help page, so it is shown here (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help page is not installed: %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
