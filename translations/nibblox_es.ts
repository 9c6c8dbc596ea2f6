<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ja">
<context>
    <name>Announcements</name>
    <message>
        <source>ミス %1</source>
        <translation>fallo, %1</translation>
    </message>
    <message>
        <source>レベル %1</source>
        <translation>nivel %1</translation>
    </message>
    <message>
        <source>ゲームオーバー 得点 %1</source>
        <translation>fin de la partida, puntuación %1</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>seguimos</translation>
    </message>
    <message>
        <source>%1 列に %2 個</source>
        <translation>columna %1 tiene %2</translation>
    </message>
    <message>
        <source>得点 %1 列 %2</source>
        <translation>puntuación %1, columnas %2</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception.</source>
        <translation>Excepción desconocida.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Type the hexadecimal digit (0-9, A-F) of each 4-bit value that falls into
the columns. Keys: F1 help, Ctrl+N start, Ctrl+P or Pause to pause and
resume, Ctrl+H ranking, Ctrl+T statistics, Ctrl+Q quit.
Qt&apos;s window-system options (-platform, -display, -style and others) are
passed to Qt. The manual page %1(6) tells them all, and the files the
game keeps.

Report bugs to: &lt;%2/issues&gt;
Nibblox home page: &lt;%2&gt;
</source>
        <translation>Escribe el dígito hexadecimal (0-9, A-F) de cada valor de 4 bits que cae en
las columnas. Teclas: F1 ayuda, Ctrl+N empezar, Ctrl+P o Pausa para pausar y
seguir, Ctrl+H clasificación, Ctrl+T estadísticas, Ctrl+Q salir.
Las opciones del sistema de ventanas de Qt (-platform, -display, -style y
otras) pasan a Qt. La página de manual %1(6) las explica todas, y también
los archivos que guarda el juego.

Informa de errores en: &lt;%2/issues&gt;
Página de Nibblox: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>Nibblox, a BIN to HEX conversion trainer: read 4-bit binary numbers as
hexadecimal digits before the columns fill up.</source>
        <translation>Nibblox, un entrenador de conversión de BIN a HEX: lee números binarios de
4 bits como dígitos hexadecimales antes de que se llenen las columnas.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Prueba «%1 --help» para más información.
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.
</source>
        <translation>%1: argumento inesperado «%2».
</translation>
    </message>
    <message>
        <source>an X display (DISPLAY is not set)</source>
        <translation>una pantalla X (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot;</source>
        <translation>la pantalla X «%1»</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>la pantalla Wayland «%1»</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot;</source>
        <translation>el sistema de ventanas «%1»</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>%1: cannot open %2
</source>
        <translation>%1: no se puede abrir %2
</translation>
    </message>
    <message>
        <source>%1: no display: start it in a desktop session (DISPLAY and WAYLAND_DISPLAY are not set).</source>
        <translation>%1: no hay pantalla: ábrelo en una sesión de escritorio (DISPLAY y WAYLAND_DISPLAY no están definidas).</translation>
    </message>
</context>
<context>
    <name>NibbloxForm</name>
    <message>
        <source>Binary って知ってる？ (-- )</source>
        <translation>¿Conoces el binario, al menos? (-- )</translation>
    </message>
    <message>
        <source>一応 意味は、解ってるみたいだね？</source>
        <translation>Al menos parece que lo has entendido, ¿no?</translation>
    </message>
    <message>
        <source>まだまだ修行が足りないなー</source>
        <translation>Aún te falta mucha práctica.</translation>
    </message>
    <message>
        <source>もう少しで次の Level に行けたのにー</source>
        <translation>¡Casi llegas al siguiente nivel!</translation>
    </message>
    <message>
        <source>ここまで来たじゃん！もう少し頑張ってみたら！</source>
        <translation>¡Has llegado hasta aquí! ¡Esfuérzate un poco más!</translation>
    </message>
    <message>
        <source>焦ったら負け 落ち着いて！ ～(^^ )</source>
        <translation>Si te precipitas, pierdes. ¡Calma! ~(^^ )</translation>
    </message>
    <message>
        <source>あきらめちゃ駄目だよ！ p(^^ )q</source>
        <translation>¡No te rindas! p(^^ )q</translation>
    </message>
    <message>
        <source>いやー 根気があるねー! 感心 感心</source>
        <translation>¡Vaya, qué constancia! Admirable, admirable.</translation>
    </message>
    <message>
        <source>なかなかやるな！ </source>
        <translation>¡Nada mal! </translation>
    </message>
    <message>
        <source>なんと! なんと! ここまで来たのね!</source>
        <translation>¡Increíble! ¡Increíble! ¡Has llegado tan lejos!</translation>
    </message>
    <message>
        <source>ここからは、自分との勝負！</source>
        <translation>¡De aquí en adelante, compites contra ti mismo!</translation>
    </message>
    <message>
        <source>免許皆伝！ おめでとう (^O^ )</source>
        <translation>¡Lo dominas! Enhorabuena (^O^ )</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Paused: Pause or Ctrl+P to play on</source>
        <translation>En pausa: Pausa o Ctrl+P para seguir</translation>
    </message>
    <message>
        <source>Nibblox (paused)</source>
        <translation>Nibblox (en pausa)</translation>
    </message>
    <message>
        <source>&lt;&lt; Nibblox &gt;&gt; ver.0.03

</source>
        <translation>&lt;&lt; Nibblox &gt;&gt; versión 0.03

</translation>
    </message>
    <message>
        <source>BIN to HEX Conversion Trainer

</source>
        <translation>Entrenador de binario a hexadecimal

</translation>
    </message>
    <message>
        <source>Written in C++20 with Qt 6 Widgets
</source>
        <translation>Escrito en C++20 con Qt 6 Widgets
</translation>
    </message>
    <message>
        <source>(C) 2026 The Nibblox developers</source>
        <translation>(C) 2026 Los desarrolladores de Nibblox</translation>
    </message>
    <message>
        <source>Nibblox</source>
        <translation>Nibblox</translation>
    </message>
    <message>
        <source>HIGH SCORE</source>
        <translation>RÉCORD</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNTOS</translation>
    </message>
    <message>
        <source>PLAY TIME</source>
        <translation>TIEMPO</translation>
    </message>
    <message>
        <source>START</source>
        <translation>JUGAR</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>LoadIni</source>
        <translation>Cargar INI</translation>
    </message>
    <message>
        <source>SaveIni</source>
        <translation>Guardar INI</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Sin color</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Rensa</source>
        <translation>Cadena</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Nibblox について</source>
        <translation>Acerca de Nibblox</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Ayuda de Nibblox</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Play time in seconds</source>
        <translation>Tiempo de juego en segundos</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Answer: type a hex digit</source>
        <translation>Respuesta: escribe un dígito hexadecimal</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado en pantalla</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Columna 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Columna 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Columna 3</translation>
    </message>
    <message>
        <source>Ranking </source>
        <translation>Puesto </translation>
    </message>
    <message>
        <source>What&apos;s your name??</source>
        <translation>¿¿Cómo te llamas??</translation>
    </message>
    <message>
        <source>&lt;&lt; RANKING &gt;&gt; 

</source>
        <translation>&lt;&lt; CLASIFICACIÓN &gt;&gt; 

</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; could not be read (%2). It was kept as &quot;%3&quot;, and the ranking was saved in a new file.</source>
        <translation>No se pudo leer el archivo de puntuaciones «%1» (%2). Se ha conservado como «%3» y la clasificación se ha guardado en un archivo nuevo.</translation>
    </message>
    <message>
        <source>前回の終了時、画面の前に誰もいなかったため、次のお知らせを表示できませんでした:

%1</source>
        <translation>La última vez que se cerró el juego no había nadie delante de la pantalla para leer esto:

%1</translation>
    </message>
    <message>
        <source>Practice: not ranked</source>
        <translation>Práctica: no entra en la clasificación</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Tamaño original</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Sound (unavailable)</source>
        <translation>Sonido (no disponible)</translation>
    </message>
    <message>
        <source>Score and Columns</source>
        <translation>Puntuación y columnas</translation>
    </message>
</context>
<context>
    <name>QtHelpViewer</name>
    <message>
        <source>ヘルプ</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The help file cannot be opened:
%1</source>
        <translation>No se puede abrir el archivo de ayuda:
%1</translation>
    </message>
</context>
<context>
    <name>learning::qt::DayBars</name>
    <message>
        <source>Games per day</source>
        <translation>Partidas por día</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n game(s)</source>
        <translation>
            <numerusform>%1: %n partida</numerusform>
            <numerusform>%1: %n partidas</numerusform>
        </translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message numerus="yes">
        <source>No games in the last %n day(s)</source>
        <translation>
            <numerusform>Ninguna partida en el último día</numerusform>
            <numerusform>Ninguna partida en los últimos %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no games on the other %n day(s)</source>
        <translation>
            <numerusform>ninguna partida el otro día</numerusform>
            <numerusform>ninguna partida los otros %n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>learning::qt::ProgressChart</name>
    <message numerus="yes">
        <source>Scores of the last %n game(s)</source>
        <translation>
            <numerusform>Puntuaciones: última %n partida</numerusform>
            <numerusform>Puntuaciones: últimas %n partidas</numerusform>
        </translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Todavía no hay partidas.</translation>
    </message>
    <message>
        <source>Oldest first: %1</source>
        <translation>De la más antigua a la más reciente: %1</translation>
    </message>
    <message>
        <source>score (point: level 1 ● 2 ■ 3 ▲)</source>
        <translation>puntuación (punto: nivel 1 ● 2 ■ 3 ▲)</translation>
    </message>
    <message numerus="yes">
        <source>the last %n game(s), oldest on the left</source>
        <translation>
            <numerusform>última %n partida, la más antigua a la izquierda</numerusform>
            <numerusform>últimas %n partidas, la más antigua a la izquierda</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>learning::qt::ReadingChart</name>
    <message>
        <source>Reading time per day</source>
        <translation>Tiempo de lectura por día</translation>
    </message>
    <message>
        <source>%1: %2 ms</source>
        <translation>%1: %2 ms</translation>
    </message>
    <message>
        <source>Not enough data yet: a day needs a game that read every value.</source>
        <translation>Aún no hay datos suficientes: cada día necesita una partida en la que se lean todos los valores.</translation>
    </message>
    <message>
        <source>reading time per day (ms, mean of the values&apos; medians)</source>
        <translation>tiempo de lectura por día (ms, media de las medianas de los valores)</translation>
    </message>
    <message>
        <source>no games yet</source>
        <translation>todavía no hay partidas</translation>
    </message>
</context>
<context>
    <name>learning::qt::StatisticsWindow</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Restablecer...</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Per value, over its last %1 attempts</source>
        <translation>Por valor, en sus últimos %1 intentos</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Mastered at a median of at most</source>
        <translation>Dominado con una mediana como máximo de</translation>
    </message>
    <message>
        <source>%</source>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>and an accuracy of at least</source>
        <translation>y una precisión de al menos</translation>
    </message>
    <message>
        <source>Mastered over the last %1 attempts at:</source>
        <translation>Dominado en los últimos %1 intentos con:</translation>
    </message>
    <message>
        <source>Confusions</source>
        <translation>Confusiones</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>None with enough evidence yet.</source>
        <translation>Ninguna con datos suficientes todavía.</translation>
    </message>
    <message>
        <source>Games: %1
Hours played: %2
Answers: %3
Accuracy: %4 %</source>
        <translation>Partidas: %1
Horas jugadas: %2
Respuestas: %3
Precisión: %4&#xa0;%</translation>
    </message>
    <message>
        <source>A damaged statistics file was moved aside as %1.</source>
        <translation>Se apartó un archivo de estadísticas dañado con el nombre %1.</translation>
    </message>
    <message>
        <source>%1 read as %2: %3% of %4</source>
        <translation>%1 leído como %2: %3&#xa0;% de %4</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1% read as %2</source>
        <translation>%1&#xa0;% leído como %2</translation>
    </message>
    <message>
        <source>%1% right</source>
        <translation>%1&#xa0;% de aciertos</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>A practicar: %1</translation>
    </message>
    <message>
        <source>Cannot open the statistics file %1: %2</source>
        <translation>No se puede abrir el archivo de estadísticas %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the statistics file %1: %2</source>
        <translation>No se puede leer el archivo de estadísticas %1: %2</translation>
    </message>
    <message>
        <source>Cannot prepare the statistics file %1: %2</source>
        <translation>No se puede preparar el archivo de estadísticas %1: %2</translation>
    </message>
    <message>
        <source>Cannot upgrade the statistics file %1: %2</source>
        <translation>No se puede actualizar el archivo de estadísticas %1: %2</translation>
    </message>
    <message>
        <source>%1 was written by a newer Nibblox (layout %2); it is left as it is.</source>
        <translation>%1 lo escribió un Nibblox más reciente (formato %2); se deja tal cual.</translation>
    </message>
    <message>
        <source>The damaged statistics file %1 cannot be moved aside: %2</source>
        <translation>No se puede apartar el archivo de estadísticas dañado %1: %2</translation>
    </message>
    <message>
        <source>Saving the game failed: %1</source>
        <translation>No se pudo guardar la partida: %1</translation>
    </message>
    <message>
        <source>Reading the statistics failed: %1</source>
        <translation>No se pudieron leer las estadísticas: %1</translation>
    </message>
    <message>
        <source>Resetting the statistics failed: %1</source>
        <translation>No se pudieron restablecer las estadísticas: %1</translation>
    </message>
    <message>
        <source>Exporting the games failed: %1</source>
        <translation>No se pudieron exportar las partidas: %1</translation>
    </message>
    <message>
        <source>The export could not be written: %1</source>
        <translation>No se pudo escribir la exportación: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n finished game(s) not saved yet: %1</source>
        <translation>
            <numerusform>%n partida terminada aún sin guardar: %1</numerusform>
            <numerusform>%n partidas terminadas aún sin guardar: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>Exported the games to %1 and the values to %2.</source>
        <translation>Partidas exportadas a %1 y valores a %2.</translation>
    </message>
    <message>
        <source>Delete every recorded game and figure? This cannot be undone.</source>
        <translation>¿Borrar todas las partidas y cifras registradas? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Practice games: %1</source>
        <translation>Partidas de práctica: %1</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message numerus="yes">
        <source>Streak: %n day(s)</source>
        <translation>
            <numerusform>Racha: %n día</numerusform>
            <numerusform>Racha: %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: no games yet</source>
        <translation>Hoy: todavía ninguna partida</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) played</source>
        <translation>
            <numerusform>%n segundo jugado</numerusform>
            <numerusform>%n segundos jugados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) played</source>
        <translation>
            <numerusform>%n minuto jugado</numerusform>
            <numerusform>%n minutos jugados</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1, %2, %3% right, %4</source>
        <translation>Hoy: %1, %2, %3&#xa0;% de aciertos, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s)</source>
        <translation>
            <numerusform>%n partida</numerusform>
            <numerusform>%n partidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n respuesta</numerusform>
            <numerusform>%n respuestas</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading time: %1 ms, previous day played: %2 ms</source>
        <translation>Tiempo de lectura: %1 ms; el último día jugado antes: %2 ms</translation>
    </message>
    <message>
        <source>Reading time: %1 ms</source>
        <translation>Tiempo de lectura: %1 ms</translation>
    </message>
    <message>
        <source>All %1 values mastered.</source>
        <translation>Los %1 valores dominados.</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2, to be confirmed on another day</source>
        <translation>Dominados: %1 de %2, por confirmar otro día</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2; still to master: %3</source>
        <translation>Dominados: %1 de %2; por dominar: %3</translation>
    </message>
    <message>
        <source>Due for review today: %1</source>
        <translation>Para repasar hoy: %1</translation>
    </message>
    <message>
        <source>Practice brings most: %1</source>
        <translation>La práctica trae sobre todo: %1</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2; still to confirm: %3</source>
        <translation>Dominados: %1 de %2; por confirmar: %3</translation>
    </message>
</context>
<context>
    <name>learning::qt::ValueGrid</name>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>aprendiendo</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>dominado</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>not enough data</source>
        <translation>datos insuficientes</translation>
    </message>
    <message>
        <source>fast %1 ms</source>
        <translation>rápido %1 ms</translation>
    </message>
    <message>
        <source>slow %1 ms</source>
        <translation>lento %1 ms</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>estable</translation>
    </message>
    <message>
        <source>%1 ms faster</source>
        <translation>%1 ms más rápido</translation>
    </message>
    <message>
        <source>%1 ms slower</source>
        <translation>%1 ms más lento</translation>
    </message>
</context>
</TS>
