<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ja">
<context>
    <name>Announcements</name>
    <message>
        <source>ミス %1</source>
        <translation>失误，%1</translation>
    </message>
    <message>
        <source>レベル %1</source>
        <translation>等级 %1</translation>
    </message>
    <message>
        <source>ゲームオーバー 得点 %1</source>
        <translation>游戏结束，得分 %1</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>%1 列に %2 個</source>
        <translation>第 %1 列有 %2 个</translation>
    </message>
    <message>
        <source>得点 %1 列 %2</source>
        <translation>得分 %1，各列 %2</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception.</source>
        <translation>未知异常。</translation>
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
        <translation>输入落入各列的每个 4 位数值的十六进制数字（0-9、A-F）。
按键：F1 帮助，Ctrl+N 开始，Ctrl+P 或 Pause 暂停和继续，
Ctrl+H 排行榜，Ctrl+T 统计，Ctrl+Q 退出。
Qt 的窗口系统选项（-platform、-display、-style 等）交给 Qt 处理。
手册页 %1(6) 列出了全部选项以及游戏保存的文件。

报告错误：&lt;%2/issues&gt;
Nibblox 主页：&lt;%2&gt;
</translation>
    </message>
    <message>
        <source>Nibblox, a BIN to HEX conversion trainer: read 4-bit binary numbers as
hexadecimal digits before the columns fill up.</source>
        <translation>Nibblox，二进制转十六进制练习：在各列填满之前，
把 4 位二进制数读成十六进制数字。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>运行“%1 --help”了解更多信息。
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.
</source>
        <translation>%1：意外的参数“%2”。
</translation>
    </message>
    <message>
        <source>an X display (DISPLAY is not set)</source>
        <translation>X 显示（未设置 DISPLAY）</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot;</source>
        <translation>X 显示“%1”</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>Wayland 显示“%1”</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot;</source>
        <translation>窗口系统“%1”</translation>
    </message>
    <message>
        <source> or </source>
        <translation>或</translation>
    </message>
    <message>
        <source>%1: cannot open %2
</source>
        <translation>%1：无法打开%2
</translation>
    </message>
    <message>
        <source>%1: no display: start it in a desktop session (DISPLAY and WAYLAND_DISPLAY are not set).</source>
        <translation>%1：没有显示：请在桌面会话中启动它（未设置 DISPLAY 和 WAYLAND_DISPLAY）。</translation>
    </message>
</context>
<context>
    <name>NibbloxForm</name>
    <message>
        <source>Binary って知ってる？ (-- )</source>
        <translation>你到底懂不懂二进制？(-- )</translation>
    </message>
    <message>
        <source>一応 意味は、解ってるみたいだね？</source>
        <translation>看来你至少明白是怎么回事了？</translation>
    </message>
    <message>
        <source>まだまだ修行が足りないなー</source>
        <translation>还需要多多练习啊。</translation>
    </message>
    <message>
        <source>もう少しで次の Level に行けたのにー</source>
        <translation>差一点就到下一等级了！</translation>
    </message>
    <message>
        <source>ここまで来たじゃん！もう少し頑張ってみたら！</source>
        <translation>都到这里了！再加把劲吧！</translation>
    </message>
    <message>
        <source>焦ったら負け 落ち着いて！ ～(^^ )</source>
        <translation>心急就会输，冷静！～(^^ )</translation>
    </message>
    <message>
        <source>あきらめちゃ駄目だよ！ p(^^ )q</source>
        <translation>不要放弃哦！p(^^ )q</translation>
    </message>
    <message>
        <source>いやー 根気があるねー! 感心 感心</source>
        <translation>哎呀，真有毅力！佩服佩服。</translation>
    </message>
    <message>
        <source>なかなかやるな！ </source>
        <translation>挺有两下子嘛！ </translation>
    </message>
    <message>
        <source>なんと! なんと! ここまで来たのね!</source>
        <translation>天哪！天哪！你居然走到了这里！</translation>
    </message>
    <message>
        <source>ここからは、自分との勝負！</source>
        <translation>接下来，就是和自己的较量了！</translation>
    </message>
    <message>
        <source>免許皆伝！ おめでとう (^O^ )</source>
        <translation>出师了！恭喜 (^O^ )</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source>Paused: Pause or Ctrl+P to play on</source>
        <translation>已暂停：按 Pause 或 Ctrl+P 继续</translation>
    </message>
    <message>
        <source>Nibblox (paused)</source>
        <translation>Nibblox（已暂停）</translation>
    </message>
    <message>
        <source>&lt;&lt; Nibblox &gt;&gt; ver.0.03

</source>
        <translation>&lt;&lt; Nibblox &gt;&gt; 版本 0.03

</translation>
    </message>
    <message>
        <source>BIN to HEX Conversion Trainer

</source>
        <translation>二进制转十六进制练习

</translation>
    </message>
    <message>
        <source>Written in C++20 with Qt 6 Widgets
</source>
        <translation>使用 C++20 和 Qt 6 Widgets 编写
</translation>
    </message>
    <message>
        <source>(C) 2026 The Nibblox developers</source>
        <translation>(C) 2026 Nibblox 开发者</translation>
    </message>
    <message>
        <source>Nibblox</source>
        <translation>Nibblox</translation>
    </message>
    <message>
        <source>HIGH SCORE</source>
        <translation>最高分</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>PLAY TIME</source>
        <translation>游戏时间</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>LoadIni</source>
        <translation>读取 INI</translation>
    </message>
    <message>
        <source>SaveIni</source>
        <translation>保存 INI</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>无颜色</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>高对比度</translation>
    </message>
    <message>
        <source>Rensa</source>
        <translation>连锁</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Nibblox について</source>
        <translation>关于 Nibblox</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Nibblox 帮助</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>最高分</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Play time in seconds</source>
        <translation>游戏时间（秒）</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Answer: type a hex digit</source>
        <translation>答案：输入一个十六进制数字</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>成绩</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>小键盘</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>第 1 列</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>第 2 列</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>第 3 列</translation>
    </message>
    <message>
        <source>Ranking </source>
        <translation>排名 </translation>
    </message>
    <message>
        <source>What&apos;s your name??</source>
        <translation>你叫什么名字？？</translation>
    </message>
    <message>
        <source>&lt;&lt; RANKING &gt;&gt; 

</source>
        <translation>&lt;&lt; 排行榜 &gt;&gt; 

</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; could not be read (%2). It was kept as &quot;%3&quot;, and the ranking was saved in a new file.</source>
        <translation>无法读取分数文件“%1”（%2）。该文件已保留为“%3”，排行榜已保存到新文件中。</translation>
    </message>
    <message>
        <source>前回の終了時、画面の前に誰もいなかったため、次のお知らせを表示できませんでした:

%1</source>
        <translation>上次游戏关闭时，屏幕前没有人看到以下消息：

%1</translation>
    </message>
    <message>
        <source>Practice: not ranked</source>
        <translation>练习：不计入排行榜</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>原始大小(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全屏(&amp;F)</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Sound (unavailable)</source>
        <translation>声音（不可用）</translation>
    </message>
    <message>
        <source>Score and Columns</source>
        <translation>得分和各列</translation>
    </message>
</context>
<context>
    <name>QtHelpViewer</name>
    <message>
        <source>ヘルプ</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>The help file cannot be opened:
%1</source>
        <translation>无法打开帮助文件：
%1</translation>
    </message>
</context>
<context>
    <name>learning::qt::DayBars</name>
    <message>
        <source>Games per day</source>
        <translation>每天局数</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n game(s)</source>
        <translation>
            <numerusform>%1：%n 局</numerusform>
        </translation>
    </message>
    <message>
        <source>today</source>
        <translation>今天</translation>
    </message>
    <message numerus="yes">
        <source>No games in the last %n day(s)</source>
        <translation>
            <numerusform>最近 %n 天没有对局</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no games on the other %n day(s)</source>
        <translation>
            <numerusform>其他 %n 天没有对局</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>learning::qt::ProgressChart</name>
    <message numerus="yes">
        <source>Scores of the last %n game(s)</source>
        <translation>
            <numerusform>最近 %n 局的得分</numerusform>
        </translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>还没有游戏记录。</translation>
    </message>
    <message>
        <source>Oldest first: %1</source>
        <translation>从早到晚：%1</translation>
    </message>
    <message>
        <source>score (point: level 1 ● 2 ■ 3 ▲)</source>
        <translation>得分（点：等级 1 ● 2 ■ 3 ▲）</translation>
    </message>
    <message numerus="yes">
        <source>the last %n game(s), oldest on the left</source>
        <translation>
            <numerusform>最近 %n 局，最早的在左边</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>learning::qt::ReadingChart</name>
    <message>
        <source>Reading time per day</source>
        <translation>每日认读时间</translation>
    </message>
    <message>
        <source>%1: %2 ms</source>
        <translation>%1：%2 ms</translation>
    </message>
    <message>
        <source>Not enough data yet: a day needs a game that read every value.</source>
        <translation>数据还不够：每天至少需要一局读过全部数值的游戏。</translation>
    </message>
    <message>
        <source>reading time per day (ms, mean of the values&apos; medians)</source>
        <translation>每日认读时间（ms，各数值中位数的平均值）</translation>
    </message>
    <message>
        <source>no games yet</source>
        <translation>还没有游戏记录</translation>
    </message>
</context>
<context>
    <name>learning::qt::StatisticsWindow</name>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>导出 CSV...</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>重置...</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Per value, over its last %1 attempts</source>
        <translation>各数值最近 %1 次作答</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Mastered at a median of at most</source>
        <translation>掌握标准：中位数不超过</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>and an accuracy of at least</source>
        <translation>且正确率不低于</translation>
    </message>
    <message>
        <source>Mastered over the last %1 attempts at:</source>
        <translation>最近 %1 次作答达到以下标准即为掌握：</translation>
    </message>
    <message>
        <source>Confusions</source>
        <translation>混淆</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进步</translation>
    </message>
    <message>
        <source>None with enough evidence yet.</source>
        <translation>暂无足够数据。</translation>
    </message>
    <message>
        <source>Games: %1
Hours played: %2
Answers: %3
Accuracy: %4 %</source>
        <translation>游戏局数：%1
游戏时长（小时）：%2
作答次数：%3
正确率：%4%</translation>
    </message>
    <message>
        <source>A damaged statistics file was moved aside as %1.</source>
        <translation>已将损坏的统计文件移到一边，改名为 %1。</translation>
    </message>
    <message>
        <source>%1 read as %2: %3% of %4</source>
        <translation>%1 读成 %2：%4 次中占 %3%</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1% read as %2</source>
        <translation>%1% 读成 %2</translation>
    </message>
    <message>
        <source>%1% right</source>
        <translation>正确率 %1%</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>接下来练习：%1</translation>
    </message>
    <message>
        <source>Cannot open the statistics file %1: %2</source>
        <translation>无法打开统计文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read the statistics file %1: %2</source>
        <translation>无法读取统计文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot prepare the statistics file %1: %2</source>
        <translation>无法准备统计文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot upgrade the statistics file %1: %2</source>
        <translation>无法升级统计文件 %1：%2</translation>
    </message>
    <message>
        <source>%1 was written by a newer Nibblox (layout %2); it is left as it is.</source>
        <translation>%1 由更新版本的 Nibblox 写入（格式 %2），将保持原样。</translation>
    </message>
    <message>
        <source>The damaged statistics file %1 cannot be moved aside: %2</source>
        <translation>无法移开损坏的统计文件 %1：%2</translation>
    </message>
    <message>
        <source>Saving the game failed: %1</source>
        <translation>保存本局失败：%1</translation>
    </message>
    <message>
        <source>Reading the statistics failed: %1</source>
        <translation>读取统计失败：%1</translation>
    </message>
    <message>
        <source>Resetting the statistics failed: %1</source>
        <translation>重置统计失败：%1</translation>
    </message>
    <message>
        <source>Exporting the games failed: %1</source>
        <translation>导出游戏记录失败：%1</translation>
    </message>
    <message>
        <source>The export could not be written: %1</source>
        <translation>无法写入导出文件：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n finished game(s) not saved yet: %1</source>
        <translation>
            <numerusform>%n 局已结束的游戏尚未保存：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>Exported the games to %1 and the values to %2.</source>
        <translation>已将游戏记录导出到 %1，数值导出到 %2。</translation>
    </message>
    <message>
        <source>Delete every recorded game and figure? This cannot be undone.</source>
        <translation>删除所有已记录的游戏和数据吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Practice games: %1</source>
        <translation>练习局数：%1</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>每日</translation>
    </message>
    <message numerus="yes">
        <source>Streak: %n day(s)</source>
        <translation>
            <numerusform>连续：%n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: no games yet</source>
        <translation>今天：还没有玩过</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) played</source>
        <translation>
            <numerusform>已玩 %n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) played</source>
        <translation>
            <numerusform>已玩 %n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1, %2, %3% right, %4</source>
        <translation>今天：%1，%2，正确率 %3%，%4</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s)</source>
        <translation>
            <numerusform>%n 局</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n 次作答</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading time: %1 ms, previous day played: %2 ms</source>
        <translation>认读时间：%1 ms，上一个玩过的日子：%2 ms</translation>
    </message>
    <message>
        <source>Reading time: %1 ms</source>
        <translation>认读时间：%1 ms</translation>
    </message>
    <message>
        <source>All %1 values mastered.</source>
        <translation>全部 %1 个值均已掌握。</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2, to be confirmed on another day</source>
        <translation>已掌握：%1/%2，待另一天确认</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2; still to master: %3</source>
        <translation>已掌握：%1/%2；尚未掌握：%3</translation>
    </message>
    <message>
        <source>Due for review today: %1</source>
        <translation>今日复习：%1</translation>
    </message>
    <message>
        <source>Practice brings most: %1</source>
        <translation>练习中最常出现：%1</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2; still to confirm: %3</source>
        <translation>已掌握：%1/%2；待确认：%3</translation>
    </message>
</context>
<context>
    <name>learning::qt::ValueGrid</name>
    <message>
        <source>Values</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>薄弱</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>学习中</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>已掌握</translation>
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
        <translation>数据不足</translation>
    </message>
    <message>
        <source>fast %1 ms</source>
        <translation>快 %1 ms</translation>
    </message>
    <message>
        <source>slow %1 ms</source>
        <translation>慢 %1 ms</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>平稳</translation>
    </message>
    <message>
        <source>%1 ms faster</source>
        <translation>快了 %1 ms</translation>
    </message>
    <message>
        <source>%1 ms slower</source>
        <translation>慢了 %1 ms</translation>
    </message>
</context>
</TS>
