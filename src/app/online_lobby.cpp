/*
 * Lobby work for an online session and for the command line. HostedRoom wraps a Lobby for a host:
 * open it with a fresh code, announce the waiting room, then poll each frame so a change of
 * fullness is resent. RoomSearch opens a Lobby, looks up one code and, polled each frame, settles
 * once into Found or Failed. listRooms runs its own blocking loop over a Lobby for --rooms, and
 * printOpenRooms prints its result as tab-separated lines. Each answer's time limit only starts
 * once the lobby reports Ready.
 */
#include "app/online_lobby.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/tick_loop.h"
#include "platform/udp_socket.h"
#include "shell/game_state.h"
#include "shell/rosters.h"

namespace {

// The lobby has this long after connecting to tell what it holds.
constexpr std::int64_t answerLimitMs = 3000;

} // namespace

bool HostedRoom::open(const std::string& lobbyAddress, bool listed, std::int64_t nowMs,
                      std::string& error) {
    // A new room code is drawn on every open; `listed` decides whether the room may appear in the
    // open-rooms list.
    return lobby_.open(lobbyAddress, nowMs, error, drawRoomCode(), listed);
}

LobbyRoom waitingRoom(std::uint16_t port, const std::string& playerName) {
    LobbyRoom r = roomOfThisGame();
    r.name = playerName;
    // Values below 1 become 1, so the room always names a fighter and an arena at index 1 or
    // above.
    r.fighter = std::max<int>(1, gs.fighter(1).character);
    r.arena = std::max<int>(1, gs.arena);
    r.port = port;
    r.addresses = localAddresses();
    // Only the first roomAddressCount local addresses are kept in the room.
    if (r.addresses.size() > roomAddressCount) r.addresses.resize(roomAddressCount);
    return r;
}

void HostedRoom::announce(const LobbyRoom& room, std::int64_t nowMs) {
    room_ = room;
    // The stored copy carries the current fullness, so later re-announces from poll send the same
    // room with only `full` changed.
    room_->full = full_;
    lobby_.announce(*room_, nowMs);
}

bool HostedRoom::justAnnounced() {
    // Reports true once: on the first call after the lobby holds the room; every later call
    // returns false.
    if (announced_ || !lobby_.roomHeld()) return false;
    announced_ = true;
    return true;
}

void HostedRoom::poll(bool full, std::int64_t nowMs) {
    // The room is resent only when it has been announced and its fullness actually changed;
    // otherwise the lobby is just polled.
    if (room_ && full != full_) {
        full_ = room_->full = full;
        lobby_.announce(*room_, nowMs);
    }
    lobby_.poll(nowMs);
}

bool RoomSearch::open(const std::string& lobbyAddress, const std::string& code, std::int64_t nowMs,
                      std::string& error) {
    if (!lobby_.open(lobbyAddress, nowMs, error)) return false;
    lobby_.lookUp(code);
    // Zero means no limit yet: poll starts the answer clock when the lobby first reaches Ready.
    deadlineMs_ = 0;
    return true;
}

RoomSearch::Outcome RoomSearch::poll(std::int64_t nowMs) {
    // A failure is final: later polls return Failed at once without touching the lobby.
    if (!failure_.empty()) return Outcome::Failed;
    lobby_.poll(nowMs);
    // For example, Ready first seen at 10000 ms gives a deadline of 13000 ms; any poll at or after
    // it with no settled answer fails.
    if (lobby_.state() == Lobby::State::Ready && deadlineMs_ == 0)
        deadlineMs_ = nowMs + answerLimitMs;
    const bool late = deadlineMs_ != 0 && nowMs >= deadlineMs_;
    if (lobby_.state() == Lobby::State::Unavailable || (late && !lobby_.settled())) {
        failure_ = "SERVIDOR INDISPONÍVEL";
    } else if (!lobby_.settled()) {
        return Outcome::Searching;
    } else if (!lobby_.found()) {
        failure_ = "CÓDIGO NÃO ENCONTRADO";
    } else {
        failure_ = whyNotJoin(*lobby_.found());
        // Refused only when the room had space but whyNotJoin found a difference; a full room
        // fails without counting as refused.
        refused_ = !lobby_.found()->full && !failure_.empty();
    }
    // Once settled or failed, the lobby connection is withdrawn in both outcomes.
    lobby_.withdraw();
    return failure_.empty() ? Outcome::Found : Outcome::Failed;
}

bool listRooms(const std::string& lobbyAddress, std::vector<LobbyRoom>& rooms,
               std::uint64_t& badMessages, std::string& error) {
    Lobby lobby;
    const std::int64_t start = loopNowMs();
    if (!lobby.open(lobbyAddress, start, error)) return false;
    lobby.watchRooms();
    std::int64_t deadline = 0;
    // At most 1000 rounds with a 10 ms sleep each, so the wait is bounded even if Ready never
    // arrives; the 3000 ms limit applies after Ready.
    for (int n = 0; n < 1000; ++n) {
        const std::int64_t now = loopNowMs();
        lobby.poll(now);
        if (lobby.state() == Lobby::State::Ready && deadline == 0) deadline = now + answerLimitMs;
        if (lobby.settled() || lobby.state() == Lobby::State::Unavailable ||
            (deadline != 0 && now >= deadline))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    badMessages = lobby.badMessages();
    // A timeout, an unavailable lobby or an exhausted loop all end here with the same message,
    // since only a settled lobby has a room list.
    if (!lobby.settled()) {
        error = "SERVIDOR INDISPONÍVEL";
        return false;
    }
    for (const Lobby::ListedRoom& r : lobby.openRooms(loopNowMs())) rooms.push_back(r.room);
    lobby.withdraw();
    return true;
}

std::string builtInLobby() {
#ifdef TORVEL_DEFAULT_LOBBY
    return TORVEL_DEFAULT_LOBBY;
#else
    return {};
#endif
}

int printOpenRooms(const std::string& lobbyAddress) {
    std::vector<LobbyRoom> rooms;
    std::uint64_t bad = 0;
    std::string error;
    if (!listRooms(lobbyAddress, rooms, bad, error)) {
        std::fprintf(stderr, "torvel-arena: %s (%s)\n", error.c_str(), lobbyAddress.c_str());
        return 1;
    }
    // One room per line, tab-separated: code, host name, fighter and arena by roster name, seconds
    // waited, then the first address with the port.
    for (const LobbyRoom& r : rooms)
        std::printf("%s\t%s\t%s\t%s\t%u\t%s:%u\n", r.code.c_str(), r.name.c_str(),
                    std::string(fighterRoster[static_cast<std::size_t>(r.fighter)]).c_str(),
                    std::string(arenaRoster[static_cast<std::size_t>(r.arena)]).c_str(),
                    r.waitedSeconds, r.addresses.front().c_str(), r.port);
    // Dropped malformed messages are only reported; the listing still exits 0.
    if (bad)
        std::fprintf(stderr, "torvel-arena: %llu bad lobby messages dropped\n",
                     static_cast<unsigned long long>(bad));
    return 0;
}
