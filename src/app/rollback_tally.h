// How many ticks each tick of a session rolled back, for --stats: the most and a
// percentile.
#pragma once

#include <array>
#include <cstdint>

class RollbackTally {
  public:
    void add(int rolledBack) {
        counts_[static_cast<std::size_t>(rolledBack < 0      ? 0
                                         : rolledBack < last ? rolledBack
                                                             : last)] += 1;
        ++total_;
    }
    int most() const {
        for (int n = last; n > 0; --n)
            if (counts_[static_cast<std::size_t>(n)]) return n;
        return 0;
    }
    // The least n such that `percent` of the ticks rolled back n or fewer.
    int percentile(int percent) const {
        std::uint64_t seen = 0;
        for (int n = 0; n <= last; ++n) {
            seen += counts_[static_cast<std::size_t>(n)];
            if (seen * 100 >= total_ * static_cast<std::uint64_t>(percent)) return n;
        }
        return last;
    }

  private:
    static constexpr int last = 255; // a session rolls back no more than its window
    std::array<std::uint64_t, last + 1> counts_{};
    std::uint64_t total_ = 0;
};
