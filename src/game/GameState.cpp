#include "GameState.h"

#include <algorithm>
#include <array>
#include <limits>

const std::string& GameOverMessage(std::int32_t level, std::int32_t tickCount) {
    static const std::array<std::array<std::string, 4>, 3> kMessages{{
        {"Binary って知ってる？ (-- )", "一応 意味は、解ってるみたいだね？",
         "まだまだ修行が足りないなー", "もう少しで次の Level に行けたのにー"},
        {"ここまで来たじゃん！もう少し頑張ってみたら！", "焦ったら負け 落ち着いて！ ～(^^ )",
         "あきらめちゃ駄目だよ！ p(^^ )q", "いやー 根気があるねー! 感心 感心"},
        {"なかなかやるな！ ", "なんと! なんと! ここまで来たのね!", "ここからは、自分との勝負！",
         "免許皆伝！ おめでとう (^O^ )"},
    }};
    // Twenty ticks per speed stage; the last stage of level 3 has no upper bound.
    const std::size_t row = static_cast<std::size_t>(std::clamp(level, 1, 3) - 1);
    const std::size_t stage = static_cast<std::size_t>(std::clamp(tickCount / 20, 0, 3));
    return kMessages[row][stage];
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
