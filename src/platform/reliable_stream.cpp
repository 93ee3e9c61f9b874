/*
 * Splits reliable messages into fragments of at most netFragmentSize bytes and reassembles them.
 * ReliableSender keeps unacknowledged fragments in seq order, resends them on a growing timer from
 * sendDue, and drops them when a WireAck covers them. ReliableReceiver buffers out-of-order
 * fragments in ahead_ and joins consecutive ones, starting at next_, into messages.
 */
#include "platform/reliable_stream.h"

#include <algorithm>

namespace {

// Fragments in flight at once, and how far ahead of the next expected one the receiver
// keeps what arrives.
constexpr std::size_t sendWindow = 128;
constexpr std::uint32_t receiveWindow = 512;
// Retries at most this many times the base wait apart.
constexpr int mostBackOff = 4;
// A message this large is none of the game's.
constexpr std::size_t largestMessage = 8u << 20;

} // namespace

void ReliableSender::queue(const std::vector<std::uint8_t>& message) {
    std::size_t at = 0;
    // A do-while loop, so an empty message still becomes one empty fragment marked last.
    do {
        const std::size_t n = std::min(netFragmentSize, message.size() - at);
        const auto from = message.begin() + static_cast<std::ptrdiff_t>(at);
        pending_.push_back(
            {nextSeq_++, at + n == message.size(),
             std::vector<std::uint8_t>(from, from + static_cast<std::ptrdiff_t>(n))});
        at += n;
    } while (at < message.size());
}

void ReliableSender::sendDue(std::int64_t nowMs, int retryMs, const Send& send) {
    // Only the oldest sendWindow unacknowledged fragments are looked at, so newer ones wait until
    // earlier ones are acknowledged.
    const std::size_t window = std::min(pending_.size(), sendWindow);
    for (std::size_t i = 0; i < window; ++i) {
        Fragment& f = pending_[i];
        if (f.sends > 0) {
            if (nowMs - f.sentMs < static_cast<std::int64_t>(retryMs) * f.backOff) continue;
            // The wait doubles on each resend, up to mostBackOff: with retryMs 100, resends come
            // 100 ms, then 200 ms, then every 400 ms after the previous send.
            f.backOff = std::min(f.backOff * 2, mostBackOff);
        }
        send(f.seq, f.last, f.bytes);
        f.sentMs = nowMs;
        ++f.sends;
    }
}

void ReliableSender::acknowledge(const WireAck& ack) {
    while (!pending_.empty() && pending_.front().seq < ack.next) pending_.pop_front();
    if (ack.received == 0) return;
    std::erase_if(pending_, [&](const Fragment& f) {
        // Example: next 10 and received 0b101 drop fragments 11 and 13.
        const std::uint32_t bit = f.seq - ack.next - 1;
        return f.seq > ack.next && bit < 32 && (ack.received >> bit & 1u);
    });
}

bool ReliableReceiver::take(std::uint32_t seq, bool last, const std::uint8_t* bytes,
                            std::size_t size, std::vector<std::vector<std::uint8_t>>& done) {
    if (broken_) return false;
    if (seq < next_ || seq - next_ >= receiveWindow || ahead_.count(seq)) return true;
    ahead_.emplace(seq, Piece{last, std::vector<std::uint8_t>(bytes, bytes + size)});
    // Drains every stored fragment that now continues the stream in order; a fragment marked last
    // completes a message and starts a new partial one.
    for (auto it = ahead_.find(next_); it != ahead_.end(); it = ahead_.find(next_)) {
        partial_.insert(partial_.end(), it->second.bytes.begin(), it->second.bytes.end());
        if (partial_.size() > largestMessage) {
            broken_ = true;
            ahead_.clear();
            partial_.clear();
            return false;
        }
        if (it->second.last) done.push_back(std::move(partial_)), partial_.clear();
        ahead_.erase(it);
        ++next_;
    }
    return true;
}

std::uint32_t ReliableReceiver::receivedBits() const {
    std::uint32_t bits = 0;
    for (auto it = ahead_.upper_bound(next_); it != ahead_.end() && it->first - next_ - 1 < 32;
         ++it)
        bits |= 1u << (it->first - next_ - 1);
    return bits;
}
