/*
 * Parses the --net-sim conditions and runs a datagram through a poor line. send forwards at once
 * when no condition is set; otherwise it may drop the datagram, or queue one or two copies, each
 * with its own due time. sendDue sorts the queue by due time and sends the due prefix. draw is a
 * linear congruential generator with a fixed seed, so the same series of sends meets the same fate
 * on every run.
 */
#include "platform/bad_line.h"

#include <algorithm>
#include <charconv>

bool parseNetConditions(const std::string& text, NetConditions& out, std::string& error) {
    // Keys left unnamed stay 0, a repeated key keeps its last value, and empty text yields all
    // zeros and true. An empty item, as in "delay=5,,loss=1", is rejected.
    out = NetConditions{};
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find(',', pos), text.size());
        const std::string item = text.substr(pos, end - pos);
        const std::size_t eq = item.find('=');
        // -1 marks a number that is missing or malformed, as in "loss" or "loss=1x"; the range
        // check below rejects it.
        int value = -1;
        if (eq != std::string::npos) {
            const std::string number = item.substr(eq + 1);
            auto [p, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
            if (ec != std::errc() || p != number.data() + number.size()) value = -1;
        }
        const std::string key = eq == std::string::npos ? item : item.substr(0, eq);
        int* field = key == "delay"     ? &out.delayMs
                     : key == "jitter"  ? &out.jitterMs
                     : key == "loss"    ? &out.lossPercent
                     : key == "dup"     ? &out.duplicatePercent
                     : key == "reorder" ? &out.reorderPercent
                                        : nullptr;
        // Delay and jitter accept 0..5000 ms; the three chances accept 0..100 percent.
        const int most = field == &out.delayMs || field == &out.jitterMs ? 5000 : 100;
        if (!field || value < 0 || value > most) {
            error = "--net-sim wants delay=MS,jitter=MS,loss=PCT,dup=PCT,reorder=PCT, not '" +
                    item + "'";
            return false;
        }
        *field = value;
        pos = end + 1;
    }
    return true;
}

int BadLine::draw(int n) {
    // Only bits 8 and up are used, since the low bits of this generator repeat quickly. The state
    // advances even when n <= 0.
    draws_ = draws_ * 1664525u + 1013904223u;
    return n <= 0 ? 0 : static_cast<int>((draws_ >> 8) % static_cast<std::uint32_t>(n));
}

void BadLine::send(std::int64_t nowMs, const NetAddress& to, std::vector<std::uint8_t> bytes,
                   const Send& out) {
    if (!conditions_.any()) return out(to, bytes);
    // draw(100) yields 0..99, so loss=100 drops every datagram and loss=0 drops none.
    if (draw(100) < conditions_.lossPercent) return;
    const int copies = draw(100) < conditions_.duplicatePercent ? 2 : 1;
    for (int c = 0; c < copies; ++c) {
        // draw(jitter + 1) yields 0..jitter inclusive. For example, delay 60 and jitter 30 give a
        // due time of now+60..now+90, and a reordered copy gets 1..50 more.
        std::int64_t due = nowMs + conditions_.delayMs + draw(conditions_.jitterMs + 1);
        if (draw(100) < conditions_.reorderPercent) due += 1 + draw(50);
        held_.push_back({due, to, bytes});
    }
    // Flushing at once lets a datagram that is already due go out in this same call.
    sendDue(nowMs, false, out);
}

void BadLine::sendDue(std::int64_t nowMs, bool all, const Send& out) {
    if (held_.empty()) return;
    // The stable sort keeps datagrams with equal due times in the order they were sent.
    std::stable_sort(held_.begin(), held_.end(),
                     [](const Held& a, const Held& b) { return a.dueMs < b.dueMs; });
    std::size_t n = 0;
    while (n < held_.size() && (all || held_[n].dueMs <= nowMs)) {
        out(held_[n].to, held_[n].bytes);
        ++n;
    }
    held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(n));
}
