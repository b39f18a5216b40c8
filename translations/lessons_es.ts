<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccessibleRoles</name>
    <message>
        <source>%1 choices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharacterPreview</name>
    <message>
        <source>no sound output device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyDisplay</name>
    <message numerus="yes">
        <source>  %n characters sent</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropRule</name>
    <message>
        <source>A session is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files are played once the lesson holds every character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file was dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file (.txt).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonCharactersLabel</name>
    <message>
        <source>In the lesson: %1 (newest: %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LessonSession</name>
    <message>
        <source>No wave output device is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its characters (%1) are not the ones its settings make (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waveOutUnprepareHeader Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waveOutPrepareHeader Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputMixerDevice</name>
    <message>
        <source>no window to notify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no callback function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buffer has no data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buffer still queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buffer not prepared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buffer already queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many buffers queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device already open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many sound devices open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sound device did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no buffer given</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlainTextFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;: it does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 MB); files of up to %3 MB are read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large; files of up to %2 MB are read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not look like a text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty: there is nothing to send.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>No file is chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a path inside the program&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingTargets</name>
    <message>
        <source>The recording %1 is incomplete: writing to it failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording %1 was removed while it was being made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording %1 is incomplete: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionRecorder</name>
    <message>
        <source>Cannot continue with MP3 Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening MP3 encoding stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the MP3 encoding stream could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Audio File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an absolute path: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a recording name must end in .wav or .mp3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 recording needs the LAME encoder library (%1), which was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This session is recorded to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next session is recorded to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording incomplete: %1 in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharedLesson</name>
    <message>
        <source>random groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>word list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sample contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too large (%1 MB); files of up to %2 MB are read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too large; files of up to %1 MB are read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is not &quot;name = value&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not start with its format; it is not a lesson file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its format &quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its format &quot;%1&quot; is out of range (formats are whole numbers from 1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was written by a newer trainer (lesson format %1; this trainer reads format %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 gives &quot;%2&quot; a second time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; must be a whole number from %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: unknown source &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: &quot;included&quot; is not a hexadecimal number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: not a character of the lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the weights must be whole numbers above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the confused pair is two positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: unknown entry &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty; it is not a lesson file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no &quot;%1&quot; entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its speeds are not ones the trainer offers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names no characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its text file must be named by its file name alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no checksum of its text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its weights do not match its characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than a lesson file can be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its %1 %2 differs from the one the lesson was made with (its checksum does not match)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its %1 %2 cannot be used: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its %1 %2 is missing; put it beside the lesson file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharedLessonPlayer</name>
    <message>
        <source>A session is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be played: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the session could not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCWSender</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waveOutPrepareHeader Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No wave output device is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waveOutUnprepareHeader Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No wave output device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Allocate Sound Buffer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDefineMorseForm</name>
    <message>
        <source>Define New Morse Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the Morse definition to work on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the visual representation of the Morse Character here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the dots and dashes here to sound out the character here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the character you wish to modfy or delete from the dropdown list. To create a new character click on the &apos;New&apos; button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the box below type in the characters(s) that you want to see when the Morse is generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displayed Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the box below enter the Morse code for the new character, use minus for a dash and full stop (period) for a dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code To Generate (use . and - only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Define a new Morse character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete currently displayed Morse definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the code as it stands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished defining Morse characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMP3RecordingForm</name>
    <message>
        <source>The trainer records sessions to WAV files at all times. To record MP3 files it uses the LAME MP3 encoder, a separate library that is not part of the trainer. When the library is installed, the trainer finds it when it starts and offers MP3 in the &quot;Record Audio File&quot; dialog, with MP3 chosen first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Debian and Ubuntu, install the package libmp3lame0, for example with &quot;sudo apt install libmp3lame0&quot;, then start the trainer again. Other Linux systems ship the same library in their LAME package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Windows, place the encoder library lame_enc.dll in the trainer&apos;s own folder, beside the program, then start the trainer again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The LAME project and its source are found at https://lame.sourceforge.io.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 recording in this trainer is made with the LAME encoder. Our thanks to the LAME developers for their work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 Recording Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the LAME encoder library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoder library (%1) was found: MP3 recording is offered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoder library cannot be used: %1. Only WAV recording is offered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoder library (%1) was not found: only WAV recording is offered.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextLoader</name>
    <message>
        <source>&quot;%1&quot; does not fit in memory.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextSources</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A session is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files are played once the lesson holds every character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session could not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Lesson</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>No word of &quot;%1&quot; passes the word filter and length of the setup dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty: there is nothing to send.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
