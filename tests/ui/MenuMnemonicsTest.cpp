// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Components.h"
#include "ui/MenuMnemonics.h"

namespace {

// Each menu bar of captions gets one access key per shown menu, none twice, and the words stay.
TEST(MenuMnemonics, EveryShownMenuGetsItsOwnLetter) {
    struct Case {
        std::vector<std::string> captions;
        std::vector<std::string> marked;
    };
    const Case cases[] = {
        {{"Game", "Option", "Help"}, {"&Game", "&Option", "&Help"}},
        // Two menus starting alike: the second takes its next free letter.
        {{"Jeu", "Option", "Affichage", "Aide"}, {"&Jeu", "&Option", "&Affichage", "A&ide"}},
        // A translator's own mark is kept, and no other menu takes its letter.
        {{"Spiel", "&Ansicht", "Anzeige", "Hilfe"}, {"&Spiel", "&Ansicht", "A&nzeige", "&Hilfe"}},
        // Without a letter of its own a caption gets its menu's in brackets.
        {{"游戏", "选项", "帮助"}, {"游戏(&G)", "选项(&O)", "帮助(&H)"}},
        // The hidden menu takes none.
        {{"Game", "Do", "Option"}, {"&Game", "Do", "&Option"}},
    };
    const char* names[] = {"mnGame", "mnOption", "mnHelp", "mnView"};
    for (const Case& c : cases) {
        nbx::MenuItem bar("MainMenu");
        std::vector<std::unique_ptr<nbx::MenuItem>> menus;
        for (std::size_t i = 0; i < c.captions.size(); ++i) {
            const bool hidden = c.captions[i] == "Do";
            menus.push_back(std::make_unique<nbx::MenuItem>(hidden ? "mnDo" : names[i]));
            menus.back()->SetCaption(c.captions[i]);
            menus.back()->SetVisible(!hidden);
            bar.Add(*menus.back());
        }
        MarkMenuBarMnemonics(bar);
        std::vector<std::string> got;
        for (const auto& menu : menus) got.push_back(menu->Caption());
        EXPECT_EQ(got, c.marked);
    }
}

}  // namespace
