// The link on loopback: a host and a joiner connect, both channels carry bytes both ways
// through good and bad lines, a third peer is never let in, and closing one side reaches
// the other.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/net.h"
#include "platform/net_wire.h"
#include "platform/udp_socket.h"

namespace {

// Polls both links until `done` holds or `rounds` rounds of 5 ms pass (two seconds by
// default); events go to `onEvent`.
template <class Done, class OnEvent>
bool pollUntil(NetLink& a, NetLink& b, Done done, OnEvent onEvent, int rounds = 400) {
    for (int i = 0; i < rounds && !done(); ++i) {
        NetEvent e;
        while (a.poll(e)) onEvent(0, e);
        while (b.poll(e)) onEvent(1, e);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

} // namespace

TEST(NetLink, ConnectsCarriesBothChannelsAndLetsNoThirdPeerIn) {
    NetLink host, joiner;
    std::string error;
    ASSERT_TRUE(host.host(0, error)) << error;
    const std::uint16_t port = host.localPort();
    ASSERT_NE(port, 0);
    ASSERT_TRUE(joiner.join("127.0.0.1", port, error)) << error;
    ASSERT_TRUE(pollUntil(
        host, joiner, [&] { return host.connected() && joiner.connected(); },
        [](int, const NetEvent&) {}));

    std::vector<std::vector<std::uint8_t>> atHost, atJoiner;
    std::vector<NetChannel> hostChannels;
    ASSERT_TRUE(joiner.send(NetChannel::Control, {1, 2, 3}));
    ASSERT_TRUE(joiner.send(NetChannel::Inputs, {9}));
    ASSERT_TRUE(host.send(NetChannel::Inputs, {7, 7}));
    EXPECT_TRUE(pollUntil(
        host, joiner, [&] { return atHost.size() == 2 && atJoiner.size() == 1; },
        [&](int side, const NetEvent& e) {
            if (e.kind != NetEvent::Received) return;
            (side == 0 ? atHost : atJoiner).push_back(e.bytes);
            if (side == 0) hostChannels.push_back(e.channel);
        }));
    ASSERT_EQ(atHost.size(), 2u);
    const std::vector<std::uint8_t> control{1, 2, 3}, input{9};
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(atHost[i], hostChannels[i] == NetChannel::Control ? control : input);
    EXPECT_EQ(atJoiner.front(), (std::vector<std::uint8_t>{7, 7}));

    NetLink third;
    ASSERT_TRUE(third.join("127.0.0.1", port, error)) << error;
    int hostConnects = 0;
    pollUntil(
        host, third, [] { return false; },
        [&](int side, const NetEvent& e) {
            if (side == 0 && e.kind == NetEvent::Connected) ++hostConnects;
        },
        100);
    EXPECT_FALSE(third.connected());
    EXPECT_EQ(hostConnects, 0);

    bool hostSawLeave = false;
    joiner.close();
    EXPECT_TRUE(pollUntil(
        host, third, [&] { return hostSawLeave; },
        [&](int side, const NetEvent& e) {
            if (side == 0 && e.kind == NetEvent::Disconnected) hostSawLeave = true;
        }));
    EXPECT_FALSE(host.connected());
}

TEST(NetLink, ReadsTheConditionsOfABadLine) {
    NetConditions c;
    std::string error;
    ASSERT_TRUE(parseNetConditions("delay=60,jitter=30,loss=10", c, error)) << error;
    EXPECT_EQ(c.delayMs, 60);
    EXPECT_EQ(c.jitterMs, 30);
    EXPECT_EQ(c.lossPercent, 10);
    ASSERT_TRUE(parseNetConditions("reorder=5,dup=100", c, error)) << error;
    EXPECT_EQ(c.reorderPercent, 5);
    EXPECT_EQ(c.duplicatePercent, 100);
    EXPECT_EQ(c.delayMs, 0);
    for (const char* bad : {"delay", "delay=", "delay=-1", "loss=101", "speed=3", "delay=5x",
                            "delay=60,,loss=1", "jitter=99999"}) {
        EXPECT_FALSE(parseNetConditions(bad, c, error)) << bad;
        EXPECT_NE(error.find("--net-sim"), std::string::npos) << bad;
    }
}

namespace {

struct Linked {
    NetLink host, joiner;
    std::vector<std::vector<std::uint8_t>> control[2], inputs[2];
    int disconnects = 0;

    void note(int side, const NetEvent& e) {
        if (e.kind == NetEvent::Disconnected) ++disconnects;
        if (e.kind != NetEvent::Received) return;
        (e.channel == NetChannel::Control ? control : inputs)[side].push_back(e.bytes);
    }
    bool until(const std::function<bool()>& done, int rounds) {
        return pollUntil(
            host, joiner, done, [this](int side, const NetEvent& e) { note(side, e); }, rounds);
    }
};

std::vector<std::uint8_t> message(std::size_t size, int seed) {
    std::vector<std::uint8_t> m(size);
    for (std::size_t i = 0; i < size; ++i) m[i] = static_cast<std::uint8_t>(i * 7 + seed);
    return m;
}

} // namespace

// Loss, doubling and reordering of every datagram both ways, the handshake's and the
// acknowledgements' too: the link still connects, and the control messages, one of many
// fragments among them, arrive whole, once each and in order.
TEST(NetLink, ABadLineBothWaysStillConnectsAndDeliversControlInOrder) {
    Linked l;
    NetConditions bad;
    std::string error;
    ASSERT_TRUE(parseNetConditions("delay=10,jitter=10,loss=35,dup=15,reorder=20", bad, error));
    l.host.setConditions(bad);
    l.joiner.setConditions(bad);
    ASSERT_TRUE(l.host.host(0, error)) << error;
    ASSERT_TRUE(l.joiner.join("127.0.0.1", l.host.localPort(), error)) << error;
    ASSERT_TRUE(l.until([&] { return l.host.connected() && l.joiner.connected(); }, 2000));

    std::vector<std::vector<std::uint8_t>> sent;
    for (int i = 0; i < 12; ++i) {
        sent.push_back(message(i == 5 ? 40000 : 1 + static_cast<std::size_t>(i) * 3, i));
        ASSERT_TRUE(l.joiner.send(NetChannel::Control, sent.back()));
        l.joiner.send(NetChannel::Inputs, {static_cast<std::uint8_t>(i)});
    }
    ASSERT_TRUE(l.host.send(NetChannel::Control, {}));
    EXPECT_TRUE(
        l.until([&] { return l.control[0].size() >= sent.size() && !l.control[1].empty(); }, 4000));
    EXPECT_EQ(l.control[0], sent);
    EXPECT_EQ(l.control[1], std::vector<std::vector<std::uint8_t>>{{}});
    EXPECT_LE(l.inputs[0].size(), 24u) << "inputs are never sent again";
    EXPECT_EQ(l.disconnects, 0);
    EXPECT_GT(l.host.roundTripMs(), 0u);
    EXPECT_GT(l.joiner.wireBytesSent(), l.joiner.bytesSent()) << "headers and repeats counted";
}

// A line that loses everything for a while ends nothing: the link never gives up, hears
// nothing meanwhile, and what was sent in the silence arrives once the line clears.
TEST(NetLink, ALineThatLosesEverythingForAWhileEndsNothing) {
    Linked l;
    std::string error;
    ASSERT_TRUE(l.host.host(0, error)) << error;
    ASSERT_TRUE(l.joiner.join("127.0.0.1", l.host.localPort(), error)) << error;
    ASSERT_TRUE(l.until([&] { return l.host.connected() && l.joiner.connected(); }, 400));
    NetConditions dead;
    dead.lossPercent = 100;
    l.host.setConditions(dead);
    l.joiner.setConditions(dead);
    l.until([] { return false; }, 10); // what was already on its way
    const std::uint64_t heard = l.host.heardCount();
    ASSERT_TRUE(l.joiner.send(NetChannel::Control, {1}));
    ASSERT_TRUE(l.host.send(NetChannel::Control, {2}));
    l.until([] { return false; }, 300);
    EXPECT_EQ(l.host.heardCount(), heard);
    EXPECT_TRUE(l.control[0].empty());
    l.host.setConditions({});
    l.joiner.setConditions({});
    EXPECT_TRUE(l.until([&] { return !l.control[0].empty() && !l.control[1].empty(); }, 600));
    EXPECT_EQ(l.disconnects, 0);
    EXPECT_TRUE(l.host.connected() && l.joiner.connected());
}

// Datagrams at the port that are not the link's are counted and change nothing; a joiner
// while the host's slot is locked is told the host is busy, and the host hears who tried.
TEST(NetLink, StrangersAreCountedAndALockedSlotTellsAJoinerItIsBusy) {
    Linked l;
    std::string error;
    ASSERT_TRUE(l.host.host(0, error)) << error;
    const std::uint16_t port = l.host.localPort();
    ASSERT_TRUE(l.joiner.join("127.0.0.1", port, error)) << error;
    ASSERT_TRUE(l.until([&] { return l.host.connected() && l.joiner.connected(); }, 400));
    UdpSocket raw;
    ASSERT_TRUE(raw.open(0, error)) << error;
    std::vector<std::vector<std::uint8_t>> junk = {{}, {'T', 'V'}, message(1400, 3)};
    Wire forged;
    forged.kind = WireKind::Unreliable;
    forged.connection = 12345;
    junk.push_back(encodeWire(forged)); // well formed, but from no peer of ours
    for (const auto& j : junk) raw.sendTo({0x7F000001, port}, j.data(), j.size());
    l.until([&] { return l.host.strangerDatagrams() >= junk.size(); }, 200);
    EXPECT_EQ(l.host.strangerDatagrams(), junk.size());
    EXPECT_TRUE(l.inputs[0].empty());

    l.host.lockSlot(true);
    NetLink third;
    ASSERT_TRUE(third.join("127.0.0.1", port, error)) << error;
    bool busy = false;
    std::string refused;
    pollUntil(
        l.host, third, [&] { return busy && !refused.empty(); },
        [&](int side, const NetEvent& e) {
            if (side == 1 && e.kind == NetEvent::Busy) busy = true;
            if (side == 0 && e.kind == NetEvent::JoinRefused) refused = e.from;
        });
    EXPECT_TRUE(busy);
    EXPECT_EQ(refused, "127.0.0.1:" + std::to_string(third.localPort()));
    EXPECT_FALSE(third.connected());
    EXPECT_TRUE(l.joiner.connected());
}

// The host lets a joiner go and takes the next one.
TEST(NetLink, AReleasedSlotTakesTheNextJoiner) {
    NetLink host, first, second;
    std::string error;
    ASSERT_TRUE(host.host(0, error)) << error;
    ASSERT_TRUE(first.join("127.0.0.1", host.localPort(), error)) << error;
    ASSERT_TRUE(pollUntil(
        host, first, [&] { return host.connected() && first.connected(); },
        [](int, const NetEvent&) {}));
    ASSERT_TRUE(second.join("127.0.0.1", host.localPort(), error)) << error;
    pollUntil(
        host, second, [] { return false; }, [](int, const NetEvent&) {}, 40);
    EXPECT_FALSE(second.connected()) << "not answered while the slot is held";
    host.release();
    EXPECT_TRUE(pollUntil(
        host, second, [&] { return host.connected() && second.connected(); },
        [](int, const NetEvent&) {}));
    bool firstTold = false;
    pollUntil(
        first, second, [&] { return firstTold; },
        [&](int side, const NetEvent& e) {
            firstTold |= side == 0 && e.kind == NetEvent::Disconnected;
        },
        100);
    EXPECT_TRUE(firstTold);
}
