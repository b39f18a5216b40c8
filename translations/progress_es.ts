<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>HistoryTidying</name>
    <message>
        <source>no session is chosen</source>
        <translation>no hay ninguna sesión elegida</translation>
    </message>
    <message>
        <source>Delete 1 chosen session and its checks from the history? A copy of the whole history as it is now is kept beside it first.</source>
        <translation>¿Borrar del historial 1 sesión elegida y sus comprobaciones? Antes se guarda a su lado una copia de todo el historial tal como está ahora.</translation>
    </message>
    <message>
        <source>Delete %1 chosen sessions and their checks from the history? A copy of the whole history as it is now is kept beside it first.</source>
        <translation>¿Borrar del historial %1 sesiones elegidas y sus comprobaciones? Antes se guarda a su lado una copia de todo el historial tal como está ahora.</translation>
    </message>
    <message>
        <source>Start the history afresh? Its %1, every drill and its %2 are taken out of it. A copy of the whole history as it is now is kept beside it first.</source>
        <translation>¿Empezar el historial de nuevo? Se quitan de él sus %1, todos los ejercicios y sus %2. Antes se guarda a su lado una copia de todo el historial tal como está ahora.</translation>
    </message>
    <message>
        <source>1 session</source>
        <translation>1 sesión</translation>
    </message>
    <message>
        <source>%1 sessions</source>
        <translation>%1 sesiones</translation>
    </message>
    <message>
        <source>1 sending practice</source>
        <translation>1 práctica de transmisión</translation>
    </message>
    <message>
        <source>%1 sending practices</source>
        <translation>%1 prácticas de transmisión</translation>
    </message>
    <message>
        <source>Done. The history as it was is kept in %1.</source>
        <translation>Hecho. El historial tal como era se guarda en %1.</translation>
    </message>
    <message>
        <source>Nothing was changed: %1.</source>
        <translation>No se cambió nada: %1.</translation>
    </message>
    <message>
        <source>The history could not be changed: %1. It is as it was; a copy is kept in %2.</source>
        <translation>No se pudo cambiar el historial: %1. Sigue como estaba; hay una copia en %2.</translation>
    </message>
</context>
<context>
    <name>ProgressModule</name>
    <message>
        <source>the trainer&apos;s progress module</source>
        <translation>el módulo de progreso del entrenador</translation>
    </message>
</context>
<context>
    <name>ResultSummary</name>
    <message>
        <source>period</source>
        <translation>punto</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>coma</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>signo de interrogación</translation>
    </message>
    <message>
        <source>slash</source>
        <translation>barra</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>guion</translation>
    </message>
    <message>
        <source>apostrophe</source>
        <translation>apóstrofo</translation>
    </message>
    <message>
        <source>open bracket</source>
        <translation>abre paréntesis</translation>
    </message>
    <message>
        <source>close bracket</source>
        <translation>cierra paréntesis</translation>
    </message>
    <message>
        <source>colon</source>
        <translation>dos puntos</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>punto y coma</translation>
    </message>
    <message>
        <source>quote</source>
        <translation>comillas</translation>
    </message>
    <message>
        <source>at</source>
        <translation>arroba</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>signo de exclamación</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>y comercial</translation>
    </message>
    <message>
        <source>dollar</source>
        <translation>dólar</translation>
    </message>
    <message>
        <source>underscore</source>
        <translation>guion bajo</translation>
    </message>
    <message>
        <source>word space</source>
        <translation>espacio entre palabras</translation>
    </message>
    <message>
        <source>you are ready for the next character</source>
        <translation>está listo para el siguiente carácter</translation>
    </message>
    <message>
        <source>repeat this lesson before adding a character</source>
        <translation>repita esta lección antes de añadir un carácter</translation>
    </message>
    <message>
        <source>every character is in the lesson</source>
        <translation>todos los caracteres están en la lección</translation>
    </message>
    <message>
        <source>try the next faster effective speed</source>
        <translation>pruebe la siguiente velocidad efectiva más rápida</translation>
    </message>
    <message>
        <source>stay at this speed until you copy 90 percent or better</source>
        <translation>siga a esta velocidad hasta que copie el 90 por ciento o más</translation>
    </message>
    <message>
        <source>practise %1 in Instant Recognition before adding a character</source>
        <translation>practique %1 en «Reconocimiento instantáneo» antes de añadir un carácter</translation>
    </message>
    <message>
        <source>every character was recognised at once</source>
        <translation>todos los caracteres se reconocieron al instante</translation>
    </message>
    <message>
        <source>practise %1 more</source>
        <translation>practique más %1</translation>
    </message>
    <message>
        <source>Drill accuracy %1 percent.</source>
        <translation>Precisión del ejercicio %1 por ciento.</translation>
    </message>
    <message>
        <source>Accuracy %1 percent.</source>
        <translation>Precisión %1 por ciento.</translation>
    </message>
    <message>
        <source>Missed most: %1.</source>
        <translation>Más fallados: %1.</translation>
    </message>
    <message>
        <source>Advice: %1.</source>
        <translation>Consejo: %1.</translation>
    </message>
</context>
<context>
    <name>SessionHistory</name>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 es de solo lectura</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt is missing</source>
        <translation>Falta el controlador SQLite de Qt</translation>
    </message>
    <message>
        <source>%1 cannot be opened</source>
        <translation>No se puede abrir %1</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 está dañado</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>%1 was written by a newer trainer (schema %2)</source>
        <translation>%1 lo escribió un entrenador más reciente (esquema %2)</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be moved aside</source>
        <translation>%1 está dañado y no se puede apartar</translation>
    </message>
    <message>
        <source>The session history %1 is damaged. It is kept as %2, and a new history is started.</source>
        <translation>El historial de sesiones %1 está dañado. Se guarda como %2 y se empieza un historial nuevo.</translation>
    </message>
    <message>
        <source>%1 cannot be brought to schema %2</source>
        <translation>%1 no se puede llevar al esquema %2</translation>
    </message>
    <message>
        <source>The session could not be kept</source>
        <translation>No se pudo guardar la sesión</translation>
    </message>
    <message>
        <source>The practice could not be kept</source>
        <translation>No se pudo guardar la práctica</translation>
    </message>
    <message>
        <source>The check could not be kept</source>
        <translation>No se pudo guardar la comprobación</translation>
    </message>
    <message>
        <source>The drill could not be kept</source>
        <translation>No se pudo guardar el ejercicio</translation>
    </message>
    <message>
        <source>The history is not open</source>
        <translation>El historial no está abierto</translation>
    </message>
    <message>
        <source>No copy of the history could be made</source>
        <translation>No se pudo hacer una copia del historial</translation>
    </message>
    <message>
        <source>No copy of the history could be written to %1</source>
        <translation>No se pudo escribir una copia del historial en %1</translation>
    </message>
    <message>
        <source>The history could not be changed</source>
        <translation>No se pudo cambiar el historial</translation>
    </message>
</context>
<context>
    <name>SessionJournal</name>
    <message>
        <source>the progress module is not there</source>
        <translation>el módulo de progreso no está</translation>
    </message>
    <message>
        <source>The session history cannot be used: %1.

The trainer carries on without it and leaves the file as it is.</source>
        <translation>No se puede usar el historial de sesiones: %1.

El entrenador continúa sin él y deja el archivo como está.</translation>
    </message>
    <message>
        <source>The session history cannot be used: %1.

The trainer carries on and keeps what it has not written (sessions, checked copies, drills, sending practice): it writes them once the history can be written again, at the latest when the next session ends.</source>
        <translation>No se puede usar el historial de sesiones: %1.

El entrenador continúa y guarda lo que no ha escrito (sesiones, copias comprobadas, ejercicios, prácticas de transmisión): lo escribe en cuanto se pueda volver a escribir el historial, a más tardar al terminar la próxima sesión.</translation>
    </message>
</context>
<context>
    <name>TCheckCopyForm</name>
    <message>
        <source>word space</source>
        <translation>espacio entre palabras</translation>
    </message>
    <message>
        <source>Check Copy</source>
        <translation>Comprobar copia</translation>
    </message>
    <message>
        <source>Type or paste what you copied, then press Check (Ctrl+Enter):</source>
        <translation>Escriba o pegue lo que copió y pulse «Comprobar» (Ctrl+Enter):</translation>
    </message>
    <message>
        <source>Not pasted.</source>
        <translation>No se ha pegado.</translation>
    </message>
    <message>
        <source>Your copy</source>
        <translation>Su copia</translation>
    </message>
    <message>
        <source>Type or paste what you copied; Ctrl+Enter checks it</source>
        <translation>Escriba o pegue lo que copió; Ctrl+Enter lo comprueba</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>Compare your copy with the text that was sent (Ctrl+Enter)</source>
        <translation>Comparar su copia con el texto enviado (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Sent text, marked</source>
        <translation>Texto enviado, marcado</translation>
    </message>
    <message>
        <source>The sent text with each mistake marked</source>
        <translation>El texto enviado con cada error marcado</translation>
    </message>
    <message>
        <source>&amp;Add the next character</source>
        <translation>&amp;Añadir el siguiente carácter</translation>
    </message>
    <message>
        <source>Raise the lesson&apos;s character count by one</source>
        <translation>Subir en uno el número de caracteres de la lección</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>Right: plain&lt;br&gt;Wrong: &lt;span style=&quot;color:%1; background-color:%2;&quot;&gt;&lt;u&gt;&lt;b&gt;underlined&lt;/b&gt;&lt;/u&gt;&lt;/span&gt;, with what you wrote after it&lt;br&gt;Missed: &lt;span style=&quot;color:%3; background-color:%4;&quot;&gt;&lt;s&gt;struck through&lt;/s&gt;&lt;/span&gt;&lt;br&gt;Extra: &lt;span style=&quot;color:%5;&quot;&gt;[in brackets]&lt;/span&gt;&lt;br&gt;␣ is a word space</source>
        <translation>Correcto: normal&lt;br&gt;Erróneo: &lt;span style=&quot;color:%1; background-color:%2;&quot;&gt;&lt;u&gt;&lt;b&gt;subrayado&lt;/b&gt;&lt;/u&gt;&lt;/span&gt;, seguido de lo que usted escribió&lt;br&gt;Omitido: &lt;span style=&quot;color:%3; background-color:%4;&quot;&gt;&lt;s&gt;tachado&lt;/s&gt;&lt;/span&gt;&lt;br&gt;Sobrante: &lt;span style=&quot;color:%5;&quot;&gt;[entre corchetes]&lt;/span&gt;&lt;br&gt;␣ es un espacio entre palabras</translation>
    </message>
    <message>
        <source>Nothing was sent in this session.</source>
        <translation>En esta sesión no se envió nada.</translation>
    </message>
    <message>
        <source>Accuracy: %1 %</source>
        <translation>Precisión: %1 %</translation>
    </message>
    <message>
        <source>%2 of %3 characters right (the characters from the first to the last sent, word spaces between words included); %4 wrong, %5 missed, %6 extra in your copy.</source>
        <translation>%2 de %3 caracteres correctos (los caracteres del primero al último enviado, con los espacios entre palabras); %4 erróneos, %5 omitidos, %6 sobrantes en su copia.</translation>
    </message>
    <message>
        <source>90 % or better: you are ready for the next character.</source>
        <translation>90 % o más: está listo para el siguiente carácter.</translation>
    </message>
    <message>
        <source>Below 90 %: repeat this lesson before adding a character.</source>
        <translation>Menos del 90 %: repita esta lección antes de añadir un carácter.</translation>
    </message>
    <message>
        <source>90 % or better, and every character is in the lesson.</source>
        <translation>90 % o más, y todos los caracteres están en la lección.</translation>
    </message>
    <message>
        <source>90 % or better: try the next faster effective speed.</source>
        <translation>90 % o más: pruebe la siguiente velocidad efectiva más rápida.</translation>
    </message>
    <message>
        <source>Below 90 %: stay at this speed until you copy 90 % or better.</source>
        <translation>Menos del 90 %: siga a esta velocidad hasta que copie el 90 % o más.</translation>
    </message>
    <message>
        <source>90 % or better, but %1 is not recognised at once yet (the drill: %2 % right, median %3 s; the aim is 90 % and under %4 s). Practise it in Instant Recognition before adding a character.</source>
        <translation>90 % o más, pero %1 aún no se reconoce al instante (el ejercicio: %2 % de aciertos, mediana %3 s; la meta es 90 % y menos de %4 s). Practíquelo en «Reconocimiento instantáneo» antes de añadir un carácter.</translation>
    </message>
    <message>
        <source>Your copy has %1 characters, far more than the %2 sent: is it the copy of this session?</source>
        <translation>Su copia tiene %1 caracteres, muchos más que los %2 enviados: ¿es la copia de esta sesión?</translation>
    </message>
    <message>
        <source>The lesson now has %1 characters.</source>
        <translation>La lección tiene ahora %1 caracteres.</translation>
    </message>
    <message>
        <source>Added: %1 (%2). The lesson now has %3 characters; click a character beside the count in the main window to hear it.</source>
        <translation>Añadido: %1 (%2). La lección tiene ahora %3 caracteres; haga clic en un carácter junto al número en la ventana principal para oírlo.</translation>
    </message>
    <message>
        <source>(%1 sent − %2 mistake) ÷ %1, but never below 0 = %3 %: each wrong, missed or extra character is a mistake.</source>
        <translation>(%1 enviados − %2 error) ÷ %1, pero nunca por debajo de 0 = %3 %: cada carácter erróneo, omitido o sobrante es un error.</translation>
    </message>
    <message>
        <source>(%1 sent − %2 mistakes) ÷ %1, but never below 0 = %3 %: each wrong, missed or extra character is a mistake.</source>
        <translation>(%1 enviados − %2 errores) ÷ %1, pero nunca por debajo de 0 = %3 %: cada carácter erróneo, omitido o sobrante es un error.</translation>
    </message>
    <message>
        <source>(%1 sent − %2 mistake) ÷ %1 = %3 %: each wrong, missed or extra character is a mistake.</source>
        <translation>(%1 enviados − %2 error) ÷ %1 = %3 %: cada carácter erróneo, omitido o sobrante es un error.</translation>
    </message>
    <message>
        <source>(%1 sent − %2 mistakes) ÷ %1 = %3 %: each wrong, missed or extra character is a mistake.</source>
        <translation>(%1 enviados − %2 errores) ÷ %1 = %3 %: cada carácter erróneo, omitido o sobrante es un error.</translation>
    </message>
    <message>
        <source>extra %1 before character %2</source>
        <translation>%1 sobrante antes del carácter %2</translation>
    </message>
    <message>
        <source>character %1: %2 written as %3</source>
        <translation>carácter %1: %2 escrito como %3</translation>
    </message>
    <message>
        <source>character %1: %2 missed</source>
        <translation>carácter %1: %2 omitido</translation>
    </message>
    <message>
        <source>Every character right.</source>
        <translation>Todos los caracteres correctos.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>Missed most: %1</source>
        <translation>Más omitidos: %1</translation>
    </message>
    <message>
        <source>%1 written as %2 (%3×)</source>
        <translation>%1 escrito como %2 (%3×)</translation>
    </message>
    <message>
        <source>Confused most: %1</source>
        <translation>Más confundidos: %1</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Progress pages</source>
        <translation>Páginas del progreso</translation>
    </message>
    <message>
        <source>Copying, practice, sending and the sessions kept, each on a page of its own</source>
        <translation>Copia, práctica, transmisión y las sesiones guardadas, cada una en su propia página</translation>
    </message>
    <message>
        <source>&amp;Copying</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Accuracy of checked sessions and per-character accuracy</source>
        <translation>Precisión de las sesiones comprobadas y precisión por carácter</translation>
    </message>
    <message>
        <source>Accuracy of checked sessions and character count, by date</source>
        <translation>Precisión de las sesiones comprobadas y número de caracteres, por fecha</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Precisión (%)</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>90 % goal</source>
        <translation>Meta del 90 %</translation>
    </message>
    <message>
        <source>Random groups</source>
        <translation>Grupos aleatorios</translation>
    </message>
    <message>
        <source>Words and QSO&apos;s</source>
        <translation>Palabras y QSO</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Progress chart</source>
        <translation>Gráfico de progreso</translation>
    </message>
    <message>
        <source>Characters over the last %1 checked sessions, weakest first:</source>
        <translation>Caracteres de las últimas %1 sesiones comprobadas, los más flojos primero:</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Carácter</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correctos</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Per-character accuracy</source>
        <translation>Precisión por carácter</translation>
    </message>
    <message>
        <source>Each character&apos;s accuracy, how often it was right and how often it was sent</source>
        <translation>La precisión de cada carácter, cuántas veces fue correcto y cuántas se envió</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Práctica</translation>
    </message>
    <message>
        <source>How often each character is drawn, and the latest drills</source>
        <translation>Con qué frecuencia sale cada carácter, y los últimos ejercicios</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>&amp;Transmisión</translation>
    </message>
    <message>
        <source>Speed and timing of the sending practices kept</source>
        <translation>Velocidad y ritmo de las prácticas de transmisión guardadas</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>Every session kept, to delete some or start the history afresh</source>
        <translation>Todas las sesiones guardadas, para borrar algunas o empezar el historial de nuevo</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exportar a CSV...</translation>
    </message>
    <message>
        <source>Write every kept session to a CSV file for a spreadsheet</source>
        <translation>Escribir todas las sesiones guardadas en un archivo CSV para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>%1 scroll bar</source>
        <translation>Barra de desplazamiento de %1</translation>
    </message>
    <message>
        <source>Scrolls the page %1</source>
        <translation>Desplaza la página %1</translation>
    </message>
    <message>
        <source>%1 sideways scroll bar</source>
        <translation>Barra de desplazamiento horizontal de %1</translation>
    </message>
    <message>
        <source>Scrolls the page %1 sideways</source>
        <translation>Desplaza la página %1 en horizontal</translation>
    </message>
    <message>
        <source>The session history is not available: %1</source>
        <translation>El historial de sesiones no está disponible: %1</translation>
    </message>
    <message>
        <source>The session history is not available.</source>
        <translation>El historial de sesiones no está disponible.</translation>
    </message>
    <message>
        <source>No sessions kept yet. Every session you finish is kept here; use Check Copy after a session to add its accuracy.</source>
        <translation>Aún no hay sesiones guardadas. Cada sesión que termine se guarda aquí; use «Comprobar copia» tras una sesión para añadir su precisión.</translation>
    </message>
    <message>
        <source>%1 session kept, %2 of them checked.</source>
        <translation>%1 sesión guardada, %2 de ellas comprobadas.</translation>
    </message>
    <message>
        <source>%1 sessions kept, %2 of them checked.</source>
        <translation>%1 sesiones guardadas, %2 de ellas comprobadas.</translation>
    </message>
    <message>
        <source>word space</source>
        <translation>espacio entre palabras</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exportar el historial</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2</source>
        <translation>No se pudo escribir el historial en %1: %2</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Usually</source>
        <translation>Habitual</translation>
    </message>
    <message>
        <source>Weakness</source>
        <translation>Debilidad</translation>
    </message>
    <message>
        <source>Weights of the lesson&apos;s characters</source>
        <translation>Pesos de los caracteres de la lección</translation>
    </message>
    <message>
        <source>How often each character is drawn in random groups, beside its usual share, and how weak it is</source>
        <translation>Con qué frecuencia sale cada carácter en los grupos aleatorios, junto a su proporción normal, y lo flojo que está</translation>
    </message>
    <message>
        <source>Median recognition time in the latest drill (ms)</source>
        <translation>Mediana del tiempo de reconocimiento en el último ejercicio (ms)</translation>
    </message>
    <message>
        <source>Median time (ms)</source>
        <translation>Mediana (ms)</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Recognition time chart</source>
        <translation>Gráfico de tiempos de reconocimiento</translation>
    </message>
    <message>
        <source>Latest drill of short words: %1 % right, median time to the first key %2 ms.</source>
        <translation>Último ejercicio de palabras cortas: %1 % de aciertos, mediana hasta la primera tecla %2 ms.</translation>
    </message>
    <message>
        <source>Latest drill of short words: %1 % right.</source>
        <translation>Último ejercicio de palabras cortas: %1 % de aciertos.</translation>
    </message>
    <message>
        <source>Latest drill of call signs: %1 % right, median time to the first key %2 ms.</source>
        <translation>Último ejercicio de indicativos: %1 % de aciertos, mediana hasta la primera tecla %2 ms.</translation>
    </message>
    <message>
        <source>Latest drill of call signs: %1 % right.</source>
        <translation>Último ejercicio de indicativos: %1 % de aciertos.</translation>
    </message>
    <message>
        <source>Random groups draw the lesson&apos;s characters this often (Practise weak characters more is on):</source>
        <translation>Los grupos aleatorios sacan los caracteres de la lección con esta frecuencia («Practicar más los caracteres flojos» está activado):</translation>
    </message>
    <message>
        <source>With Practise weak characters more on, random groups would draw the lesson&apos;s characters this often:</source>
        <translation>Con «Practicar más los caracteres flojos» activado, los grupos aleatorios sacarían los caracteres de la lección con esta frecuencia:</translation>
    </message>
    <message>
        <source>%1 and %2, confused most, are also sent side by side more often.</source>
        <translation>%1 y %2, los más confundidos, se envían además juntos más a menudo.</translation>
    </message>
    <message>
        <source>Sending practice: speed and timing, by date</source>
        <translation>Práctica de transmisión: velocidad y ritmo, por fecha</translation>
    </message>
    <message>
        <source>Speed (wpm)</source>
        <translation>Velocidad (PPM)</translation>
    </message>
    <message>
        <source>Dash / dot (ideal 3)</source>
        <translation>Raya/punto (ideal 3)</translation>
    </message>
    <message>
        <source>Character space (units, ideal 3)</source>
        <translation>Espacio letras (ideal 3)</translation>
    </message>
    <message>
        <source>Word space (units, ideal 7)</source>
        <translation>Espacio palabras (ideal 7)</translation>
    </message>
    <message>
        <source>Words per minute</source>
        <translation>Palabras por minuto</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Sending practice chart</source>
        <translation>Gráfico de prácticas de transmisión</translation>
    </message>
    <message>
        <source>No sending practice kept yet: each one is kept when you clear or close Sending Practice.</source>
        <translation>Aún no hay prácticas de transmisión guardadas: cada una se guarda al vaciar o cerrar «Práctica de transmisión».</translation>
    </message>
    <message>
        <source>%1 sending practice kept; the last: %2 wpm, dash %3 times a dot, character spaces %4 units, word spaces %5 units.</source>
        <translation>%1 práctica de transmisión guardada; la última: %2 PPM, raya %3 veces un punto, espacios entre caracteres %4 unidades, espacios entre palabras %5 unidades.</translation>
    </message>
    <message>
        <source>%1 sending practices kept; the last: %2 wpm, dash %3 times a dot, character spaces %4 units, word spaces %5 units.</source>
        <translation>%1 prácticas de transmisión guardadas; la última: %2 PPM, raya %3 veces un punto, espacios entre caracteres %4 unidades, espacios entre palabras %5 unidades.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>sin comprobar</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de palabras</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>Archivo de texto</translation>
    </message>
    <message>
        <source>Sessions kept</source>
        <translation>Sesiones guardadas</translation>
    </message>
    <message>
        <source>Every session kept, newest first; choose rows to delete them</source>
        <translation>Todas las sesiones guardadas, la más reciente primero; elija filas para borrarlas</translation>
    </message>
    <message>
        <source>&amp;Delete Chosen Sessions...</source>
        <translation>&amp;Borrar las sesiones elegidas...</translation>
    </message>
    <message>
        <source>Delete the sessions chosen in the list, after a copy of the history is kept (Delete)</source>
        <translation>Borrar las sesiones elegidas en la lista, tras guardar una copia del historial (Supr)</translation>
    </message>
    <message>
        <source>Start History &amp;Afresh...</source>
        <translation>Empezar el historial de &amp;nuevo...</translation>
    </message>
    <message>
        <source>Take every session, drill and sending practice out of the history, after a copy of it is kept</source>
        <translation>Quitar del historial todas las sesiones, ejercicios y prácticas de transmisión, tras guardar una copia de él</translation>
    </message>
    <message>
        <source>No sessions kept.</source>
        <translation>No hay sesiones guardadas.</translation>
    </message>
    <message>
        <source>The sessions kept, newest first. Choose one or more (Shift and Ctrl choose several) to delete them; a copy of the history is kept beside it first.</source>
        <translation>Las sesiones guardadas, la más reciente primero. Elija una o más (Shift y Ctrl eligen varias) para borrarlas; antes se guarda a su lado una copia del historial.</translation>
    </message>
    <message>
        <source>Delete Sessions</source>
        <translation>Borrar sesiones</translation>
    </message>
    <message>
        <source>Start History Afresh</source>
        <translation>Empezar el historial de nuevo</translation>
    </message>
</context>
</TS>
