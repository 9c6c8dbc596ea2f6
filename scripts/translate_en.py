#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills the English catalogue: every Japanese source text gets its English text, every English
one stands for itself. Run after `cmake --build --preset default --target update_translations`."""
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
}


def is_ascii(text):
    return all(ord(c) < 0x80 for c in text)


def main(path):
    tree = ET.parse(path)
    missing = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            english = ENGLISH.get((name, source), ENGLISH.get(source))
            if english is None and is_ascii(source):
                english = source
            if english is None:
                missing.append(f"{name}: {source}")
                continue
            translation = message.find("translation")
            translation.text = english
            translation.attrib.pop("type", None)
    tree.write(path, encoding="utf-8", xml_declaration=True)
    if missing:
        sys.exit("No English text for:\n" + "\n".join(missing))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "translations/nibblox_en.ts")
