// What an online session asks of the lobby. The host's room is announced while it waits
// for its joiner, marked full once one is in, and withdrawn when the session ends; a
// joiner by code finds the room and calls the addresses it names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/lobby.h"

// The room of a host waiting on `port`: this build, its fighter and arena from the state in
// play, its addresses.
LobbyRoom waitingRoom(std::uint16_t port, const std::string& playerName);

class HostedRoom {
  public:
    // Connects to the lobby with a fresh code: false with why.
    bool open(const std::string& lobbyAddress, bool listed, std::int64_t nowMs, std::string& error);
    const std::string& code() const { return lobby_.hostCode(); }
    // True once, when the broker first holds the room: it can be found from then on.
    bool justAnnounced();
    void announce(const LobbyRoom& room, std::int64_t nowMs);
    void poll(bool full, std::int64_t nowMs);
    bool reachable() const { return lobby_.state() != Lobby::State::Unavailable; }
    void withdraw() { lobby_.withdraw(); }
    std::uint64_t badMessages() const { return lobby_.badMessages(); }

  private:
    Lobby lobby_;
    std::optional<LobbyRoom> room_;
    bool full_ = false, announced_ = false;
};

class RoomSearch {
  public:
    enum class Outcome { Searching, Found, Failed };
    bool open(const std::string& lobbyAddress, const std::string& code, std::int64_t nowMs,
              std::string& error);
    // Found: room() is the room to join. Failed: failure() says why, in the player's words
    // ("SERVIDOR INDISPONÍVEL", "CÓDIGO NÃO ENCONTRADO", "PARTIDA CHEIA", or what differs in
    // the host's build).
    Outcome poll(std::int64_t nowMs);
    const LobbyRoom& room() const { return *lobby_.found(); }
    const std::string& failure() const { return failure_; }
    // The failure is the host's build differing from ours.
    bool refused() const { return refused_; }
    std::uint64_t badMessages() const { return lobby_.badMessages(); }

  private:
    Lobby lobby_;
    std::string failure_;
    bool refused_ = false;
    std::int64_t deadlineMs_ = 0;
};

// The lobby this build was made with (empty: none).
std::string builtInLobby();

// Prints the lobby's open rooms, one a line; the exit status (1 when it did not answer).
int printOpenRooms(const std::string& lobbyAddress);

// Every listed open room, once the broker has told them: for --rooms. False with the
// player's words when the lobby did not answer in time.
bool listRooms(const std::string& lobbyAddress, std::vector<LobbyRoom>& rooms,
               std::uint64_t& badMessages, std::string& error);
