<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutText</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>How to learn Morse code with this trainer</source>
        <translation>Cómo aprender Morse con este entrenador</translation>
    </message>
    <message>
        <source>The Dorvane method teaches you to copy Morse by ear
one character at a time, and always at the speed you
mean to reach in the end.</source>
        <translation>El método Dorvane le enseña a copiar Morse de oído,
carácter a carácter, y siempre a la velocidad que
quiere alcanzar al final.</translation>
    </message>
    <message>
        <source>1. Choose your target character speed under
&quot;Actual Character Speed&quot;. Start at that speed from
the very first lesson. Slow characters teach you to
count dots and dashes, and that habit has to be
unlearned later. At full speed each character is a
sound of its own, and that is what you want to hear.</source>
        <translation>1. Elija su velocidad de caracteres objetivo en
«Velocidad de caracteres» y empiece a esa velocidad
desde la primera lección. Los caracteres lentos le
enseñan a contar puntos y rayas, y ese hábito luego
hay que desaprenderlo. A velocidad plena cada
carácter es un sonido propio, y eso es lo que usted
quiere oír.</translation>
    </message>
    <message>
        <source>2. Set the number of characters to two. The lesson
then holds the first two characters of the learning
order.</source>
        <translation>2. Ponga el número de caracteres en dos. La lección
contiene entonces los dos primeros caracteres del
orden de aprendizaje.</translation>
    </message>
    <message>
        <source>3. Set &quot;Display Delay&quot; to Hide, so that the text
shows only when the session is over and you cannot
read ahead of your paper copy. Press Start (F5), and
once the Morse begins, write down on paper every
character you hear. If you miss one, leave a gap and
go straight on to the next; do not stop to think.
The session stops by itself after five minutes.</source>
        <translation>3. Ponga «Retardo de visualización» en «Ocultar»,
para que el texto aparezca solo cuando haya terminado
la sesión y no pueda leer por delante de su copia en
papel. Pulse Iniciar (F5) y, en cuanto empiece el
Morse, anote en papel cada carácter que oiga. Si se
le escapa uno, deje un hueco y siga directamente con
el siguiente; no se detenga a pensar. La sesión se
detiene sola a los cinco minutos.</translation>
    </message>
    <message>
        <source>4. Press Check Copy (toolbar or Progress menu), type
in what you wrote and press Check (Ctrl+Enter). The
trainer marks every wrong, missed and extra character
and works out the percentage you copied correctly.</source>
        <translation>4. Pulse «Comprobar copia» (barra de herramientas o
menú «Progreso»), escriba lo que anotó y pulse
«Comprobar» (Ctrl+Enter). El entrenador marca cada
carácter erróneo, omitido o sobrante y calcula el
porcentaje que copió correctamente.</translation>
    </message>
    <message>
        <source>5. If you copied 90 percent or better, press &quot;Add the
next character&quot; (or raise the character spinner by
one). The next character of the order joins the
lesson; click it under the count to hear it and see
its dots and dashes. If you copied less, repeat the
session with the same characters.</source>
        <translation>5. Si copió el 90 por ciento o más, pulse «Añadir el
siguiente carácter» (o suba en uno el número de
caracteres). El siguiente carácter del orden se une a
la lección; haga clic en él, bajo el número, para
oírlo y ver sus puntos y rayas. Si copió menos,
repita la sesión con los mismos caracteres.</translation>
    </message>
    <message>
        <source>6. Expect your accuracy to drop each time a new
character joins the lesson, and expect it to recover
after a few sessions. This is normal and is part of
how the method works.</source>
        <translation>6. Cuente con que su precisión baje cada vez que se
añade un carácter nuevo, y con que se recupere al
cabo de unas sesiones. Es normal y forma parte del
método.</translation>
    </message>
    <message>
        <source>How fast will you progress? Everyone is different.
Some learners add a new character after one or two
sessions, others need many more. After the first
few characters you can estimate your own rate as a
number of hours per character, and from it the time
you will need for the whole alphabet. Do not compare
yourself with anyone else.</source>
        <translation>¿Con qué rapidez avanzará? Cada persona es distinta.
Algunos añaden un carácter nuevo tras una o dos
sesiones; otros necesitan muchas más. Después de los
primeros caracteres puede estimar su propio ritmo en
horas por carácter y, a partir de él, el tiempo que
necesitará para todo el alfabeto. No se compare con
nadie.</translation>
    </message>
    <message>
        <source>The method rewards you all the time. You always copy
most of what you hear, and each step forward is a
single character, so the goal is never far away.</source>
        <translation>El método le recompensa todo el tiempo. Siempre copia
la mayor parte de lo que oye, y cada paso adelante es
un solo carácter, así que la meta nunca está lejos.</translation>
    </message>
    <message>
        <source>It only works if you test yourself honestly. Count
every character you missed or wrote wrongly, and
only move on when you really reach 90 percent.
Keep each session at least five minutes long: a
shorter one does not tell you whether you can keep
up your copy.</source>
        <translation>Solo funciona si se evalúa con honestidad. Cuente
cada carácter que omitió o escribió mal, y avance
solo cuando llegue de verdad al 90 por ciento. Haga
que cada sesión dure al menos cinco minutos: una más
corta no le dice si es capaz de mantener la copia.</translation>
    </message>
    <message>
        <source>The groups of characters have random lengths, from
one to eight characters. This gets you used to the
irregular rhythm of real text and makes the step
from groups to words much easier.</source>
        <translation>Los grupos de caracteres tienen longitudes
aleatorias, de uno a ocho caracteres. Así se
acostumbra al ritmo irregular del texto real, y el
paso de los grupos a las palabras resulta mucho más
fácil.</translation>
    </message>
    <message>
        <source>If the full speed is too much at first, leave the
character speed where it is and choose a lower
&quot;Effective Code Speed&quot;. Characters keep their full
speed and only the gaps between them grow longer.
Close the gaps again as your copy improves.</source>
        <translation>Si al principio la velocidad plena es demasiado, deje
la velocidad de caracteres como está y elija una
«Velocidad efectiva» más baja (Farnsworth). Los
caracteres mantienen su velocidad plena y solo se
alargan los espacios entre ellos. Vuelva a acortar
los espacios a medida que mejore su copia.</translation>
    </message>
    <message>
        <source>Practise a little every day rather than a lot once a
week. Two or three sessions a day, with a short rest
between them, work better than an hour at a time.</source>
        <translation>Practique un poco cada día en lugar de mucho una vez
por semana. Dos o tres sesiones al día, con un breve
descanso entre ellas, dan mejor resultado que una
hora seguida.</translation>
    </message>
    <message>
        <source>When copying in quiet conditions becomes easy, add
noise, a weaker signal, fading or the interfering
stations. Real signals are seldom clean, and the
practice will pay off when you listen on the bands.</source>
        <translation>Cuando copiar en condiciones tranquilas le resulte
fácil, añada ruido, una señal más débil,
desvanecimiento (QSB) o las estaciones interferentes
(QRM). Las señales reales rara vez son limpias, y la
práctica dará fruto cuando escuche en las bandas.</translation>
    </message>
    <message>
        <source>Once you know every character, the Words and QSO&apos;s
buttons appear on the toolbar. Practise on common
words first, then on sample contacts. In contacts,
pay special attention to call signs, locations and
numerals: they cannot be guessed from the context,
so you have to copy every character of them.</source>
        <translation>Cuando conozca todos los caracteres, aparecerán en la
barra de herramientas los botones «Palabras» y «QSO».
Practique primero con palabras frecuentes y después
con QSO de ejemplo. En los QSO, preste especial
atención a los indicativos, las localidades y los
números: no se pueden adivinar por el contexto, así
que debe copiar cada uno de sus caracteres.</translation>
    </message>
    <message>
        <source>Progress (toolbar or Progress menu) charts the
accuracy of your checked sessions by date and the
characters you have learnt, lists your weakest
characters, and exports every session to a CSV file
for a spreadsheet.</source>
        <translation>«Progreso» (barra de herramientas o menú «Progreso»)
muestra en un gráfico la precisión de sus sesiones
comprobadas por fecha y los caracteres aprendidos,
enumera sus caracteres más débiles y exporta todas
las sesiones a un archivo CSV para una hoja de
cálculo.</translation>
    </message>
    <message>
        <source>The keys: F5 Start, Esc Stop, F6 Words, F7 QSO&apos;s,
Ctrl+O Text File, Ctrl+R Record Audio File, Ctrl+,
Setup, F1 Help, Ctrl+Q Finish. Tab moves between
the controls and the arrow keys within a group.</source>
        <translation>Las teclas: F5 Iniciar, Esc Parar, F6 Palabras, F7
QSO, Ctrl+O Archivo de texto, Ctrl+R Grabar archivo
de audio, Ctrl+, Configuración, F1 Ayuda, Ctrl+Q
Terminar. Tab pasa de un control a otro y las flechas
mueven la elección dentro de un grupo.</translation>
    </message>
    <message>
        <source>No sound? Choose the sound card under &quot;Sound
Output&quot; on the setup dialog&apos;s General Setup page.</source>
        <translation>¿No hay sonido? Elija la tarjeta de sonido en «Salida
de sonido», en la página «Configuración general» del
diálogo de configuración.</translation>
    </message>
    <message>
        <source>The trainer can also be run from the command line:
dorvane-trainer --start starts a session in the
running trainer, --stop stops it, --record FILE
records the next one, and --render writes a lesson
to a sound file; --help lists them all.</source>
        <translation>El entrenador también puede usarse desde la línea de
órdenes: dorvane-trainer --start inicia una sesión en
el entrenador en marcha, --stop la detiene, --record
ARCHIVO graba la siguiente y --render escribe una
lección en un archivo de sonido; --help las enumera
todas.</translation>
    </message>
    <message>
        <source>When you can copy words and contacts at your target
speed, go on the air and listen to real stations.</source>
        <translation>Cuando pueda copiar palabras y QSO a su velocidad
objetivo, salga a las bandas y escuche estaciones
reales.</translation>
    </message>
    <message>
        <source>Good luck with your Morse, and enjoy it!</source>
        <translation>¡Buena suerte con el Morse, y disfrútelo!</translation>
    </message>
    <message>
        <source>See &quot;Reporting problems&quot; in the README</source>
        <translation>Véase «Reporting problems» en el README</translation>
    </message>
</context>
<context>
    <name>FirstSessionsGuide</name>
    <message>
        <source>First sessions: copy on paper, check your copy, add a character at 90 % or better.</source>
        <translation>Primeras sesiones: copie en papel, compruebe su copia y añada un carácter con un 90 % o más.</translation>
    </message>
    <message>
        <source>%1Press Start (F5) and write down on paper every character you hear; for one you miss, leave a gap and go straight on.</source>
        <extracomment>%1: the sentence on clicking the newest character (with a space after it), or nothing</extracomment>
        <translation>%1Pulse Iniciar (F5) y anote en papel cada carácter que oiga; si se le escapa uno, deje un hueco y siga adelante.</translation>
    </message>
    <message>
        <source>Click the newest character under the count to hear it. </source>
        <translation>Haga clic en el carácter más reciente, bajo el número, para oírlo. </translation>
    </message>
    <message>
        <source>Write down on paper every character you hear; for one you miss, leave a gap and go straight on. Do not stop to think.</source>
        <translation>Anote en papel cada carácter que oiga; si se le escapa uno, deje un hueco y siga adelante. No se detenga a pensar.</translation>
    </message>
    <message>
        <source>Now press Check Copy, type in what you wrote and press Check (Ctrl+Enter): it marks every wrong, missed and extra character and gives your percentage.</source>
        <translation>Ahora pulse «Comprobar copia», escriba lo que anotó y pulse «Comprobar» (Ctrl+Enter): se marca cada carácter erróneo, omitido o sobrante y se le da su porcentaje.</translation>
    </message>
    <message>
        <source>90 % or better: add the next character as Check Copy offers (or raise Characters by one). Your accuracy drops as a character joins, and recovers.</source>
        <translation>90 % o más: añada el siguiente carácter como le ofrece «Comprobar copia» (o suba «Caracteres» en uno). Su precisión baja al añadirse un carácter, y luego se recupera.</translation>
    </message>
    <message>
        <source>Below 90 %: repeat the session with the same characters (F5). Count every miss honestly, and move on only when you really reach 90 %.</source>
        <translation>Menos del 90 %: repita la sesión con los mismos caracteres (F5). Cuente cada fallo con honestidad y avance solo cuando llegue de verdad al 90 %.</translation>
    </message>
    <message>
        <source>The text stays hidden until the session is over (Display Delay &quot;Hide&quot;), so you cannot read ahead of your copy.</source>
        <translation>El texto permanece oculto hasta que termina la sesión (Retardo de visualización «Ocultar»), para que no pueda leer por delante de su copia.</translation>
    </message>
    <message>
        <source>The method hides the text until the session is over, so you cannot read ahead of your copy.</source>
        <translation>El método oculta el texto hasta que termina la sesión, para que no pueda leer por delante de su copia.</translation>
    </message>
</context>
<context>
    <name>FirstSessionsGuidePanel</name>
    <message>
        <source>Hide the Text</source>
        <translation>Ocultar el texto</translation>
    </message>
    <message>
        <source>Keep Showing It</source>
        <translation>Seguir mostrándolo</translation>
    </message>
    <message>
        <source>First Sessions &amp;Guide</source>
        <translation>&amp;Guía de las primeras sesiones</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>First sessions guide</source>
        <translation>Guía de las primeras sesiones</translation>
    </message>
    <message>
        <source>What to do now in your first sessions, and why</source>
        <translation>Qué hacer ahora en sus primeras sesiones, y por qué</translation>
    </message>
    <message>
        <source>Dismiss the guide</source>
        <translation>Cerrar la guía</translation>
    </message>
    <message>
        <source>Puts the guide away; the Help menu shows it again</source>
        <translation>Oculta la guía; el menú Ayuda la vuelve a mostrar</translation>
    </message>
    <message>
        <source>Sets Display Delay to Hide: the text shows when the session is over</source>
        <translation>Pone el retardo de visualización en «Ocultar»: el texto aparece cuando termina la sesión</translation>
    </message>
    <message>
        <source>Keeps the Display Delay chosen; the text shows while it is sent</source>
        <translation>Mantiene el retardo de visualización elegido; el texto aparece mientras se envía</translation>
    </message>
    <message>
        <source>What to do in your first sessions, above the copy area, while the lesson holds up to %1 characters</source>
        <translation>Qué hacer en sus primeras sesiones, encima del área de texto, mientras la lección tenga hasta %1 caracteres</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Dorvane Method Trainer</source>
        <translation>Acerca de Dorvane Method Trainer</translation>
    </message>
    <message>
        <source>A Dorvane Method CW Trainer by Pardune</source>
        <translation>Dorvane Method CW Trainer, de Pardune</translation>
    </message>
    <message>
        <source>This trainer follows the Dorvane method: learning to copy Morse code by ear, one character at a time, always at the full target speed.</source>
        <translation>Este entrenador sigue el método Dorvane: aprender a copiar Morse de oído, carácter a carácter, siempre a la velocidad objetivo plena.</translation>
    </message>
    <message>
        <source>Learning with the Dorvane method (help page)</source>
        <translation>Aprender con el método Dorvane (página de ayuda)</translation>
    </message>
    <message>
        <source>Click here to see the Website</source>
        <translation>Haga clic aquí para ver la página web</translation>
    </message>
    <message>
        <source>Opens the trainer&apos;s help page in your web browser</source>
        <translation>Abre la página de ayuda del entrenador en su navegador web</translation>
    </message>
    <message>
        <source>Guide to the method</source>
        <translation>Guía del método</translation>
    </message>
    <message>
        <source>How to learn with this trainer, from the first session on</source>
        <translation>Cómo aprender con este entrenador, desde la primera sesión</translation>
    </message>
    <message>
        <source>Guide scroll bar</source>
        <translation>Barra de desplazamiento de la guía</translation>
    </message>
    <message>
        <source>Scrolls the guide</source>
        <translation>Desplaza la guía</translation>
    </message>
    <message>
        <source>MP3 Recording</source>
        <translation>Grabación MP3</translation>
    </message>
    <message>
        <source>Comments and Bug Reports to:</source>
        <translation>Comentarios e informes de errores a:</translation>
    </message>
    <message>
        <source>How to record sessions as MP3 files</source>
        <translation>Cómo grabar sesiones como archivos MP3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close the about box</source>
        <translation>Cierra el cuadro «Acerca de»</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Dorvane Method Trainer Help</source>
        <translation>Ayuda de Dorvane Method Trainer</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>How to learn with this trainer and what each control does</source>
        <translation>Cómo aprender con este entrenador y para qué sirve cada control</translation>
    </message>
    <message>
        <source>Help page scroll bar</source>
        <translation>Barra de desplazamiento de la página de ayuda</translation>
    </message>
    <message>
        <source>Scrolls the help page</source>
        <translation>Desplaza la página de ayuda</translation>
    </message>
    <message>
        <source>Help page side scroll bar</source>
        <translation>Barra de desplazamiento horizontal de la página de ayuda</translation>
    </message>
    <message>
        <source>Scrolls the help page sideways</source>
        <translation>Desplaza la página de ayuda en horizontal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the help window</source>
        <translation>Cierra la ventana de ayuda</translation>
    </message>
    <message>
        <source>No web browser opened the help page, so it is shown here (%1).</source>
        <translation>Ningún navegador web abrió la página de ayuda, así que se muestra aquí (%1).</translation>
    </message>
    <message>
        <source>The help page is not installed: %1 is missing.</source>
        <translation>La página de ayuda no está instalada: falta %1.</translation>
    </message>
</context>
</TS>
