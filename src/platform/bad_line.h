// A bad line for testing (--net-sim), applied to every datagram this side sends — the
// link's handshakes and acknowledgements as well as the game's packets: each is held
// `delayMs` plus up to `jitterMs`, lost, sent twice, or held back behind the next one, with
// the given chances in percent.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/udp_socket.h"

struct NetConditions {
    int delayMs = 0, jitterMs = 0, lossPercent = 0, duplicatePercent = 0, reorderPercent = 0;
    bool any() const {
        return delayMs || jitterMs || lossPercent || duplicatePercent || reorderPercent;
    }
};
// "delay=60,jitter=30,loss=10,dup=0,reorder=0": any of the five, in any order.
bool parseNetConditions(const std::string& text, NetConditions& out, std::string& error);

class BadLine {
  public:
    using Send = std::function<void(const NetAddress&, const std::vector<std::uint8_t>&)>;

    void setConditions(const NetConditions& conditions) { conditions_ = conditions; }
    // Sends at once on a good line; otherwise holds, loses or doubles the datagram.
    void send(std::int64_t nowMs, const NetAddress& to, std::vector<std::uint8_t> bytes,
              const Send& out);
    // What has fallen due goes out, in the order it fell due; everything with `all`.
    void sendDue(std::int64_t nowMs, bool all, const Send& out);

  private:
    struct Held {
        std::int64_t dueMs;
        NetAddress to;
        std::vector<std::uint8_t> bytes;
    };
    int draw(int n);

    NetConditions conditions_;
    std::vector<Held> held_;
    std::uint32_t draws_ = 0x2545F491u;
};
