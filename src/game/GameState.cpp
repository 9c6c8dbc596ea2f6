/*
 * Picks the closing message for a finished game from its level and tick count, translated on
 * return, and provides an addition that cannot wrap.
 */
#include "GameState.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <limits>

#include "platform/Translate.h"

std::string GameOverMessage(std::int32_t level, std::int32_t tickCount) {
    // The macro only marks each literal for the translation tools and leaves it unchanged; its
    // context must match the one given to Tr below, or the lookup finds no translation.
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
    // Twenty ticks per speed stage; the last stage of level 3 has no upper bound.
    const std::size_t row = static_cast<std::size_t>(std::clamp(level, 1, 3) - 1);
    // Level 2 at tick 45 gives row 1, stage 2: the third message of the second row. The clamps
    // keep both indexes inside the table for any input.
    const std::size_t stage = static_cast<std::size_t>(std::clamp(tickCount / 20, 0, 3));
    return nbx::Tr("NibbloxForm", kMessages[row][stage]);
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    // Widening before adding keeps the sum exact: 2147483647 + 1 is 2147483648 here, then clamped
    // back to 2147483647.
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
