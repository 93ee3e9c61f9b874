// The lobby's room messages: what the host writes reads back whole; everything else that
// comes from the broker is checked field by field and refused as a whole when one is bad;
// names keep the font's letters only; codes are six letters without look-alikes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/lobby.h"
#include "app/lobby_room.h"

namespace {

// Starting from roomOfThisGame keeps this build's version and content hash, so roomMismatch of the
// read-back room is empty.
LobbyRoom sampleRoom() {
    LobbyRoom r = roomOfThisGame();
    r.code = "KXRTQM";
    r.name = "ANA";
    r.fighter = 2;
    r.arena = 2;
    r.waitedSeconds = 42;
    r.addresses = {"192.168.1.10", "10.0.0.7"};
    r.port = 7000;
    return r;
}

std::optional<LobbyRoom> read(const std::string& text) {
    return readLobbyRoom(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::string written(const LobbyRoom& r) {
    const std::vector<std::uint8_t> bytes = writeLobbyRoom(r);
    return {bytes.begin(), bytes.end()};
}

// The sample's message with one line replaced (or added when `from` is empty).
std::string withLine(const std::string& from, const std::string& to) {
    std::string text = written(sampleRoom());
    // An empty `from` appends `to` as a last line, which is how unknown or repeated keys are
    // added.
    if (from.empty()) return text + to + "\n";
    const std::size_t at = text.find(from + "\n");
    EXPECT_NE(at, std::string::npos) << from;
    // The length includes the newline, so an empty `to` removes the whole line, e.g. {"port=7000",
    // ""} leaves no port at all.
    return text.replace(at, from.size() + 1, to.empty() ? "" : to + "\n");
}

} // namespace

TEST(LobbyRoom, WhatTheHostWritesReadsBackWhole) {
    const LobbyRoom r = sampleRoom();
    const std::optional<LobbyRoom> back = read(written(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->code, r.code);
    EXPECT_EQ(back->name, r.name);
    EXPECT_EQ(back->fighter, 2);
    EXPECT_EQ(back->arena, 2);
    EXPECT_EQ(back->waitedSeconds, 42u);
    EXPECT_EQ(back->addresses, r.addresses);
    EXPECT_EQ(back->port, 7000);
    EXPECT_EQ(back->contentHash, r.contentHash);
    EXPECT_FALSE(back->full);
    EXPECT_EQ(roomMismatch(*back), "");

    // An empty code reads back, unlike the malformed codes in the next test.
    LobbyRoom local = r;
    local.code.clear();
    local.full = true;
    ASSERT_TRUE(read(written(local)));
    EXPECT_TRUE(read(written(local))->full) << "a host on the local network has no code";
}

TEST(LobbyRoom, ABadFieldRefusesTheWholeMessage) {
    const struct {
        const char* from;
        const char* to;
    } cases[] = {
        {"state=open", "state=maybe"},
        {"port=7000", "port=0"},
        {"port=7000", "port=70000"},
        {"port=7000", "port=7000x"},
        {"port=7000", ""},
        {"fighter=2", "fighter=0"},
        {"fighter=2", "fighter=99"},
        {"arena=2", "arena=-1"},
        {"wait=42", "wait=99999999999"},
        {"code=KXRTQM", "code=KXRTQ0"},
        {"code=KXRTQM", "code=kxrtqm"},
        {"addr=192.168.1.10", "addr=192.168.1"},
        {"addr=192.168.1.10", "addr=192.168.1.300"},
        {"addr=192.168.1.10", "addr=host.example"},
        {"room=1", "room=2"},
        {"", "color=red"},
        {"", "port=7001"},
        {"", "addr=1.1.1.1\naddr=2.2.2.2\naddr=3.3.3.3"},
        {"", "noequals"},
        {"", ""},
    };
    // Each case is one change to an otherwise valid message, so a refusal shows that one field
    // alone is enough.
    for (const auto& c : cases)
        EXPECT_FALSE(read(withLine(c.from, c.to))) << c.from << " -> " << c.to;

    const std::string whole = written(sampleRoom());
    EXPECT_FALSE(read(whole.substr(0, whole.size() - 1))) << "no last newline";
    EXPECT_FALSE(read(whole.substr(0, whole.size() / 2)));
    EXPECT_FALSE(read(""));
    // The padding alone reaches largestLobbyMessage, so the message is too long whatever the
    // sample's length.
    EXPECT_FALSE(read(whole + std::string(largestLobbyMessage, 'x') + "\n"));
    // Lines with no fields at all are refused too.
    EXPECT_FALSE(read(std::string(20, '\n')));
}

// A different version is named in the text, while a different content hash gets one fixed message.
TEST(LobbyRoom, AnotherBuildsRoomSaysWhatDiffers) {
    LobbyRoom r = sampleRoom();
    r.version = "0.0.1";
    EXPECT_NE(roomMismatch(r).find("VERSÃO DO JOGO 0.0.1"), std::string::npos);
    r = sampleRoom();
    r.contentHash ^= 1;
    EXPECT_EQ(roomMismatch(r), "OS DADOS OU O PROGRAMA DO JOGO DIFEREM");
}

// Names are uppercased, runs of spaces collapse and are trimmed, and letters outside the font drop
// out. The cut is at 16 letters, e.g. "<script>alert(1)</script>" loses its angle brackets, and
// its first 16 left are "SCRIPTALERT(1)/S".
TEST(LobbyRoom, NamesKeepTheFontsLettersOnly) {
    const struct {
        const char* given;
        const char* shown;
    } cases[] = {
        {"ana", "ANA"},
        {"joão da silva", "JOÃO DA SILVA"},
        {"  A   B  ", "A B"},
        {"<script>alert(1)</script>", "SCRIPTALERT(1)/S"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
        {"\x01\x02\xff\xfe", ""},
        {"日本語", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(cleanPlayerName(c.given), c.shown) << c.given;
    // A room's name is cleaned as it is read.
    std::optional<LobbyRoom> r = read(withLine("name=ANA", "name=zé<>"));
    // The read applies the same cleaning, turning "zé<>" into "ZÉ".
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name, "ZÉ");
}

TEST(LobbyRoom, CodesAreSixLettersWithoutLookAlikes) {
    std::set<std::string> seen;
    // Over 200 draws, up to four repeats are allowed before the test fails.
    for (int i = 0; i < 200; ++i) {
        const std::string code = drawRoomCode();
        ASSERT_EQ(code.size(), roomCodeLength);
        EXPECT_EQ(code.find_first_not_of(roomCodeLetters), std::string::npos) << code;
        // I, L and O and the digits 0 and 1 never appear.
        EXPECT_EQ(code.find_first_of("ILO01"), std::string::npos) << code;
        seen.insert(code);
    }
    EXPECT_GT(seen.size(), 195u) << "codes are drawn, not counted";

    // Lowercase is uppercased, and a wrong length, a look-alike, a space or an empty code all give
    // "".
    EXPECT_EQ(normalRoomCode("kxrtqm"), "KXRTQM");
    for (const char* bad : {"KXRTQ", "KXRTQMM", "KXRTQO", "KXRTQ1", "KX TQM", ""})
        EXPECT_EQ(normalRoomCode(bad), "") << bad;
}

// An address with no port gets defaultLobbyPort. An empty host or port, port 0, a port above
// 65535, junk after the digits or a space in the host are refused.
TEST(LobbyAddress, HostAndPort) {
    std::string host, error;
    std::uint16_t port = 0;
    ASSERT_TRUE(parseLobbyAddress("lobby.example.org", host, port, error));
    EXPECT_EQ(host, "lobby.example.org");
    EXPECT_EQ(port, defaultLobbyPort);
    ASSERT_TRUE(parseLobbyAddress("127.0.0.1:18830", host, port, error));
    EXPECT_EQ(host, "127.0.0.1");
    EXPECT_EQ(port, 18830);
    for (const char* bad : {"", ":1883", "host:", "host:0", "host:65536", "host:12x", "a b:1"})
        EXPECT_FALSE(parseLobbyAddress(bad, host, port, error)) << bad;
}
