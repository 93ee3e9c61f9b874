// Where the online menu's lists and room codes come from: the lobby server's open rooms,
// the hosts found on the local network, the room a code names. The menu only shows what
// a directory gives and asks it what a choice leads to; the directory does its talking
// between the menu's frames (each call returns at once).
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

// What the player confirmed: a list's row, or a room code typed.
struct OnlineChoice {
    enum Kind { Room, LocalHost, RoomCode } kind = Room;
    std::size_t row = 0;
    std::string code;
};

// Where a choice leads: a host to join, an answer still awaited, or why not.
struct OnlineTarget {
    enum Kind { Pending, Join, Failed } kind = Pending;
    std::string address;
    std::uint16_t port = 0;
    std::string error; // in the game's words, for the screen
};

class OnlineDirectory {
  public:
    virtual ~OnlineDirectory() = default;
    // A list's screen opens and closes: searching may start and stop with it.
    virtual void open(OnlineList, const OnlineSettings&) {}
    virtual void close(OnlineList) {}
    // Asked every frame while the list is shown.
    virtual OnlineListView view(OnlineList list) const = 0;
    // Asked at the confirm, then every frame while the answer is Pending.
    virtual OnlineTarget choose(const OnlineChoice& choice) = 0;
    // The menu gives up waiting for a choice's answer.
    virtual void forget() {}
    // This side hosts on `port`, until hostingEnded; roomCode is shown on the waiting
    // screen while not empty.
    virtual void hosting(std::uint16_t /*port*/, const OnlineSettings&) {}
    virtual void hostingEnded() {}
    virtual std::string roomCode() const { return ""; }
};

// The directory of a game with no lobby and no search of the local network yet: the
// rooms say "SEM SERVIDOR DE PARTIDAS", the local network finds nothing.
class NoOnlineDirectory : public OnlineDirectory {
  public:
    OnlineListView view(OnlineList list) const override;
    OnlineTarget choose(const OnlineChoice& choice) override;
};
