// The link's datagrams. Each starts with "TV", the link's version, its kind and the
// connection's number (drawn by the joiner); the data kinds then carry what this side has
// received of the peer's reliable fragments and a time stamp echo for the round trip.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr std::uint8_t netLinkVersion = 1;
// A join is padded to this many bytes, more than any answer to it, so that answering a
// forged one sends less than it took.
constexpr std::size_t netJoinSize = 32;
// The most of a reliable message one datagram carries.
constexpr std::size_t netFragmentSize = 1100;
// hold: none echoed yet.
constexpr std::uint16_t netNoEcho = 0xFFFF;

enum class WireKind : std::uint8_t {
    Join = 1,   // joiner -> host, again until answered
    Accept,     // host -> joiner: the slot is yours
    Busy,       // host -> joiner: a session is running
    Unreliable, // a message that may be lost
    Reliable,   // one fragment of a message that is sent until acknowledged
    Ack,        // nothing but the acknowledgement block; also keeps the link alive
    Close,      // this side has left
};

// What a data datagram says of the peer's reliable fragments and the time.
struct WireAck {
    std::uint32_t next = 0;         // every fragment before this one has arrived
    std::uint32_t received = 0;     // bit i: fragment next + 1 + i has arrived too
    std::uint16_t stamp = 0;        // the sender's milliseconds, modulo 65536
    std::uint16_t echo = 0;         // the latest stamp the sender has had from its peer
    std::uint16_t hold = netNoEcho; // milliseconds between that stamp's arrival and now
};

struct Wire {
    WireKind kind = WireKind::Ack;
    std::uint32_t connection = 0;
    WireAck ack;                           // the data kinds
    std::uint32_t seq = 0;                 // Reliable
    bool last = false;                     // Reliable: the message's last fragment
    const std::uint8_t* payload = nullptr; // Unreliable, Reliable
    std::size_t size = 0;
};

std::vector<std::uint8_t> encodeWire(const Wire& w);
// False for anything that is not a whole datagram of the link; the payload points into
// `bytes`.
bool decodeWire(const std::uint8_t* bytes, std::size_t size, Wire& out);
