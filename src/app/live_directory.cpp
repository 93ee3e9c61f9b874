/*
 * Feeds the online menu from two live sources: a Lobby watching the broker's listed rooms and a
 * LanSearch of the local network. Each source is created by open, fed by poll and dropped by
 * close. poll copies what each source holds into rooms_ and hosts_, so view and choose read the
 * same snapshot and a chosen row index matches what was drawn. The time of the latest poll is kept
 * and used to open the lobby and to age rooms and the LAN search.
 */
#include "app/live_directory.h"

#include <cstdio>

#include "shell/rosters.h"

namespace {

// A search of the local network is given this long before it says it found nobody.
constexpr std::int64_t lanSearchMs = 1200;

// A full room or a build that differs gives Failed with the player-facing reason; otherwise Join
// carries the host's addresses and port.
OnlineTarget targetOf(const LobbyRoom& room) {
    const std::string why = whyNotJoin(room);
    if (!why.empty()) return {OnlineTarget::Failed, {}, 0, why};
    return {OnlineTarget::Join, room.addresses, room.port, {}};
}

std::string fighterName(int n) {
    return std::string(fighterRoster[static_cast<std::size_t>(n)]);
}

} // namespace

void LiveDirectory::open(OnlineList list, const OnlineSettings& settings) {
    std::string error;
    if (list == OnlineList::Rooms) {
        rooms_.clear();
        lobby_ = std::make_unique<Lobby>();
        // Opened at the last polled time, so the broker's deadline counts from there; the room
        // list is watched only once opening succeeded.
        lobbyFailed_ = !lobby_->open(settings.lobby, nowMs_, error);
        if (lobbyFailed_) std::fprintf(stderr, "torvel-arena: %s\n", error.c_str());
        if (!lobbyFailed_) lobby_->watchRooms();
        return;
    }
    hosts_.clear();
    lan_ = std::make_unique<LanSearch>();
    // -1 defers the start of the search window to the first poll.
    lanSinceMs_ = -1;
    lanFailed_ = !lan_->open(error);
    if (lanFailed_) std::fprintf(stderr, "torvel-arena: %s\n", error.c_str());
}

void LiveDirectory::close(OnlineList list) {
    if (list == OnlineList::Rooms) {
        if (lobby_) lobby_->withdraw();
        lobby_.reset();
    } else {
        lan_.reset();
    }
}

void LiveDirectory::poll(std::int64_t nowMs) {
    nowMs_ = nowMs;
    if (lobby_ && !lobbyFailed_) {
        lobby_->poll(nowMs);
        // Both vectors are rebuilt together on each poll, so roomHeardMs_[i] stays the heard time
        // of rooms_[i].
        rooms_.clear();
        roomHeardMs_.clear();
        for (const Lobby::ListedRoom& r : lobby_->openRooms(nowMs)) {
            rooms_.push_back(r.room);
            roomHeardMs_.push_back(r.heardMs);
        }
    }
    if (lan_ && !lanFailed_) {
        if (lanSinceMs_ < 0) lanSinceMs_ = nowMs;
        lan_->poll(nowMs);
        hosts_ = lan_->hosts();
    }
}

OnlineListView LiveDirectory::view(OnlineList list) const {
    OnlineListView v;
    if (list == OnlineList::Rooms) {
        const bool down = lobbyFailed_ || !lobby_ || lobby_->state() == Lobby::State::Unavailable;
        for (std::size_t i = 0; i < rooms_.size(); ++i) {
            const LobbyRoom& r = rooms_[i];
            // The host's own reported wait plus the time since we last heard from it: 65 s
            // reported and heard 2500 ms ago gives 67 s, shown as 1:07.
            const std::int64_t waited = r.waitedSeconds + (nowMs_ - roomHeardMs_[i]) / 1000;
            v.rows.push_back({{r.name, fighterName(r.fighter),
                               std::string(arenaRoster[static_cast<std::size_t>(r.arena)]),
                               std::to_string(waited / 60) + ":" + (waited % 60 < 10 ? "0" : "") +
                                   std::to_string(waited % 60)}});
        }
        if (down)
            v.status = "SERVIDOR INDISPONÍVEL";
        else if (!lobby_->settled())
            v.status = "PROCURANDO...";
        else if (rooms_.empty())
            v.status = "NENHUMA PARTIDA ABERTA";
        return v;
    }
    for (const LobbyRoom& h : hosts_)
        v.rows.push_back({{h.name, h.addresses.front() + ":" + std::to_string(h.port)}});
    // Not yet polled, or first polled under 1200 ms ago: with a first poll at 5000 ms, the list
    // shows searching until 6200 ms.
    const bool searching = lanSinceMs_ < 0 || nowMs_ - lanSinceMs_ < lanSearchMs;
    if (lanFailed_)
        v.status = "REDE LOCAL INDISPONÍVEL";
    else if (hosts_.empty())
        v.status = searching ? "PROCURANDO..." : "NENHUM JOGO NA REDE LOCAL";
    return v;
}

OnlineTarget LiveDirectory::choose(OnlineList list, std::size_t row) {
    const std::vector<LobbyRoom>& rows = list == OnlineList::Rooms ? rooms_ : hosts_;
    if (row >= rows.size()) return {OnlineTarget::Failed, {}, 0, "PARTIDA NÃO ENCONTRADA"};
    return targetOf(rows[row]);
}
