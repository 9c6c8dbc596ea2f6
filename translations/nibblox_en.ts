<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception.</source>
        <translation>Unknown exception.</translation>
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
        <source>What's your name??</source>
        <translation>What's your name??</translation>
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
        <translation>Don't give up! p(^^ )q</translation>
    </message>
    <message>
        <source>いやー 根気があるねー! 感心 感心</source>
        <translation>Wow, you don't give up! Impressive, impressive.</translation>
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
        <translation>From here on, it's you against yourself!</translation>
    </message>
    <message>
        <source>免許皆伝！ おめでとう (^O^ )</source>
        <translation>You've mastered it! Congratulations (^O^ )</translation>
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
    <name>Announcements</name>
    <message>
        <source>%1 列: %2</source>
        <translation>column %1: %2</translation>
    </message>
    <message>
        <source>ミス %1</source>
        <translation>miss, %1</translation>
    </message>
    <message>
        <source>正解 +%1</source>
        <translation>hit, +%1</translation>
    </message>
    <message>
        <source>%1 列で正解 +%2</source>
        <translation>hit in %1 columns, +%2</translation>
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
</context>
</TS>