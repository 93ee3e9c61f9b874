// The online settings file: what is written reads back the same, a bad line keeps its
// field's default and is named with its file and line, a missing file gives the defaults.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/online_settings.h"
#include "scratch_dir.h"

TEST(OnlineSettingsFile, WhatIsWrittenReadsBackTheSame) {
    OnlineSettings s;
    // An uppercase name with an accented letter and a hyphen is accepted, while the lowercase name
    // is refused in the next test.
    s.name = "JOÃO DA SILVA-2";
    s.lobby = "LOBBY.EXAMPLE.ORG:1883";
    s.inputDelay = 0;
    s.port = 7123;
    s.publicRooms = false;
    std::vector<std::string> problems;
    EXPECT_EQ(parseOnlineSettings(onlineSettingsText(s), "online.cfg", problems), s);
    EXPECT_TRUE(problems.empty());
    // The default settings also survive being written and read back.
    EXPECT_EQ(parseOnlineSettings(onlineSettingsText({}), "online.cfg", problems),
              OnlineSettings{});
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(OnlineSettingsFile, ABadLineKeepsItsDefaultAndIsNamed) {
    struct Case {
        const char* line;
        const char* why;
    };
    const Case cases[] = {
        {"name=joão", "a name is"},
        {"name=ABCDEFGHIJKLMNOPQ", "a name is"},
        {"name=", "a name is"},
        {"lobby=HOST:0", "the lobby is"},
        {"lobby=HOST:PORT", "the lobby is"},
        {"lobby=A B", "the lobby is"},
        {"input-delay=9", "the input delay is"},
        {"input-delay=-1", "the input delay is"},
        {"port=0", "the port is"},
        {"port=70000", "the port is"},
        {"rooms=some", "rooms are public or private"},
        {"colour=red", "unknown setting 'colour'"},
        {"just words", "a line is KEY=VALUE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> problems;
        const std::string text = "# a comment\nrooms=private\r\n\n" + std::string(c.line) + "\n";
        const OnlineSettings s = parseOnlineSettings(text, "/x/online.cfg", problems);
        OnlineSettings expected;
        expected.publicRooms = false;
        EXPECT_EQ(s, expected);
        ASSERT_EQ(problems.size(), 1u);
        // rfind at position 0 checks that the problem starts with the file name, the line number
        // and the reason.
        EXPECT_EQ(problems[0].rfind("/x/online.cfg:4: " + std::string(c.why), 0), 0u)
            << problems[0];
    }
}

TEST(OnlineSettingsFile, HostAndPortReadWithTheDefaultPort) {
    std::string host;
    std::uint16_t port = 0;
    ASSERT_TRUE(parseHostPort("127.0.0.1", 7000, host, port));
    EXPECT_EQ(host, "127.0.0.1");
    EXPECT_EQ(port, 7000);
    ASSERT_TRUE(parseHostPort("GAME.ORG:9", 7000, host, port));
    EXPECT_EQ(host, "GAME.ORG");
    EXPECT_EQ(port, 9);
    // An empty host, a missing or non-numeric port, a port of 0 or above 65535, and two colons are
    // all refused.
    for (const char* bad : {"", ":7000", "A:", "A:B", "A:0", "A:1:2", "A:99999"})
        EXPECT_FALSE(parseHostPort(bad, 7000, host, port)) << bad;
}

// The file lives in the settings folder; saving leaves no temporary file behind.
TEST(OnlineSettingsFile, AMissingFileGivesTheDefaultsAndASavedOneIsRead) {
    const ScratchDir dir("online-settings");
    const char* before = std::getenv("XDG_CONFIG_HOME");
    const std::string kept = before ? before : "";
    // Points the settings folder at the scratch directory so the test neither reads nor writes the
    // real one.
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    EXPECT_EQ(onlineSettingsPath(), (dir.path() / "torvel-arena" / "online.cfg").string());
    EXPECT_EQ(loadOnlineSettings(), OnlineSettings{});
    OnlineSettings s;
    s.name = "ZÉ";
    std::string error;
    ASSERT_TRUE(saveOnlineSettings(s, error)) << error;
    EXPECT_EQ(loadOnlineSettings(), s);
    EXPECT_FALSE(std::filesystem::exists(onlineSettingsPath() + ".tmp"));
    if (before)
        setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}
