<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ja">
<context>
    <name>Announcements</name>
    <message>
        <source>ミス %1</source>
        <translation>daneben, %1</translation>
    </message>
    <message>
        <source>レベル %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>ゲームオーバー 得点 %1</source>
        <translation>Spiel vorbei, %1 Punkte</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>weiter geht&apos;s</translation>
    </message>
    <message>
        <source>%1 列に %2 個</source>
        <translation>Spalte %1 hat %2</translation>
    </message>
    <message>
        <source>得点 %1 列 %2</source>
        <translation>%1 Punkte, Spalten %2</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception.</source>
        <translation>Unbekannter Fehler.</translation>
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
        <translation>Tippe die Hexadezimalziffer (0-9, A-F) jedes 4-Bit-Werts, der in die Spalten
fällt. Tasten: F1 Hilfe, Strg+N Start, Strg+P oder Pause zum Anhalten und
Weiterspielen, Strg+H Rangliste, Strg+T Statistik, Strg+Q Beenden.
Die Fenstersystem-Optionen von Qt (-platform, -display, -style und andere)
gehen an Qt. Die Handbuchseite %1(6) nennt sie alle und die Dateien, die
das Spiel anlegt.

Fehler melden: &lt;%2/issues&gt;
Nibblox-Homepage: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>Nibblox, a BIN to HEX conversion trainer: read 4-bit binary numbers as
hexadecimal digits before the columns fill up.</source>
        <translation>Nibblox, ein BIN-nach-HEX-Umrechnungstrainer: Lies 4-Bit-Binärzahlen als
Hexadezimalziffern, bevor die Spalten voll sind.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>»%1 --help« zeigt mehr.
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.
</source>
        <translation>%1: unerwartetes Argument »%2«.
</translation>
    </message>
    <message>
        <source>an X display (DISPLAY is not set)</source>
        <translation>ein X-Display (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot;</source>
        <translation>das X-Display »%1«</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>das Wayland-Display »%1«</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot;</source>
        <translation>das Fenstersystem »%1«</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>%1: cannot open %2
</source>
        <translation>%1: kann %2 nicht öffnen
</translation>
    </message>
    <message>
        <source>%1: no display: start it in a desktop session (DISPLAY and WAYLAND_DISPLAY are not set).</source>
        <translation>%1: kein Display: Starte es in einer Desktop-Sitzung (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt).</translation>
    </message>
</context>
<context>
    <name>NibbloxForm</name>
    <message>
        <source>Binary って知ってる？ (-- )</source>
        <translation>Kennst du überhaupt Binärzahlen? (-- )</translation>
    </message>
    <message>
        <source>一応 意味は、解ってるみたいだね？</source>
        <translation>Das Prinzip hast du wohl verstanden, oder?</translation>
    </message>
    <message>
        <source>まだまだ修行が足りないなー</source>
        <translation>Da fehlt noch ein bisschen Übung.</translation>
    </message>
    <message>
        <source>もう少しで次の Level に行けたのにー</source>
        <translation>Fast hättest du das nächste Level geschafft!</translation>
    </message>
    <message>
        <source>ここまで来たじゃん！もう少し頑張ってみたら！</source>
        <translation>So weit bist du schon gekommen! Streng dich noch ein bisschen an!</translation>
    </message>
    <message>
        <source>焦ったら負け 落ち着いて！ ～(^^ )</source>
        <translation>Wer hetzt, verliert. Ruhig bleiben! ~(^^ )</translation>
    </message>
    <message>
        <source>あきらめちゃ駄目だよ！ p(^^ )q</source>
        <translation>Nicht aufgeben! p(^^ )q</translation>
    </message>
    <message>
        <source>いやー 根気があるねー! 感心 感心</source>
        <translation>Du hast aber Ausdauer! Respekt, Respekt.</translation>
    </message>
    <message>
        <source>なかなかやるな！ </source>
        <translation>Gar nicht schlecht! </translation>
    </message>
    <message>
        <source>なんと! なんと! ここまで来たのね!</source>
        <translation>Wahnsinn! Wahnsinn! Du bist bis hierher gekommen!</translation>
    </message>
    <message>
        <source>ここからは、自分との勝負！</source>
        <translation>Ab hier spielst du gegen dich selbst!</translation>
    </message>
    <message>
        <source>免許皆伝！ おめでとう (^O^ )</source>
        <translation>Du bist ein Meister! Herzlichen Glückwunsch (^O^ )</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Paused: Pause or Ctrl+P to play on</source>
        <translation>Pause: Pause oder Strg+P zum Weiterspielen</translation>
    </message>
    <message>
        <source>Nibblox (paused)</source>
        <translation>Nibblox (pausiert)</translation>
    </message>
    <message>
        <source>&lt;&lt; Nibblox &gt;&gt; ver.0.03

</source>
        <translation>&lt;&lt; Nibblox &gt;&gt; Version 0.03

</translation>
    </message>
    <message>
        <source>BIN to HEX Conversion Trainer

</source>
        <translation>Trainer für die Umrechnung von BIN nach HEX

</translation>
    </message>
    <message>
        <source>Written in C++20 with Qt 6 Widgets
</source>
        <translation>Geschrieben in C++20 mit Qt 6 Widgets
</translation>
    </message>
    <message>
        <source>(C) 2026 The Nibblox developers</source>
        <translation>(C) 2026 Die Nibblox-Entwickler</translation>
    </message>
    <message>
        <source>Nibblox</source>
        <translation>Nibblox</translation>
    </message>
    <message>
        <source>HIGH SCORE</source>
        <translation>REKORD</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>PLAY TIME</source>
        <translation>SPIELZEIT</translation>
    </message>
    <message>
        <source>START</source>
        <translation>LOS</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>LoadIni</source>
        <translation>INI laden</translation>
    </message>
    <message>
        <source>SaveIni</source>
        <translation>INI speichern</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Ohne Farben</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Rensa</source>
        <translation>Kette</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Nibblox について</source>
        <translation>Über Nibblox</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Nibblox-Hilfe</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Play time in seconds</source>
        <translation>Spielzeit in Sekunden</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Gesicht</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Answer: type a hex digit</source>
        <translation>Antwort: Tippe eine Hex-Ziffer</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastenfeld</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Spalte 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Spalte 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Spalte 3</translation>
    </message>
    <message>
        <source>Ranking </source>
        <translation>Platz </translation>
    </message>
    <message>
        <source>What&apos;s your name??</source>
        <translation>Wie heißt du??</translation>
    </message>
    <message>
        <source>&lt;&lt; RANKING &gt;&gt; 

</source>
        <translation>&lt;&lt; BESTENLISTE &gt;&gt; 

</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; could not be read (%2). It was kept as &quot;%3&quot;, and the ranking was saved in a new file.</source>
        <translation>Die Punktedatei „%1“ konnte nicht gelesen werden (%2). Sie wurde als „%3“ aufbewahrt, und die Bestenliste wurde in einer neuen Datei gespeichert.</translation>
    </message>
    <message>
        <source>前回の終了時、画面の前に誰もいなかったため、次のお知らせを表示できませんでした:

%1</source>
        <translation>Als das Spiel zuletzt beendet wurde, war niemand am Bildschirm, um dies zu lesen:

%1</translation>
    </message>
    <message>
        <source>Practice: not ranked</source>
        <translation>Üben: zählt nicht für die Bestenliste</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Sound (unavailable)</source>
        <translation>Töne (nicht verfügbar)</translation>
    </message>
    <message>
        <source>Score and Columns</source>
        <translation>Punkte und Spalten</translation>
    </message>
</context>
<context>
    <name>QtHelpViewer</name>
    <message>
        <source>ヘルプ</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help file cannot be opened:
%1</source>
        <translation>Die Hilfedatei lässt sich nicht öffnen:
%1</translation>
    </message>
</context>
<context>
    <name>learning::qt::DayBars</name>
    <message>
        <source>Games per day</source>
        <translation>Spiele pro Tag</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n game(s)</source>
        <translation>
            <numerusform>%1: %n Spiel</numerusform>
            <numerusform>%1: %n Spiele</numerusform>
        </translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message numerus="yes">
        <source>No games in the last %n day(s)</source>
        <translation>
            <numerusform>Keine Spiele am letzten Tag</numerusform>
            <numerusform>Keine Spiele in den letzten %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no games on the other %n day(s)</source>
        <translation>
            <numerusform>am anderen Tag keine Spiele</numerusform>
            <numerusform>an den anderen %n Tagen keine Spiele</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>learning::qt::ProgressChart</name>
    <message numerus="yes">
        <source>Scores of the last %n game(s)</source>
        <translation>
            <numerusform>Punkte des letzten Spiels</numerusform>
            <numerusform>Punkte der letzten %n Spiele</numerusform>
        </translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Noch keine Spiele.</translation>
    </message>
    <message>
        <source>Oldest first: %1</source>
        <translation>Älteste zuerst: %1</translation>
    </message>
    <message>
        <source>score (point: level 1 ● 2 ■ 3 ▲)</source>
        <translation>Punkte (Symbol: Level 1 ● 2 ■ 3 ▲)</translation>
    </message>
    <message numerus="yes">
        <source>the last %n game(s), oldest on the left</source>
        <translation>
            <numerusform>das letzte Spiel</numerusform>
            <numerusform>die letzten %n Spiele, das älteste links</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>learning::qt::ReadingChart</name>
    <message>
        <source>Reading time per day</source>
        <translation>Lesezeit pro Tag</translation>
    </message>
    <message>
        <source>%1: %2 ms</source>
        <translation>%1: %2 ms</translation>
    </message>
    <message>
        <source>Not enough data yet: a day needs a game that read every value.</source>
        <translation>Noch zu wenige Daten: Ein Tag zählt erst mit einem Spiel, in dem jeder Wert gelesen wurde.</translation>
    </message>
    <message>
        <source>reading time per day (ms, mean of the values&apos; medians)</source>
        <translation>Lesezeit pro Tag (ms, Mittel der Mediane aller Werte)</translation>
    </message>
    <message>
        <source>no games yet</source>
        <translation>noch keine Spiele</translation>
    </message>
</context>
<context>
    <name>learning::qt::StatisticsWindow</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Zurücksetzen...</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Per value, over its last %1 attempts</source>
        <translation>Je Wert, über seine letzten %1 Versuche</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Mastered at a median of at most</source>
        <translation>Beherrscht bei einem Median von höchstens</translation>
    </message>
    <message>
        <source>%</source>
        <translation> %</translation>
    </message>
    <message>
        <source>and an accuracy of at least</source>
        <translation>und einer Trefferquote von mindestens</translation>
    </message>
    <message>
        <source>Mastered over the last %1 attempts at:</source>
        <translation>Beherrscht über die letzten %1 Versuche bei:</translation>
    </message>
    <message>
        <source>Confusions</source>
        <translation>Verwechslungen</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>None with enough evidence yet.</source>
        <translation>Noch keine, die oft genug vorkam.</translation>
    </message>
    <message>
        <source>Games: %1
Hours played: %2
Answers: %3
Accuracy: %4 %</source>
        <translation>Spiele: %L1
Gespielte Stunden: %L2
Antworten: %L3
Trefferquote: %L4 %</translation>
    </message>
    <message>
        <source>A damaged statistics file was moved aside as %1.</source>
        <translation>Eine beschädigte Statistikdatei wurde als %1 beiseitegelegt.</translation>
    </message>
    <message>
        <source>%1 read as %2: %3% of %4</source>
        <translation>%1 als %2 gelesen: %3 % von %4</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1% read as %2</source>
        <translation>%1 % als %2 gelesen</translation>
    </message>
    <message>
        <source>%1% right</source>
        <translation>%1 % richtig</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Als Nächstes: %1</translation>
    </message>
    <message>
        <source>Cannot open the statistics file %1: %2</source>
        <translation>Die Statistikdatei %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Cannot read the statistics file %1: %2</source>
        <translation>Die Statistikdatei %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>Cannot prepare the statistics file %1: %2</source>
        <translation>Die Statistikdatei %1 lässt sich nicht vorbereiten: %2</translation>
    </message>
    <message>
        <source>Cannot upgrade the statistics file %1: %2</source>
        <translation>Die Statistikdatei %1 lässt sich nicht auf den neuen Aufbau bringen: %2</translation>
    </message>
    <message>
        <source>%1 was written by a newer Nibblox (layout %2); it is left as it is.</source>
        <translation>%1 stammt von einer neueren Nibblox-Version (Aufbau %2) und bleibt unverändert.</translation>
    </message>
    <message>
        <source>The damaged statistics file %1 cannot be moved aside: %2</source>
        <translation>Die beschädigte Statistikdatei %1 lässt sich nicht beiseitelegen: %2</translation>
    </message>
    <message>
        <source>Saving the game failed: %1</source>
        <translation>Das Spiel konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Reading the statistics failed: %1</source>
        <translation>Die Statistik konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Resetting the statistics failed: %1</source>
        <translation>Die Statistik konnte nicht zurückgesetzt werden: %1</translation>
    </message>
    <message>
        <source>Exporting the games failed: %1</source>
        <translation>Die Spiele konnten nicht exportiert werden: %1</translation>
    </message>
    <message>
        <source>The export could not be written: %1</source>
        <translation>Der Export konnte nicht geschrieben werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n finished game(s) not saved yet: %1</source>
        <translation>
            <numerusform>%n beendetes Spiel noch nicht gespeichert: %1</numerusform>
            <numerusform>%n beendete Spiele noch nicht gespeichert: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchtest du die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Exported the games to %1 and the values to %2.</source>
        <translation>Die Spiele wurden nach %1 und die Werte nach %2 exportiert.</translation>
    </message>
    <message>
        <source>Delete every recorded game and figure? This cannot be undone.</source>
        <translation>Alle aufgezeichneten Spiele und Zahlen löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Practice games: %1</source>
        <translation>Übungsspiele: %1</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message numerus="yes">
        <source>Streak: %n day(s)</source>
        <translation>
            <numerusform>Serie: %n Tag</numerusform>
            <numerusform>Serie: %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: no games yet</source>
        <translation>Heute: noch keine Spiele</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) played</source>
        <translation>
            <numerusform>%n Sekunde gespielt</numerusform>
            <numerusform>%n Sekunden gespielt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) played</source>
        <translation>
            <numerusform>%n Minute gespielt</numerusform>
            <numerusform>%n Minuten gespielt</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1, %2, %3% right, %4</source>
        <translation>Heute: %1, %2, %3 % richtig, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s)</source>
        <translation>
            <numerusform>%n Spiel</numerusform>
            <numerusform>%n Spiele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading time: %1 ms, previous day played: %2 ms</source>
        <translation>Lesezeit: %1 ms, am letzten Spieltag davor: %2 ms</translation>
    </message>
    <message>
        <source>Reading time: %1 ms</source>
        <translation>Lesezeit: %1 ms</translation>
    </message>
    <message>
        <source>All %1 values mastered.</source>
        <translation>Alle %1 Werte beherrscht.</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2, to be confirmed on another day</source>
        <translation>Beherrscht: %1 von %2, an einem weiteren Tag zu bestätigen</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2; still to master: %3</source>
        <translation>Beherrscht: %1 von %2; noch zu lernen: %3</translation>
    </message>
    <message>
        <source>Due for review today: %1</source>
        <translation>Heute zu wiederholen: %1</translation>
    </message>
    <message>
        <source>Practice brings most: %1</source>
        <translation>Die Übung bringt am häufigsten: %1</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2; still to confirm: %3</source>
        <translation>Beherrscht: %1 von %2; noch zu bestätigen: %3</translation>
    </message>
</context>
<context>
    <name>learning::qt::ValueGrid</name>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>im Aufbau</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>beherrscht</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>not enough data</source>
        <translation>zu wenige Daten</translation>
    </message>
    <message>
        <source>fast %1 ms</source>
        <translation>schnell %1 ms</translation>
    </message>
    <message>
        <source>slow %1 ms</source>
        <translation>langsam %1 ms</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>gleichbleibend</translation>
    </message>
    <message>
        <source>%1 ms faster</source>
        <translation>%1 ms schneller</translation>
    </message>
    <message>
        <source>%1 ms slower</source>
        <translation>%1 ms langsamer</translation>
    </message>
</context>
</TS>
