// Any bytes as datagrams of the link: what reads whole writes back to the same bytes (a
// join's padding apart), and the reliable fragments among them, fed to a receiver, never
// make it deliver more than it was given.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/net_wire.h"
#include "platform/reliable_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReliableReceiver receiver;
    std::vector<std::vector<std::uint8_t>> done;
    std::size_t given = 0;
    // The input is a run of datagrams, each after a one-byte length.
    for (std::size_t at = 0; at < size;) {
        const std::size_t n = std::min<std::size_t>(data[at], size - at - 1);
        const std::uint8_t* bytes = data + at + 1;
        at += 1 + n;
        Wire w;
        if (!decodeWire(bytes, n, w)) continue;
        const std::vector<std::uint8_t> again = encodeWire(w);
        const std::size_t compared = w.kind == WireKind::Join ? 8 : n;
        if (again.size() != n || !std::equal(bytes, bytes + compared, again.begin())) std::abort();
        if (w.kind != WireKind::Reliable) continue;
        given += w.size;
        receiver.take(w.seq, w.last, w.payload, w.size, done);
    }
    std::size_t delivered = 0;
    for (const auto& m : done) delivered += m.size();
    if (delivered > given) std::abort();
    return 0;
}
