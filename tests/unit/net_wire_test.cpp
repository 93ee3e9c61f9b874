// The link's datagrams read back as written and nothing else reads; the reliable channel
// puts fragments lost, doubled and reordered back together, and waits no more than four
// times its base between two sends of a fragment.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/net_wire.h"
#include "platform/reliable_stream.h"

TEST(NetWire, EachKindReadsBackAsWritten) {
    const std::vector<std::uint8_t> payload{1, 2, 3, 250};
    for (const WireKind kind :
         {WireKind::Join, WireKind::Accept, WireKind::Busy, WireKind::Unreliable,
          WireKind::Reliable, WireKind::Ack, WireKind::Close}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Wire w;
        w.kind = kind;
        // The test values are wider than 16 bits where they can be (70000, 123456) and set both
        // the top and bottom bits (0x80000001), so a narrowed or misplaced field would read back
        // different.
        w.connection = 0xA1B2C3D4;
        w.ack = {70000, 0x80000001u, 65535, 17, 3};
        w.seq = 123456;
        w.last = true;
        w.payload = payload.data();
        w.size = payload.size();
        const std::vector<std::uint8_t> bytes = encodeWire(w);
        Wire r;
        ASSERT_TRUE(decodeWire(bytes.data(), bytes.size(), r));
        EXPECT_EQ(r.kind, kind);
        EXPECT_EQ(r.connection, w.connection);
        // Only Unreliable, Reliable and Ack are checked for the ack block; Join, Accept, Busy and
        // Close are checked only for kind and connection.
        const bool data =
            kind == WireKind::Unreliable || kind == WireKind::Reliable || kind == WireKind::Ack;
        if (data) {
            EXPECT_EQ(r.ack.next, 70000u);
            EXPECT_EQ(r.ack.received, 0x80000001u);
            EXPECT_EQ(r.ack.stamp, 65535);
            EXPECT_EQ(r.ack.echo, 17);
            EXPECT_EQ(r.ack.hold, 3);
        }
        if (kind == WireKind::Reliable) {
            EXPECT_EQ(r.seq, 123456u);
            EXPECT_TRUE(r.last);
        }
        if (kind == WireKind::Reliable || kind == WireKind::Unreliable) {
            EXPECT_EQ(std::vector<std::uint8_t>(r.payload, r.payload + r.size), payload);
        }
        if (kind == WireKind::Join) {
            // A Join encodes to exactly netJoinSize bytes; the longJoin case in the next test
            // depends on this.
            EXPECT_EQ(bytes.size(), netJoinSize);
        }
    }
}

TEST(NetWire, WhatIsNotAWholeDatagramOfTheLinkDoesNotRead) {
    Wire ack;
    ack.kind = WireKind::Ack;
    const std::vector<std::uint8_t> good = encodeWire(ack);
    Wire join;
    join.kind = WireKind::Join;
    std::vector<std::uint8_t> longJoin = encodeWire(join);
    longJoin.push_back(0);
    Wire fragment;
    fragment.kind = WireKind::Reliable;
    // The payload is one byte over netFragmentSize, so the encoded fragment is over the limit and
    // must not read.
    const std::vector<std::uint8_t> big(netFragmentSize + 1, 9);
    fragment.payload = big.data();
    fragment.size = big.size();
    Wire small = fragment;
    small.size = 10;
    std::vector<std::uint8_t> badLast = encodeWire(small);
    // The test treats offset 26 of a small Reliable fragment as the byte of the last flag; a value
    // of 2 there must not read.
    badLast[26] = 2;
    auto with = [&](std::size_t at, std::uint8_t v) {
        std::vector<std::uint8_t> b = good;
        b[at] = v;
        return b;
    };
    std::vector<std::uint8_t> trailing = good;
    trailing.push_back(0);
    // Byte 3 at 0 or 8, a trailing byte, a byte too few, a Join one byte long and a wrong version
    // in byte 2 must each be refused.
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {'T', 'V', netLinkVersion, 6},
        with(0, 'X'),
        with(2, netLinkVersion + 1),
        with(3, 0),
        with(3, 8),
        trailing,
        longJoin,
        std::vector<std::uint8_t>(good.begin(), good.end() - 1),
        encodeWire(fragment),
        badLast};
    for (std::size_t i = 0; i < bad.size(); ++i) {
        Wire r;
        EXPECT_FALSE(decodeWire(bad[i].data(), bad[i].size(), r)) << "case " << i;
    }
}

// A channel that loses a third, doubles some and shuffles every batch: the messages still
// come out whole, once each and in order.
TEST(ReliableStream, PutsLostDoubledAndReorderedFragmentsBackInOrder) {
    // The fixed seed 7 makes every loss, double and shuffle the same on each run.
    std::mt19937 random(7);
    ReliableSender sender;
    ReliableReceiver receiver;
    std::vector<std::vector<std::uint8_t>> sent, got;
    for (int i = 0; i < 40; ++i) {
        // Messages 0, 7, 14, 21, 28 and 35 are 5000 bytes or more, so they span fragments; message
        // i otherwise has i bytes, and message 0 is 5000 bytes.
        std::vector<std::uint8_t> m(i % 7 == 0 ? 5000 + i : i, static_cast<std::uint8_t>(i));
        sent.push_back(m);
        sender.queue(m);
    }
    struct Flight {
        std::uint32_t seq;
        bool last;
        std::vector<std::uint8_t> bytes;
    };
    // The clock advances 10 per round up to 60000 and stops once the sender is idle, with 50 as
    // the base wait.
    for (std::int64_t now = 0; now < 60000 && !sender.idle(); now += 10) {
        std::vector<Flight> batch;
        sender.sendDue(now, 50,
                       [&](std::uint32_t seq, bool last, const std::vector<std::uint8_t>& b) {
                           // About a third of the fragments are dropped, and about a fifth of
                           // those kept are doubled.
                           if (random() % 3 == 0) return;
                           batch.push_back({seq, last, b});
                           if (random() % 5 == 0) batch.push_back({seq, last, b});
                       });
        std::shuffle(batch.begin(), batch.end(), random);
        for (const Flight& f : batch)
            ASSERT_TRUE(receiver.take(f.seq, f.last, f.bytes.data(), f.bytes.size(), got));
        // Acknowledgements are also lost in about a third of the rounds; each one carries the
        // receiver's next sequence and its bit mask of what arrived.
        if (random() % 3 != 0) sender.acknowledge({receiver.next(), receiver.receivedBits()});
    }
    EXPECT_TRUE(sender.idle());
    EXPECT_EQ(got, sent);
}

TEST(ReliableStream, ALostFragmentIsSentAgainAtMostFourBaseWaitsApart) {
    ReliableSender sender;
    sender.queue({1});
    std::vector<std::int64_t> sends;
    // Nothing is acknowledged in the loop, so the fragment is sent again and again; the clock
    // steps 5 over a base of 100.
    for (std::int64_t now = 0; now <= 3000; now += 5)
        sender.sendDue(now, 100, [&](std::uint32_t, bool, const std::vector<std::uint8_t>&) {
            sends.push_back(now);
        });
    ASSERT_GE(sends.size(), 5u);
    EXPECT_EQ(sends[1] - sends[0], 100);
    EXPECT_EQ(sends[2] - sends[1], 200);
    // The waits double from 100 to 200 and then stay at 400.
    for (std::size_t i = 3; i < sends.size(); ++i) EXPECT_EQ(sends[i] - sends[i - 1], 400);
    // A next of 1 covers sequence 0, the only fragment, so the sender becomes idle.
    sender.acknowledge({1, 0});
    EXPECT_TRUE(sender.idle());
}

TEST(ReliableStream, AMessageLargerThanAnyOfTheGamesBreaksTheReceiver) {
    ReliableReceiver receiver;
    std::vector<std::vector<std::uint8_t>> got;
    const std::vector<std::uint8_t> piece(netFragmentSize, 1);
    bool ok = true;
    // Full fragments with last never set are fed until take refuses, up to 20000; the receiver
    // must refuse before then.
    for (std::uint32_t seq = 0; ok && seq < 20000; ++seq)
        ok = receiver.take(seq, false, piece.data(), piece.size(), got);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(got.empty());
}
