<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>DrillItems</name>
    <message>
        <source>The lesson has no character to drill.</source>
        <translation>La lección no tiene ningún carácter para el ejercicio.</translation>
    </message>
    <message>
        <source>No word of %1 to %2 letters in the word list is made of this lesson&apos;s characters: drill characters or call signs until the lesson has more.</source>
        <translation>Ninguna palabra de %1 a %2 letras de la lista de palabras se forma con los caracteres de esta lección: practique caracteres o indicativos hasta que la lección tenga más.</translation>
    </message>
    <message>
        <source>This lesson has no letter yet to make a call sign of.</source>
        <translation>Esta lección aún no tiene ninguna letra con la que formar un indicativo.</translation>
    </message>
</context>
<context>
    <name>DrillKinds</name>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Carácter</translation>
    </message>
    <message>
        <source>Every character recognised at once.</source>
        <translation>Todos los caracteres reconocidos al instante.</translation>
    </message>
    <message>
        <source>the lesson&apos;s characters</source>
        <translation>los caracteres de la lección</translation>
    </message>
    <message>
        <source>Short words</source>
        <translation>Palabras cortas</translation>
    </message>
    <message>
        <source>Short word</source>
        <translation>Palabra corta</translation>
    </message>
    <message>
        <source>Every word recognised at once.</source>
        <translation>Todas las palabras reconocidas al instante.</translation>
    </message>
    <message>
        <source>short words of them (2 to 5 letters, from the word list)</source>
        <translation>palabras cortas formadas con ellos (de 2 a 5 letras, de la lista de palabras)</translation>
    </message>
    <message>
        <source>Call signs</source>
        <translation>Indicativos</translation>
    </message>
    <message>
        <source>Call sign</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <source>Every call sign recognised at once.</source>
        <translation>Todos los indicativos reconocidos al instante.</translation>
    </message>
    <message>
        <source>call signs made of them</source>
        <translation>indicativos formados con ellos</translation>
    </message>
</context>
<context>
    <name>FistStatistics</name>
    <message>
        <source>dots</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>dashes</source>
        <translation>rayas</translation>
    </message>
    <message>
        <source>spaces between elements</source>
        <translation>espacios entre elementos</translation>
    </message>
    <message>
        <source>character spaces</source>
        <translation>espacios entre caracteres</translation>
    </message>
    <message>
        <source>word spaces</source>
        <translation>espacios entre palabras</translation>
    </message>
    <message>
        <source>Key a few words to have your fist measured.</source>
        <translation>Manipule unas palabras para que se mida su mano.</translation>
    </message>
    <message>
        <source>Your dashes are short: %1 times a dot instead of %2.</source>
        <translation>Sus rayas son cortas: %1 veces un punto en lugar de %2.</translation>
    </message>
    <message>
        <source>Your dashes are long: %1 times a dot instead of %2.</source>
        <translation>Sus rayas son largas: %1 veces un punto en lugar de %2.</translation>
    </message>
    <message>
        <source>Your %1 are short: %2 units instead of %3.</source>
        <translation>Sus %1 son cortos: %2 unidades en lugar de %3.</translation>
    </message>
    <message>
        <source>Your %1 are long: %2 units instead of %3.</source>
        <translation>Sus %1 son largos: %2 unidades en lugar de %3.</translation>
    </message>
    <message>
        <source>Your %1 are uneven: they vary by %2 units around %3.</source>
        <translation>Sus %1 son irregulares: varían %2 unidades en torno a %3.</translation>
    </message>
    <message>
        <source>Your timing is good: every measure is within a fifth of the ideal.</source>
        <translation>Su ritmo es bueno: todas las medidas están dentro de una quinta parte del ideal.</translation>
    </message>
</context>
<context>
    <name>TFistChart</name>
    <message>
        <source>Dot</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Dash</source>
        <translation>Raya</translation>
    </message>
    <message>
        <source>Element space</source>
        <translation>Espacio entre elementos</translation>
    </message>
    <message>
        <source>Character space</source>
        <translation>Espacio entre caracteres</translation>
    </message>
    <message>
        <source>Word space</source>
        <translation>Espacio entre palabras</translation>
    </message>
    <message>
        <source>Fist chart</source>
        <translation>Gráfico de la mano</translation>
    </message>
    <message>
        <source>Nothing keyed yet</source>
        <translation>Nada manipulado todavía</translation>
    </message>
    <message>
        <source>Speed %1 wpm</source>
        <translation>Velocidad %1 PPM</translation>
    </message>
    <message>
        <source>, dash %1 times a dot</source>
        <translation>, raya %1 veces un punto</translation>
    </message>
</context>
<context>
    <name>TRecognitionForm</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>What the drill plays: %1</source>
        <translation>Lo que reproduce el ejercicio: %1</translation>
    </message>
    <message>
        <source>Press Space or Enter to start</source>
        <translation>Pulse Espacio o Intro para empezar</translation>
    </message>
    <message>
        <source>?  (%1 to go)</source>
        <translation>?  (faltan %1)</translation>
    </message>
    <message>
        <source>Instant Recognition</source>
        <translation>Reconocimiento instantáneo</translation>
    </message>
    <message>
        <source>Type each item as soon as you recognise it: a character by its key, a word or call sign in full, then Enter. The time from the end of its sound to your first key is measured; a missed or slow item comes again. Space or Enter starts the drill; Space plays the item again: its time then runs from the end of that playing, and it comes again as a slow item does.</source>
        <translation>Escriba cada elemento en cuanto lo reconozca: un carácter con su tecla, una palabra o un indicativo completos y luego Intro. Se mide el tiempo desde el final de su sonido hasta su primera tecla; un elemento fallado o lento vuelve a salir. Espacio o Intro inicia el ejercicio; Espacio reproduce de nuevo el elemento: su tiempo corre entonces desde el final de esa reproducción y vuelve a salir como uno lento.</translation>
    </message>
    <message>
        <source>&amp;Drill:</source>
        <translation>&amp;Ejercicio:</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>A slower answer comes again; a new character is offered only when the newest is recognised faster (%1 to %2 ms)</source>
        <translation>Una respuesta más lenta vuelve a salir; solo se añade un carácter nuevo cuando el más reciente se reconoce más deprisa (de %1 a %2 ms)</translation>
    </message>
    <message>
        <source>Recognition &amp;limit:</source>
        <translation>&amp;Límite de reconocimiento:</translation>
    </message>
    <message>
        <source>Recognition limit</source>
        <translation>Límite de reconocimiento</translation>
    </message>
    <message>
        <source>The drill: Space or Enter starts it; type each item as you recognise it; Space plays the item again</source>
        <translation>El ejercicio: Espacio o Intro lo inicia; escriba cada elemento en cuanto lo reconozca; Espacio reproduce de nuevo el elemento</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Carácter</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Tiempo mediano</translation>
    </message>
    <message>
        <source>At once</source>
        <translation>Al instante</translation>
    </message>
    <message>
        <source>Recognition results</source>
        <translation>Resultados del reconocimiento</translation>
    </message>
    <message>
        <source>Per item: how often it was right, its median time and how often it was right at once (within the limit, heard once)</source>
        <translation>Por elemento: cuántas veces se acertó, su tiempo mediano y cuántas veces se acertó al instante (dentro del límite y oído una sola vez)</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Volver a empezar</translation>
    </message>
    <message>
        <source>A new drill, ready to start (the answers of one in progress are kept)</source>
        <translation>Un ejercicio nuevo, listo para empezar (se guardan las respuestas del que esté en curso)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this window (Esc); the answers of a drill in progress are kept</source>
        <translation>Cerrar esta ventana (Esc); se guardan las respuestas de un ejercicio en curso</translation>
    </message>
    <message>
        <source>No sound output: the drill cannot be heard.</source>
        <translation>Sin salida de sonido: el ejercicio no se puede oír.</translation>
    </message>
    <message>
        <source>Listen...</source>
        <translation>Escuche…</translation>
    </message>
    <message>
        <source>Kept: the 1 answer of the unfinished drill.</source>
        <translation>Guardada: la respuesta del ejercicio sin terminar.</translation>
    </message>
    <message>
        <source>Kept: the %1 answers of the unfinished drill.</source>
        <translation>Guardadas: las %1 respuestas del ejercicio sin terminar.</translation>
    </message>
    <message>
        <source>%1: right, %2 ms</source>
        <translation>%1: correcto, %2 ms</translation>
    </message>
    <message>
        <source>%1, not %2 (%3 ms)</source>
        <translation>%1, no %2 (%3 ms)</translation>
    </message>
    <message>
        <source>, slow: over the %1 ms limit</source>
        <translation>, lento: por encima del límite de %1 ms</translation>
    </message>
    <message>
        <source>, heard %1 times</source>
        <translation>, oído %1 veces</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Drill finished: %1 percent right.</source>
        <translation>Ejercicio terminado: %1 por ciento de aciertos.</translation>
    </message>
    <message>
        <source>1 answer was slower than the %1 ms limit.</source>
        <translation>1 respuesta fue más lenta que el límite de %1 ms.</translation>
    </message>
    <message>
        <source>%1 answers were slower than the %2 ms limit.</source>
        <translation>%1 respuestas fueron más lentas que el límite de %2 ms.</translation>
    </message>
    <message>
        <source>1 answer was given after hearing the item again.</source>
        <translation>1 respuesta se dio tras oír de nuevo el elemento.</translation>
    </message>
    <message>
        <source>%1 answers were given after hearing the item again.</source>
        <translation>%1 respuestas se dieron tras oír de nuevo el elemento.</translation>
    </message>
    <message>
        <source>Practise %1 more.</source>
        <translation>Practique más: %1.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminado</translation>
    </message>
</context>
<context>
    <name>TSendingPracticeForm</name>
    <message>
        <source>Sending Practice</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Keyboard: straight key</source>
        <translation>Teclado: manipulador vertical</translation>
    </message>
    <message>
        <source>Keyboard: paddle</source>
        <translation>Teclado: manipulador de paletas</translation>
    </message>
    <message>
        <source>Serial port: straight key</source>
        <translation>Puerto serie: manipulador vertical</translation>
    </message>
    <message>
        <source>Serial port: paddle</source>
        <translation>Puerto serie: manipulador de paletas</translation>
    </message>
    <message>
        <source>What you key with: the keyboard, or a key or paddle on the rig port</source>
        <translation>Con qué manipula: el teclado, o un manipulador vertical o de paletas en el puerto del equipo</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Manipulador</translation>
    </message>
    <message>
        <source>Mode A</source>
        <translation>Modo A</translation>
    </message>
    <message>
        <source>Mode B</source>
        <translation>Modo B</translation>
    </message>
    <message>
        <source>The paddle keyer&apos;s mode: B sends one more element when a squeeze is let go</source>
        <translation>El modo del manipulador yámbico: B envía un elemento más al soltar las dos paletas apretadas</translation>
    </message>
    <message>
        <source>Keyer mode</source>
        <translation>Modo del manipulador</translation>
    </message>
    <message>
        <source> wpm</source>
        <translation> PPM</translation>
    </message>
    <message>
        <source>Keyer speed</source>
        <translation>Velocidad del manipulador</translation>
    </message>
    <message>
        <source>The paddle keyer&apos;s speed, and where the decoder starts</source>
        <translation>La velocidad del manipulador electrónico y aquella a la que empieza el decodificador</translation>
    </message>
    <message>
        <source>Sidetone</source>
        <translation>Tono local</translation>
    </message>
    <message>
        <source>Hear a tone at the lesson pitch as you key</source>
        <translation>Oír un tono con el tono de la lección mientras manipula</translation>
    </message>
    <message>
        <source>Key the rig</source>
        <translation>Manipular el equipo</translation>
    </message>
    <message>
        <source>Key the transmitter on the rig port&apos;s DTR and RTS lines as you send</source>
        <translation>Manipular el transmisor con las líneas DTR y RTS del puerto del equipo mientras transmite</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Start a new practice</source>
        <translation>Empezar una práctica nueva</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Manipulador:</translation>
    </message>
    <message>
        <source>Keying area</source>
        <translation>Zona de manipulación</translation>
    </message>
    <message>
        <source>Decoded text</source>
        <translation>Texto decodificado</translation>
    </message>
    <message>
        <source>What you keyed, decoded</source>
        <translation>Lo que ha manipulado, decodificado</translation>
    </message>
    <message>
        <source>Decoded text scroll bar</source>
        <translation>Barra de desplazamiento del texto decodificado</translation>
    </message>
    <message>
        <source>Scrolls the decoded text</source>
        <translation>Desplaza el texto decodificado</translation>
    </message>
    <message>
        <source>Being keyed</source>
        <translation>Manipulándose</translation>
    </message>
    <message>
        <source>Text to send back</source>
        <translation>Texto para retransmitir</translation>
    </message>
    <message>
        <source>The session&apos;s text, to be keyed back</source>
        <translation>El texto de la sesión, para transmitirlo de vuelta</translation>
    </message>
    <message>
        <source>Text to send back scroll bar</source>
        <translation>Barra de desplazamiento del texto para retransmitir</translation>
    </message>
    <message>
        <source>Scrolls the text to send back</source>
        <translation>Desplaza el texto para retransmitir</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuar</translation>
    </message>
    <message>
        <source>Compare what you sent with the session&apos;s text</source>
        <translation>Comparar lo que ha transmitido con el texto de la sesión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this window (Esc); the practice is kept</source>
        <translation>Cerrar esta ventana (Esc); la práctica se guarda</translation>
    </message>
    <message>
        <source>Key with the paddle on the rig port: CTS the dot, DSR the dash, the common on DTR (held high; the rig keys on RTS).</source>
        <translation>Manipule con las paletas en el puerto del equipo: CTS el punto, DSR la raya, el común en DTR (en alto; el equipo se manipula por RTS).</translation>
    </message>
    <message>
        <source>Key with the straight key on the rig port: CTS against DTR (held high; the rig keys on RTS).</source>
        <translation>Manipule con el manipulador vertical en el puerto del equipo: CTS contra DTR (en alto; el equipo se manipula por RTS).</translation>
    </message>
    <message>
        <source>Click here, then key: Left Ctrl (or ,) is the dot paddle, Right Ctrl (or .) the dash paddle.</source>
        <translation>Haga clic aquí y manipule: Ctrl izquierdo (o ,) es la paleta de puntos, Ctrl derecho (o .) la de rayas.</translation>
    </message>
    <message>
        <source>Click here, then key with the Space bar.</source>
        <translation>Haga clic aquí y manipule con la barra espaciadora.</translation>
    </message>
    <message>
        <source>Send it back: %1</source>
        <translation>Retransmita: %1</translation>
    </message>
    <message>
        <source>Sending Practice - Send It Back</source>
        <translation>Transmisión - Retransmitir</translation>
    </message>
    <message>
        <source>%1 %: %2 of %3 characters right, %4 wrong, %5 missed, %6 extra.</source>
        <translation>%1 %: %2 de %3 caracteres correctos, %4 erróneos, %5 omitidos, %6 de más.</translation>
    </message>
    <message>
        <source>No serial port to key on: choose one under &quot;Rig Control Port&quot; in Setup.</source>
        <translation>No hay puerto serie con el que manipular: elija uno en «Puerto de control del equipo» en Configurar.</translation>
    </message>
    <message>
        <source>The serial port cannot be read: %1</source>
        <translation>No se puede leer el puerto serie: %1</translation>
    </message>
    <message>
        <source>No sidetone: %1</source>
        <translation>Sin tono local: %1</translation>
    </message>
    <message>
        <source>No sidetone: this sound output cannot play one.</source>
        <translation>Sin tono local: esta salida de sonido no puede reproducirlo.</translation>
    </message>
</context>
</TS>
