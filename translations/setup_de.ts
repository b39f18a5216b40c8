<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>System</source>
        <translation>Wie das System</translation>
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
</context>
</TS>
