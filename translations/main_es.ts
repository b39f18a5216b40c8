<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Remote control is off: %1</source>
        <translation>El control remoto está desactivado: %1</translation>
    </message>
    <message>
        <source>Another trainer is starting but does not answer at %1.</source>
        <translation>Otro entrenador se está iniciando pero no responde en %1.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Rechazado: %1</translation>
    </message>
    <message>
        <source>No such file: %1</source>
        <translation>No existe el archivo: %1</translation>
    </message>
    <message>
        <source>Not a file: %1</source>
        <translation>No es un archivo: %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>Usage: dorvane-trainer --render OUT.wav [--minutes N] [--seed N] [--weak] [FILE.txt | --words FILE | --qso FILE]
       dorvane-trainer --render OUT.wav --lesson FILE.lesson</source>
        <translation>Uso: dorvane-trainer --render OUT.wav [--minutes N] [--seed N] [--weak] [FILE.txt | --words FILE | --qso FILE]
     dorvane-trainer --render OUT.wav --lesson FILE.lesson</translation>
    </message>
    <message>
        <source>Dorvane Method CW Trainer: learn to copy Morse code by ear.</source>
        <translation>Dorvane Method CW Trainer: aprenda a copiar código Morse de oído.</translation>
    </message>
    <message>
        <source>Start a random-group session in the running trainer, or start the trainer and then a session.</source>
        <translation>Inicia una sesión de grupos aleatorios en el entrenador abierto, o abre el entrenador y luego la sesión.</translation>
    </message>
    <message>
        <source>Stop the session of the running trainer.</source>
        <translation>Detiene la sesión del entrenador abierto.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Write one lesson with the stored settings to OUT.wav (and its copy text to OUT.txt) as fast as the machine allows, then exit. Needs no display, no sound card and no running trainer.</source>
        <translation>Escribe una lección con los ajustes guardados en OUT.wav (y su texto para comprobar la copia en OUT.txt) tan rápido como permita el equipo, y termina. No necesita pantalla, tarjeta de sonido ni entrenador abierto.</translation>
    </message>
    <message>
        <source>With --render: minutes of audio, 1 to 60 (default the stored session length).</source>
        <translation>Con --render: minutos de audio, de 1 a 60 (por omisión, la duración de sesión guardada).</translation>
    </message>
    <message>
        <source>Fix the random source (0 to 4294967295), for --render or for a trainer started now: the same seed and settings send the same lesson.</source>
        <translation>Fija la fuente aleatoria (0 a 4294967295), para --render o para un entrenador abierto ahora: la misma semilla y los mismos ajustes transmiten la misma lección.</translation>
    </message>
    <message>
        <source>With --render: send words drawn from this word list.</source>
        <translation>Con --render: transmite palabras tomadas de esta lista.</translation>
    </message>
    <message>
        <source>With --render: send one sample contact from this file.</source>
        <translation>Con --render: transmite un QSO de ejemplo de este archivo.</translation>
    </message>
    <message>
        <source>With --render: random groups send the characters the history shows weak more often.</source>
        <translation>Con --render: los grupos aleatorios transmiten más a menudo los caracteres que el historial muestra flojos.</translation>
    </message>
    <message>
        <source>Play a shared lesson file in the running trainer (or one started for it), or with --render write it to OUT: the same session, sample for sample.</source>
        <translation>Reproduce un archivo de lección compartido en el entrenador abierto (o en uno abierto para ello), o con --render lo escribe en OUT: la misma sesión, muestra a muestra.</translation>
    </message>
    <message>
        <source>Arm the running trainer (or one started for it) to record the next session to FILE, a .wav or .mp3 file, with the copy text beside it.</source>
        <translation>Prepara el entrenador abierto (o uno abierto para ello) para grabar la próxima sesión en FILE, un archivo .wav o .mp3, con el texto de la copia al lado.</translation>
    </message>
    <message>
        <source>A text file to play in Morse, or a lesson file, in the running trainer (brought to the front) or in one started for it.</source>
        <translation>Un archivo de texto para reproducir en Morse, o un archivo de lección, en el entrenador abierto (que pasa al frente) o en uno abierto para ello.</translation>
    </message>
    <message>
        <source>
Try --help.</source>
        <translation>
Pruebe --help.</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295.</source>
        <translation>--seed admite un número entero de 0 a 4294967295.</translation>
    </message>
    <message>
        <source>--seed cannot be used with --stop.</source>
        <translation>--seed no se puede usar con --stop.</translation>
    </message>
    <message>
        <source>--render cannot be combined with --start, --stop or --record.</source>
        <translation>--render no se puede combinar con --start, --stop ni --record.</translation>
    </message>
    <message>
        <source>--weak applies to random groups only.</source>
        <translation>--weak solo se aplica a los grupos aleatorios.</translation>
    </message>
    <message>
        <source>--%1 needs --render.</source>
        <translation>--%1 necesita --render.</translation>
    </message>
    <message>
        <source>--lesson is given on its own (or with --render).</source>
        <translation>--lesson se indica sola (o con --render).</translation>
    </message>
    <message>
        <source>File names with line breaks are not supported.</source>
        <translation>No se admiten nombres de archivo con saltos de línea.</translation>
    </message>
    <message>
        <source>--start and --stop cannot be used together.</source>
        <translation>--start y --stop no se pueden usar juntas.</translation>
    </message>
    <message>
        <source>Only one FILE can be played at a time.</source>
        <translation>Solo se puede reproducir un FILE a la vez.</translation>
    </message>
    <message>
        <source>A FILE cannot be combined with --start or --stop.</source>
        <translation>Un FILE no se puede combinar con --start ni --stop.</translation>
    </message>
    <message>
        <source>--record is given on its own; start the session with a second call.</source>
        <translation>--record se indica sola; inicie la sesión con una segunda llamada.</translation>
    </message>
    <message>
        <source>--render needs a file name ending in .wav or .mp3.</source>
        <translation>--render necesita un nombre de archivo terminado en .wav o .mp3.</translation>
    </message>
    <message>
        <source>--render writes .wav or .mp3 files: %1</source>
        <translation>--render escribe archivos .wav o .mp3: %1</translation>
    </message>
    <message>
        <source>--lesson takes its source, length and seed from the lesson file.</source>
        <translation>--lesson toma la fuente, la duración y la semilla del archivo de lección.</translation>
    </message>
    <message>
        <source>OUT and its .txt must not overwrite the lesson file.</source>
        <translation>OUT y su .txt no deben sobrescribir el archivo de lección.</translation>
    </message>
    <message>
        <source>--render sends one source: a FILE, --words or --qso.</source>
        <translation>--render transmite una sola fuente: un FILE, --words o --qso.</translation>
    </message>
    <message>
        <source>--minutes takes a whole number from 1 to 60.</source>
        <translation>--minutes admite un número entero de 1 a 60.</translation>
    </message>
    <message>
        <source>--minutes applies to random groups and word lists only.</source>
        <translation>--minutes solo se aplica a grupos aleatorios y listas de palabras.</translation>
    </message>
    <message>
        <source>OUT and its .txt must not overwrite the file to send.</source>
        <translation>OUT y su .txt no deben sobrescribir el archivo que se transmite.</translation>
    </message>
    <message>
        <source>No Dorvane trainer is running.</source>
        <translation>No hay ningún entrenador Dorvane abierto.</translation>
    </message>
    <message>
        <source>The running Dorvane trainer did not answer.</source>
        <translation>El entrenador Dorvane abierto no ha respondido.</translation>
    </message>
    <message>
        <source>Cannot reach a running trainer: %1</source>
        <translation>No se puede contactar con un entrenador abierto: %1</translation>
    </message>
    <message>
        <source>A Dorvane trainer is already running.</source>
        <translation>Ya hay un entrenador Dorvane abierto.</translation>
    </message>
</context>
<context>
    <name>DesktopRequests</name>
    <message>
        <source>Open Lesson</source>
        <translation>Abrir lección</translation>
    </message>
    <message>
        <source>Play Text File</source>
        <translation>Reproducir archivo de texto</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation>1 carácter</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 caracteres</translation>
    </message>
    <message>
        <source>%1 sent in %2:%3. Check Copy scores your paper copy.</source>
        <translation>%1 transmitidos en %2:%3. «Comprobar copia» puntúa su copia en papel.</translation>
    </message>
    <message>
        <source>Session ended</source>
        <translation>Sesión terminada</translation>
    </message>
</context>
<context>
    <name>LessonRenderer</name>
    <message>
        <source>Cannot write %1: Existing file %1 is not writable
</source>
        <translation>No se puede escribir %1: el archivo existente %1 no admite escritura
</translation>
    </message>
    <message>
        <source>Cannot play %1: %2.
</source>
        <translation>No se puede reproducir %1: %2.
</translation>
    </message>
    <message>
        <source>, which was not found. Put it there</source>
        <translation>, que no se ha encontrado. Póngala allí</translation>
    </message>
    <message>
        <source>: %1. Put a working one there</source>
        <translation>: %1. Ponga allí una que funcione</translation>
    </message>
    <message>
        <source>Cannot render %1: MP3 needs LAME&apos;s %2 beside the program%3 or render to a .wav file.
</source>
        <translation>No se puede generar %1: MP3 necesita la %2 de LAME junto al programa%3, o genere un archivo .wav.
</translation>
    </message>
    <message>
        <source>Cannot render %1: MP3 needs the LAME encoder library (%2), which was not found. Install it (Debian: libmp3lame0) or render to a .wav file.
</source>
        <translation>No se puede generar %1: MP3 necesita la biblioteca del codificador LAME (%2), que no se ha encontrado. Instálela (Debian: libmp3lame0) o genere un archivo .wav.
</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file (a FIFO or a device?)
</source>
        <translation>No se puede escribir %1: no es un archivo normal (¿un FIFO o un dispositivo?)
</translation>
    </message>
    <message>
        <source>Cannot write %1: %2
</source>
        <translation>No se puede escribir %1: %2
</translation>
    </message>
    <message>
        <source>No session history yet: every character keeps its usual weight.
</source>
        <translation>Aún no hay historial de sesiones: cada carácter conserva su peso habitual.
</translation>
    </message>
    <message>
        <source>No history for weak characters: %1
</source>
        <translation>No hay historial para los caracteres flojos: %1
</translation>
    </message>
    <message>
        <source>the lesson holds no character</source>
        <translation>la lección no contiene ningún carácter</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The session could not start.</source>
        <translation>La sesión no ha podido empezar.</translation>
    </message>
    <message>
        <source>no entry of %1 is left to send</source>
        <translation>no queda ninguna entrada de %1 por transmitir</translation>
    </message>
    <message>
        <source>Rendering %1: %2 / %3</source>
        <translation>Generando %1: %2 / %3</translation>
    </message>
    <message>
        <source>Rendering %1: %2 of audio</source>
        <translation>Generando %1: %2 de audio</translation>
    </message>
    <message>
        <source>Interrupted by %1: nothing was written to %2.
</source>
        <translation>Interrumpido por %1: no se ha escrito nada en %2.
</translation>
    </message>
    <message>
        <source>Cannot write %1: the lesson is longer than the %2 minutes of audio a WAV file can hold%3.
</source>
        <translation>No se puede escribir %1: la lección dura más de los %2 minutos de audio que caben en un archivo WAV%3.
</translation>
    </message>
    <message>
        <source> (an MP3 lesson is encoded from one)</source>
        <translation> (una lección MP3 se codifica a partir de uno)</translation>
    </message>
    <message>
        <source>Nothing rendered: %1%2
</source>
        <translation>No se ha generado nada: %1%2
</translation>
    </message>
    <message>
        <source>Cannot write %1: the audio did not reach the disk (is it full?)
</source>
        <translation>No se puede escribir %1: el audio no ha llegado al disco (¿está lleno?)
</translation>
    </message>
    <message>
        <source>Cannot write %1: the MP3 encoder failed
</source>
        <translation>No se puede escribir %1: ha fallado el codificador MP3
</translation>
    </message>
    <message>
        <source>Wrote %1 (%2 of audio, %3 MB) and %4 in %5 s, %6 s of CPU
</source>
        <translation>Escritos %1 (%2 de audio, %3 MB) y %4 en %5 s, %6 s de CPU
</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>the trainer is closing</source>
        <translation>el entrenador se está cerrando</translation>
    </message>
    <message>
        <source>the setup dialog is open</source>
        <translation>el diálogo de configuración está abierto</translation>
    </message>
    <message>
        <source>a file is loading</source>
        <translation>se está cargando un archivo</translation>
    </message>
    <message>
        <source>a session is already running</source>
        <translation>ya hay una sesión en marcha</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>no admitido</translation>
    </message>
    <message>
        <source>the trainer is starting</source>
        <translation>el entrenador se está iniciando</translation>
    </message>
</context>
<context>
    <name>TDorvaneMainForm</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>The window placement could not be saved: the settings store cannot be written.</source>
        <translation>No se ha podido guardar la posición de la ventana: no se puede escribir en el almacén de ajustes.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Save To File</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Click here to listen to random groups of Morse</source>
        <translation>Pulse aquí para escuchar grupos aleatorios en Morse</translation>
    </message>
    <message>
        <source>Text FIle</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Click here to listen to a text file in Morse</source>
        <translation>Pulse aquí para escuchar un archivo de texto en Morse</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Click here to listen to random words</source>
        <translation>Pulse aquí para escuchar palabras aleatorias</translation>
    </message>
    <message>
        <source>QSO&apos;s</source>
        <translation>QSO</translation>
    </message>
    <message>
        <source>Click here to listen to random QSO&apos;s</source>
        <translation>Pulse aquí para escuchar QSO aleatorios</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Click here to stop the current operation</source>
        <translation>Pulse aquí para detener la operación en curso</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Click here to configure the software</source>
        <translation>Pulse aquí para configurar el programa</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Click here to stop the current session or close the application</source>
        <translation>Pulse aquí para terminar la sesión en curso o cerrar el programa</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Save &amp;Lesson...</source>
        <translation>Guardar &amp;lección...</translation>
    </message>
    <message>
        <source>Write this lesson to a file that plays the same session on any trainer</source>
        <translation>Escribe esta lección en un archivo que reproduce la misma sesión en cualquier entrenador</translation>
    </message>
    <message>
        <source>&amp;Open Lesson...</source>
        <translation>&amp;Abrir lección...</translation>
    </message>
    <message>
        <source>Play a lesson file: the same session as the one who wrote it heard</source>
        <translation>Reproduce un archivo de lección: la misma sesión que escuchó quien lo escribió</translation>
    </message>
    <message>
        <source>Record Audio File</source>
        <translation>Grabar archivo de audio</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Elegir tipo de letra</translation>
    </message>
    <message>
        <source>Single Words Only</source>
        <translation>Solo palabras sueltas</translation>
    </message>
    <message>
        <source>Clear </source>
        <translation>Borrar </translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progreso</translation>
    </message>
    <message>
        <source>Check Copy</source>
        <translation>Comprobar copia</translation>
    </message>
    <message>
        <source>Type in what you copied and see how well you did</source>
        <translation>Escriba lo que ha copiado y vea qué tal lo ha hecho</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Your sessions so far: accuracy and characters learnt</source>
        <translation>Sus sesiones hasta ahora: precisión y caracteres aprendidos</translation>
    </message>
    <message>
        <source>&amp;Instant Recognition</source>
        <translation>&amp;Reconocimiento instantáneo</translation>
    </message>
    <message>
        <source>A drill of the lesson&apos;s characters, one at a time, timed from their sound to your key</source>
        <translation>Un ejercicio con los caracteres de la lección, de uno en uno, cronometrado desde su sonido hasta su tecla</translation>
    </message>
    <message>
        <source>Sending Practice</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Key with a straight key, a paddle or the keyboard and see how you send</source>
        <translation>Manipule con manipulador vertical, de paletas o con el teclado y vea cómo transmite</translation>
    </message>
    <message>
        <source>Send It Back</source>
        <translation>Retransmitir</translation>
    </message>
    <message>
        <source>Key the session&apos;s text back and have it scored as a copy is</source>
        <translation>Transmita de vuelta el texto de la sesión y obtenga la puntuación como la de una copia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Play Text File</source>
        <translation>Reproducir archivo de texto</translation>
    </message>
    <message>
        <source>Common Words</source>
        <translation>Palabras comunes</translation>
    </message>
    <message>
        <source>Sample QSO</source>
        <translation>QSO de ejemplo</translation>
    </message>
    <message>
        <source>Setu&amp;p</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Countdown to the start of a training session or the elapsed time into this session.</source>
        <translation>Cuenta atrás hasta el inicio de una sesión de práctica o tiempo transcurrido de esta sesión.</translation>
    </message>
    <message>
        <source>Display Delay</source>
        <translation>Retardo de texto</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Delay, in characters, between the sound and the tex, or select Hide to only display the text at the end of the lesson</source>
        <translation>Retardo, en caracteres, entre el sonido y el texto, o elija Ocultar para mostrar el texto solo al final de la lección</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Set the pitch of the Morse being sent</source>
        <translation>Ajusta el tono del Morse transmitido</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>Select the number of characters in the session</source>
        <translation>Elija el número de caracteres de la sesión</translation>
    </message>
    <message>
        <source>Noise Level</source>
        <translation>Ruido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Add Random Noise to the Morse</source>
        <translation>Añade ruido aleatorio al Morse</translation>
    </message>
    <message>
        <source>Signal Strength</source>
        <translation>Señal</translation>
    </message>
    <message>
        <source>Modify the siignal strength of the Morse</source>
        <translation>Cambia la intensidad de la señal Morse</translation>
    </message>
    <message>
        <source>QSB</source>
        <translation>QSB</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Enable the QSB (fading) feature.</source>
        <translation>Activa el desvanecimiento (QSB).</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Select the speed at which the QSB occurs.</source>
        <translation>Elija la rapidez del desvanecimiento (QSB).</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Shallow</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Profundo</translation>
    </message>
    <message>
        <source>Select the style of QSB</source>
        <translation>Elija el tipo de QSB</translation>
    </message>
    <message>
        <source>Actual Character Speed (WPM)</source>
        <translation>Velocidad de caracteres (PPM)</translation>
    </message>
    <message>
        <source>Select the characer transmission speed</source>
        <translation>Elija la velocidad a la que se transmite cada carácter</translation>
    </message>
    <message>
        <source>Effective Code Speed (WPM)</source>
        <translation>Velocidad efectiva (PPM)</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Plena</translation>
    </message>
    <message>
        <source>Select the overall code speed, this changes the gap between Morse characters.</source>
        <translation>Elija la velocidad efectiva (Farnsworth); cambia la pausa entre los caracteres Morse.</translation>
    </message>
    <message>
        <source>Chirp</source>
        <translation>Chirp</translation>
    </message>
    <message>
        <source>Add Chirp to the Morse Code</source>
        <translation>Añade chirp (deslizamiento de tono) al Morse</translation>
    </message>
    <message>
        <source>Straight Key</source>
        <translation>Manipulador vertical</translation>
    </message>
    <message>
        <source>Listen to an emulation of Morse being sent using a straight key</source>
        <translation>Escuche Morse como si se transmitiera con un manipulador vertical</translation>
    </message>
    <message>
        <source>QRM</source>
        <translation>QRM</translation>
    </message>
    <message>
        <source>Add QRM to the session</source>
        <translation>Añade interferencias (QRM) a la sesión</translation>
    </message>
    <message>
        <source>Speed Dither</source>
        <translation>Velocidad variable</translation>
    </message>
    <message>
        <source>Dither the Morse speed by up to 5 WPM</source>
        <translation>Varía la velocidad del Morse hasta 5 PPM</translation>
    </message>
    <message>
        <source>Pitch Dither</source>
        <translation>Tono variable</translation>
    </message>
    <message>
        <source>Dither the Pitch by +/- 25Hz</source>
        <translation>Varía el tono en +/- 25 Hz</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>Peso variable</translation>
    </message>
    <message>
        <source>Randomly vary the element weighting</source>
        <translation>Varía al azar el peso de puntos y rayas</translation>
    </message>
    <message>
        <source>Right-Click here for options.</source>
        <translation>Haga clic derecho aquí para ver opciones.</translation>
    </message>
    <message>
        <source>Sent text</source>
        <translation>Texto transmitido</translation>
    </message>
    <message>
        <source>The text that was sent, for checking your copy. %1</source>
        <translation>El texto transmitido, para comprobar su copia. %1</translation>
    </message>
    <message>
        <source>Sent text scroll bar</source>
        <translation>Barra de desplazamiento del texto transmitido</translation>
    </message>
    <message>
        <source>Scrolls the sent text</source>
        <translation>Desplaza el texto transmitido</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Start and stop sessions, set up the trainer or finish</source>
        <translation>Iniciar y detener sesiones, configurar el entrenador o terminar</translation>
    </message>
    <message>
        <source>Session status</source>
        <translation>Estado de la sesión</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Session status and the sound output in use</source>
        <translation>Estado de la sesión y salida de sonido en uso</translation>
    </message>
    <message>
        <source>Enable QSB</source>
        <translation>Activar QSB</translation>
    </message>
    <message>
        <source>Press Start (F5) to begin a session; click a character under the count to hear it.</source>
        <translation>Pulse Iniciar (F5) para empezar una sesión; haga clic en un carácter bajo el número para oírlo.</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>Historial de sesiones</translation>
    </message>
    <message>
        <source>%1 is %2 (%3); characters are played between sessions.</source>
        <translation>%1 es %2 (%3); los caracteres se reproducen entre sesiones.</translation>
    </message>
    <message>
        <source>%1 is %2 (%3)</source>
        <translation>%1 es %2 (%3)</translation>
    </message>
    <message>
        <source>%1 is %2 (%3); it cannot be played: %4</source>
        <translation>%1 es %2 (%3); no se puede reproducir: %4</translation>
    </message>
    <message>
        <source>The progress window is not available: %1.</source>
        <translation>La ventana de progreso no está disponible: %1.</translation>
    </message>
    <message>
        <source>Display will reveal at the end of the training session.</source>
        <translation>El texto aparecerá al final de la sesión de práctica.</translation>
    </message>
    <message>
        <source>(Display Delay &apos;Hide&apos; option selected).</source>
        <translation>(opción «Ocultar» de Retardo de texto elegida).</translation>
    </message>
    <message>
        <source>Ended: Check Copy scores your paper copy.</source>
        <translation>Terminada: «Comprobar copia» puntúa su copia en papel.</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Sin salida de sonido</translation>
    </message>
    <message>
        <source>Full, %1 WPM</source>
        <translation>Plena, %1 PPM</translation>
    </message>
    <message>
        <source>%1, %2 WPM</source>
        <translation>%1, %2 PPM</translation>
    </message>
    <message>
        <source>Audio WAV Files (*.wav)</source>
        <translation>Archivos de audio WAV (*.wav)</translation>
    </message>
    <message>
        <source>MP3 Audio Files (*.mp3)</source>
        <translation>Archivos de audio MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Loading %1 ...</source>
        <translation>Cargando %1 ...</translation>
    </message>
    <message>
        <source>Save Lesson</source>
        <translation>Guardar lección</translation>
    </message>
    <message>
        <source>Lesson Files (*.lesson)</source>
        <translation>Archivos de lección (*.lesson)</translation>
    </message>
    <message>
        <source>Open Lesson</source>
        <translation>Abrir lección</translation>
    </message>
    <message>
        <source>Create Audio File</source>
        <translation>Crear archivo de audio</translation>
    </message>
    <message>
        <source>The session ended while the file was being chosen. The recording to %1 takes the next session.</source>
        <translation>La sesión terminó mientras se elegía el archivo. La grabación en %1 recogerá la próxima sesión.</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>The settings could not be read and start from their defaults. The unreadable file was kept as %1.</source>
        <translation>No se han podido leer los ajustes y se parte de los valores predeterminados. El archivo ilegible se ha guardado como %1.</translation>
    </message>
    <message>
        <source>The word list cannot be used for the drill: %1</source>
        <translation>La lista de palabras no se puede usar para el ejercicio: %1</translation>
    </message>
    <message>
        <source>%1. The settings start from their defaults and are kept for this run only.</source>
        <translation>%1. Los ajustes parten de los valores predeterminados y solo se conservan durante esta ejecución.</translation>
    </message>
    <message>
        <source>%1. The settings start from their defaults.</source>
        <translation>%1. Los ajustes parten de los valores predeterminados.</translation>
    </message>
</context>
<context>
    <name>TrainerApplication</name>
    <message>
        <source>Unknown exception</source>
        <translation>Excepción desconocida</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cannot open the window: %1</source>
        <translation>No se puede abrir la ventana: %1</translation>
    </message>
</context>
</TS>
