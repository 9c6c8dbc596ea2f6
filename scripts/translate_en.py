#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills the English catalogue: every Japanese source text gets its English text, every English
one stands for itself, and every text with a count gets its singular and plural forms.
scripts/update-translations.sh runs it after refreshing the catalogues from the sources."""
import sys
import xml.etree.ElementTree as ET

ENGLISH = {
    "Nibblox について": "About Nibblox",
    ("NibbloxForm", "ヘルプ"): "Nibblox Help",
    ("QtHelpViewer", "ヘルプ"): "Help",
    "Binary って知ってる？ (-- )": "Do you even know binary? (-- )",
    "一応 意味は、解ってるみたいだね？": "Looks like you get the idea, at least?",
    "まだまだ修行が足りないなー": "You still need more practice.",
    "もう少しで次の Level に行けたのにー": "So close to the next Level!",
    "ここまで来たじゃん！もう少し頑張ってみたら！": "You made it this far! Why not push a little harder!",
    "焦ったら負け 落ち着いて！ ～(^^ )": "Rush and you lose. Stay calm! ~(^^ )",
    "あきらめちゃ駄目だよ！ p(^^ )q": "Don't give up! p(^^ )q",
    "いやー 根気があるねー! 感心 感心": "Wow, you don't give up! Impressive, impressive.",
    "なかなかやるな！ ": "Not bad at all! ",
    "なんと! なんと! ここまで来たのね!": "Wow! Wow! You made it all the way here!",
    "ここからは、自分との勝負！": "From here on, it's you against yourself!",
    "免許皆伝！ おめでとう (^O^ )": "You've mastered it! Congratulations (^O^ )",
    # Spoken by the screen reader during a game.
    "ミス %1": "miss, %1",
    "%1 列に %2 個": "column %1 holds %2",
    "得点 %1 列 %2": "score %1, columns %2",
    "レベル %1": "level %1",
    "ゲームオーバー 得点 %1": "game over, score %1",
    ("Announcements", "一時停止"): "paused",
    ("Announcements", "再開"): "playing on",
    # English writes no space before the percent sign.
    "Games: %1\nHours played: %2\nAnswers: %3\nAccuracy: %4 %": (
        "Games: %1\nHours played: %2\nAnswers: %3\nAccuracy: %4%"
    ),
    "前回の終了時、画面の前に誰もいなかったため、次のお知らせを表示できませんでした:\n\n%1": (
        "When the game last closed, nobody was at the screen to read this:\n\n%1"
    ),
}

# Texts with a count (%n): the singular form, then the plural.
PLURALS = {
    "Scores of the last %n game(s)": ("Scores of the last game", "Scores of the last %n games"),
    "the last %n game(s), oldest on the left": (
        "the last game, oldest on the left",
        "the last %n games, oldest on the left",
    ),
    "%1: %n game(s)": ("%1: %n game", "%1: %n games"),
    "No games in the last %n day(s)": ("No games in the last day", "No games in the last %n days"),
    "no games on the other %n day(s)": (
        "no games on the other day",
        "no games on the other %n days",
    ),
    "Streak: %n day(s)": ("Streak: %n day", "Streak: %n days"),
    "%n second(s) played": ("%n second played", "%n seconds played"),
    "%n minute(s) played": ("%n minute played", "%n minutes played"),
    "%n game(s)": ("%n game", "%n games"),
    "%n answer(s)": ("%n answer", "%n answers"),
    "%n finished game(s) not saved yet: %1": (
        "%n finished game not saved yet: %1",
        "%n finished games not saved yet: %1",
    ),
}


def has_japanese(text):
    """Kana, kanji, or Japanese punctuation and full-width forms."""
    return any(
        0x3000 <= ord(c) <= 0x30FF or 0x4E00 <= ord(c) <= 0x9FFF or 0xFF00 <= ord(c) <= 0xFFEF
        for c in text
    )


def main(path):
    tree = ET.parse(path)
    missing = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if message.get("numerus") == "yes":
                forms = PLURALS.get(source)
                if forms is None:
                    missing.append(f"{name}: {source} (singular and plural)")
                    continue
                for form in list(translation):
                    translation.remove(form)
                for text in forms:
                    ET.SubElement(translation, "numerusform").text = text
                translation.attrib.pop("type", None)
                continue
            english = ENGLISH.get((name, source), ENGLISH.get(source))
            if english is None and not has_japanese(source):
                english = source
            if english is None:
                missing.append(f"{name}: {source}")
                continue
            translation.text = english
            translation.attrib.pop("type", None)
    tree.write(path, encoding="utf-8", xml_declaration=True)
    if missing:
        sys.exit("No English text for:\n" + "\n".join(missing))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "translations/nibblox_en.ts")
