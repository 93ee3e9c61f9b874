// A room of the lobby as the broker carries it: what the host says of itself while it
// waits (its name, fighter, arena, time waited, where it listens and which build it runs),
// written and read as short "key=value" lines. Everything read is checked like a packet:
// lengths, counts, ranges; a name keeps only the font's letters, at most 16.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t roomNameLength = 16;
inline constexpr std::size_t roomAddressCount = 4;
// The most a lobby message may take on the wire.
inline constexpr std::size_t largestLobbyMessage = 1024;

struct LobbyRoom {
    std::string code; // empty for a host found on the local network
    std::string name;
    int fighter = 1, arena = 1;
    std::uint32_t waitedSeconds = 0;
    std::vector<std::string> addresses; // dotted IPv4, at most roomAddressCount
    std::uint16_t port = 0;
    std::uint32_t protocol = 0;
    std::string version;
    std::uint64_t contentHash = 0;
    bool full = false;
};

std::vector<std::uint8_t> writeLobbyRoom(const LobbyRoom& room);
// Nothing when the message is not a well-formed room.
std::optional<LobbyRoom> readLobbyRoom(const std::uint8_t* bytes, std::size_t size);

// The room's build compared with ours: empty when the two can play, else why not in the
// player's words.
std::string roomMismatch(const LobbyRoom& room);
// Why the room cannot be joined, in the player's words ("PARTIDA CHEIA", or what differs in
// the host's build); empty when it can.
std::string whyNotJoin(const LobbyRoom& room);
// A room of this build: protocol, version and content filled in.
LobbyRoom roomOfThisGame();

// Codes are six letters from an alphabet without look-alikes (no I, L or O), drawn from
// the system's random source: about 148 million of them.
inline constexpr std::string_view roomCodeLetters = "ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr std::size_t roomCodeLength = 6;
std::string drawRoomCode();
// The code as typed, upper-cased, when it can be one; empty otherwise.
std::string normalRoomCode(std::string_view typed);

// A player's name as the game shows it: the font's letters only, upper case, at most 16.
std::string cleanPlayerName(std::string_view name);
