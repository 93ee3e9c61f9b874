// The online menu's lists as they stand: the lobby's open rooms, watched while their screen
// is open, and the hosts that answer a search of the local network. A row chosen leads to
// the host's addresses, or to why not (full, or another build).
#pragma once

#include <memory>
#include <vector>

#include "app/lan_discovery.h"
#include "app/lobby.h"
#include "app/online_directory.h"

class LiveDirectory : public OnlineDirectory {
  public:
    void open(OnlineList list, const OnlineSettings& settings) override;
    void close(OnlineList list) override;
    void poll(std::int64_t nowMs) override;
    OnlineListView view(OnlineList list) const override;
    OnlineTarget choose(OnlineList list, std::size_t row) override;

  private:
    std::unique_ptr<Lobby> lobby_;
    std::unique_ptr<LanSearch> lan_;
    bool lobbyFailed_ = false, lanFailed_ = false;
    std::int64_t nowMs_ = 0, lanSinceMs_ = -1;
    // What each list shows now, rows in order: a choice is of what was seen.
    std::vector<LobbyRoom> rooms_, hosts_;
    std::vector<std::int64_t> roomHeardMs_;
};
