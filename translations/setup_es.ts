<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>System</source>
        <translation>Como el sistema</translation>
    </message>
</context>
<context>
    <name>TConfigureForm</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of the trainer&apos;s windows and messages.</source>
        <translation>El idioma de las ventanas y los mensajes del entrenador.</translation>
    </message>
    <message>
        <source>Takes effect when the trainer is next started.</source>
        <translation>Se aplica la próxima vez que se inicie el entrenador.</translation>
    </message>
</context>
</TS>
