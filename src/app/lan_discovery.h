// Hosts on the local network, found without any server: a searcher broadcasts a short
// question on the discovery port, and every waiting host on the network answers it with
// its room (as the lobby carries it, without a code). Hosts answer only questions from
// their own networks, and only so many a frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/lobby_room.h"
#include "platform/udp_socket.h"

inline constexpr std::uint16_t lanDiscoveryPort = 47700;

class LanBeacon {
  public:
    // False with why when the discovery port cannot be had (the host plays on without it).
    bool open(std::string& error);
    void setRoom(const LobbyRoom& room, std::int64_t nowMs);
    // Answers the questions waiting.
    void poll(std::int64_t nowMs);

  private:
    UdpSocket socket_;
    std::optional<LobbyRoom> room_;
    std::int64_t sinceMs_ = 0;
};

class LanSearch {
  public:
    bool open(std::string& error);
    // Asks again every quarter second and reads the answers.
    void poll(std::int64_t nowMs);
    // The hosts that answered, each once; the address it answered from comes first.
    const std::vector<LobbyRoom>& hosts() const { return hosts_; }
    std::uint64_t badAnswers() const { return bad_; }

  private:
    UdpSocket socket_;
    std::vector<std::uint8_t> question_;
    std::int64_t askedMs_ = -1000000;
    std::vector<LobbyRoom> hosts_;
    std::uint64_t bad_ = 0;
};

// --lan-hosts: searches for about a second and prints what answered, one a line; the exit
// status.
int printLanHosts();
