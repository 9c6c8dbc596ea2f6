<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ja">
<context>
    <name>Announcements</name>
    <message>
        <source>ミス %1</source>
        <translation>erro, %1</translation>
    </message>
    <message>
        <source>レベル %1</source>
        <translation>nível %1</translation>
    </message>
    <message>
        <source>ゲームオーバー 得点 %1</source>
        <translation>fim de jogo, pontuação %1</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>continuando</translation>
    </message>
    <message>
        <source>%1 列に %2 個</source>
        <translation>coluna %1 tem %2</translation>
    </message>
    <message>
        <source>得点 %1 列 %2</source>
        <translation>pontuação %1, colunas %2</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception.</source>
        <translation>Exceção desconhecida.</translation>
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
        <translation>Digite o dígito hexadecimal (0-9, A-F) de cada valor de 4 bits que cai nas
colunas. Teclas: F1 ajuda, Ctrl+N iniciar, Ctrl+P ou Pause para pausar e
continuar, Ctrl+H ranking, Ctrl+T estatísticas, Ctrl+Q sair.
As opções do sistema de janelas do Qt (-platform, -display, -style e outras)
vão para o Qt. A página de manual %1(6) explica todas, e os arquivos que o
jogo guarda.

Relate erros em: &lt;%2/issues&gt;
Página do Nibblox: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>Nibblox, a BIN to HEX conversion trainer: read 4-bit binary numbers as
hexadecimal digits before the columns fill up.</source>
        <translation>Nibblox, um treinador de conversão de BIN para HEX: leia números binários de
4 bits como dígitos hexadecimais antes que as colunas se encham.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Tente &quot;%1 --help&quot; para mais informações.
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.
</source>
        <translation>%1: argumento inesperado &quot;%2&quot;.
</translation>
    </message>
    <message>
        <source>an X display (DISPLAY is not set)</source>
        <translation>uma tela X (DISPLAY não está definida)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot;</source>
        <translation>a tela X &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>a tela Wayland &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot;</source>
        <translation>o sistema de janelas &quot;%1&quot;</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>%1: cannot open %2
</source>
        <translation>%1: não foi possível abrir %2
</translation>
    </message>
    <message>
        <source>%1: no display: start it in a desktop session (DISPLAY and WAYLAND_DISPLAY are not set).</source>
        <translation>%1: sem tela: abra-o em uma sessão de área de trabalho (DISPLAY e WAYLAND_DISPLAY não estão definidas).</translation>
    </message>
</context>
<context>
    <name>NibbloxForm</name>
    <message>
        <source>Binary って知ってる？ (-- )</source>
        <translation>Você sabe o que é binário? (-- )</translation>
    </message>
    <message>
        <source>一応 意味は、解ってるみたいだね？</source>
        <translation>Parece que pelo menos entendeu a ideia, né?</translation>
    </message>
    <message>
        <source>まだまだ修行が足りないなー</source>
        <translation>Ainda falta muito treino.</translation>
    </message>
    <message>
        <source>もう少しで次の Level に行けたのにー</source>
        <translation>Quase chegou ao próximo nível!</translation>
    </message>
    <message>
        <source>ここまで来たじゃん！もう少し頑張ってみたら！</source>
        <translation>Chegou até aqui! Esforce-se mais um pouco!</translation>
    </message>
    <message>
        <source>焦ったら負け 落ち着いて！ ～(^^ )</source>
        <translation>Quem se apressa perde. Calma! ~(^^ )</translation>
    </message>
    <message>
        <source>あきらめちゃ駄目だよ！ p(^^ )q</source>
        <translation>Não desista! p(^^ )q</translation>
    </message>
    <message>
        <source>いやー 根気があるねー! 感心 感心</source>
        <translation>Nossa, que persistência! Admirável, admirável.</translation>
    </message>
    <message>
        <source>なかなかやるな！ </source>
        <translation>Nada mal! </translation>
    </message>
    <message>
        <source>なんと! なんと! ここまで来たのね!</source>
        <translation>Uau! Uau! Você chegou tão longe!</translation>
    </message>
    <message>
        <source>ここからは、自分との勝負！</source>
        <translation>Daqui em diante, é você contra você mesmo!</translation>
    </message>
    <message>
        <source>免許皆伝！ おめでとう (^O^ )</source>
        <translation>Você dominou! Parabéns (^O^ )</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>Paused: Pause or Ctrl+P to play on</source>
        <translation>Em pausa: Pause ou Ctrl+P para continuar</translation>
    </message>
    <message>
        <source>Nibblox (paused)</source>
        <translation>Nibblox (em pausa)</translation>
    </message>
    <message>
        <source>&lt;&lt; Nibblox &gt;&gt; ver.0.03

</source>
        <translation>&lt;&lt; Nibblox &gt;&gt; versão 0.03

</translation>
    </message>
    <message>
        <source>BIN to HEX Conversion Trainer

</source>
        <translation>Treino de binário para hexadecimal

</translation>
    </message>
    <message>
        <source>Written in C++20 with Qt 6 Widgets
</source>
        <translation>Escrito em C++20 com Qt 6 Widgets
</translation>
    </message>
    <message>
        <source>(C) 2026 The Nibblox developers</source>
        <translation>(C) 2026 Os desenvolvedores do Nibblox</translation>
    </message>
    <message>
        <source>Nibblox</source>
        <translation>Nibblox</translation>
    </message>
    <message>
        <source>HIGH SCORE</source>
        <translation>RECORDE</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PONTOS</translation>
    </message>
    <message>
        <source>PLAY TIME</source>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>START</source>
        <translation>JOGAR</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>LoadIni</source>
        <translation>Carregar INI</translation>
    </message>
    <message>
        <source>SaveIni</source>
        <translation>Salvar INI</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Sem cor</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Rensa</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Nibblox について</source>
        <translation>Sobre o Nibblox</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Ajuda do Nibblox</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Play time in seconds</source>
        <translation>Tempo de jogo em segundos</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Rosto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Answer: type a hex digit</source>
        <translation>Resposta: digite um dígito hexadecimal</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Pontuações</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado na tela</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Coluna 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Coluna 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Coluna 3</translation>
    </message>
    <message>
        <source>Ranking </source>
        <translation>Posição </translation>
    </message>
    <message>
        <source>What&apos;s your name??</source>
        <translation>Qual é o seu nome??</translation>
    </message>
    <message>
        <source>&lt;&lt; RANKING &gt;&gt; 

</source>
        <translation>&lt;&lt; RANKING &gt;&gt; 

</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; could not be read (%2). It was kept as &quot;%3&quot;, and the ranking was saved in a new file.</source>
        <translation>Não foi possível ler o arquivo de pontuações “%1” (%2). Ele foi mantido como “%3”, e o ranking foi salvo em um arquivo novo.</translation>
    </message>
    <message>
        <source>前回の終了時、画面の前に誰もいなかったため、次のお知らせを表示できませんでした:

%1</source>
        <translation>Quando o jogo foi fechado pela última vez, não havia ninguém na tela para ler isto:

%1</translation>
    </message>
    <message>
        <source>Practice: not ranked</source>
        <translation>Prática: fora do ranking</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Prática</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Tamanho original</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Tela &amp;cheia</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Sound (unavailable)</source>
        <translation>Som (indisponível)</translation>
    </message>
    <message>
        <source>Score and Columns</source>
        <translation>Pontuação e colunas</translation>
    </message>
</context>
<context>
    <name>QtHelpViewer</name>
    <message>
        <source>ヘルプ</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>The help file cannot be opened:
%1</source>
        <translation>Não é possível abrir o arquivo de ajuda:
%1</translation>
    </message>
</context>
<context>
    <name>learning::qt::DayBars</name>
    <message>
        <source>Games per day</source>
        <translation>Partidas por dia</translation>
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
        <translation>hoje</translation>
    </message>
    <message numerus="yes">
        <source>No games in the last %n day(s)</source>
        <translation>
            <numerusform>Nenhuma partida no último dia</numerusform>
            <numerusform>Nenhuma partida nos últimos %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no games on the other %n day(s)</source>
        <translation>
            <numerusform>nenhuma partida no outro dia</numerusform>
            <numerusform>nenhuma partida nos outros %n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>learning::qt::ProgressChart</name>
    <message numerus="yes">
        <source>Scores of the last %n game(s)</source>
        <translation>
            <numerusform>Pontuações: última %n partida</numerusform>
            <numerusform>Pontuações: últimas %n partidas</numerusform>
        </translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Nenhuma partida ainda.</translation>
    </message>
    <message>
        <source>Oldest first: %1</source>
        <translation>Da mais antiga à mais recente: %1</translation>
    </message>
    <message>
        <source>score (point: level 1 ● 2 ■ 3 ▲)</source>
        <translation>pontuação (ponto: nível 1 ● 2 ■ 3 ▲)</translation>
    </message>
    <message numerus="yes">
        <source>the last %n game(s), oldest on the left</source>
        <translation>
            <numerusform>última %n partida, a mais antiga à esquerda</numerusform>
            <numerusform>últimas %n partidas, a mais antiga à esquerda</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>learning::qt::ReadingChart</name>
    <message>
        <source>Reading time per day</source>
        <translation>Tempo de leitura por dia</translation>
    </message>
    <message>
        <source>%1: %2 ms</source>
        <translation>%1: %2 ms</translation>
    </message>
    <message>
        <source>Not enough data yet: a day needs a game that read every value.</source>
        <translation>Ainda não há dados suficientes: cada dia precisa de uma partida em que todos os valores tenham sido lidos.</translation>
    </message>
    <message>
        <source>reading time per day (ms, mean of the values&apos; medians)</source>
        <translation>tempo de leitura por dia (ms, média das medianas dos valores)</translation>
    </message>
    <message>
        <source>no games yet</source>
        <translation>nenhuma partida ainda</translation>
    </message>
</context>
<context>
    <name>learning::qt::StatisticsWindow</name>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Zerar...</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Per value, over its last %1 attempts</source>
        <translation>Por valor, nas últimas %1 tentativas</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Mastered at a median of at most</source>
        <translation>Dominado com mediana de no máximo</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>and an accuracy of at least</source>
        <translation>e precisão de pelo menos</translation>
    </message>
    <message>
        <source>Mastered over the last %1 attempts at:</source>
        <translation>Dominado nas últimas %1 tentativas com:</translation>
    </message>
    <message>
        <source>Confusions</source>
        <translation>Confusões</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totais</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>None with enough evidence yet.</source>
        <translation>Nenhuma com dados suficientes ainda.</translation>
    </message>
    <message>
        <source>Games: %1
Hours played: %2
Answers: %3
Accuracy: %4 %</source>
        <translation>Partidas: %1
Horas jogadas: %2
Respostas: %3
Precisão: %4%</translation>
    </message>
    <message>
        <source>A damaged statistics file was moved aside as %1.</source>
        <translation>Um arquivo de estatísticas danificado foi separado com o nome %1.</translation>
    </message>
    <message>
        <source>%1 read as %2: %3% of %4</source>
        <translation>%1 lido como %2: %3% de %4</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1% read as %2</source>
        <translation>%1% lido como %2</translation>
    </message>
    <message>
        <source>%1% right</source>
        <translation>%1% de acertos</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Para praticar: %1</translation>
    </message>
    <message>
        <source>Cannot open the statistics file %1: %2</source>
        <translation>Não é possível abrir o arquivo de estatísticas %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the statistics file %1: %2</source>
        <translation>Não é possível ler o arquivo de estatísticas %1: %2</translation>
    </message>
    <message>
        <source>Cannot prepare the statistics file %1: %2</source>
        <translation>Não é possível preparar o arquivo de estatísticas %1: %2</translation>
    </message>
    <message>
        <source>Cannot upgrade the statistics file %1: %2</source>
        <translation>Não é possível atualizar o arquivo de estatísticas %1: %2</translation>
    </message>
    <message>
        <source>%1 was written by a newer Nibblox (layout %2); it is left as it is.</source>
        <translation>%1 foi gravado por um Nibblox mais recente (formato %2); ele fica como está.</translation>
    </message>
    <message>
        <source>The damaged statistics file %1 cannot be moved aside: %2</source>
        <translation>Não é possível separar o arquivo de estatísticas danificado %1: %2</translation>
    </message>
    <message>
        <source>Saving the game failed: %1</source>
        <translation>Falha ao salvar a partida: %1</translation>
    </message>
    <message>
        <source>Reading the statistics failed: %1</source>
        <translation>Falha ao ler as estatísticas: %1</translation>
    </message>
    <message>
        <source>Resetting the statistics failed: %1</source>
        <translation>Falha ao zerar as estatísticas: %1</translation>
    </message>
    <message>
        <source>Exporting the games failed: %1</source>
        <translation>Falha ao exportar as partidas: %1</translation>
    </message>
    <message>
        <source>The export could not be written: %1</source>
        <translation>Não foi possível gravar a exportação: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n finished game(s) not saved yet: %1</source>
        <translation>
            <numerusform>%n partida terminada ainda não salva: %1</numerusform>
            <numerusform>%n partidas terminadas ainda não salvas: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Exported the games to %1 and the values to %2.</source>
        <translation>Partidas exportadas para %1 e valores para %2.</translation>
    </message>
    <message>
        <source>Delete every recorded game and figure? This cannot be undone.</source>
        <translation>Apagar todas as partidas e números registrados? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Practice games: %1</source>
        <translation>Partidas de prática: %1</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message numerus="yes">
        <source>Streak: %n day(s)</source>
        <translation>
            <numerusform>Sequência: %n dia</numerusform>
            <numerusform>Sequência: %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: no games yet</source>
        <translation>Hoje: nenhuma partida ainda</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) played</source>
        <translation>
            <numerusform>%n segundo jogado</numerusform>
            <numerusform>%n segundos jogados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) played</source>
        <translation>
            <numerusform>%n minuto jogado</numerusform>
            <numerusform>%n minutos jogados</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1, %2, %3% right, %4</source>
        <translation>Hoje: %1, %2, %3% de acertos, %4</translation>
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
            <numerusform>%n resposta</numerusform>
            <numerusform>%n respostas</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading time: %1 ms, previous day played: %2 ms</source>
        <translation>Tempo de leitura: %1 ms; último dia jogado antes: %2 ms</translation>
    </message>
    <message>
        <source>Reading time: %1 ms</source>
        <translation>Tempo de leitura: %1 ms</translation>
    </message>
    <message>
        <source>All %1 values mastered.</source>
        <translation>Todos os %1 valores dominados.</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2, to be confirmed on another day</source>
        <translation>Dominados: %1 de %2, a confirmar em outro dia</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2; still to master: %3</source>
        <translation>Dominados: %1 de %2; ainda a dominar: %3</translation>
    </message>
    <message>
        <source>Due for review today: %1</source>
        <translation>Para revisar hoje: %1</translation>
    </message>
    <message>
        <source>Practice brings most: %1</source>
        <translation>A prática traz mais: %1</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2; still to confirm: %3</source>
        <translation>Dominados: %1 de %2; ainda a confirmar: %3</translation>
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
        <translation>fraco</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>aprendendo</translation>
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
        <translation>%1%</translation>
    </message>
    <message>
        <source>not enough data</source>
        <translation>dados insuficientes</translation>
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
        <translation>estável</translation>
    </message>
    <message>
        <source>%1 ms faster</source>
        <translation>%1 ms mais rápido</translation>
    </message>
    <message>
        <source>%1 ms slower</source>
        <translation>%1 ms mais lento</translation>
    </message>
</context>
</TS>
