<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Announcements</name>
    <message>
        <source>ミス %1</source>
        <translation>miss, %1</translation>
    </message>
    <message>
        <source>レベル %1</source>
        <translation>level %1</translation>
    </message>
    <message>
        <source>ゲームオーバー 得点 %1</source>
        <translation>game over, score %1</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>playing on</translation>
    </message>
    <message>
        <source>%1 列に %2 個</source>
        <translation>column %1 holds %2</translation>
    </message>
    <message>
        <source>得点 %1 列 %2</source>
        <translation>score %1, columns %2</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception.</source>
        <translation>Unknown exception.</translation>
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
        <translation>Type the hexadecimal digit (0-9, A-F) of each 4-bit value that falls into
the columns. Keys: F1 help, Ctrl+N start, Ctrl+P or Pause to pause and
resume, Ctrl+H ranking, Ctrl+T statistics, Ctrl+Q quit.
Qt&apos;s window-system options (-platform, -display, -style and others) are
passed to Qt. The manual page %1(6) tells them all, and the files the
game keeps.

Report bugs to: &lt;%2/issues&gt;
Nibblox home page: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>Nibblox, a BIN to HEX conversion trainer: read 4-bit binary numbers as
hexadecimal digits before the columns fill up.</source>
        <translation>Nibblox, a BIN to HEX conversion trainer: read 4-bit binary numbers as
hexadecimal digits before the columns fill up.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Try &apos;%1 --help&apos; for more information.
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.
</source>
        <translation>%1: unexpected argument &apos;%2&apos;.
</translation>
    </message>
    <message>
        <source>an X display (DISPLAY is not set)</source>
        <translation>an X display (DISPLAY is not set)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot;</source>
        <translation>the X display &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>the Wayland display &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot;</source>
        <translation>the window system &quot;%1&quot;</translation>
    </message>
    <message>
        <source> or </source>
        <translation> or </translation>
    </message>
    <message>
        <source>%1: cannot open %2
</source>
        <translation>%1: cannot open %2
</translation>
    </message>
    <message>
        <source>%1: no display: start it in a desktop session (DISPLAY and WAYLAND_DISPLAY are not set).</source>
        <translation>%1: no display: start it in a desktop session (DISPLAY and WAYLAND_DISPLAY are not set).</translation>
    </message>
</context>
<context>
    <name>NibbloxForm</name>
    <message>
        <source>&lt;&lt; Nibblox &gt;&gt; ver.0.03

</source>
        <translation>&lt;&lt; Nibblox &gt;&gt; ver.0.03

</translation>
    </message>
    <message>
        <source>BIN to HEX Conversion Trainer

</source>
        <translation>BIN to HEX Conversion Trainer

</translation>
    </message>
    <message>
        <source>Written in C++20 with Qt 6 Widgets
</source>
        <translation>Written in C++20 with Qt 6 Widgets
</translation>
    </message>
    <message>
        <source>(C) 2026 The Nibblox developers</source>
        <translation>(C) 2026 The Nibblox developers</translation>
    </message>
    <message>
        <source>Nibblox</source>
        <translation>Nibblox</translation>
    </message>
    <message>
        <source>HIGH SCORE</source>
        <translation>HIGH SCORE</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>PLAY TIME</source>
        <translation>PLAY TIME</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>LoadIni</source>
        <translation>LoadIni</translation>
    </message>
    <message>
        <source>SaveIni</source>
        <translation>SaveIni</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>No Color</translation>
    </message>
    <message>
        <source>Rensa</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Nibblox について</source>
        <translation>About Nibblox</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Nibblox Help</translation>
    </message>
    <message>
        <source>Ranking </source>
        <translation>Ranking </translation>
    </message>
    <message>
        <source>What&apos;s your name??</source>
        <translation>What&apos;s your name??</translation>
    </message>
    <message>
        <source>&lt;&lt; RANKING &gt;&gt; 

</source>
        <translation>&lt;&lt; RANKING &gt;&gt; 

</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>Paused: Pause or Ctrl+P to play on</source>
        <translation>Paused: Pause or Ctrl+P to play on</translation>
    </message>
    <message>
        <source>Nibblox (paused)</source>
        <translation>Nibblox (paused)</translation>
    </message>
    <message>
        <source>Binary って知ってる？ (-- )</source>
        <translation>Do you even know binary? (-- )</translation>
    </message>
    <message>
        <source>一応 意味は、解ってるみたいだね？</source>
        <translation>Looks like you get the idea, at least?</translation>
    </message>
    <message>
        <source>まだまだ修行が足りないなー</source>
        <translation>You still need more practice.</translation>
    </message>
    <message>
        <source>もう少しで次の Level に行けたのにー</source>
        <translation>So close to the next Level!</translation>
    </message>
    <message>
        <source>ここまで来たじゃん！もう少し頑張ってみたら！</source>
        <translation>You made it this far! Why not push a little harder!</translation>
    </message>
    <message>
        <source>焦ったら負け 落ち着いて！ ～(^^ )</source>
        <translation>Rush and you lose. Stay calm! ~(^^ )</translation>
    </message>
    <message>
        <source>あきらめちゃ駄目だよ！ p(^^ )q</source>
        <translation>Don&apos;t give up! p(^^ )q</translation>
    </message>
    <message>
        <source>いやー 根気があるねー! 感心 感心</source>
        <translation>Wow, you don&apos;t give up! Impressive, impressive.</translation>
    </message>
    <message>
        <source>なかなかやるな！ </source>
        <translation>Not bad at all! </translation>
    </message>
    <message>
        <source>なんと! なんと! ここまで来たのね!</source>
        <translation>Wow! Wow! You made it all the way here!</translation>
    </message>
    <message>
        <source>ここからは、自分との勝負！</source>
        <translation>From here on, it&apos;s you against yourself!</translation>
    </message>
    <message>
        <source>免許皆伝！ おめでとう (^O^ )</source>
        <translation>You&apos;ve mastered it! Congratulations (^O^ )</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>High Contrast</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>High score</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Play time in seconds</source>
        <translation>Play time in seconds</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Answer: type a hex digit</source>
        <translation>Answer: type a hex digit</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Keypad</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Column 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Column 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Column 3</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; could not be read (%2). It was kept as &quot;%3&quot;, and the ranking was saved in a new file.</source>
        <translation>The score file &quot;%1&quot; could not be read (%2). It was kept as &quot;%3&quot;, and the ranking was saved in a new file.</translation>
    </message>
    <message>
        <source>前回の終了時、画面の前に誰もいなかったため、次のお知らせを表示できませんでした:

%1</source>
        <translation>When the game last closed, nobody was at the screen to read this:

%1</translation>
    </message>
    <message>
        <source>Practice: not ranked</source>
        <translation>Practice: not ranked</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Reset Zoom</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Full Screen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Sound (unavailable)</source>
        <translation>Sound (unavailable)</translation>
    </message>
    <message>
        <source>Score and Columns</source>
        <translation>Score and Columns</translation>
    </message>
</context>
<context>
    <name>QtHelpViewer</name>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>The help file cannot be opened:
%1</source>
        <translation>The help file cannot be opened:
%1</translation>
    </message>
</context>
<context>
    <name>learning::qt::DayBars</name>
    <message>
        <source>Games per day</source>
        <translation>Games per day</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n game(s)</source>
        <translation>
            <numerusform>%1: %n game</numerusform>
            <numerusform>%1: %n games</numerusform>
        </translation>
    </message>
    <message>
        <source>today</source>
        <translation>today</translation>
    </message>
    <message numerus="yes">
        <source>No games in the last %n day(s)</source>
        <translation>
            <numerusform>No games in the last day</numerusform>
            <numerusform>No games in the last %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no games on the other %n day(s)</source>
        <translation>
            <numerusform>no games on the other day</numerusform>
            <numerusform>no games on the other %n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>learning::qt::ProgressChart</name>
    <message numerus="yes">
        <source>Scores of the last %n game(s)</source>
        <translation>
            <numerusform>Scores of the last game</numerusform>
            <numerusform>Scores of the last %n games</numerusform>
        </translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>No games yet.</translation>
    </message>
    <message>
        <source>Oldest first: %1</source>
        <translation>Oldest first: %1</translation>
    </message>
    <message>
        <source>score (point: level 1 ● 2 ■ 3 ▲)</source>
        <translation>score (point: level 1 ● 2 ■ 3 ▲)</translation>
    </message>
    <message numerus="yes">
        <source>the last %n game(s), oldest on the left</source>
        <translation>
            <numerusform>the last game, oldest on the left</numerusform>
            <numerusform>the last %n games, oldest on the left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>learning::qt::ReadingChart</name>
    <message>
        <source>Reading time per day</source>
        <translation>Reading time per day</translation>
    </message>
    <message>
        <source>%1: %2 ms</source>
        <translation>%1: %2 ms</translation>
    </message>
    <message>
        <source>Not enough data yet: a day needs a game that read every value.</source>
        <translation>Not enough data yet: a day needs a game that read every value.</translation>
    </message>
    <message>
        <source>reading time per day (ms, mean of the values&apos; medians)</source>
        <translation>reading time per day (ms, mean of the values&apos; medians)</translation>
    </message>
    <message>
        <source>no games yet</source>
        <translation>no games yet</translation>
    </message>
</context>
<context>
    <name>learning::qt::StatisticsWindow</name>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Reset...</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Per value, over its last %1 attempts</source>
        <translation>Per value, over its last %1 attempts</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Mastered at a median of at most</source>
        <translation>Mastered at a median of at most</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>and an accuracy of at least</source>
        <translation>and an accuracy of at least</translation>
    </message>
    <message>
        <source>Mastered over the last %1 attempts at:</source>
        <translation>Mastered over the last %1 attempts at:</translation>
    </message>
    <message>
        <source>Confusions</source>
        <translation>Confusions</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>None with enough evidence yet.</source>
        <translation>None with enough evidence yet.</translation>
    </message>
    <message>
        <source>Games: %1
Hours played: %2
Answers: %3
Accuracy: %4 %</source>
        <translation>Games: %1
Hours played: %2
Answers: %3
Accuracy: %4%</translation>
    </message>
    <message>
        <source>A damaged statistics file was moved aside as %1.</source>
        <translation>A damaged statistics file was moved aside as %1.</translation>
    </message>
    <message>
        <source>%1 read as %2: %3% of %4</source>
        <translation>%1 read as %2: %3% of %4</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1% read as %2</source>
        <translation>%1% read as %2</translation>
    </message>
    <message>
        <source>%1% right</source>
        <translation>%1% right</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Next: %1</translation>
    </message>
    <message>
        <source>Cannot open the statistics file %1: %2</source>
        <translation>Cannot open the statistics file %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the statistics file %1: %2</source>
        <translation>Cannot read the statistics file %1: %2</translation>
    </message>
    <message>
        <source>Cannot prepare the statistics file %1: %2</source>
        <translation>Cannot prepare the statistics file %1: %2</translation>
    </message>
    <message>
        <source>Cannot upgrade the statistics file %1: %2</source>
        <translation>Cannot upgrade the statistics file %1: %2</translation>
    </message>
    <message>
        <source>%1 was written by a newer Nibblox (layout %2); it is left as it is.</source>
        <translation>%1 was written by a newer Nibblox (layout %2); it is left as it is.</translation>
    </message>
    <message>
        <source>The damaged statistics file %1 cannot be moved aside: %2</source>
        <translation>The damaged statistics file %1 cannot be moved aside: %2</translation>
    </message>
    <message>
        <source>Saving the game failed: %1</source>
        <translation>Saving the game failed: %1</translation>
    </message>
    <message>
        <source>Reading the statistics failed: %1</source>
        <translation>Reading the statistics failed: %1</translation>
    </message>
    <message>
        <source>Resetting the statistics failed: %1</source>
        <translation>Resetting the statistics failed: %1</translation>
    </message>
    <message>
        <source>Exporting the games failed: %1</source>
        <translation>Exporting the games failed: %1</translation>
    </message>
    <message>
        <source>The export could not be written: %1</source>
        <translation>The export could not be written: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n finished game(s) not saved yet: %1</source>
        <translation>
            <numerusform>%n finished game not saved yet: %1</numerusform>
            <numerusform>%n finished games not saved yet: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Exported the games to %1 and the values to %2.</source>
        <translation>Exported the games to %1 and the values to %2.</translation>
    </message>
    <message>
        <source>Delete every recorded game and figure? This cannot be undone.</source>
        <translation>Delete every recorded game and figure? This cannot be undone.</translation>
    </message>
    <message>
        <source>Practice games: %1</source>
        <translation>Practice games: %1</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Days</translation>
    </message>
    <message numerus="yes">
        <source>Streak: %n day(s)</source>
        <translation>
            <numerusform>Streak: %n day</numerusform>
            <numerusform>Streak: %n days</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: no games yet</source>
        <translation>Today: no games yet</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) played</source>
        <translation>
            <numerusform>%n second played</numerusform>
            <numerusform>%n seconds played</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) played</source>
        <translation>
            <numerusform>%n minute played</numerusform>
            <numerusform>%n minutes played</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1, %2, %3% right, %4</source>
        <translation>Today: %1, %2, %3% right, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s)</source>
        <translation>
            <numerusform>%n game</numerusform>
            <numerusform>%n games</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n answer</numerusform>
            <numerusform>%n answers</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading time: %1 ms, previous day played: %2 ms</source>
        <translation>Reading time: %1 ms, previous day played: %2 ms</translation>
    </message>
    <message>
        <source>Reading time: %1 ms</source>
        <translation>Reading time: %1 ms</translation>
    </message>
    <message>
        <source>All %1 values mastered.</source>
        <translation>All %1 values mastered.</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2, to be confirmed on another day</source>
        <translation>Mastered: %1 of %2, to be confirmed on another day</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2; still to master: %3</source>
        <translation>Mastered: %1 of %2; still to master: %3</translation>
    </message>
    <message>
        <source>Due for review today: %1</source>
        <translation>Due for review today: %1</translation>
    </message>
    <message>
        <source>Practice brings most: %1</source>
        <translation>Practice brings most: %1</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2; still to confirm: %3</source>
        <translation>Mastered: %1 of %2; still to confirm: %3</translation>
    </message>
</context>
<context>
    <name>learning::qt::ValueGrid</name>
    <message>
        <source>Values</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>learning</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>mastered</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>not enough data</source>
        <translation>not enough data</translation>
    </message>
    <message>
        <source>fast %1 ms</source>
        <translation>fast %1 ms</translation>
    </message>
    <message>
        <source>slow %1 ms</source>
        <translation>slow %1 ms</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>steady</translation>
    </message>
    <message>
        <source>%1 ms faster</source>
        <translation>%1 ms faster</translation>
    </message>
    <message>
        <source>%1 ms slower</source>
        <translation>%1 ms slower</translation>
    </message>
</context>
</TS>
