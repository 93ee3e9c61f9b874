// The online menu played by scripts: a joiner that types the host's address, or the code
// of its room in a real lobby, plays the session to its end in agreement with a --host
// game, and a host from the menu with a --join game; a name typed on the settings screen,
// by keys and by the pad's grid, lands in the settings file; a joiner in a window comes
// back to the menu after its session; and the menu's screens as a window shows them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/lobby.h"
#include "broker.h"
#include "game_runner.h"
#include "online_support.h"

namespace {

// A script that builds its lines tick by tick, a few ticks between taps.
class Script {
  public:
    explicit Script(long long from) : tick_(from) {}
    Script& tap(const std::string& key, int times = 1) {
        for (int i = 0; i < times; ++i) add("tap " + key);
        return *this;
    }
    // Each character by its key's name.
    Script& type(const std::string& text) {
        static const std::map<char, std::string> named = {
            {'.', "PERIOD"}, {':', "COLON"}, {' ', "SPACE"}};
        for (char c : text) tap(named.count(c) ? named.at(c) : std::string(1, c));
        return *this;
    }
    Script& add(const std::string& event) {
        text_ << tick_ << " " << event << "\n";
        tick_ += 3;
        return *this;
    }
    Script& wait(int ticks) {
        tick_ += ticks;
        return *this;
    }
    long long tick() const { return tick_; }
    std::string text() const { return text_.str(); }

  private:
    long long tick_;
    std::ostringstream text_;
};

// From the title to the online menu's row `row` (0 "CRIAR PARTIDA" .. 6 "VOLTAR"),
// confirmed: the title's first row is "ONLINE", and the menu opens once the curtain has
// closed on it.
Script toOnlineRow(int row) {
    Script s(5);
    s.tap("Z").wait(40).tap("DOWN", row).tap("Z").wait(5);
    return s;
}

std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

const std::string settingsFile = playerHome() + "/config/torvel-arena/online.cfg";

// Both sides exited 0 with the same session lines: a hash every 100 ticks, then "net end
// done".
void expectOneSession(const GameRun& host, const GameRun& joiner, int ticks) {
    ASSERT_EQ(host.status, 0) << host.err;
    ASSERT_EQ(joiner.status, 0) << joiner.err;
    const std::vector<std::string> hostNet = netLines(host.out), joinNet = netLines(joiner.out);
    EXPECT_EQ(hostNet, joinNet);
    ASSERT_EQ(joinNet.size(), static_cast<std::size_t>(ticks / 100 + 1)) << joiner.out;
    EXPECT_EQ(joinNet.back(), "net end done");
}

} // namespace

// "ENDEREÇO DIRETO", "127.0.0.1:PORT" typed and confirmed: the session plays as a --join
// one does, to the same hashes on both sides.
TEST(OnlineMenu, AJoinerTypingTheHostsAddressPlaysTheSessionToItsEnd) {
    const std::string dir = scratchDir("online-menu-join");
    const std::uint16_t port = testPort(0);
    const int ticks = 400;
    std::ofstream(dir + "/host.txt") << hostStartup;
    Script join = toOnlineRow(4);
    join.type("127.0.0.1:" + std::to_string(port)).tap("RETURN");
    std::ofstream(dir + "/join.txt") << join.text();
    const std::string common = " --headless --trace --ticks " + std::to_string(ticks);
    BackgroundGame host("--host " + std::to_string(port) + common + " --script " + dir +
                        "/host.txt");
    usleep(300 * 1000);
    BackgroundGame joiner("--title" + common + " --script " + dir + "/join.txt");
    const GameRun j = joiner.finish(ticks * 25 + 30000);
    const GameRun h = host.finish(10000);
    EXPECT_NE(j.out.find(" menu ONLINE\n"), std::string::npos) << j.out;
    expectOneSession(h, j, ticks);
}

// "ENTRAR COM CÓDIGO" with the settings' lobby (mosquitto on loopback): the code a --host
// game announces, typed, finds its room and the two play to the same hashes.
TEST(OnlineMenu, AJoinerTypingARoomsCodeFindsItInTheLobbyAndPlays) {
    Broker broker;
    if (!broker.running()) GTEST_SKIP() << broker.why();
    const std::string dir = scratchDir("online-menu-code");
    const int ticks = 300;
    std::filesystem::create_directories(std::filesystem::path(settingsFile).parent_path());
    std::ofstream(settingsFile) << "lobby=" << broker.address() << "\n";
    std::ofstream(dir + "/host.txt") << hostStartup;
    const std::string common = " --headless --trace --ticks " + std::to_string(ticks);
    BackgroundGame host("--host 0 --lobby " + broker.address() + common + " --script " + dir +
                        "/host.txt");
    const std::string code = lobbyCodeOf(host);
    ASSERT_FALSE(code.empty()) << host.out();
    Script join = toOnlineRow(1);
    join.type(code).tap("RETURN");
    std::ofstream(dir + "/join.txt") << join.text();
    BackgroundGame joiner("--title" + common + " --script " + dir + "/join.txt");
    const GameRun j = joiner.finish(ticks * 25 + 30000);
    const GameRun h = host.finish(10000);
    std::filesystem::remove(settingsFile);
    expectOneSession(h, j, ticks);
}

// "PARTIDAS ABERTAS" with --lobby (mosquitto on loopback): the list shows the waiting host's
// room, and its first row confirmed plays the session with it.
TEST(OnlineMenu, AJoinerPickingARoomFromTheListPlaysIt) {
    Broker broker;
    if (!broker.running()) GTEST_SKIP() << broker.why();
    const std::string dir = scratchDir("online-menu-rooms");
    const int ticks = 300;
    std::ofstream(dir + "/host.txt") << hostStartup;
    const std::string common = " --headless --trace --ticks " + std::to_string(ticks);
    BackgroundGame host("--host 0 --lobby " + broker.address() + common + " --script " + dir +
                        "/host.txt");
    ASSERT_FALSE(lobbyCodeOf(host).empty()) << host.out();
    Script join = toOnlineRow(2);
    join.wait(40).tap("Z");
    std::ofstream(dir + "/join.txt") << join.text();
    BackgroundGame joiner("--title --lobby " + broker.address() + common + " --script " + dir +
                          "/join.txt");
    const GameRun j = joiner.finish(ticks * 25 + 30000);
    const GameRun h = host.finish(10000);
    expectOneSession(h, j, ticks);
}

// "CRIAR PARTIDA" listens on the settings' port; the host picks both fighters and the
// arena, and a --join game plays the session with it to the same hashes.
TEST(OnlineMenu, AHostFromTheMenuPlaysAJoinerToTheSameHashes) {
    const std::string dir = scratchDir("online-menu-host");
    const std::uint16_t port = testPort(2);
    const int ticks = 300;
    std::filesystem::create_directories(std::filesystem::path(settingsFile).parent_path());
    std::ofstream(settingsFile) << "port=" << port << "\n";
    Script host = toOnlineRow(0);
    // Each choice once the curtain before it has opened, and the first fighter's pose is
    // done.
    host.wait(45).tap("Z").wait(5).tap("Z").wait(60).tap("Z");
    std::ofstream(dir + "/host.txt") << host.text();
    const std::string common = " --headless --trace --ticks " + std::to_string(ticks);
    BackgroundGame hosting("--title" + common + " --script " + dir + "/host.txt");
    usleep(300 * 1000);
    BackgroundGame joiner("--join 127.0.0.1:" + std::to_string(port) + common);
    const GameRun j = joiner.finish(ticks * 25 + 30000);
    const GameRun h = hosting.finish(10000);
    std::filesystem::remove(settingsFile);
    EXPECT_NE(h.out.find(" scene SELECAO-CENARIO\n"), std::string::npos) << h.out;
    expectOneSession(h, j, ticks);
}

// A host that goes back from its fighter selection gives its game up and is back in the
// menu, its port free to host again; from the menu ESC leads to the title.
TEST(OnlineMenu, AHostGoingBackFromItsSelectionGivesTheGameUpAndCanHostAgain) {
    std::filesystem::create_directories(std::filesystem::path(settingsFile).parent_path());
    std::ofstream(settingsFile) << "port=" << testPort(3) << "\n";
    const std::string dir = scratchDir("online-menu-give-up");
    Script s = toOnlineRow(0);
    s.wait(50).tap("ESC").wait(40).tap("Z").wait(50).tap("ESC").wait(40).tap("ESC").wait(20);
    std::ofstream(dir + "/s.txt") << s.text();
    const GameRun run = runGame("--headless --title --trace --ticks " + std::to_string(s.tick()) +
                                " --script " + dir + "/s.txt");
    std::filesystem::remove(settingsFile);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("NÃO FOI POSSÍVEL"), std::string::npos) << run.err;
    std::vector<std::string> path;
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line);)
        if (line.find(" scene ") != std::string::npos || line.find(" menu ") != std::string::npos)
            path.push_back(line.substr(line.find(' ') + 1));
    const std::vector<std::string> expected = {"scene DEBUG-PERSONAGEM",
                                               "scene OPCOES",
                                               "scene ONLINE",
                                               "menu ONLINE",
                                               "scene SELECAO-LUTADOR",
                                               "scene VS-SELECAO-JOG",
                                               "menu ONLINE",
                                               "scene ONLINE",
                                               "scene SELECAO-LUTADOR",
                                               "scene VS-SELECAO-JOG",
                                               "menu ONLINE",
                                               "scene ONLINE",
                                               "scene OPCOES"};
    EXPECT_EQ(path, expected) << run.out;
}

// "CONFIGURAR", then "NOME": the name is erased and typed on the keyboard, a letter added
// from the pad's grid, and confirmed; the settings file holds it.
TEST(OnlineMenu, ANameTypedOnTheSettingsScreenIsKeptInTheSettingsFile) {
    std::filesystem::remove(settingsFile);
    const std::string dir = scratchDir("online-menu-name");
    Script s = toOnlineRow(5);
    s.tap("Z").tap("BACKSPACE", 7).type("ZECA");
    // The pad: one cell right of "A" is "B", typed with button 1.
    s.add("joy 1 x 65535").add("joy 1 x 32767").add("joy 1 btn 1 down").add("joy 1 btn 1 up");
    s.tap("RETURN").wait(10);
    std::ofstream(dir + "/s.txt") << s.text();
    const GameRun run = runGame("--headless --title --trace --ticks " + std::to_string(s.tick()) +
                                " --script " + dir + "/s.txt");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string saved = slurp(settingsFile);
    EXPECT_NE(saved.find("name=ZECAB\n"), std::string::npos) << saved << run.err;
    EXPECT_FALSE(std::filesystem::exists(settingsFile + ".tmp"));
    std::filesystem::remove(settingsFile);
}

// A joiner in a window whose host leaves mid-match is told so, then is back in the online
// menu; from there "VOLTAR" leads to the title.
TEST(OnlineMenu, AJoinerInAWindowComesBackToTheMenuAfterItsSession) {
    if (!xvfbAvailable()) GTEST_SKIP() << "no xvfb-run";
    const std::string dir = scratchDir("online-menu-back");
    const std::uint16_t port = testPort(1);
    // The host asks "SAIR DO JOGO ?" at session tick 150 and says "SIM".
    std::ofstream(dir + "/host.txt") << hostStartup << "150 tap ESC\n155 tap UP\n160 tap Z\n";
    Script join = toOnlineRow(4);
    join.type("127.0.0.1:" + std::to_string(port)).tap("RETURN");
    // After the session the menu's frames count on from the ticks played alone: ESC
    // leaves it for the title, whose last row ends the game.
    Script after(400);
    after.tap("ESC").wait(60).tap("DOWN", 6).tap("Z");
    std::ofstream(dir + "/join.txt") << join.text() << after.text();
    BackgroundGame host("--host " + std::to_string(port) + " --headless --trace --script " + dir +
                        "/host.txt");
    usleep(300 * 1000);
    BackgroundGame joiner("--title --size 640x480 --trace --script " + dir + "/join.txt", true);
    const GameRun end = joiner.finish(60000);
    EXPECT_EQ(end.status, 0) << end.err;
    EXPECT_NE(end.err.find("O OPONENTE SAIU DO JOGO"), std::string::npos) << end.err;
    const auto left = end.out.find(" net end peer-quit\n");
    ASSERT_NE(left, std::string::npos) << end.out;
    const auto menu = end.out.find(" menu ONLINE\n", left);
    ASSERT_NE(menu, std::string::npos) << end.out;
    EXPECT_NE(end.out.find(" scene OPCOES\n", menu), std::string::npos) << end.out;
    EXPECT_EQ(host.finish(5000).status, 0);
}

// The title with "ONLINE" chosen, the menu, the code entry with its letter grid, the list
// of open rooms (no lobby: "SEM SERVIDOR DE PARTIDAS") and the settings, each shot in a
// window: every one is drawn, and each differs from the others.
TEST(OnlineMenu, TheMenusScreensAreShownInAWindow) {
    if (!xvfbAvailable()) GTEST_SKIP() << "no xvfb-run";
    const std::string dir = scratchDir("online-menu-shots");
    Script s(5);
    std::vector<std::pair<long long, std::string>> shots = {{4, "title"}};
    s.tap("Z").wait(40);
    shots.push_back({s.tick(), "menu"});
    s.tap("DOWN").tap("Z").type("AB").tap("RIGHT").tap("DOWN");
    shots.push_back({s.tick(), "code"});
    s.tap("ESC").tap("DOWN").tap("Z");
    shots.push_back({s.tick(), "rooms"});
    s.tap("ESC").tap("DOWN", 3).tap("Z");
    shots.push_back({s.tick(), "settings"});
    std::ofstream(dir + "/s.txt") << s.text();
    std::string args = "--title --size 640x480 --ticks " + std::to_string(s.tick() + 2) +
                       " --script " + dir + "/s.txt";
    for (const auto& [tick, name] : shots)
        args += " --shot " + std::to_string(tick) + ":" + dir + "/" + name + ".png";
    const GameRun run = runGame(args, true);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<Picture> pictures;
    for (const auto& [tick, name] : shots) {
        SCOPED_TRACE(name);
        pictures.push_back(readPng(dir + "/" + name + ".png"));
        ASSERT_TRUE(pictures.back().ok());
        EXPECT_EQ(pictures.back().width, 640);
        EXPECT_EQ(pictures.back().height, 480);
    }
    for (std::size_t a = 0; a < pictures.size(); ++a)
        for (std::size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_NE(pictures[a].rgb, pictures[b].rgb)
                << shots[a].second << " " << shots[b].second;
}
