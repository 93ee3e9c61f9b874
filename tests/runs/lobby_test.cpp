// The lobby through a real broker (mosquitto on loopback): a host announces a room with a
// code, a joiner finds it by the code and the two play as over --join; the room list
// follows the hosts (a killed one's room goes by the broker's doing); a code nobody holds,
// a full room and a broker gone are told in words; junk on the game's topics is dropped
// and counted, and the session goes on unharmed.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/lobby.h"
#include "broker.h"
#include "game_runner.h"
#include "online_support.h"
#include "platform/mqtt_client.h"

namespace {

class LobbyPlay : public ::testing::Test {
  public:
    explicit LobbyPlay(const std::string& config = "") : broker(config) {}

  protected:
    void SetUp() override {
        if (!broker.running()) GTEST_SKIP() << broker.why();
        dir = scratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // A host that announces a room and plays `ticks` session ticks once joined.
    std::unique_ptr<BackgroundGame> startHost(int ticks, const std::string& extra = "") {
        std::ofstream(dir + "/host.txt") << hostStartup << playerScript(20, ticks, true);
        return std::make_unique<BackgroundGame>("--host 0 --lobby " + broker.address() +
                                                " --headless --trace --seed 5 --ticks " +
                                                std::to_string(ticks) + " --script " + dir +
                                                "/host.txt --record " + dir + "/host.tvr " + extra);
    }

    std::string joinArgs(const std::string& code, int ticks) const {
        return "--join-code " + code + " --lobby " + broker.address() +
               " --headless --trace --stats --ticks " + std::to_string(ticks);
    }

    GameRun rooms() const { return runGame("--rooms --lobby " + broker.address()); }

    Broker broker;
    std::string dir;
};

// The junk a stranger publishes on the game's topics: rooms that do not read, under codes
// that are and are not codes, and one too long for the lobby to take.
void publishJunk(const std::string& brokerAddress, const std::string& hostCode) {
    MqttClient junk;
    std::string error;
    const std::size_t colon = brokerAddress.rfind(':');
    ASSERT_TRUE(junk.open(brokerAddress.substr(0, colon),
                          static_cast<std::uint16_t>(std::stoi(brokerAddress.substr(colon + 1))),
                          nullptr, 1 << 20, error))
        << error;
    for (int n = 0; n < 250 && !junk.connected(); ++n) usleep(20 * 1000);
    ASSERT_TRUE(junk.connected());
    const std::string prefix(lobbyPrefix);
    const std::vector<std::pair<std::string, std::string>> messages = {
        {prefix + "rooms/" + hostCode, "room=1\nstate=open\n"},
        {prefix + "rooms/ZZZZZZ", "not a room"},
        {prefix + "rooms/bad", "room=1\n"},
        {prefix + "unlisted/" + hostCode, std::string(4000, 'x')},
        {prefix + "rooms/QQQQQQ", std::string("room=1\nname=\xff\xfe\n\0\0", 20)},
    };
    for (const auto& [topic, text] : messages)
        EXPECT_TRUE(junk.publish(topic, {text.begin(), text.end()}, true)) << topic;
    usleep(300 * 1000);
    junk.close();
}

} // namespace

TEST_F(LobbyPlay, AHostAndAJoinerByCodePlayAndAgreeAndTheRoomGoesAfter) {
    const int ticks = 400;
    auto host = startHost(ticks);
    const std::string code = lobbyCodeOf(*host);
    ASSERT_EQ(code.size(), roomCodeLength) << host->out();

    const GameRun listed = rooms();
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out.rfind(code + "\tJOGADOR\tTORVEL\t", 0), 0u) << listed.out;

    std::ofstream(dir + "/join.txt") << playerScript(10, ticks, false);
    const GameRun j = runGame(joinArgs(code, ticks) + " --script " + dir + "/join.txt --record " +
                              dir + "/join.tvr");
    const GameRun h = host->finish(30000);
    ASSERT_EQ(j.status, 0) << j.err;
    ASSERT_EQ(h.status, 0) << h.err;
    EXPECT_EQ(netLines(h.out), netLines(j.out));
    EXPECT_EQ(netLines(j.out).size(), static_cast<std::size_t>(ticks / 100 + 1)) << j.out;
    EXPECT_EQ(fileBytes(dir + "/host.tvr"), fileBytes(dir + "/join.tvr"));
    EXPECT_NE(j.out.find("lobby: 0 bad messages dropped"), std::string::npos) << j.out;

    EXPECT_EQ(rooms().out.find(code), std::string::npos) << "the room was withdrawn";
}

// A host killed outright says nothing: the broker publishes its will, which clears the room.
// The lobby README tells operators to run: its access list lets the game do all it does.
class PackagedLobby : public LobbyPlay {
  public:
    PackagedLobby() : LobbyPlay(TORVEL_SOURCE_DIR "/packaging/lobby/mosquitto.conf") {}
};

TEST_F(PackagedLobby, TheGameHostsListsAndJoinsThroughItsConfiguration) {
    const int ticks = 200;
    auto host = startHost(ticks);
    const std::string code = lobbyCodeOf(*host);
    ASSERT_FALSE(code.empty()) << host->out();
    EXPECT_NE(rooms().out.find(code), std::string::npos);
    const GameRun j = runGame(joinArgs(code, ticks));
    const GameRun h = host->finish(30000);
    ASSERT_EQ(j.status, 0) << j.err;
    ASSERT_EQ(h.status, 0) << h.err;
    EXPECT_EQ(netLines(h.out), netLines(j.out));
}

TEST_F(LobbyPlay, AKilledHostsRoomLeavesTheList) {
    auto host = startHost(5000);
    const std::string code = lobbyCodeOf(*host);
    ASSERT_FALSE(code.empty()) << host->out();
    ASSERT_NE(rooms().out.find(code), std::string::npos);
    host->signal(SIGKILL);
    bool gone = false;
    for (int n = 0; n < 20 && !gone; ++n) {
        usleep(500 * 1000);
        gone = rooms().out.find(code) == std::string::npos;
    }
    EXPECT_TRUE(gone) << "the room was still listed 10 s after its host was killed";
}

TEST_F(LobbyPlay, ACodeNobodyHoldsAndAFullRoomAreTold) {
    const GameRun none = runGame(joinArgs("ABCDEF", 100));
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("CÓDIGO NÃO ENCONTRADO"), std::string::npos) << none.err;

    const int ticks = 600;
    auto host = startHost(ticks);
    const std::string code = lobbyCodeOf(*host);
    ASSERT_FALSE(code.empty()) << host->out();
    BackgroundGame second(joinArgs(code, ticks));
    ASSERT_TRUE(second.waitForOutput(" net 100 ", 15000)) << second.out();
    const GameRun third = runGame(joinArgs(code, 100));
    EXPECT_EQ(third.status, 1);
    EXPECT_NE(third.err.find("PARTIDA CHEIA"), std::string::npos) << third.err;
    EXPECT_EQ(rooms().out.find(code), std::string::npos) << "a full room is not listed";
    EXPECT_EQ(second.finish(60000).status, 0);
    EXPECT_EQ(host->finish(10000).status, 0);
}

// A broker that takes connections and never answers is told like one that is gone, and the
// lobby is back once it answers again.
TEST_F(LobbyPlay, AFrozenBrokerIsToldAndForgottenWhenItThaws) {
    auto host = startHost(300);
    const std::string code = lobbyCodeOf(*host);
    ASSERT_FALSE(code.empty()) << host->out();
    broker.freeze(true);
    const GameRun frozen = rooms();
    const GameRun byCode = runGame(joinArgs(code, 100));
    broker.freeze(false);
    EXPECT_EQ(frozen.status, 1);
    EXPECT_NE(frozen.err.find("SERVIDOR INDISPONÍVEL"), std::string::npos) << frozen.err;
    EXPECT_EQ(byCode.status, 1);
    EXPECT_NE(byCode.err.find("SERVIDOR INDISPONÍVEL"), std::string::npos) << byCode.err;
    EXPECT_NE(rooms().out.find(code), std::string::npos) << "the host's room after the thaw";
}

// The broker gone while a host waits: finders are told at once, and the host still takes
// a joiner by its address.
TEST_F(LobbyPlay, ABrokerStoppedMidWaitIsToldAndTheHostStillPlays) {
    const int ticks = 300;
    const std::uint16_t port = testPort(3);
    std::ofstream(dir + "/host.txt") << hostStartup;
    BackgroundGame host("--host " + std::to_string(port) + " --lobby " + broker.address() +
                        " --headless --trace --ticks " + std::to_string(ticks) + " --script " +
                        dir + "/host.txt");
    const std::string code = lobbyCodeOf(host);
    ASSERT_FALSE(code.empty()) << host.out();
    broker.stop();

    const GameRun listed = rooms();
    EXPECT_EQ(listed.status, 1);
    EXPECT_NE(listed.err.find("SERVIDOR INDISPONÍVEL"), std::string::npos) << listed.err;
    const GameRun byCode = runGame(joinArgs(code, ticks));
    EXPECT_EQ(byCode.status, 1);
    EXPECT_NE(byCode.err.find("SERVIDOR INDISPONÍVEL"), std::string::npos) << byCode.err;

    const GameRun byAddress = runGame("--join 127.0.0.1:" + std::to_string(port) +
                                      " --headless --trace --ticks " + std::to_string(ticks));
    EXPECT_EQ(byAddress.status, 0) << byAddress.err;
    const GameRun h = host.finish(20000);
    EXPECT_EQ(h.status, 0) << h.err;
    EXPECT_EQ(netLines(h.out), netLines(byAddress.out));
}

TEST_F(LobbyPlay, JunkOnTheGamesTopicsIsDroppedAndCountedAndTheSessionIsUnharmed) {
    const int ticks = 300;
    auto host = startHost(ticks);
    const std::string code = lobbyCodeOf(*host);
    ASSERT_FALSE(code.empty()) << host->out();
    publishJunk(broker.address(), code);

    // The host put its room back over the junk.
    const GameRun listed = rooms();
    EXPECT_EQ(listed.status, 0);
    EXPECT_NE(listed.out.find(code + "\tJOGADOR"), std::string::npos) << listed.out;
    EXPECT_NE(listed.err.find("bad lobby messages dropped"), std::string::npos) << listed.err;
    EXPECT_EQ(listed.out.find("ZZZZZZ"), std::string::npos) << listed.out;

    const GameRun j = runGame(joinArgs(code, ticks));
    const GameRun h = host->finish(30000);
    ASSERT_EQ(j.status, 0) << j.err;
    ASSERT_EQ(h.status, 0) << h.err;
    EXPECT_EQ(netLines(h.out), netLines(j.out));
    EXPECT_EQ(netLines(j.out).back(), "net end done");
}
