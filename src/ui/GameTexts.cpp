// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTexts.h"

#include <QtGlobal>
#include <algorithm>
#include <array>

#include "platform/Translate.h"

// Turns what the game reports into the strings that ShowGame and the timer handler put on the
// window. Faces are fixed literals; the other texts are looked up through nbx::Tr under
// "NibbloxForm" on each call, and nothing is kept between calls.
const char* FaceText(game::Face face) {
    switch (face) {
        case game::Face::Happy:
            return "(^^ )";
        case game::Face::Miss:
            return "(-- )";
        case game::Face::Chain:
            return "(^O^ )";
        case game::Face::Tick:
            return "(0_0 )";
    }
    // A value without a case above gets the happy face, so the caller never receives null.
    return "(^^ )";
}

std::string EndMessageText(game::EndMessage message) {
    // Rows are levels 1 to 3, columns stages 0 to 3. QT_TRANSLATE_NOOP only marks the literals for
    // extraction; the lookup happens below.
    static constexpr std::array<std::array<const char*, 4>, 3> kMessages{{
        {QT_TRANSLATE_NOOP("NibbloxForm", "Binary って知ってる？ (-- )"),
         QT_TRANSLATE_NOOP("NibbloxForm", "一応 意味は、解ってるみたいだね？"),
         QT_TRANSLATE_NOOP("NibbloxForm", "まだまだ修行が足りないなー"),
         QT_TRANSLATE_NOOP("NibbloxForm", "もう少しで次の Level に行けたのにー")},
        {QT_TRANSLATE_NOOP("NibbloxForm", "ここまで来たじゃん！もう少し頑張ってみたら！"),
         QT_TRANSLATE_NOOP("NibbloxForm", "焦ったら負け 落ち着いて！ ～(^^ )"),
         QT_TRANSLATE_NOOP("NibbloxForm", "あきらめちゃ駄目だよ！ p(^^ )q"),
         QT_TRANSLATE_NOOP("NibbloxForm", "いやー 根気があるねー! 感心 感心")},
        {QT_TRANSLATE_NOOP("NibbloxForm", "なかなかやるな！ "),
         QT_TRANSLATE_NOOP("NibbloxForm", "なんと! なんと! ここまで来たのね!"),
         QT_TRANSLATE_NOOP("NibbloxForm", "ここからは、自分との勝負！"),
         QT_TRANSLATE_NOOP("NibbloxForm", "免許皆伝！ おめでとう (^O^ )")},
    }};
    // Clamped before the cast, since level 0 would otherwise wrap to a huge index. Level 2, stage
    // 3 gives row 1, column 3; level 5 uses the last row.
    const auto row = static_cast<std::size_t>(std::clamp(message.level, 1, 3) - 1);
    const auto stage = static_cast<std::size_t>(std::clamp(message.stage, 0, 3));
    return nbx::Tr("NibbloxForm", kMessages[row][stage]);
}

std::string GameOverText() {
    return nbx::Tr("NibbloxForm", "Game Over");
}

std::string PausedText() {
    return nbx::Tr("NibbloxForm", "Paused: Pause or Ctrl+P to play on");
}

// ShowGame picks this only when the game is neither ended nor paused.
std::string PracticeText() {
    return nbx::Tr("NibbloxForm", "Practice: not ranked");
}

std::string PausedCaption() {
    return nbx::Tr("NibbloxForm", "Nibblox (paused)");
}
