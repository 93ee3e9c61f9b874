// Where the online menu's lists come from: the lobby server's open rooms and the hosts
// found on the local network. The menu only shows what a directory gives and asks it what
// a row leads to; the directory does its talking between the menu's frames (no call
// waits). Room codes and the host's own room are the session's (OnlineMode).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/online_settings.h"

enum class OnlineList { Rooms, LocalNetwork };

// One row of a list, its cells in the list's columns: for the rooms the host's name,
// fighter, arena and waiting time; for the local network the name and address.
struct OnlineListRow {
    std::vector<std::string> cells;
};

struct OnlineListView {
    std::vector<OnlineListRow> rows;
    // Shown above the rows (or alone): "PROCURANDO...", "SERVIDOR INDISPONÍVEL", or empty.
    std::string status;
};

// Where a row leads: a host to join (the addresses it may be called at, in order), an
// answer still awaited, or why not.
struct OnlineTarget {
    enum Kind { Pending, Join, Failed } kind = Pending;
    std::vector<std::string> addresses;
    std::uint16_t port = 0;
    std::string error; // in the game's words, for the screen
};

class OnlineDirectory {
  public:
    virtual ~OnlineDirectory() = default;
    // A list's screen opens and closes: searching may start and stop with it.
    virtual void open(OnlineList, const OnlineSettings&) {}
    virtual void close(OnlineList) {}
    // Every frame while a list is shown or a row's answer awaited.
    virtual void poll(std::int64_t /*nowMs*/) {}
    virtual OnlineListView view(OnlineList list) const = 0;
    // Asked at the confirm of `row`, then every frame while the answer is Pending.
    virtual OnlineTarget choose(OnlineList list, std::size_t row) = 0;
    // The menu gives up waiting for a row's answer.
    virtual void forget() {}
};
