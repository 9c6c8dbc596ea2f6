<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ja">
<context>
    <name>Announcements</name>
    <message>
        <source>ミス %1</source>
        <translation>erreur, %1</translation>
    </message>
    <message>
        <source>レベル %1</source>
        <translation>niveau %1</translation>
    </message>
    <message>
        <source>ゲームオーバー 得点 %1</source>
        <translation>partie terminée, score %1</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>reprise</translation>
    </message>
    <message>
        <source>%1 列に %2 個</source>
        <translation>colonne %1 : %2</translation>
    </message>
    <message>
        <source>得点 %1 列 %2</source>
        <translation>score %1, colonnes %2</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception.</source>
        <translation>Exception inconnue.</translation>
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
        <translation>Tapez le chiffre hexadécimal (0-9, A-F) de chaque valeur de 4 bits qui tombe
dans les colonnes. Touches : F1 aide, Ctrl+N commencer, Ctrl+P ou Pause pour
mettre en pause et reprendre, Ctrl+H classement, Ctrl+T statistiques,
Ctrl+Q quitter.
Les options du système de fenêtres de Qt (-platform, -display, -style et
autres) sont transmises à Qt. La page de manuel %1(6) les donne toutes, ainsi
que les fichiers que garde le jeu.

Signalez les bogues à : &lt;%2/issues&gt;
Page d’accueil de Nibblox : &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>Nibblox, a BIN to HEX conversion trainer: read 4-bit binary numbers as
hexadecimal digits before the columns fill up.</source>
        <translation>Nibblox, un entraîneur de conversion BIN vers HEX : lisez des nombres binaires
de 4 bits comme chiffres hexadécimaux avant que les colonnes se remplissent.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Essayez « %1 --help » pour en savoir plus.
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.
</source>
        <translation>%1 : argument inattendu « %2 ».
</translation>
    </message>
    <message>
        <source>an X display (DISPLAY is not set)</source>
        <translation>un écran X (DISPLAY n’est pas défini)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot;</source>
        <translation>l’écran X « %1 »</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot;</source>
        <translation>l’écran Wayland « %1 »</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot;</source>
        <translation>le système de fenêtres « %1 »</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>%1: cannot open %2
</source>
        <translation>%1 : impossible d’ouvrir %2
</translation>
    </message>
    <message>
        <source>%1: no display: start it in a desktop session (DISPLAY and WAYLAND_DISPLAY are not set).</source>
        <translation>%1 : aucun écran : lancez-le dans une session de bureau (DISPLAY et WAYLAND_DISPLAY ne sont pas définis).</translation>
    </message>
</context>
<context>
    <name>NibbloxForm</name>
    <message>
        <source>Binary って知ってる？ (-- )</source>
        <translation>Le binaire, vous connaissez&#xa0;? (-- )</translation>
    </message>
    <message>
        <source>一応 意味は、解ってるみたいだね？</source>
        <translation>Au moins, vous avez compris le principe&#xa0;?</translation>
    </message>
    <message>
        <source>まだまだ修行が足りないなー</source>
        <translation>Il vous faut encore de l&apos;entraînement.</translation>
    </message>
    <message>
        <source>もう少しで次の Level に行けたのにー</source>
        <translation>Le niveau suivant était tout proche&#xa0;!</translation>
    </message>
    <message>
        <source>ここまで来たじゃん！もう少し頑張ってみたら！</source>
        <translation>Vous voilà déjà ici&#xa0;! Encore un petit effort&#xa0;!</translation>
    </message>
    <message>
        <source>焦ったら負け 落ち着いて！ ～(^^ )</source>
        <translation>Qui se presse perd. Du calme&#xa0;! ~(^^ )</translation>
    </message>
    <message>
        <source>あきらめちゃ駄目だよ！ p(^^ )q</source>
        <translation>N&apos;abandonnez pas&#xa0;! p(^^ )q</translation>
    </message>
    <message>
        <source>いやー 根気があるねー! 感心 感心</source>
        <translation>Eh bien, quelle persévérance&#xa0;! Bravo, bravo.</translation>
    </message>
    <message>
        <source>なかなかやるな！ </source>
        <translation>Pas mal du tout&#xa0;! </translation>
    </message>
    <message>
        <source>なんと! なんと! ここまで来たのね!</source>
        <translation>Ça alors&#xa0;! Ça alors&#xa0;! Arriver jusque-là&#xa0;!</translation>
    </message>
    <message>
        <source>ここからは、自分との勝負！</source>
        <translation>Désormais, c&apos;est vous contre vous-même&#xa0;!</translation>
    </message>
    <message>
        <source>免許皆伝！ おめでとう (^O^ )</source>
        <translation>Maîtrise totale&#xa0;! Félicitations (^O^ )</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Paused: Pause or Ctrl+P to play on</source>
        <translation>En pause&#xa0;: Pause ou Ctrl+P pour reprendre</translation>
    </message>
    <message>
        <source>Nibblox (paused)</source>
        <translation>Nibblox (en pause)</translation>
    </message>
    <message>
        <source>&lt;&lt; Nibblox &gt;&gt; ver.0.03

</source>
        <translation>&lt;&lt; Nibblox &gt;&gt; version 0.03

</translation>
    </message>
    <message>
        <source>BIN to HEX Conversion Trainer

</source>
        <translation>Entraîneur binaire-hexadécimal

</translation>
    </message>
    <message>
        <source>Written in C++20 with Qt 6 Widgets
</source>
        <translation>Écrit en C++20 avec Qt 6 Widgets
</translation>
    </message>
    <message>
        <source>(C) 2026 The Nibblox developers</source>
        <translation>(C) 2026 Les développeurs de Nibblox</translation>
    </message>
    <message>
        <source>Nibblox</source>
        <translation>Nibblox</translation>
    </message>
    <message>
        <source>HIGH SCORE</source>
        <translation>RECORD</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>PLAY TIME</source>
        <translation>TEMPS</translation>
    </message>
    <message>
        <source>START</source>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>LoadIni</source>
        <translation>Charger l&apos;INI</translation>
    </message>
    <message>
        <source>SaveIni</source>
        <translation>Enregistrer l&apos;INI</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Sans couleur</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Rensa</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Nibblox について</source>
        <translation>À propos de Nibblox</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Aide de Nibblox</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Play time in seconds</source>
        <translation>Temps de jeu en secondes</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Visage</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Answer: type a hex digit</source>
        <translation>Réponse&#xa0;: tapez un chiffre hexadécimal</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Pavé</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Colonne 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Colonne 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Colonne 3</translation>
    </message>
    <message>
        <source>Ranking </source>
        <translation>Rang </translation>
    </message>
    <message>
        <source>What&apos;s your name??</source>
        <translation>Votre nom&#xa0;??</translation>
    </message>
    <message>
        <source>&lt;&lt; RANKING &gt;&gt; 

</source>
        <translation>&lt;&lt; CLASSEMENT &gt;&gt; 

</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; could not be read (%2). It was kept as &quot;%3&quot;, and the ranking was saved in a new file.</source>
        <translation>Le fichier des scores «&#xa0;%1&#xa0;» n&apos;a pas pu être lu (%2). Il a été conservé sous le nom «&#xa0;%3&#xa0;», et le classement a été enregistré dans un nouveau fichier.</translation>
    </message>
    <message>
        <source>前回の終了時、画面の前に誰もいなかったため、次のお知らせを表示できませんでした:

%1</source>
        <translation>À la dernière fermeture du jeu, personne n’était devant l’écran pour lire ceci&#xa0;:

%1</translation>
    </message>
    <message>
        <source>Practice: not ranked</source>
        <translation>Entraînement&#xa0;: hors classement</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Taille normale</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sound (unavailable)</source>
        <translation>Son (indisponible)</translation>
    </message>
    <message>
        <source>Score and Columns</source>
        <translation>Score et colonnes</translation>
    </message>
</context>
<context>
    <name>QtHelpViewer</name>
    <message>
        <source>ヘルプ</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The help file cannot be opened:
%1</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>learning::qt::DayBars</name>
    <message>
        <source>Games per day</source>
        <translation>Parties par jour</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n game(s)</source>
        <translation>
            <numerusform>%1&#xa0;: %n partie</numerusform>
            <numerusform>%1&#xa0;: %n parties</numerusform>
        </translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd’hui</translation>
    </message>
    <message numerus="yes">
        <source>No games in the last %n day(s)</source>
        <translation>
            <numerusform>Aucune partie le dernier jour</numerusform>
            <numerusform>Aucune partie ces %n derniers jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no games on the other %n day(s)</source>
        <translation>
            <numerusform>aucune partie l’autre jour</numerusform>
            <numerusform>aucune partie les %n autres jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>learning::qt::ProgressChart</name>
    <message numerus="yes">
        <source>Scores of the last %n game(s)</source>
        <translation>
            <numerusform>Scores&#xa0;: %n dernière partie</numerusform>
            <numerusform>Scores&#xa0;: %n dernières parties</numerusform>
        </translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Aucune partie pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Oldest first: %1</source>
        <translation>De la plus ancienne à la plus récente&#xa0;: %1</translation>
    </message>
    <message>
        <source>score (point: level 1 ● 2 ■ 3 ▲)</source>
        <translation>score (point&#xa0;: niveau 1 ● 2 ■ 3 ▲)</translation>
    </message>
    <message numerus="yes">
        <source>the last %n game(s), oldest on the left</source>
        <translation>
            <numerusform>%n dernière partie, la plus ancienne à gauche</numerusform>
            <numerusform>%n dernières parties, la plus ancienne à gauche</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>learning::qt::ReadingChart</name>
    <message>
        <source>Reading time per day</source>
        <translation>Temps de lecture par jour</translation>
    </message>
    <message>
        <source>%1: %2 ms</source>
        <translation>%1&#xa0;: %2 ms</translation>
    </message>
    <message>
        <source>Not enough data yet: a day needs a game that read every value.</source>
        <translation>Pas encore assez de données&#xa0;: il faut, dans la journée, une partie où chaque valeur a été lue.</translation>
    </message>
    <message>
        <source>reading time per day (ms, mean of the values&apos; medians)</source>
        <translation>temps de lecture par jour (ms, moyenne des médianes des valeurs)</translation>
    </message>
    <message>
        <source>no games yet</source>
        <translation>aucune partie pour l&apos;instant</translation>
    </message>
</context>
<context>
    <name>learning::qt::StatisticsWindow</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Réinitialiser...</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Per value, over its last %1 attempts</source>
        <translation>Par valeur, sur ses %1 derniers essais</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Mastered at a median of at most</source>
        <translation>Maîtrisée avec une médiane d&apos;au plus</translation>
    </message>
    <message>
        <source>%</source>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>and an accuracy of at least</source>
        <translation>et une précision d&apos;au moins</translation>
    </message>
    <message>
        <source>Mastered over the last %1 attempts at:</source>
        <translation>Maîtrisée sur les %1 derniers essais à&#xa0;:</translation>
    </message>
    <message>
        <source>Confusions</source>
        <translation>Confusions</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>None with enough evidence yet.</source>
        <translation>Aucune pour l&apos;instant, faute de données suffisantes.</translation>
    </message>
    <message>
        <source>Games: %1
Hours played: %2
Answers: %3
Accuracy: %4 %</source>
        <translation>Parties&#xa0;: %1
Heures jouées&#xa0;: %2
Réponses&#xa0;: %3
Précision&#xa0;: %4&#xa0;%</translation>
    </message>
    <message>
        <source>A damaged statistics file was moved aside as %1.</source>
        <translation>Un fichier de statistiques endommagé a été mis de côté sous le nom %1.</translation>
    </message>
    <message>
        <source>%1 read as %2: %3% of %4</source>
        <translation>%1 lu comme %2&#xa0;: %3&#xa0;% sur %4</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1% read as %2</source>
        <translation>%1&#xa0;% lu comme %2</translation>
    </message>
    <message>
        <source>%1% right</source>
        <translation>%1&#xa0;% de bonnes réponses</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>À travailler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot open the statistics file %1: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier de statistiques %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read the statistics file %1: %2</source>
        <translation>Impossible de lire le fichier de statistiques %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare the statistics file %1: %2</source>
        <translation>Impossible de préparer le fichier de statistiques %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot upgrade the statistics file %1: %2</source>
        <translation>Impossible de mettre à jour le fichier de statistiques %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 was written by a newer Nibblox (layout %2); it is left as it is.</source>
        <translation>%1 a été écrit par une version plus récente de Nibblox (format %2)&#xa0;; il reste tel quel.</translation>
    </message>
    <message>
        <source>The damaged statistics file %1 cannot be moved aside: %2</source>
        <translation>Impossible de mettre de côté le fichier de statistiques endommagé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Saving the game failed: %1</source>
        <translation>L&apos;enregistrement de la partie a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reading the statistics failed: %1</source>
        <translation>La lecture des statistiques a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Resetting the statistics failed: %1</source>
        <translation>La réinitialisation des statistiques a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Exporting the games failed: %1</source>
        <translation>L&apos;exportation des parties a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>The export could not be written: %1</source>
        <translation>Impossible d&apos;écrire l&apos;exportation&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n finished game(s) not saved yet: %1</source>
        <translation>
            <numerusform>%n partie terminée pas encore enregistrée&#xa0;: %1</numerusform>
            <numerusform>%n parties terminées pas encore enregistrées&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Exported the games to %1 and the values to %2.</source>
        <translation>Parties exportées dans %1 et valeurs dans %2.</translation>
    </message>
    <message>
        <source>Delete every recorded game and figure? This cannot be undone.</source>
        <translation>Supprimer toutes les parties et tous les chiffres enregistrés&#xa0;? C&apos;est irréversible.</translation>
    </message>
    <message>
        <source>Practice games: %1</source>
        <translation>Parties d’entraînement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message numerus="yes">
        <source>Streak: %n day(s)</source>
        <translation>
            <numerusform>Série&#xa0;: %n jour</numerusform>
            <numerusform>Série&#xa0;: %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: no games yet</source>
        <translation>Aujourd’hui&#xa0;: aucune partie pour l’instant</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) played</source>
        <translation>
            <numerusform>%n seconde de jeu</numerusform>
            <numerusform>%n secondes de jeu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) played</source>
        <translation>
            <numerusform>%n minute de jeu</numerusform>
            <numerusform>%n minutes de jeu</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1, %2, %3% right, %4</source>
        <translation>Aujourd’hui&#xa0;: %1, %2, %3&#xa0;% justes, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s)</source>
        <translation>
            <numerusform>%n partie</numerusform>
            <numerusform>%n parties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n réponse</numerusform>
            <numerusform>%n réponses</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading time: %1 ms, previous day played: %2 ms</source>
        <translation>Temps de lecture&#xa0;: %1&#xa0;ms, dernier jour joué avant&#xa0;: %2&#xa0;ms</translation>
    </message>
    <message>
        <source>Reading time: %1 ms</source>
        <translation>Temps de lecture&#xa0;: %1&#xa0;ms</translation>
    </message>
    <message>
        <source>All %1 values mastered.</source>
        <translation>Les %1 valeurs sont maîtrisées.</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2, to be confirmed on another day</source>
        <translation>Maîtrisées&#xa0;: %1 sur %2, à confirmer un autre jour</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2; still to master: %3</source>
        <translation>Maîtrisées&#xa0;: %1 sur %2&#xa0;; encore à maîtriser&#xa0;: %3</translation>
    </message>
    <message>
        <source>Due for review today: %1</source>
        <translation>À réviser aujourd’hui&#xa0;: %1</translation>
    </message>
    <message>
        <source>Practice brings most: %1</source>
        <translation>L’entraînement propose surtout&#xa0;: %1</translation>
    </message>
    <message>
        <source>Mastered: %1 of %2; still to confirm: %3</source>
        <translation>Maîtrisées&#xa0;: %1 sur %2&#xa0;; encore à confirmer&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>learning::qt::ValueGrid</name>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>maîtrisée</translation>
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
        <translation>pas assez de données</translation>
    </message>
    <message>
        <source>fast %1 ms</source>
        <translation>rapide %1 ms</translation>
    </message>
    <message>
        <source>slow %1 ms</source>
        <translation>lent %1 ms</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>%1 ms faster</source>
        <translation>%1&#xa0;ms plus rapide</translation>
    </message>
    <message>
        <source>%1 ms slower</source>
        <translation>%1&#xa0;ms plus lent</translation>
    </message>
</context>
</TS>
