// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration file: where it lives, and that what is written is read by the next run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSettings>
#include <filesystem>
#include <functional>

#include "platform/KeptMessages.h"
#include "platform/Settings.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/ScopedEnvironment.h"
#include "testing/FormRig.h"

namespace {

namespace fs = std::filesystem;

TEST(ConfigFile, LivesInTheConfigurationFolderAndIsReadByTheNextRun) {
    PrivateFolder folder;
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", (folder.Path() / "config").string());
    const fs::path expected = folder.Path() / "config/nibblox/nibblox.conf";
    EXPECT_EQ(nbx::ConfigFilePath(), expected.string());
    {
        nbx::ConfigFile settings;
        EXPECT_EQ(settings.Value("Options/NoColor"), std::nullopt);
        settings.SetValue("Options/NoColor", "true");
        settings.SetValue("Options/NoColor", "false");
        settings.SetValue("Options/HighContrast", "true");
        EXPECT_TRUE(fs::exists(expected)) << "written at each change, not only at the end";
    }
    const nbx::ConfigFile next;
    EXPECT_EQ(next.Value("Options/NoColor"), "false");
    EXPECT_EQ(next.Value("Options/HighContrast"), "true");
    EXPECT_NE(ReadBytes(expected).find("[Options]"), std::string::npos);
}

TEST(ConfigFile, AFolderThatCannotBeWrittenKeepsTheValuesForTheRun) {
    nbx::ConfigFile settings("/dev/null/nibblox/nibblox.conf");
    settings.SetValue("Options/NoColor", "true");
    EXPECT_EQ(settings.Value("Options/NoColor"), "true");
    EXPECT_FALSE(settings.NotKept().empty());
}

// The file as Qt's settings wrote it in earlier versions, window places included, is read; what
// is written is read back by Qt's settings; and what another copy wrote meanwhile stays.
TEST(ConfigFile, ReadsAndWritesQtsFormatAndKeepsWhatAnotherCopyWrote) {
    PrivateFolder folder;
    const std::string path = (folder.Path() / "nibblox.conf").string();
    static const char placeBytes[] = "\x01\xd9\xd0\xcb\0\x03\0\0=\n\r[,\"";
    const QByteArray place(placeBytes, sizeof placeBytes - 1);
    {
        QSettings earlier(QString::fromStdString(path), QSettings::IniFormat);
        earlier.setValue("Options/NoColor", "true");
        earlier.setValue("Windows/Statistics", place);
        earlier.setValue("KeptMessages/1/Text", "a, b; \"c\"\n=d ");
    }
    nbx::ConfigFile ours(path);
    nbx::ConfigFile other(path);
    EXPECT_EQ(ours.Value("Options/NoColor"), "true");
    EXPECT_EQ(ours.Bytes("Windows/Statistics"), place.toStdString());
    EXPECT_EQ(ours.Value("KeptMessages/1/Text"), "a, b; \"c\"\n=d ");
    ours.SetValue("Options/HighContrast", "true");
    other.SetBytes("Windows/Help", std::string("\xff\0)", 3));
    ours.SetValue("Options/NoColor", "false");
    EXPECT_TRUE(ours.NotKept().empty()) << ours.NotKept();

    QSettings next(QString::fromStdString(path), QSettings::IniFormat);
    EXPECT_EQ(next.value("Options/NoColor").toString(), "false");
    EXPECT_EQ(next.value("Options/HighContrast").toString(), "true");
    EXPECT_EQ(next.value("Windows/Statistics").toByteArray(), place);
    EXPECT_EQ(next.value("Windows/Help").toByteArray(), QByteArray("\xff\0)", 3));
    EXPECT_EQ(next.value("KeptMessages/1/Text").toString(), "a, b; \"c\"\n=d ");
}

// Lines Qt cannot read (a file cut short, edited by hand) are dropped; the rest is read, and a
// change is kept as in any other file.
TEST(ConfigFile, AFileWithLinesQtCannotReadStillKeepsChanges) {
    PrivateFolder folder;
    const std::string path = (folder.Path() / "nibblox.conf").string();
    WriteBytes(path, "[Options]\nNoColor=true\nPractic\n[Windows");
    nbx::ConfigFile settings(path);
    settings.SetValue("Options/HighContrast", "true");
    EXPECT_TRUE(settings.NotKept().empty()) << settings.NotKept();
    const nbx::ConfigFile next(path);
    EXPECT_EQ(next.Value("Options/NoColor"), "true");
    EXPECT_EQ(next.Value("Options/HighContrast"), "true");
}

// Whatever stands where the file should be is read as no options, at once, and left as it is;
// the options chosen still hold for the run.
TEST(ConfigFile, WhatIsNoRegularFileIsNeitherWaitedOnNorReplaced) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::function<void(const fs::path&)> check;
    };
    const std::string large(1024 * 1024 + 1, '#');
    const Case cases[] = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
         [](const fs::path& p) { EXPECT_TRUE(fs::is_fifo(p)); }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); },
         [](const fs::path& p) { EXPECT_TRUE(fs::is_directory(p)); }},
        {"larger than any options file", [&](const fs::path& p) { WriteBytes(p, large); },
         [&](const fs::path& p) { EXPECT_TRUE(ReadBytes(p) == large); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrivateFolder folder;
        const fs::path path = folder.Path() / "nibblox.conf";
        c.make(path);
        const std::string seen = InChild([&] {
            alarm(20);  // a FIFO opened to be read waits for a writer
            nbx::ConfigFile settings(path.string());
            const std::string before = settings.Value("Options/NoColor").value_or("none");
            settings.SetValue("Options/NoColor", "true");
            return before + " " + settings.Value("Options/NoColor").value_or("none") + " " +
                   (settings.NotKept().empty() ? "kept" : "not kept");
        });
        EXPECT_EQ(seen, "none true not kept");
        c.check(path);
    }
}

// A read-only configuration folder with a lock file left behind by a run that was killed (Qt's
// own format, with a process that no longer runs): a choice never waits for it.
TEST(ConfigFile, ALockLeftInAReadOnlyFolderNeverStopsAChoice) {
    PrivateFolder folder;
    const fs::path config = folder.Path() / "nibblox";
    fs::create_directory(config);
    WriteBytes(config / "nibblox.conf", "[Options]\nNoColor=false\n");
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    WriteBytes(config / "nibblox.conf.lock", "999999\nNibblox\n" + std::string(host) + "\n");
    fs::last_write_time(config / "nibblox.conf.lock",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    // The player's own folder and files, which only the folder's mode keeps from being written.
    if (geteuid() == 0) {
        for (const char* name : {"", "nibblox.conf", "nibblox.conf.lock"})
            ASSERT_EQ(chown((config / name).c_str(), kNobody, kNobody), 0);
    }
    fs::permissions(config, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const std::string seen = InChild([&] {
        DropRootPrivileges();  // so that the folder's permissions apply
        alarm(20);
        nbx::ConfigFile settings((config / "nibblox.conf").string());
        settings.SetValue("Options/NoColor", "true");
        return settings.Value("Options/NoColor").value_or("none");
    });
    EXPECT_EQ(seen, "true");
    EXPECT_EQ(ReadBytes(config / "nibblox.conf"), "[Options]\nNoColor=false\n");
    fs::permissions(config, fs::perms::owner_all);
}

// Messages given with nobody at the screen wait in the configuration file for the next start,
// are read there once, oldest first, and stay bounded: the first causes are kept, multi-line and
// non-ASCII texts come back as they were, and a long text is cut between characters.
TEST(KeptMessages, WaitForTheNextRunAndAreReadOnce) {
    PrivateFolder folder;
    const std::string path = (folder.Path() / "nibblox.conf").string();
    const std::string longText = std::string(nbx::kLongestKeptText - 1, 'x') + "é";
    {
        nbx::ConfigFile settings(path);
        nbx::KeepForNextStart(settings, {"Nibblox", "moved aside\nto \"Nibblox.ini.bad\""});
        nbx::KeepForNextStart(settings, {"ニブロックス", longText});
        for (int i = 0; i < 2 * nbx::kMostKeptMessages; ++i)
            nbx::KeepForNextStart(settings, {"later", std::to_string(i)});
    }
    nbx::ConfigFile next(path);
    const std::vector<nbx::KeptMessage> kept = nbx::TakeKeptMessages(next);
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(nbx::kMostKeptMessages));
    EXPECT_EQ(kept[0], (nbx::KeptMessage{"Nibblox", "moved aside\nto \"Nibblox.ini.bad\""}));
    EXPECT_EQ(kept[1],
              (nbx::KeptMessage{"ニブロックス", std::string(nbx::kLongestKeptText - 1, 'x')}));
    EXPECT_EQ(kept[2].text, "0");
    EXPECT_EQ(kept.back().text, std::to_string(2 * nbx::kMostKeptMessages - 1));
    EXPECT_TRUE(nbx::TakeKeptMessages(next).empty()) << "shown once";
    EXPECT_TRUE(nbx::TakeKeptMessages(*std::make_unique<nbx::ConfigFile>(path)).empty());
}

// Two copies read the file as they start and keep a message each as they close: the second
// message joins the first instead of taking its place.
TEST(KeptMessages, ACopyAddsToWhatAnotherKeptSinceItStarted) {
    PrivateFolder folder;
    const std::string path = (folder.Path() / "nibblox.conf").string();
    {
        nbx::ConfigFile first(path);
        nbx::ConfigFile second(path);
        nbx::KeepForNextStart(first, {"Nibblox", "first"});
        nbx::KeepForNextStart(second, {"Nibblox", "second"});
    }
    nbx::ConfigFile next(path);
    const std::vector<nbx::KeptMessage> kept = nbx::TakeKeptMessages(next);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].text, "first");
    EXPECT_EQ(kept[1].text, "second");
}

// A start with no message waiting makes nothing: no configuration folder where there was none,
// and neither a lock file nor a new options file where there was one.
TEST(KeptMessages, NoneWaitingMakesNothing) {
    PrivateFolder folder;
    const fs::path config = folder.Path() / "nibblox";
    const std::string path = (config / "nibblox.conf").string();
    {
        nbx::ConfigFile settings(path);
        EXPECT_TRUE(nbx::TakeKeptMessages(settings).empty());
    }
    EXPECT_FALSE(fs::exists(config));
    fs::create_directory(config);
    WriteBytes(path, "[Options]\nNoColor=true\n");
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const fs::file_time_type written = fs::last_write_time(path);
    {
        nbx::ConfigFile settings(path);
        EXPECT_TRUE(nbx::TakeKeptMessages(settings).empty());
    }
    EXPECT_EQ(FolderContents(config), std::vector<std::string>{"nibblox.conf"});
    EXPECT_EQ(fs::last_write_time(path), written);
}

// Root changes an option with a player's HOME (sudo keeping it): the options file, its lock and
// the folders made for them are the player's, an existing file stays the player's, and no link
// the player planted on the way leads root to make or change anything elsewhere.
TEST(ConfigFile, AsRootInAPlayersHomeWhatIsMadeIsThePlayersAndNoPlantedLinkIsFollowed) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root";
    struct Case {
        const char* what;
        // Prepares the player's home; `outside` is root's folder out of it.
        std::function<void(const fs::path& home, const fs::path& outside)> plant;
        bool kept;
    };
    const auto playersLink = [](const fs::path& target, const fs::path& link) {
        fs::create_directories(link.parent_path());
        fs::create_symlink(target, link);
        ASSERT_EQ(lchown(link.c_str(), kNobody, kNobody), 0);
        for (fs::path p = link.parent_path(); p.filename() != "home"; p = p.parent_path())
            ASSERT_EQ(chown(p.c_str(), kNobody, kNobody), 0);
    };
    const Case cases[] = {
        {"a fresh home", [](const fs::path&, const fs::path&) {}, true},
        {"the player's file",
         [](const fs::path& home, const fs::path&) {
             fs::create_directories(home / ".config/nibblox");
             WriteBytes(home / ".config/nibblox/nibblox.conf", "[Options]\nNoColor=true\n");
             for (const char* p : {".config", ".config/nibblox", ".config/nibblox/nibblox.conf"})
                 ASSERT_EQ(chown((home / p).c_str(), kNobody, kNobody), 0);
         },
         true},
        {"the file a link to root's file",
         [&](const fs::path& home, const fs::path& outside) {
             WriteBytes(outside / "roots", "root's");
             playersLink(outside / "roots", home / ".config/nibblox/nibblox.conf");
         },
         false},
        {"the file a link to nowhere",
         [&](const fs::path& home, const fs::path& outside) {
             playersLink(outside / "made", home / ".config/nibblox/nibblox.conf");
         },
         false},
        {"the folder a link to root's folder",
         [&](const fs::path& home, const fs::path& outside) {
             playersLink(outside, home / ".config/nibblox");
         },
         false},
        {"the configuration folder a link to root's folder",
         [&](const fs::path& home, const fs::path& outside) {
             playersLink(outside, home / ".config");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrivateFolder folder;
        const fs::path home = folder.Path() / "home";
        const fs::path outside = folder.Path() / "outside";
        fs::create_directories(home);
        fs::create_directories(outside);
        ASSERT_EQ(chown(home.c_str(), kNobody, kNobody), 0);
        c.plant(home, outside);
        const ScopedEnvironment homeFolder("HOME", home.string());
        const ScopedEnvironment configHome("XDG_CONFIG_HOME", "");
        {
            nbx::ConfigFile settings;
            settings.SetValue("Options/HighContrast", "true");
            settings.SetBytes("Windows/Statistics", "place");
            EXPECT_EQ(settings.Value("Options/HighContrast"), "true") << "for the run";
            EXPECT_EQ(settings.NotKept().empty(), c.kept) << settings.NotKept();
        }
        EXPECT_EQ(NotOwnedBy(home, kNobody), std::vector<std::string>{});
        std::vector<std::string> outsideNow;
        for (const fs::directory_entry& entry : fs::directory_iterator(outside))
            outsideNow.push_back(entry.path().filename().string());
        EXPECT_EQ(outsideNow,
                  std::vector<std::string>(fs::exists(outside / "roots") ? 1 : 0, "roots"));
        if (fs::exists(outside / "roots")) {
            EXPECT_EQ(ReadBytes(outside / "roots"), "root's");
        }
        if (c.kept) {
            EXPECT_NE(ReadBytes(home / ".config/nibblox/nibblox.conf").find("HighContrast=true"),
                      std::string::npos);
        }
    }
}

}  // namespace
