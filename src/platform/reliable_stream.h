// The link's reliable channel: messages cut into numbered fragments, each sent again until
// the peer acknowledges it, and put back together in order on the other side. It never
// gives up on a fragment: whether the peer is still there is the session's to judge, by
// whether anything at all arrives from it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "platform/net_wire.h"

class ReliableSender {
  public:
    using Send =
        std::function<void(std::uint32_t seq, bool last, const std::vector<std::uint8_t>&)>;

    void queue(const std::vector<std::uint8_t>& message);
    // Sends the fragments due: new ones while fewer than the window are unacknowledged, and
    // those unacknowledged for longer than `retryMs`, given more time after each send
    // (twice, then four times; no more, so that a run of losses is not waited out).
    void sendDue(std::int64_t nowMs, int retryMs, const Send& send);
    void acknowledge(const WireAck& ack);
    // Nothing queued and everything sent acknowledged.
    bool idle() const { return pending_.empty(); }

  private:
    struct Fragment {
        std::uint32_t seq;
        bool last;
        std::vector<std::uint8_t> bytes;
        std::int64_t sentMs = 0;
        int sends = 0;
        int backOff = 1;
    };
    std::deque<Fragment> pending_; // in order of seq, acknowledged ones taken out
    std::uint32_t nextSeq_ = 0;
};

class ReliableReceiver {
  public:
    // Takes one fragment; the messages it completes go to `done`, in order. A fragment
    // seen before, or too far ahead, is left (it is still acknowledged). False once the
    // peer has sent a message larger than any of the game's.
    bool take(std::uint32_t seq, bool last, const std::uint8_t* bytes, std::size_t size,
              std::vector<std::vector<std::uint8_t>>& done);
    // What to tell the peer: next and received of a WireAck.
    std::uint32_t next() const { return next_; }
    std::uint32_t receivedBits() const;

  private:
    struct Piece {
        bool last;
        std::vector<std::uint8_t> bytes;
    };
    std::uint32_t next_ = 0;
    std::map<std::uint32_t, Piece> ahead_;
    std::vector<std::uint8_t> partial_;
    bool broken_ = false;
};
