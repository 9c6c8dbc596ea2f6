// SPDX-License-Identifier: GPL-3.0-or-later
// Which texts a desktop gets: the originals for Japanese and C/POSIX, English for the rest.
#include <gtest/gtest.h>

#include "platform/TextEdition.h"

namespace {

using nbx::TextEdition;

TEST(TextEdition, OriginalsForJapaneseAndTheCLocaleEnglishForEveryOtherLanguage) {
    struct Case {
        const char* language;
        TextEdition edition;
    };
    const Case cases[] = {
        {"C", TextEdition::Original},           {"POSIX", TextEdition::Original},
        {"C.UTF-8", TextEdition::Original},     {"", TextEdition::Original},
        {"ja_JP.UTF-8", TextEdition::Original}, {"ja-JP", TextEdition::Original},
        {"ja", TextEdition::Original},          {"en_US.UTF-8", TextEdition::English},
        {"en-GB", TextEdition::English},        {"de_DE.UTF-8", TextEdition::English},
        {"fr", TextEdition::English},           {"zh-CN", TextEdition::English},
        {"sr_RS@latin", TextEdition::English},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(nbx::EditionForLanguage(c.language), c.edition);
    }
}

TEST(TextEdition, EnglishFilesCarryEnBeforeTheExtension) {
    struct Case {
        const char* file;
        TextEdition edition;
        const char* expected;
    };
    const Case cases[] = {
        {"Nibblox.hlp", TextEdition::Original, "Nibblox.hlp"},
        {"Nibblox.hlp", TextEdition::English, "Nibblox.en.hlp"},
        {"/opt/my.games/Nibblox.hlp", TextEdition::English, "/opt/my.games/Nibblox.en.hlp"},
        {"/opt/my.games/Nibblox", TextEdition::English, "/opt/my.games/Nibblox.en"},
        {"help/.hlp", TextEdition::English, "help/.hlp.en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(nbx::EditionFileName(c.file, c.edition), c.expected);
    }
}

}  // namespace
