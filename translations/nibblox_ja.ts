<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="ja">
<context>
    <name>Announcements</name>
    <message>
        <source>ミス %1</source>
        <translation>ミス %1</translation>
    </message>
    <message>
        <source>レベル %1</source>
        <translation>レベル %1</translation>
    </message>
    <message>
        <source>ゲームオーバー 得点 %1</source>
        <translation>ゲームオーバー 得点 %1</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>%1 列に %2 個</source>
        <translation>%1 列に %2 個</translation>
    </message>
    <message>
        <source>得点 %1 列 %2</source>
        <translation>得点 %1 列 %2</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception.</source>
        <translation>不明な例外です。</translation>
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
        <translation>列に落ちてくる 4 ビットの値を、16 進数の数字（0-9、A-F）で入力します。
キー：F1 ヘルプ、Ctrl+N 開始、Ctrl+P または Pause で一時停止と再開、
Ctrl+H ランキング、Ctrl+T 統計、Ctrl+Q 終了。
Qt のウィンドウシステムのオプション（-platform、-display、-style など）は
Qt に渡されます。マニュアルページ %1(6) にそのすべてと、ゲームが保存する
ファイルが書かれています。

バグの報告先：&lt;%2/issues&gt;
Nibblox ホームページ：&lt;%2&gt;
</translation>
    </message>
    <message>
        <source>Nibblox, a BIN to HEX conversion trainer: read 4-bit binary numbers as
hexadecimal digits before the columns fill up.</source>
        <translation>Nibblox は BIN から HEX への変換トレーナーです：列がいっぱいになる前に、
4 ビットの 2 進数を 16 進数の数字として読みます。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>詳しくは「%1 --help」を実行してください。
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.
</source>
        <translation>%1：予期しない引数「%2」
</translation>
    </message>
    <message>
        <source>an X display (DISPLAY is not set)</source>
        <translation>X ディスプレイ（DISPLAY が設定されていません）</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot;</source>
        <translation>X ディスプレイ「%1」</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>Wayland ディスプレイ「%1」</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot;</source>
        <translation>ウィンドウシステム「%1」</translation>
    </message>
    <message>
        <source> or </source>
        <translation>または</translation>
    </message>
    <message>
        <source>%1: cannot open %2
</source>
        <translation>%1：%2を開けません
</translation>
    </message>
    <message>
        <source>%1: no display: start it in a desktop session (DISPLAY and WAYLAND_DISPLAY are not set).</source>
        <translation>%1：ディスプレイがありません：デスクトップセッションで起動してください（DISPLAY と WAYLAND_DISPLAY が設定されていません）。</translation>
    </message>
</context>
<context>
    <name>NibbloxForm</name>
    <message>
        <source>Binary って知ってる？ (-- )</source>
        <translation>Binary って知ってる？ (-- )</translation>
    </message>
    <message>
        <source>一応 意味は、解ってるみたいだね？</source>
        <translation>一応 意味は、解ってるみたいだね？</translation>
    </message>
    <message>
        <source>まだまだ修行が足りないなー</source>
        <translation>まだまだ修行が足りないなー</translation>
    </message>
    <message>
        <source>もう少しで次の Level に行けたのにー</source>
        <translation>もう少しで次の Level に行けたのにー</translation>
    </message>
    <message>
        <source>ここまで来たじゃん！もう少し頑張ってみたら！</source>
        <translation>ここまで来たじゃん！もう少し頑張ってみたら！</translation>
    </message>
    <message>
        <source>焦ったら負け 落ち着いて！ ～(^^ )</source>
        <translation>焦ったら負け 落ち着いて！ ～(^^ )</translation>
    </message>
    <message>
        <source>あきらめちゃ駄目だよ！ p(^^ )q</source>
        <translation>あきらめちゃ駄目だよ！ p(^^ )q</translation>
    </message>
    <message>
        <source>いやー 根気があるねー! 感心 感心</source>
        <translation>いやー 根気があるねー! 感心 感心</translation>
    </message>
    <message>
        <source>なかなかやるな！ </source>
        <translation>なかなかやるな！ </translation>
    </message>
    <message>
        <source>なんと! なんと! ここまで来たのね!</source>
        <translation>なんと! なんと! ここまで来たのね!</translation>
    </message>
    <message>
        <source>ここからは、自分との勝負！</source>
        <translation>ここからは、自分との勝負！</translation>
    </message>
    <message>
        <source>免許皆伝！ おめでとう (^O^ )</source>
        <translation>免許皆伝！ おめでとう (^O^ )</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>Paused: Pause or Ctrl+P to play on</source>
        <translation>一時停止中: Pause か Ctrl+P で再開</translation>
    </message>
    <message>
        <source>Nibblox (paused)</source>
        <translation>Nibblox (一時停止中)</translation>
    </message>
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
        <source>High Contrast</source>
        <translation>High Contrast</translation>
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
        <translation>Nibblox について</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Play time in seconds</source>
        <translation>プレイ時間 (秒)</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>顔</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Answer: type a hex digit</source>
        <translation>答え: 16 進数の数字を打ってください</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>キーパッド</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>1 列目</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>2 列目</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>3 列目</translation>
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
        <source>The score file &quot;%1&quot; could not be read (%2). It was kept as &quot;%3&quot;, and the ranking was saved in a new file.</source>
        <translation>スコアファイル「%1」を読めませんでした (%2)。そのファイルは「%3」として残し、ランキングは新しいファイルに保存しました。</translation>
    </message>
    <message>
        <source>前回の終了時、画面の前に誰もいなかったため、次のお知らせを表示できませんでした:

%1</source>
        <translation>前回の終了時、画面の前に誰もいなかったため、次のお知らせを表示できませんでした:

%1</translation>
    </message>
    <message>
        <source>Practice: not ranked</source>
        <translation>練習中: ランキングには入りません</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>元の大きさ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全画面表示(&amp;F)</translation>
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
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>The help file cannot be opened:
%1</source>
        <translation>ヘルプファイルを開けません:
%1</translation>
    </message>
</context>
<context>
    <name>learning::qt::DayBars</name>
    <message>
        <source>Games per day</source>
        <translation>1 日のゲーム数</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n game(s)</source>
        <translation>
            <numerusform>%1: %n ゲーム</numerusform>
        </translation>
    </message>
    <message>
        <source>today</source>
        <translation>今日</translation>
    </message>
    <message numerus="yes">
        <source>No games in the last %n day(s)</source>
        <translation>
            <numerusform>過去 %n 日間はゲームなし</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no games on the other %n day(s)</source>
        <translation>
            <numerusform>ほかの %n 日はゲームなし</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>learning::qt::ProgressChart</name>
    <message numerus="yes">
        <source>Scores of the last %n game(s)</source>
        <translation>
            <numerusform>直近 %n ゲームの得点</numerusform>
        </translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>まだゲームがありません。</translation>
    </message>
    <message>
        <source>Oldest first: %1</source>
        <translation>古い順: %1</translation>
    </message>
    <message>
        <source>score (point: level 1 ● 2 ■ 3 ▲)</source>
        <translation>得点 (点: レベル 1 ● 2 ■ 3 ▲)</translation>
    </message>
    <message numerus="yes">
        <source>the last %n game(s), oldest on the left</source>
        <translation>
            <numerusform>直近 %n ゲーム (左が古い)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>learning::qt::ReadingChart</name>
    <message>
        <source>Reading time per day</source>
        <translation>1 日ごとの読み取り時間</translation>
    </message>
    <message>
        <source>%1: %2 ms</source>
        <translation>%1: %2 ms</translation>
    </message>
    <message>
        <source>Not enough data yet: a day needs a game that read every value.</source>
        <translation>まだデータが足りません。1 日に、すべての値を読んだゲームが 1 つ必要です。</translation>
    </message>
    <message>
        <source>reading time per day (ms, mean of the values&apos; medians)</source>
        <translation>1 日ごとの読み取り時間 (ms、各値の中央値の平均)</translation>
    </message>
    <message>
        <source>no games yet</source>
        <translation>まだゲームがありません</translation>
    </message>
</context>
<context>
    <name>learning::qt::StatisticsWindow</name>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV に書き出す...</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>リセット...</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Per value, over its last %1 attempts</source>
        <translation>値ごと (直近 %1 回の解答)</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Mastered at a median of at most</source>
        <translation>習得とする中央値の上限</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>and an accuracy of at least</source>
        <translation>習得とする正答率の下限</translation>
    </message>
    <message>
        <source>Mastered over the last %1 attempts at:</source>
        <translation>直近 %1 回で次を満たせば習得:</translation>
    </message>
    <message>
        <source>Confusions</source>
        <translation>取り違え</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>上達</translation>
    </message>
    <message>
        <source>None with enough evidence yet.</source>
        <translation>十分なデータのある取り違えはまだありません。</translation>
    </message>
    <message>
        <source>Games: %1
Hours played: %2
Answers: %3
Accuracy: %4 %</source>
        <translation>ゲーム数: %1
プレイ時間 (時間): %2
解答数: %3
正答率: %4%</translation>
    </message>
    <message>
        <source>A damaged statistics file was moved aside as %1.</source>
        <translation>壊れた統計ファイルを %1 として退避しました。</translation>
    </message>
    <message>
        <source>%1 read as %2: %3% of %4</source>
        <translation>%1 を %2 と読んだ: %4 回中 %3%</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1% read as %2</source>
        <translation>%1% を %2 と読んだ</translation>
    </message>
    <message>
        <source>%1% right</source>
        <translation>正答率 %1%</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>次に練習: %1</translation>
    </message>
    <message>
        <source>Cannot open the statistics file %1: %2</source>
        <translation>統計ファイル %1 を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot read the statistics file %1: %2</source>
        <translation>統計ファイル %1 を読めません: %2</translation>
    </message>
    <message>
        <source>Cannot prepare the statistics file %1: %2</source>
        <translation>統計ファイル %1 を準備できません: %2</translation>
    </message>
    <message>
        <source>Cannot upgrade the statistics file %1: %2</source>
        <translation>統計ファイル %1 を更新できません: %2</translation>
    </message>
    <message>
        <source>%1 was written by a newer Nibblox (layout %2); it is left as it is.</source>
        <translation>%1 は新しい Nibblox (形式 %2) で書かれています。そのままにしておきます。</translation>
    </message>
    <message>
        <source>The damaged statistics file %1 cannot be moved aside: %2</source>
        <translation>壊れた統計ファイル %1 を退避できません: %2</translation>
    </message>
    <message>
        <source>Saving the game failed: %1</source>
        <translation>ゲームを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Reading the statistics failed: %1</source>
        <translation>統計を読めませんでした: %1</translation>
    </message>
    <message>
        <source>Resetting the statistics failed: %1</source>
        <translation>統計をリセットできませんでした: %1</translation>
    </message>
    <message>
        <source>Exporting the games failed: %1</source>
        <translation>ゲームを書き出せませんでした: %1</translation>
    </message>
    <message>
        <source>The export could not be written: %1</source>
        <translation>書き出したファイルを保存できませんでした: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n finished game(s) not saved yet: %1</source>
        <translation>
            <numerusform>終わったゲーム %n 回分がまだ保存されていません: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV に書き出す</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 はすでにあります。
置き換えますか?</translation>
    </message>
    <message>
        <source>Exported the games to %1 and the values to %2.</source>
        <translation>ゲームを %1 に、値を %2 に書き出しました。</translation>
    </message>
    <message>
        <source>Delete every recorded game and figure? This cannot be undone.</source>
        <translation>記録したゲームと数値をすべて削除しますか? 元に戻せません。</translation>
    </message>
    <message>
        <source>Practice games: %1</source>
        <translation>練習ゲーム: %1</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>日ごと</translation>
    </message>
    <message numerus="yes">
        <source>Streak: %n day(s)</source>
        <translation>
            <numerusform>連続: %n 日</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: no games yet</source>
        <translation>今日: まだゲームなし</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) played</source>
        <translation>
            <numerusform>%n 秒プレイ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) played</source>
        <translation>
            <numerusform>%n 分プレイ</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1, %2, %3% right, %4</source>
        <translation>今日: %1、%2、正答率 %3%、%4</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s)</source>
        <translation>
            <numerusform>%n ゲーム</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n 回答</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading time: %1 ms, previous day played: %2 ms</source>
        <translation>読み取り時間: %1 ms、前にプレイした日: %2 ms</translation>
    </message>
    <message>
        <source>Reading time: %1 ms</source>
        <translation>読み取り時間: %1 ms</translation>
    </message>
    <message>
        <source>All %1 values mastered.</source>
        <translation>全 %1 値を習得しました。</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2, to be confirmed on another day</source>
        <translation>習得: %2 値中 %1 (別の日にもう一度確認します)</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2; still to master: %3</source>
        <translation>習得: %2 値中 %1、残り: %3</translation>
    </message>
    <message>
        <source>Due for review today: %1</source>
        <translation>今日の復習: %1</translation>
    </message>
    <message>
        <source>Practice brings most: %1</source>
        <translation>練習で多く出る値: %1</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2; still to confirm: %3</source>
        <translation>習得: %2 値中 %1、確認待ち: %3</translation>
    </message>
</context>
<context>
    <name>learning::qt::ValueGrid</name>
    <message>
        <source>Values</source>
        <translation>値</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>苦手</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>練習中</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>習得済み</translation>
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
        <translation>データ不足</translation>
    </message>
    <message>
        <source>fast %1 ms</source>
        <translation>速い %1 ms</translation>
    </message>
    <message>
        <source>slow %1 ms</source>
        <translation>遅い %1 ms</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>横ばい</translation>
    </message>
    <message>
        <source>%1 ms faster</source>
        <translation>%1 ms 速く</translation>
    </message>
    <message>
        <source>%1 ms slower</source>
        <translation>%1 ms 遅く</translation>
    </message>
</context>
</TS>
