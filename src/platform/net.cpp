/*
 * A UDP link between one host and one joiner, with reliable Control messages and unreliable Inputs
 * messages. All of its work happens inside poll, send and close. receiveAll decodes datagrams and
 * routes them through onDatagram, while service flushes what the bad line holds, repeats Join
 * calls, resends reliable fragments and sends acks or keepalives. poll hands out queued events one
 * at a time and starts a new receive-and-service round only once the queue is empty. Every data
 * datagram carries acknowledgement state and a timestamp echo, from which the round trip is
 * smoothed.
 */
#include "platform/net.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <random>
#include <thread>

#include "platform/net_wire.h"
#include "platform/reliable_stream.h"

namespace {

// A joiner asks again this often until the host answers.
constexpr std::int64_t joinEveryMs = 150;
// A link with nothing else to send says it is there this often.
constexpr std::int64_t keepAliveMs = 100;
// The most datagrams read in one poll, so that a flood cannot hold the game.
constexpr int mostReadsPerPoll = 4096;
// A refused joiner is reported again after this long.
constexpr std::int64_t refusedReportMs = 5000;

std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Only these kinds carry acknowledgement fields, and only they reset the keepalive clock.
bool isData(WireKind k) {
    return k == WireKind::Unreliable || k == WireKind::Reliable || k == WireKind::Ack;
}

} // namespace

struct NetLink::Impl {
    UdpSocket socket;
    BadLine line;
    // busyHeard stops the joiner from calling again once the host has said it is busy. locked
    // makes a host answer extra joiners with Busy instead of silence.
    bool hosting = false, joining = false, up = false, locked = false, busyHeard = false;
    NetAddress peer;
    // A joiner calls every address it was given; the first to answer is the peer.
    std::vector<NetAddress> candidates;
    // A random non-zero id picked by the joiner, which the host adopts. It is 0 while a host has
    // no peer.
    std::uint32_t connection = 0;
    ReliableSender out;
    ReliableReceiver in;
    // inBroken: the receiver rejected a fragment, and from then on every datagram counts as a
    // stranger. ackOwed: a reliable fragment arrived, so the next service sends an Ack.
    bool inBroken = false, ackOwed = false;
    std::deque<NetEvent> events;

    // The peer's last stamp and when it was heard. Both are echoed back so the peer can subtract
    // the time the stamp was held.
    bool stampHeard = false;
    std::uint16_t peerStamp = 0;
    std::int64_t peerStampAt = 0;
    double smoothedRtt = 0;
    bool rttKnown = false;
    std::int64_t lastSendMs = 0, lastJoinMs = 0;
    // Lets the JoinRefused event be throttled per address.
    NetAddress lastRefused;
    std::int64_t lastRefusedMs = 0;

    std::uint64_t heard = 0, strangers = 0;
    // sent and received count payload bytes; the wire counters count whole datagrams on the
    // socket.
    std::uint64_t sent = 0, received = 0, wireSent = 0, wireReceived = 0;

    void startPeer(const NetAddress& address, std::uint32_t id);
    int retryMs() const;
    void sendTo(const NetAddress& to, Wire w, std::int64_t now);
    // Puts a datagram on the socket, counted.
    BadLine::Send transmit();
    void sendControl(WireKind kind, const NetAddress& to, std::uint32_t id, std::int64_t now) {
        Wire w;
        w.kind = kind;
        w.connection = id;
        sendTo(to, w, now);
    }
    void service(std::int64_t now);
    void receiveAll(std::int64_t now);
    void onDatagram(const Wire& w, const NetAddress& from, std::int64_t now);
    void onHostJoin(const Wire& w, const NetAddress& from, std::int64_t now);
    void onData(const Wire& w, std::int64_t now);
    void peerLeft();
};

void NetLink::Impl::startPeer(const NetAddress& address, std::uint32_t id) {
    peer = address;
    connection = id;
    // Fresh sender and receiver, so sequence numbers restart for each peer.
    out = ReliableSender{};
    in = ReliableReceiver{};
    inBroken = ackOwed = stampHeard = rttKnown = false;
}

// The base wait before a fragment is sent again: a little over the round trip.
int NetLink::Impl::retryMs() const {
    // Before the first sample the wait is 200 ms; after that it is 1.5 × RTT + 25, clamped to
    // 50..500. For example, an RTT of 40 ms gives 85 ms, and 400 ms gives 625, clamped to 500.
    if (!rttKnown) return 200;
    return std::clamp(static_cast<int>(smoothedRtt * 1.5) + 25, 50, 500);
}

void NetLink::Impl::sendTo(const NetAddress& to, Wire w, std::int64_t now) {
    // Stamping every data datagram with the receiver state lets any of them act as an
    // acknowledgement.
    if (isData(w.kind)) {
        w.ack.next = in.next();
        w.ack.received = in.receivedBits();
        // Only the low 16 bits of the time are kept, so stamps wrap every 65536 ms.
        w.ack.stamp = static_cast<std::uint16_t>(now);
        if (stampHeard) {
            w.ack.echo = peerStamp;
            w.ack.hold =
                static_cast<std::uint16_t>(std::min<std::int64_t>(now - peerStampAt, 0xFFFE));
        }
        // Any data send pays off an owed ack and restarts the keepalive clock.
        ackOwed = false;
        lastSendMs = now;
    }
    line.send(now, to, encodeWire(w), transmit());
}

BadLine::Send NetLink::Impl::transmit() {
    return [this](const NetAddress& a, const std::vector<std::uint8_t>& bytes) {
        // wireSent counts only bytes the socket accepted.
        if (socket.sendTo(a, bytes.data(), bytes.size())) wireSent += bytes.size();
    };
}

void NetLink::Impl::service(std::int64_t now) {
    line.sendDue(now, false, transmit());
    // Calls every candidate every 150 ms. It stops once the link is up or the host has said it is
    // busy.
    if (joining && !up && !busyHeard && now - lastJoinMs >= joinEveryMs) {
        lastJoinMs = now;
        for (const NetAddress& a : candidates) sendControl(WireKind::Join, a, connection, now);
    }
    if (!up) return;
    out.sendDue(now, retryMs(),
                [&](std::uint32_t seq, bool last, const std::vector<std::uint8_t>& b) {
                    Wire w;
                    w.kind = WireKind::Reliable;
                    w.connection = connection;
                    w.seq = seq;
                    w.last = last;
                    w.payload = b.data();
                    w.size = b.size();
                    sendTo(peer, w, now);
                });
    // Sends an Ack when one is owed, or as a keepalive after 100 ms with no data sent.
    if (ackOwed || now - lastSendMs >= keepAliveMs)
        sendControl(WireKind::Ack, peer, connection, now);
}

void NetLink::Impl::receiveAll(std::int64_t now) {
    std::vector<std::uint8_t> bytes;
    NetAddress from;
    // Datagrams past the 4096th are left for the next poll.
    for (int n = 0; n < mostReadsPerPoll && socket.receive(bytes, from); ++n) {
        wireReceived += bytes.size();
        Wire w;
        if (!decodeWire(bytes.data(), bytes.size(), w)) {
            ++strangers;
            continue;
        }
        onDatagram(w, from, now);
    }
}

void NetLink::Impl::onDatagram(const Wire& w, const NetAddress& from, std::int64_t now) {
    // While joining, the first candidate to answer with our id becomes the peer, even if it is not
    // the first address given.
    if (joining && !up && !busyHeard && w.connection == connection &&
        std::find(candidates.begin(), candidates.end(), from) != candidates.end())
        peer = from;
    const bool ours = (up || joining) && from == peer && w.connection == connection;
    // A host hands a Join from anyone but its current peer to onHostJoin.
    if (hosting && !ours && w.kind == WireKind::Join) return onHostJoin(w, from, now);
    if (!ours || inBroken) {
        ++strangers;
        return;
    }
    ++heard;
    switch (w.kind) {
    case WireKind::Join:
        // A repeated Join from the current joiner gets another Accept, in case the first one was
        // lost.
        if (hosting) sendControl(WireKind::Accept, peer, connection, now);
        return;
    case WireKind::Busy:
        // Busy counts only for a joiner not yet up, and it is reported once.
        if (hosting || up || busyHeard) return;
        busyHeard = true;
        events.push_back({NetEvent::Busy, NetChannel::Control, {}, {}});
        return;
    case WireKind::Close:
        if (up) peerLeft();
        return;
    default: // Accept and the data kinds
        // A host takes only data from its peer; an Accept is ignored.
        if (hosting) {
            if (isData(w.kind)) onData(w, now);
            return;
        }
        // The host's first data may overtake its lost answer: either says the slot is ours.
        if (!up && !busyHeard) {
            up = true;
            events.push_back({NetEvent::Connected, NetChannel::Control, {}, {}});
        }
        // Once the host has said busy, data is ignored.
        if (up && isData(w.kind)) onData(w, now);
        return;
    }
}

// One peer at a time: another joiner waits unanswered until the slot is free, or is told
// the host is busy once the session has started.
void NetLink::Impl::onHostJoin(const Wire& w, const NetAddress& from, std::int64_t now) {
    // Our joiner again, calling another of our addresses: it has its answer already.
    if (up && w.connection == connection) return;
    // A free slot is taken by this joiner's address and id.
    if (!up) {
        startPeer(from, w.connection);
        up = true;
        ++heard;
        sendControl(WireKind::Accept, peer, connection, now);
        events.push_back({NetEvent::Connected, NetChannel::Control, {}, {}});
        return;
    }
    // While unlocked, an extra joiner gets no answer and keeps calling until the slot frees.
    if (!locked) return;
    sendControl(WireKind::Busy, from, w.connection, now);
    // Busy is sent on every call, but JoinRefused is reported at most once per 5 s for the same
    // address; a different address resets the timer.
    if (from == lastRefused && now - lastRefusedMs < refusedReportMs) return;
    lastRefused = from;
    lastRefusedMs = now;
    events.push_back({NetEvent::JoinRefused, NetChannel::Control, {}, from.text()});
}

void NetLink::Impl::onData(const Wire& w, std::int64_t now) {
    // The peer's acknowledgements release our reliable fragments.
    out.acknowledge(w.ack);
    if (w.ack.hold != netNoEcho) {
        // The sample is (now mod 65536 − echo) mod 65536, minus the peer's hold. For example, a
        // stamp sent at 1000 and echoed at 1100 after a 30 ms hold gives 70 ms.
        const int sample =
            static_cast<std::uint16_t>(static_cast<std::uint16_t>(now) - w.ack.echo) -
            static_cast<int>(w.ack.hold);
        // Samples outside 0..9999 are dropped. Each kept sample moves the average one eighth of
        // the way.
        if (sample >= 0 && sample < 10000) {
            smoothedRtt = rttKnown ? (7 * smoothedRtt + sample) / 8 : sample;
            rttKnown = true;
        }
    }
    stampHeard = true;
    peerStamp = w.ack.stamp;
    peerStampAt = now;
    // Unreliable payloads go straight to Inputs events, with no ordering and no acknowledgement
    // owed.
    if (w.kind == WireKind::Unreliable) {
        received += w.size;
        events.push_back({NetEvent::Received,
                          NetChannel::Inputs,
                          std::vector<std::uint8_t>(w.payload, w.payload + w.size),
                          {}});
    } else if (w.kind == WireKind::Reliable) {
        ackOwed = true;
        std::vector<std::vector<std::uint8_t>> done;
        // The receiver returns completed messages in done. A rejected fragment breaks the inbound
        // side for good.
        if (!in.take(w.seq, w.last, w.payload, w.size, done)) inBroken = true;
        for (auto& message : done) {
            received += message.size();
            events.push_back({NetEvent::Received, NetChannel::Control, std::move(message), {}});
        }
    }
}

void NetLink::Impl::peerLeft() {
    up = false;
    joining = false;
    // A host returns to no peer, so the next Join can take the slot.
    if (hosting) startPeer({}, 0);
    events.push_back({NetEvent::Disconnected, NetChannel::Control, {}, {}});
}

NetLink::NetLink() : impl_(std::make_unique<Impl>()) {}

NetLink::~NetLink() {
    close();
}

bool NetLink::host(std::uint16_t port, std::string& error) {
    impl_->hosting = true;
    // The host listens on the given port.
    return impl_->socket.open(port, error);
}

bool NetLink::join(const std::string& name, std::uint16_t port, std::string& error) {
    return join(std::vector<std::string>{name}, port, error);
}

bool NetLink::join(const std::vector<std::string>& names, std::uint16_t port, std::string& error) {
    Impl& i = *impl_;
    std::vector<NetAddress> to(names.size());
    // With no names, the error is set here, and the check below returns false.
    if (names.empty()) error = "no address to join";
    // Every name must resolve before the socket opens; the first failure returns false.
    for (std::size_t k = 0; k < names.size(); ++k)
        if (!resolveAddress(names[k], port, to[k], error)) return false;
    if (names.empty() || !i.socket.open(0, error)) return false;
    std::random_device random;
    std::uint32_t id = 0;
    while (id == 0) id = random();
    i.startPeer(to.front(), id);
    i.candidates = to;
    i.joining = true;
    // lastJoinMs is still 0, so this first service sends the first Join at once.
    i.service(nowMs());
    return true;
}

std::uint16_t NetLink::localPort() const {
    return impl_->socket.localPort();
}

bool NetLink::connected() const {
    return impl_->up;
}

bool NetLink::poll(NetEvent& event) {
    Impl& i = *impl_;
    if (!i.socket.isOpen()) return false;
    // Network work runs only when no event is waiting, so queued events are drained one call at a
    // time.
    if (i.events.empty()) {
        const std::int64_t now = nowMs();
        i.receiveAll(now);
        i.service(now);
    }
    if (i.events.empty()) return false;
    event = std::move(i.events.front());
    i.events.pop_front();
    return true;
}

bool NetLink::send(NetChannel channel, const std::vector<std::uint8_t>& bytes) {
    Impl& i = *impl_;
    if (!i.up) return false;
    const std::int64_t now = nowMs();
    i.sent += bytes.size();
    // Control messages are queued on the reliable sender and pushed out by service; Inputs go out
    // as a single unreliable datagram.
    if (channel == NetChannel::Control) {
        i.out.queue(bytes);
        i.service(now);
        return true;
    }
    Wire w;
    w.kind = WireKind::Unreliable;
    w.connection = i.connection;
    w.payload = bytes.data();
    w.size = bytes.size();
    i.sendTo(i.peer, w, now);
    return true;
}

void NetLink::setConditions(const NetConditions& conditions) {
    impl_->line.setConditions(conditions);
}

void NetLink::lockSlot(bool locked) {
    impl_->locked = locked;
}

void NetLink::release() {
    Impl& i = *impl_;
    // Host only. It sends a single Close and frees the slot without raising Disconnected.
    if (!i.hosting || !i.up) return;
    i.sendControl(WireKind::Close, i.peer, i.connection, nowMs());
    i.up = false;
    i.startPeer({}, 0);
}

std::uint64_t NetLink::heardCount() const {
    return impl_->heard;
}

std::uint64_t NetLink::strangerDatagrams() const {
    return impl_->strangers;
}

std::uint64_t NetLink::bytesSent() const {
    return impl_->sent;
}

std::uint64_t NetLink::bytesReceived() const {
    return impl_->received;
}

std::uint64_t NetLink::wireBytesSent() const {
    return impl_->wireSent;
}

std::uint64_t NetLink::wireBytesReceived() const {
    return impl_->wireReceived;
}

std::uint32_t NetLink::roundTripMs() const {
    // Rounded to the nearest ms; 0 until the first sample.
    return impl_->rttKnown ? static_cast<std::uint32_t>(impl_->smoothedRtt + 0.5) : 0;
}

void NetLink::close(bool peerAlive) {
    Impl& i = *impl_;
    if (!i.socket.isOpen()) return;
    const std::int64_t until = nowMs() + 1000;
    // With the peer alive, it keeps receiving and servicing every 5 ms for up to 1 s, until the
    // reliable sender is idle.
    while (i.up && peerAlive && !i.out.idle() && nowMs() < until) {
        i.receiveAll(nowMs());
        i.service(nowMs());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (i.up)
        for (int n = 0; n < 2; ++n) i.sendControl(WireKind::Close, i.peer, i.connection, nowMs());
    // With all set, the bad line sends everything it holds whatever its due time, before the
    // socket closes.
    i.line.sendDue(nowMs(), true, i.transmit());
    i.socket.close();
    i.up = i.joining = false;
    i.events.clear();
}
