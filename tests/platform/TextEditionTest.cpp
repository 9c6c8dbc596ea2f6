// SPDX-License-Identifier: GPL-3.0-or-later
// Which texts a desktop gets: the originals for Japanese and C/POSIX, an edition of its own for
// each translated language, English for the rest; LANGUAGE lists as gettext reads them.
#include <gtest/gtest.h>

#include "platform/TextEdition.h"
#include "support/ScopedEnvironment.h"

namespace {

using nbx::TextEdition;

// Pins how a desktop's language leads to its texts, in three parts checked apart from each other:
// mapping a language name to an edition, reading that name from the locale variables, and putting
// the edition's code into a file name. Each test walks a table and traces the row's input, so a
// failure shows which row broke. Only the test of the locale variables touches the process
// environment.
TEST(TextEdition, EachLanguageGetsItsEditionAndEveryOtherOneEnglish) {
    struct Case {
        const char* language;
        TextEdition edition;
    };
    // The region is ignored for German, French, Spanish and Portuguese, but it matters for
    // Chinese, where a script tag outranks it: zh-Hans-HK is simplified although zh_HK gets
    // English, and zh-Hant-CN gets English although zh-CN is simplified. "dexx" shows that the
    // whole language part must match, not just its first two letters.
    const Case cases[] = {
        {"C", TextEdition::Original},
        {"POSIX", TextEdition::Original},
        {"C.UTF-8", TextEdition::Original},
        {"", TextEdition::Original},
        {"ja_JP.UTF-8", TextEdition::Original},
        {"ja-JP", TextEdition::Original},
        {"ja", TextEdition::Original},
        {"en_US.UTF-8", TextEdition::English},
        {"en-GB", TextEdition::English},
        {"de_DE.UTF-8", TextEdition::German},
        {"de-AT", TextEdition::German},
        {"de_CH@euro", TextEdition::German},
        {"fr", TextEdition::French},
        {"fr_CA.UTF-8", TextEdition::French},
        {"es_MX", TextEdition::Spanish},
        {"es-419", TextEdition::Spanish},
        {"pt_BR.UTF-8", TextEdition::BrazilianPortuguese},
        {"pt_PT", TextEdition::BrazilianPortuguese},
        {"pt", TextEdition::BrazilianPortuguese},
        {"zh-CN", TextEdition::SimplifiedChinese},
        {"zh_CN.GB18030", TextEdition::SimplifiedChinese},
        {"zh_SG", TextEdition::SimplifiedChinese},
        {"zh-Hans", TextEdition::SimplifiedChinese},
        {"zh-Hans-HK", TextEdition::SimplifiedChinese},
        {"zh", TextEdition::SimplifiedChinese},
        {"zh_TW.UTF-8", TextEdition::English},
        {"zh_HK", TextEdition::English},
        {"zh-Hant", TextEdition::English},
        {"zh-Hant-CN", TextEdition::English},
        {"sr_RS@latin", TextEdition::English},
        {"it_IT.UTF-8", TextEdition::English},
        {"dexx", TextEdition::English},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(nbx::EditionForLanguage(c.language), c.edition);
    }
}

TEST(TextEdition, DesktopLanguageComesFromTheLocaleThenLanguageListsAsGettextReadsThem) {
    struct Case {
        // The first three fields stand in order of precedence, and an empty one yields to the
        // next; language holds the colon-separated LANGUAGE list.
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
        const char* expected;
    };
    const Case cases[] = {
        {"", "", "", "", "C"},
        {"", "", "de_DE.UTF-8", "", "de_DE.UTF-8"},
        {"", "fr_FR.UTF-8", "de_DE.UTF-8", "", "fr_FR.UTF-8"},
        {"es_ES.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "", "es_ES.UTF-8"},
        // The first entry with an edition of its own; English only stands in.
        {"", "", "en_US.UTF-8", "fr_CA:de:en", "fr_CA"},
        {"", "", "en_US.UTF-8", "it:nl:de:en", "de"},
        {"", "", "en_US.UTF-8", "en:de", "en"},
        {"", "", "de_DE.UTF-8", "::ja", "ja"},
        {"", "", "de_DE.UTF-8", "it:nl", "it"},
        {"", "", "ja_JP.UTF-8", "zh_TW:zh_CN", "zh_CN"},
        // The C locale keeps the original texts whatever LANGUAGE says.
        {"", "", "C.UTF-8", "de:fr", "C"},
        {"C", "", "de_DE.UTF-8", "de", "C"},
        {"POSIX", "", "", "fr", "C"},
    };
    for (const Case& c : cases) {
        // Starting from a std::string makes each + a concatenation; two char pointers cannot be
        // added.
        SCOPED_TRACE(std::string(c.lcAll) + "|" + c.lcMessages + "|" + c.lang + "|" + c.language);
        // All four variables are set for every row so that the locale of the machine running the
        // test cannot decide the result. The objects need names: an unnamed temporary would be
        // destroyed at the end of its own statement, before DesktopLanguage runs.
        const ScopedEnvironment lcAll("LC_ALL", c.lcAll);
        const ScopedEnvironment lcMessages("LC_MESSAGES", c.lcMessages);
        const ScopedEnvironment lang("LANG", c.lang);
        const ScopedEnvironment language("LANGUAGE", c.language);
        EXPECT_EQ(nbx::DesktopLanguage(), c.expected);
    }
}

TEST(TextEdition, EditionsCarryTheirCodeBeforeTheExtension) {
    struct Case {
        const char* file;
        TextEdition edition;
        const char* expected;
    };
    // Only a dot in the last path component can start the extension, so the one in "my.games" is
    // left alone. Without an extension the code goes at the end, and the leading dot of ".hlp"
    // does not count as one.
    const Case cases[] = {
        {"Nibblox.hlp", TextEdition::Original, "Nibblox.hlp"},
        {"Nibblox.hlp", TextEdition::English, "Nibblox.en.hlp"},
        {"Nibblox.hlp", TextEdition::German, "Nibblox.de.hlp"},
        {"Nibblox.hlp", TextEdition::French, "Nibblox.fr.hlp"},
        {"Nibblox.hlp", TextEdition::Spanish, "Nibblox.es.hlp"},
        {"Nibblox.hlp", TextEdition::BrazilianPortuguese, "Nibblox.pt_BR.hlp"},
        {"Nibblox.hlp", TextEdition::SimplifiedChinese, "Nibblox.zh_CN.hlp"},
        {"/opt/my.games/Nibblox.hlp", TextEdition::German, "/opt/my.games/Nibblox.de.hlp"},
        {"/opt/my.games/Nibblox", TextEdition::English, "/opt/my.games/Nibblox.en"},
        {"help/.hlp", TextEdition::English, "help/.hlp.en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(nbx::EditionFileName(c.file, c.edition), c.expected);
    }
}

}  // namespace
