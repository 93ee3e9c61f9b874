/*
 * Encodes and decodes the link's datagrams, with every multi-byte field little-endian. encodeWire
 * writes the 8-byte header, then the 14-byte acknowledgement block for the data kinds, then the
 * Reliable fragment header, then any payload. decodeWire walks the same layout field by field and
 * rejects any length that does not match the kind exactly.
 */
#include "platform/net_wire.h"

namespace {

constexpr std::uint8_t magic0 = 'T', magic1 = 'V';
constexpr std::size_t headerSize = 8, ackSize = 14, fragmentHeaderSize = 5;

// The kinds that carry the acknowledgement block; the other kinds carry none.
bool hasAck(WireKind k) {
    return k == WireKind::Unreliable || k == WireKind::Reliable || k == WireKind::Ack;
}

// Low byte first: 0x1234 is written as 0x34, 0x12.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

std::uint16_t get16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t get32(const std::uint8_t* p) {
    return get16(p) | static_cast<std::uint32_t>(get16(p + 2)) << 16;
}

} // namespace

std::vector<std::uint8_t> encodeWire(const Wire& w) {
    std::vector<std::uint8_t> out;
    out.reserve(headerSize + ackSize + fragmentHeaderSize + w.size);
    out.insert(out.end(), {magic0, magic1, netLinkVersion, static_cast<std::uint8_t>(w.kind)});
    put32(out, w.connection);
    if (hasAck(w.kind)) {
        put32(out, w.ack.next);
        put32(out, w.ack.received);
        put16(out, w.ack.stamp);
        put16(out, w.ack.echo);
        put16(out, w.ack.hold);
    }
    if (w.kind == WireKind::Reliable) {
        put32(out, w.seq);
        out.push_back(w.last ? 1 : 0);
    }
    if (w.kind == WireKind::Reliable || w.kind == WireKind::Unreliable)
        out.insert(out.end(), w.payload, w.payload + w.size);
    // Join is padded with zeros to netJoinSize, and decodeWire accepts a Join only of exactly that
    // size.
    if (w.kind == WireKind::Join) out.resize(netJoinSize, 0);
    return out;
}

bool decodeWire(const std::uint8_t* bytes, std::size_t size, Wire& out) {
    // Kinds outside 1..7, the range of WireKind, are refused before the cast to the enum.
    if (size < headerSize || bytes[0] != magic0 || bytes[1] != magic1 ||
        bytes[2] != netLinkVersion || bytes[3] < 1 || bytes[3] > 7)
        return false;
    out = Wire{};
    out.kind = static_cast<WireKind>(bytes[3]);
    out.connection = get32(bytes + 4);
    const std::uint8_t* p = bytes + headerSize;
    const std::uint8_t* end = bytes + size;
    if (out.kind == WireKind::Join) return size == netJoinSize;
    // Accept, Busy and Close are the header alone, so any extra byte makes the datagram
    // unreadable.
    if (!hasAck(out.kind)) return p == end;
    if (end - p < static_cast<std::ptrdiff_t>(ackSize)) return false;
    out.ack = {get32(p), get32(p + 4), get16(p + 8), get16(p + 10), get16(p + 12)};
    p += ackSize;
    if (out.kind == WireKind::Reliable) {
        if (end - p < static_cast<std::ptrdiff_t>(fragmentHeaderSize)) return false;
        out.seq = get32(p);
        if (p[4] > 1) return false;
        out.last = p[4] == 1;
        p += fragmentHeaderSize;
        // A Reliable fragment longer than netFragmentSize is refused; an Unreliable payload has no
        // limit here but the datagram's own.
        if (static_cast<std::size_t>(end - p) > netFragmentSize) return false;
    }
    if (out.kind == WireKind::Ack) return p == end;
    out.payload = p;
    out.size = static_cast<std::size_t>(end - p);
    return true;
}
