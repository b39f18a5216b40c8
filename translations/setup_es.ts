<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>IniFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 cannot be parsed and cannot be moved aside: %2</source>
        <translation>%1 no se puede leer ni apartar: %2</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>System</source>
        <translation>Como el sistema</translation>
    </message>
</context>
<context>
    <name>Mp3EncoderLibrary</name>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>el archivo</translation>
    </message>
    <message>
        <source>%1 could not be loaded (%2)</source>
        <translation>No se pudo cargar %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be loaded (a library it needs is missing)</source>
        <translation>No se pudo cargar %1 (falta una biblioteca que necesita)</translation>
    </message>
    <message>
        <source>%1 lacks the entry points %2</source>
        <translation>A %1 le faltan los puntos de entrada %2</translation>
    </message>
</context>
<context>
    <name>PrivateModule</name>
    <message>
        <source>%1 is not installed (looked in %2)</source>
        <translation>%1 no está instalado (se buscó en %2)</translation>
    </message>
    <message>
        <source>%1 is not %2 (no %3)</source>
        <translation>%1 no es %2 (no tiene %3)</translation>
    </message>
    <message>
        <source>%1 belongs to another version of the trainer (interface %2, this one needs %3)</source>
        <translation>%1 pertenece a otra versión del entrenador (interfaz %2; esta necesita la %3)</translation>
    </message>
</context>
<context>
    <name>SerialKeyInput</name>
    <message>
        <source>no serial port is open</source>
        <translation>no hay ningún puerto serie abierto</translation>
    </message>
    <message>
        <source>the port&apos;s modem lines cannot be read (error %1)</source>
        <translation>no se pueden leer las líneas de control del puerto (error %1)</translation>
    </message>
    <message>
        <source>the port has no modem lines to read (%1)</source>
        <translation>el puerto no tiene líneas de control que leer (%1)</translation>
    </message>
    <message>
        <source>already reading the port</source>
        <translation>el puerto ya se está leyendo</translation>
    </message>
    <message>
        <source>the port cannot wait for its lines (%1)</source>
        <translation>el puerto no puede esperar a sus líneas (%1)</translation>
    </message>
</context>
<context>
    <name>SoundOutputState</name>
    <message>
        <source>Sound output: none (the sound device could not be opened)</source>
        <translation>Salida de sonido: ninguna (no se pudo abrir el dispositivo de sonido)</translation>
    </message>
    <message>
        <source>Sound output: %1, the system default (&quot;%2&quot; is not connected)</source>
        <translation>Salida de sonido: %1, la predeterminada del sistema («%2» no está conectada)</translation>
    </message>
    <message>
        <source>Sound output: %1 (the system default)</source>
        <translation>Salida de sonido: %1 (la predeterminada del sistema)</translation>
    </message>
    <message>
        <source>Sound output: %1</source>
        <translation>Salida de sonido: %1</translation>
    </message>
    <message>
        <source>Sound Output</source>
        <translation>Salida de sonido</translation>
    </message>
    <message>
        <source>The sound output &quot;%1&quot; is not connected. The Morse plays on the system default (&quot;%2&quot;) instead.</source>
        <translation>La salida de sonido «%1» no está conectada. El Morse suena en su lugar por la predeterminada del sistema («%2»).</translation>
    </message>
    <message>
        <source>The sound output could not be opened (%1). %2</source>
        <translation>No se pudo abrir la salida de sonido (%1). %2</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Sin salida de sonido</translation>
    </message>
    <message>
        <source>The session cannot start: the sound output could not be opened (%1).

%2</source>
        <translation>La sesión no puede empezar: no se pudo abrir la salida de sonido (%1).

%2</translation>
    </message>
</context>
<context>
    <name>SpeechOutput</name>
    <message>
        <source>the trainer has no speech output on Windows</source>
        <translation>el entrenador no tiene salida de voz en Windows</translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <translation>no se encontró %1</translation>
    </message>
    <message>
        <source>%1 lacks the calls the trainer needs</source>
        <translation>a %1 le faltan funciones que el entrenador necesita</translation>
    </message>
    <message>
        <source>the speech server stopped answering</source>
        <translation>el servidor de voz dejó de responder</translation>
    </message>
    <message>
        <source>Results cannot be spoken: %1 (Windows speech, SAPI, is not used).</source>
        <translation>Los resultados no se pueden decir en voz alta: %1 (no se usa la voz de Windows, SAPI).</translation>
    </message>
    <message>
        <source>Results cannot be spoken: speech-dispatcher is not installed (%1).</source>
        <translation>Los resultados no se pueden decir en voz alta: speech-dispatcher no está instalado (%1).</translation>
    </message>
    <message>
        <source>Results are spoken through speech-dispatcher.</source>
        <translation>Los resultados se dicen en voz alta con speech-dispatcher.</translation>
    </message>
    <message>
        <source>Connecting to speech-dispatcher...</source>
        <translation>Conectando con speech-dispatcher...</translation>
    </message>
    <message>
        <source>Results are not spoken: no speech-dispatcher server answered.</source>
        <translation>Los resultados no se dicen en voz alta: no respondió ningún servidor de speech-dispatcher.</translation>
    </message>
    <message>
        <source>Results are not spoken: no speech-dispatcher server answered (%1).</source>
        <translation>Los resultados no se dicen en voz alta: no respondió ningún servidor de speech-dispatcher (%1).</translation>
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
    <message>
        <source>Configure Codes</source>
        <translation>Caracteres y ajustes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>¡Listo!</translation>
    </message>
    <message>
        <source>Morse Character Setup</source>
        <translation>Caracteres Morse</translation>
    </message>
    <message>
        <source>Morse Characters</source>
        <translation>Caracteres Morse</translation>
    </message>
    <message>
        <source>Uncheck a character to exclude it from a training session.</source>
        <translation>Desmarque un carácter para excluirlo de la sesión de práctica.</translation>
    </message>
    <message>
        <source>Uncheck characters here to remove them from a training session.</source>
        <translation>Desmarque aquí los caracteres que quiera quitar de la sesión de práctica.</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Define new Morse Characters</source>
        <translation>Definir caracteres Morse nuevos</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Turn off all characters from the session</source>
        <translation>Quitar todos los caracteres de la sesión</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Turn on all characters in the session</source>
        <translation>Incluir todos los caracteres en la sesión</translation>
    </message>
    <message>
        <source>General Setup</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Session Length</source>
        <translation>Duración de la sesión</translation>
    </message>
    <message>
        <source>Set the length of the training sessions</source>
        <translation>Fije la duración de las sesiones de práctica</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>5 Minutes is the recommended study interval</source>
        <translation>Se recomiendan sesiones de 5 minutos</translation>
    </message>
    <message>
        <source>Starting Delay</source>
        <translation>Espera inicial</translation>
    </message>
    <message>
        <source>Set the time you need to get ready before the Morse starts.</source>
        <translation>Fije el tiempo que necesita para prepararse antes de que empiece el Morse.</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Delay after Clicking Start before Morse Starts</source>
        <translation>Espera entre pulsar Inicio y el comienzo del Morse</translation>
    </message>
    <message>
        <source>Sound Card Setup</source>
        <translation>Tarjeta de sonido</translation>
    </message>
    <message>
        <source>Use Windows Callbacks</source>
        <translation>Usar callbacks de Windows</translation>
    </message>
    <message>
        <source>Change this setting if you cannot hear Morse or there are clicks in the audio.</source>
        <translation>Cambie este ajuste si no oye el Morse o se oyen chasquidos en el audio.</translation>
    </message>
    <message>
        <source>Change the setting of this box and restart the application if you only hear a couple of Morse characters after pressing the Start button or you get clicks on the audio or you get an error in RichEdit.DLL.</source>
        <translation>Cambie esta casilla y reinicie el programa si tras pulsar Inicio solo oye un par de caracteres Morse, se oyen chasquidos en el audio o aparece un error en RichEdit.DLL.</translation>
    </message>
    <message>
        <source>Learning Order</source>
        <translation>Orden de aprendizaje</translation>
    </message>
    <message>
        <source>Use MFJ 418 Learning Order</source>
        <translation>Orden de aprendizaje del MFJ 418</translation>
    </message>
    <message>
        <source>Favour Recent Additions</source>
        <translation>Favorecer los caracteres nuevos</translation>
    </message>
    <message>
        <source>Practise weak characters more</source>
        <translation>Practicar más los caracteres flojos</translation>
    </message>
    <message>
        <source>Random groups send the characters you miss or recognise slowly more often, by your history.</source>
        <translation>Los grupos aleatorios envían más a menudo los caracteres que, según su historial, falla o reconoce despacio.</translation>
    </message>
    <message>
        <source>Speed Dither</source>
        <translation>Variación de velocidad</translation>
    </message>
    <message>
        <source>5 WPM</source>
        <translation>5 PPM</translation>
    </message>
    <message>
        <source>10 WPM</source>
        <translation>10 PPM</translation>
    </message>
    <message>
        <source>Straight key Fist</source>
        <translation>Mano en el manipulador vertical</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Speak results</source>
        <translation>Decir los resultados en voz alta</translation>
    </message>
    <message>
        <source>After Check Copy and after a drill, the accuracy, the characters missed most and the advice are spoken by speech-dispatcher.</source>
        <translation>Tras comprobar la copia y tras un ejercicio, speech-dispatcher dice en voz alta el acierto, los caracteres más fallados y el consejo.</translation>
    </message>
    <message>
        <source>Whether results can be spoken</source>
        <translation>Si los resultados se pueden decir en voz alta</translation>
    </message>
    <message>
        <source>Send results in Morse</source>
        <translation>Enviar los resultados en Morse</translation>
    </message>
    <message>
        <source>After Check Copy and after a drill, the result is sent in Morse at your character speed with wide spacing (10 WPM effective): for example &quot;92 PCT MISSED Q Y REPEAT&quot;.</source>
        <translation>Tras comprobar la copia y tras un ejercicio, el resultado se envía en Morse a su velocidad de caracteres con espacios amplios (10 PPM efectivas): por ejemplo «92 PCT MISSED Q Y REPEAT».</translation>
    </message>
    <message>
        <source>Common Words</source>
        <translation>Palabras comunes</translation>
    </message>
    <message>
        <source>Starting Letter of Words</source>
        <translation>Letra inicial de las palabras</translation>
    </message>
    <message>
        <source>Uncheck the starting letter of words you do not want in the lesson</source>
        <translation>Desmarque la letra inicial de las palabras que no quiera en la lección</translation>
    </message>
    <message>
        <source>Number of Words</source>
        <translation>Número de palabras</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Maximum Word Length</source>
        <translation>Longitud máxima de palabra</translation>
    </message>
    <message>
        <source>Session Length in minutes</source>
        <translation>Duración de la sesión en minutos</translation>
    </message>
    <message>
        <source>Starting Delay in seconds</source>
        <translation>Espera inicial en segundos</translation>
    </message>
    <message>
        <source>The longest word a word-list session sends</source>
        <translation>La palabra más larga que envía una sesión con lista de palabras</translation>
    </message>
    <message>
        <source>Add the characters in the MFJ 418&apos;s order instead of the standard one</source>
        <translation>Añadir los caracteres en el orden del MFJ 418 en lugar del habitual</translation>
    </message>
    <message>
        <source>Send the characters added last more often</source>
        <translation>Enviar más a menudo los últimos caracteres añadidos</translation>
    </message>
    <message>
        <source>How far Speed Dither varies the speed</source>
        <translation>Cuánto cambia la velocidad la variación de velocidad</translation>
    </message>
    <message>
        <source>How well the emulated straight key is sent</source>
        <translation>Con qué limpieza se manipula el manipulador vertical simulado</translation>
    </message>
    <message>
        <source>How many words of the list a session draws from</source>
        <translation>De cuántas palabras de la lista toma una sesión</translation>
    </message>
    <message>
        <source>Sound Output</source>
        <translation>Salida de sonido</translation>
    </message>
    <message>
        <source>Rig Control Port device</source>
        <translation>Dispositivo del puerto de control del equipo</translation>
    </message>
    <message>
        <source>The order in which characters join the lesson</source>
        <translation>El orden en que los caracteres se incorporan a la lección</translation>
    </message>
    <message>
        <source>Select the sound card that plays the Morse and the interfering stations.</source>
        <translation>Elija la tarjeta de sonido que reproduce el Morse y las estaciones interferentes.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminada del sistema</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (no conectada)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close without keeping any change (Esc)</source>
        <translation>Cerrar sin guardar ningún cambio (Esc)</translation>
    </message>
</context>
<context>
    <name>TRigPortPicker</name>
    <message>
        <source>Rig Control Port</source>
        <translation>Puerto de control del equipo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Select a COM port to provide the rig control sginal.</source>
        <translation>Elija un puerto COM que dé la señal de control del equipo.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>The serial port the chosen item opens.</source>
        <translation>El puerto serie que abre la opción elegida.</translation>
    </message>
</context>
<context>
    <name>WaveOut</name>
    <message>
        <source>ALSA&apos;s configuration cannot be read: %1</source>
        <translation>No se puede leer la configuración de ALSA: %1</translation>
    </message>
    <message>
        <source>ALSA&apos;s configuration cannot be read (it names no default device)</source>
        <translation>No se puede leer la configuración de ALSA (no indica ningún dispositivo predeterminado)</translation>
    </message>
    <message>
        <source>no sound output device: %1</source>
        <translation>no hay ningún dispositivo de salida de sonido: %1</translation>
    </message>
    <message>
        <source>no sound output device</source>
        <translation>no hay ningún dispositivo de salida de sonido</translation>
    </message>
    <message>
        <source>the sound system did not answer within %1 seconds</source>
        <translation>el sistema de sonido no respondió en %1 segundos</translation>
    </message>
    <message>
        <source>the sound output stopped while starting</source>
        <translation>la salida de sonido se detuvo al arrancar</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>unknown sound output &quot;%1&quot; (DORVANE_AUDIO takes %2)</source>
        <translation>salida de sonido desconocida «%1» (DORVANE_AUDIO admite %2)</translation>
    </message>
    <message>
        <source>Check that a sound output device is connected and switched on, then press Start again.</source>
        <translation>Compruebe que hay un dispositivo de salida de sonido conectado y encendido, y vuelva a pulsar Inicio.</translation>
    </message>
    <message>
        <source>The trainer plays through a sound server. Start PulseAudio or PipeWire (for example &quot;systemctl --user start pipewire-pulse&quot; or &quot;pulseaudio --start&quot;) and press Start again, or run the trainer with DORVANE_AUDIO=virtual to use it without sound.</source>
        <translation>El entrenador suena a través de un servidor de sonido. Inicie PulseAudio o PipeWire (por ejemplo con «systemctl --user start pipewire-pulse» o «pulseaudio --start») y vuelva a pulsar Inicio, o ejecute el entrenador con DORVANE_AUDIO=virtual para usarlo sin sonido.</translation>
    </message>
</context>
</TS>
