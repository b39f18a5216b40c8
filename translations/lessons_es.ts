<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccessibleRoles</name>
    <message>
        <source>%1 choices</source>
        <translation>%1: opciones</translation>
    </message>
</context>
<context>
    <name>CharacterPreview</name>
    <message>
        <source>no sound output device</source>
        <translation>no hay dispositivo de salida de sonido</translation>
    </message>
</context>
<context>
    <name>CopyDisplay</name>
    <message numerus="yes">
        <source>  %n characters sent</source>
        <translation>
            <numerusform>  %n carácter enviado</numerusform>
            <numerusform>  %n caracteres enviados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropRule</name>
    <message>
        <source>A session is already running.</source>
        <translation>Ya hay una sesión en curso.</translation>
    </message>
    <message>
        <source>Text files are played once the lesson holds every character.</source>
        <translation>Los archivos de texto se transmiten cuando la lección incluye todos los caracteres.</translation>
    </message>
    <message>
        <source>No file was dropped.</source>
        <translation>No se ha soltado ningún archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file (.txt).</source>
        <translation>«%1» no es un archivo de texto (.txt).</translation>
    </message>
</context>
<context>
    <name>LessonCharactersLabel</name>
    <message>
        <source>In the lesson: %1 (newest: %2)</source>
        <translation>En la lección: %1 (el más reciente: %2)</translation>
    </message>
</context>
<context>
    <name>LessonFileSaver</name>
    <message>
        <source>Random groups, %1 characters</source>
        <translation>Grupos aleatorios, %1 caracteres</translation>
    </message>
    <message>
        <source>, %1 wpm</source>
        <translation>, %1 PPM</translation>
    </message>
    <message>
        <source> (%1 effective)</source>
        <translation> (%1 efectiva)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Lesson saved as %1 in %2</source>
        <translation>Lección guardada como %1 en %2</translation>
    </message>
    <message>
        <source>Hand %1 on together with the lesson file: the lesson plays only with that file beside it.</source>
        <translation>Entregue %1 junto con el archivo de lección: la lección solo se reproduce con ese archivo al lado.</translation>
    </message>
</context>
<context>
    <name>LessonSession</name>
    <message>
        <source>No wave output device is available.</source>
        <translation>No hay ningún dispositivo de salida wave disponible.</translation>
    </message>
    <message>
        <source>its characters (%1) are not the ones its settings make (%2)</source>
        <translation>sus caracteres (%1) no son los que resultan de sus ajustes (%2)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>waveOutUnprepareHeader Failed</source>
        <translation>Error en waveOutUnprepareHeader</translation>
    </message>
    <message>
        <source>waveOutPrepareHeader Failed</source>
        <translation>Error en waveOutPrepareHeader</translation>
    </message>
</context>
<context>
    <name>OutputMixerDevice</name>
    <message>
        <source>no window to notify</source>
        <translation>no hay ventana a la que avisar</translation>
    </message>
    <message>
        <source>no callback function</source>
        <translation>no hay función de retorno</translation>
    </message>
    <message>
        <source>buffer has no data</source>
        <translation>el búfer no tiene datos</translation>
    </message>
    <message>
        <source>buffer still queued</source>
        <translation>el búfer sigue en la cola</translation>
    </message>
    <message>
        <source>buffer not prepared</source>
        <translation>el búfer no está preparado</translation>
    </message>
    <message>
        <source>buffer already queued</source>
        <translation>el búfer ya está en la cola</translation>
    </message>
    <message>
        <source>too many buffers queued</source>
        <translation>demasiados búferes en la cola</translation>
    </message>
    <message>
        <source>device not open</source>
        <translation>el dispositivo no está abierto</translation>
    </message>
    <message>
        <source>device already open</source>
        <translation>el dispositivo ya está abierto</translation>
    </message>
    <message>
        <source>too many sound devices open</source>
        <translation>demasiados dispositivos de sonido abiertos</translation>
    </message>
    <message>
        <source>the sound device did not answer</source>
        <translation>el dispositivo de sonido no respondió</translation>
    </message>
    <message>
        <source>no buffer given</source>
        <translation>no se indicó ningún búfer</translation>
    </message>
</context>
<context>
    <name>PlainTextFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;: it does not exist.</source>
        <translation>No se puede abrir el archivo «%1»: no existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>«%1» no es un archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 MB); files of up to %3 MB are read.</source>
        <translation>«%1» es demasiado grande (%2 MB); se leen archivos de hasta %3 MB.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large; files of up to %2 MB are read.</source>
        <translation>«%1» es demasiado grande; se leen archivos de hasta %2 MB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not look like a text file.</source>
        <translation>«%1» no parece un archivo de texto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty: there is nothing to send.</source>
        <translation>«%1» está vacío: no hay nada que transmitir.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>No file is chosen.</source>
        <translation>No se ha elegido ningún archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a path inside the program&apos;s folder.</source>
        <translation>«%1» no es una ruta dentro de la carpeta del programa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no file.</source>
        <translation>«%1» no nombra ningún archivo.</translation>
    </message>
</context>
<context>
    <name>RecordingTargets</name>
    <message>
        <source>The recording %1 is incomplete: writing to it failed.</source>
        <translation>La grabación %1 está incompleta: falló la escritura.</translation>
    </message>
    <message>
        <source>The recording %1 was removed while it was being made.</source>
        <translation>La grabación %1 se eliminó mientras se estaba haciendo.</translation>
    </message>
    <message>
        <source>The recording %1 is incomplete: %2.</source>
        <translation>La grabación %1 está incompleta: %2.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
</context>
<context>
    <name>SessionRecorder</name>
    <message>
        <source>Cannot continue with MP3 Recording</source>
        <translation>No se puede continuar la grabación MP3</translation>
    </message>
    <message>
        <source>Error opening MP3 encoding stream</source>
        <translation>Error al abrir el flujo de codificación MP3</translation>
    </message>
    <message>
        <source>the MP3 encoding stream could not be opened</source>
        <translation>no se pudo abrir el flujo de codificación MP3</translation>
    </message>
    <message>
        <source>Record Audio File</source>
        <translation>Grabar archivo de audio</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>not an absolute path: %1</source>
        <translation>no es una ruta absoluta: %1</translation>
    </message>
    <message>
        <source>a recording name must end in .wav or .mp3</source>
        <translation>el nombre de una grabación debe terminar en .wav o .mp3</translation>
    </message>
    <message>
        <source>no such folder: %1</source>
        <translation>no existe la carpeta: %1</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>MP3 recording needs the LAME encoder library (%1), which was not found</source>
        <translation>la grabación MP3 necesita la biblioteca del codificador LAME (%1), que no se encontró</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>Recording to </source>
        <translation>Grabando en </translation>
    </message>
    <message>
        <source>This session is recorded to %1.</source>
        <translation>Esta sesión se graba en %1.</translation>
    </message>
    <message>
        <source>The next session is recorded to %1.</source>
        <translation>La próxima sesión se grabará en %1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Recording incomplete: %1 in </source>
        <translation>Grabación incompleta: %1 en </translation>
    </message>
    <message>
        <source>Saved %1 in </source>
        <translation>Se guardó %1 en </translation>
    </message>
    <message>
        <source>Saved in %1: %2</source>
        <translation>Guardado en %1: %2</translation>
    </message>
</context>
<context>
    <name>SharedLesson</name>
    <message>
        <source>random groups</source>
        <translation>grupos aleatorios</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>archivo de texto</translation>
    </message>
    <message>
        <source>word list</source>
        <translation>archivo de palabras</translation>
    </message>
    <message>
        <source>sample contact</source>
        <translation>archivo de QSO</translation>
    </message>
    <message>
        <source>it is too large (%1 MB); files of up to %2 MB are read</source>
        <translation>es demasiado grande (%1 MB); se leen archivos de hasta %2 MB</translation>
    </message>
    <message>
        <source>it is too large; files of up to %1 MB are read</source>
        <translation>es demasiado grande; se leen archivos de hasta %1 MB</translation>
    </message>
    <message>
        <source>line %1 is not &quot;name = value&quot;</source>
        <translation>la línea %1 no tiene la forma &quot;name = value&quot;</translation>
    </message>
    <message>
        <source>it does not start with its format; it is not a lesson file</source>
        <translation>no empieza con su formato; no es un archivo de lección</translation>
    </message>
    <message>
        <source>its format &quot;%1&quot; is not a number</source>
        <translation>su formato «%1» no es un número</translation>
    </message>
    <message>
        <source>its format &quot;%1&quot; is out of range (formats are whole numbers from 1 to %2)</source>
        <translation>su formato «%1» está fuera de rango (los formatos son números enteros de 1 a %2)</translation>
    </message>
    <message>
        <source>it was written by a newer trainer (lesson format %1; this trainer reads format %2)</source>
        <translation>lo escribió un entrenador más reciente (formato de lección %1; este entrenador lee el formato %2)</translation>
    </message>
    <message>
        <source>line %1 gives &quot;%2&quot; a second time</source>
        <translation>la línea %1 repite «%2»</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; must be a whole number from %3 to %4</source>
        <translation>línea %1: «%2» debe ser un número entero de %3 a %4</translation>
    </message>
    <message>
        <source>line %1: unknown source &quot;%2&quot;</source>
        <translation>línea %1: origen desconocido «%2»</translation>
    </message>
    <message>
        <source>line %1: &quot;included&quot; is not a hexadecimal number</source>
        <translation>línea %1: «included» no es un número hexadecimal</translation>
    </message>
    <message>
        <source>line %1: not a character of the lesson</source>
        <translation>línea %1: no es un carácter de la lección</translation>
    </message>
    <message>
        <source>line %1: the weights must be whole numbers above 0</source>
        <translation>línea %1: los pesos deben ser números enteros mayores que 0</translation>
    </message>
    <message>
        <source>line %1: the confused pair is two positions</source>
        <translation>línea %1: el par confundido son dos posiciones</translation>
    </message>
    <message>
        <source>line %1: unknown entry &quot;%2&quot;</source>
        <translation>línea %1: entrada desconocida «%2»</translation>
    </message>
    <message>
        <source>it is empty; it is not a lesson file</source>
        <translation>está vacío; no es un archivo de lección</translation>
    </message>
    <message>
        <source>it has no &quot;%1&quot; entry</source>
        <translation>le falta la entrada «%1»</translation>
    </message>
    <message>
        <source>its speeds are not ones the trainer offers</source>
        <translation>sus velocidades no son de las que ofrece el entrenador</translation>
    </message>
    <message>
        <source>it names no characters</source>
        <translation>no nombra ningún carácter</translation>
    </message>
    <message>
        <source>its text file must be named by its file name alone</source>
        <translation>su archivo de texto debe nombrarse solo por su nombre de archivo</translation>
    </message>
    <message>
        <source>it has no checksum of its text file</source>
        <translation>le falta la suma de comprobación de su archivo de texto</translation>
    </message>
    <message>
        <source>its weights do not match its characters</source>
        <translation>sus pesos no corresponden a sus caracteres</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>it is larger than a lesson file can be</source>
        <translation>es más grande de lo que puede ser un archivo de lección</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>its %1 %2 differs from the one the lesson was made with (its checksum does not match)</source>
        <translation>su %1 %2 no es el mismo con el que se hizo la lección (la suma de comprobación no coincide)</translation>
    </message>
    <message>
        <source>its %1 %2 cannot be used: %3</source>
        <translation>su %1 %2 no se puede usar: %3</translation>
    </message>
    <message>
        <source>its %1 %2 is missing; put it beside the lesson file</source>
        <translation>falta su %1 %2; póngalo junto al archivo de lección</translation>
    </message>
</context>
<context>
    <name>SharedLessonPlayer</name>
    <message>
        <source>A session is already running.</source>
        <translation>Ya hay una sesión en curso.</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2.</source>
        <translation>No se puede reproducir %1: %2.</translation>
    </message>
    <message>
        <source>the session could not start</source>
        <translation>la sesión no pudo empezar</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>random groups of %1 characters</source>
        <translation>grupos aleatorios de %1 caracteres</translation>
    </message>
    <message>
        <source>%1 wpm</source>
        <translation>%1 PPM</translation>
    </message>
    <message>
        <source>%1 wpm (%2 effective)</source>
        <translation>%1 PPM (%2 efectiva)</translation>
    </message>
    <message>
        <source>Playing %1 with its own settings: %2 at %3, pitch %4 Hz, whatever the controls show; they apply again when it ends.</source>
        <translation>Se reproduce %1 con sus propios ajustes: %2 a %3, tono %4 Hz, muestren lo que muestren los controles; estos vuelven a aplicarse cuando termine.</translation>
    </message>
</context>
<context>
    <name>StatusNotes</name>
    <message>
        <source>What to do next</source>
        <translation>Qué hacer a continuación</translation>
    </message>
    <message>
        <source>The result of the last check or drill</source>
        <translation>El resultado de la última comprobación o práctica</translation>
    </message>
</context>
<context>
    <name>TCWSender</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>waveOutPrepareHeader Failed</source>
        <translation>Error en waveOutPrepareHeader</translation>
    </message>
    <message>
        <source>No wave output device is open.</source>
        <translation>No hay ningún dispositivo de salida wave abierto.</translation>
    </message>
    <message>
        <source>waveOutUnprepareHeader Failed</source>
        <translation>Error en waveOutUnprepareHeader</translation>
    </message>
    <message>
        <source>No wave output device.</source>
        <translation>No hay dispositivo de salida wave.</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>Error del sistema</translation>
    </message>
    <message>
        <source>Cannot Allocate Sound Buffer</source>
        <translation>No se puede reservar el búfer de sonido</translation>
    </message>
</context>
<context>
    <name>TDefineMorseForm</name>
    <message>
        <source>Define New Morse Characters</source>
        <translation>Definir caracteres Morse nuevos</translation>
    </message>
    <message>
        <source>Select the Morse definition to work on</source>
        <translation>Elija la definición Morse que quiere editar</translation>
    </message>
    <message>
        <source>Enter the visual representation of the Morse Character here</source>
        <translation>Escriba aquí cómo se muestra el carácter Morse</translation>
    </message>
    <message>
        <source>Enter the dots and dashes here to sound out the character here</source>
        <translation>Escriba aquí los puntos y rayas con los que suena el carácter</translation>
    </message>
    <message>
        <source>Step One</source>
        <translation>Paso 1</translation>
    </message>
    <message>
        <source>Select the character you wish to modfy or delete from the dropdown list. To create a new character click on the &apos;New&apos; button</source>
        <translation>Elija en la lista desplegable el carácter que quiere modificar o borrar. Para crear un carácter nuevo, pulse el botón «Nuevo».</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Step Two</source>
        <translation>Paso 2</translation>
    </message>
    <message>
        <source>In the box below type in the characters(s) that you want to see when the Morse is generated</source>
        <translation>En la casilla de abajo, escriba el carácter (o caracteres) que quiere ver al transmitirse el Morse</translation>
    </message>
    <message>
        <source>Displayed Character</source>
        <translation>Carácter mostrado</translation>
    </message>
    <message>
        <source>Step Three</source>
        <translation>Paso 3</translation>
    </message>
    <message>
        <source>In the box below enter the Morse code for the new character, use minus for a dash and full stop (period) for a dot</source>
        <translation>En la casilla de abajo, escriba el código Morse del carácter nuevo: un guion para cada raya y un punto para cada punto</translation>
    </message>
    <message>
        <source>Code To Generate (use . and - only)</source>
        <translation>Código a generar (solo . y -)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Define a new Morse character</source>
        <translation>Definir un carácter Morse nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete currently displayed Morse definition</source>
        <translation>Borrar la definición Morse mostrada</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Escuchar</translation>
    </message>
    <message>
        <source>Listen to the code as it stands</source>
        <translation>Escuchar el código tal como está</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Finished defining Morse characters</source>
        <translation>Terminar de definir caracteres Morse</translation>
    </message>
</context>
<context>
    <name>TMP3RecordingForm</name>
    <message>
        <source>The trainer records sessions to WAV files at all times. To record MP3 files it uses the LAME MP3 encoder, a separate library that is not part of the trainer. When the library is installed, the trainer finds it when it starts and offers MP3 in the &quot;Record Audio File&quot; dialog, with MP3 chosen first.</source>
        <translation>El entrenador siempre puede grabar las sesiones en archivos WAV. Para grabar archivos MP3 usa el codificador MP3 LAME, una biblioteca aparte que no forma parte del entrenador. Si la biblioteca está instalada, el entrenador la encuentra al arrancar y ofrece MP3 en el diálogo «Grabar archivo de audio», como primera opción.</translation>
    </message>
    <message>
        <source>On Debian and Ubuntu, install the package libmp3lame0, for example with &quot;sudo apt install libmp3lame0&quot;, then start the trainer again. Other Linux systems ship the same library in their LAME package.</source>
        <translation>En Debian y Ubuntu, instale el paquete libmp3lame0, por ejemplo con «sudo apt install libmp3lame0», y vuelva a iniciar el entrenador. Otros sistemas Linux incluyen la misma biblioteca en su paquete LAME.</translation>
    </message>
    <message>
        <source>On Windows, place the encoder library lame_enc.dll in the trainer&apos;s own folder, beside the program, then start the trainer again.</source>
        <translation>En Windows, coloque la biblioteca del codificador lame_enc.dll en la carpeta del entrenador, junto al programa, y vuelva a iniciar el entrenador.</translation>
    </message>
    <message>
        <source>The LAME project and its source are found at https://lame.sourceforge.io.</source>
        <translation>El proyecto LAME y su código fuente están en https://lame.sourceforge.io.</translation>
    </message>
    <message>
        <source>MP3 recording in this trainer is made with the LAME encoder. Our thanks to the LAME developers for their work.</source>
        <translation>La grabación MP3 de este entrenador se hace con el codificador LAME. Damos las gracias a los desarrolladores de LAME por su trabajo.</translation>
    </message>
    <message>
        <source>MP3 Recording Support</source>
        <translation>Grabación en MP3</translation>
    </message>
    <message>
        <source>MP3 Support</source>
        <translation>Soporte de MP3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>the LAME encoder library</source>
        <translation>la biblioteca del codificador LAME</translation>
    </message>
    <message>
        <source>The encoder library (%1) was found: MP3 recording is offered.</source>
        <translation>Se encontró la biblioteca del codificador (%1): se ofrece la grabación MP3.</translation>
    </message>
    <message>
        <source>The encoder library cannot be used: %1. Only WAV recording is offered.</source>
        <translation>No se puede usar la biblioteca del codificador: %1. Solo se ofrece la grabación WAV.</translation>
    </message>
    <message>
        <source>The encoder library (%1) was not found: only WAV recording is offered.</source>
        <translation>No se encontró la biblioteca del codificador (%1): solo se ofrece la grabación WAV.</translation>
    </message>
    <message>
        <source>MP3 recording help</source>
        <translation>Ayuda de la grabación en MP3</translation>
    </message>
    <message>
        <source>Where the MP3 encoder library comes from and how to install it</source>
        <translation>De dónde viene la biblioteca del codificador MP3 y cómo instalarla</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
</context>
<context>
    <name>TextLoader</name>
    <message>
        <source>&quot;%1&quot; does not fit in memory.</source>
        <translation>«%1» no cabe en la memoria.</translation>
    </message>
</context>
<context>
    <name>TextSources</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>A session is already running.</source>
        <translation>Ya hay una sesión en curso.</translation>
    </message>
    <message>
        <source>Text files are played once the lesson holds every character.</source>
        <translation>Los archivos de texto se transmiten cuando la lección incluye todos los caracteres.</translation>
    </message>
    <message>
        <source>The session could not start.</source>
        <translation>La sesión no pudo empezar.</translation>
    </message>
    <message>
        <source>Open Lesson</source>
        <translation>Abrir lección</translation>
    </message>
    <message>
        <source>Words (F6), QSO&apos;s (F7) and Text File (Ctrl+O) play once every character is in the lesson: it has %1 of %2. Raise Characters to %2 to use them.</source>
        <translation>Palabras (F6), QSO (F7) y Texto (Ctrl+O) se reproducen cuando la lección tiene todos los caracteres: tiene %1 de %2. Suba «Caracteres» a %2 para usarlos.</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>No word of &quot;%1&quot; passes the word filter and length of the setup dialog.</source>
        <translation>Ninguna palabra de «%1» pasa el filtro de palabras y la longitud de la configuración.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty: there is nothing to send.</source>
        <translation>«%1» está vacío: no hay nada que transmitir.</translation>
    </message>
</context>
</TS>
