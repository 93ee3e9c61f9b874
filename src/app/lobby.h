// The lobby: an MQTT broker that introduces players and nothing more. Under the game's
// prefix (with its protocol version) a waiting host keeps its room as a retained message,
// listed at rooms/CODE or unlisted at unlisted/CODE; the broker itself clears it when the
// host vanishes (the host's will) or stops refreshing it (the message's expiry). A finder
// reads one code, or watches the list. The match then runs between the two games.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/lobby_room.h"
#include "platform/mqtt_client.h"

inline constexpr std::uint16_t defaultLobbyPort = 1883;
// The topics of this lobby's protocol all start so.
inline constexpr std::string_view lobbyPrefix = "torvel-arena/1/";
// A room the host no longer refreshes is gone from the broker after this long, and from
// a watched list too.
inline constexpr std::uint32_t roomLifeSeconds = 10;

// "HOST" or "HOST:PORT"; false with why.
bool parseLobbyAddress(std::string_view text, std::string& host, std::uint16_t& port,
                       std::string& error);

class Lobby {
  public:
    enum class State { Connecting, Ready, Unavailable };
    struct ListedRoom {
        LobbyRoom room;
        std::int64_t heardMs = 0; // when its last word came
    };

    // Starts connecting to HOST[:PORT]. With `hostCode` this client hosts that room:
    // listed or not, and cleared by the broker should the client vanish.
    bool open(const std::string& address, std::int64_t nowMs, std::string& error,
              const std::string& hostCode = {}, bool listed = true);
    State state() const { return state_; }
    // Reads what the broker said; judges the connection's deadline; refreshes the room.
    void poll(std::int64_t nowMs);

    // The host: its room as it stands (the code is the lobby's), published at once and
    // every few seconds while connected.
    void announce(const LobbyRoom& room, std::int64_t nowMs);
    // Clears the room from the broker and says goodbye.
    void withdraw();
    const std::string& hostCode() const { return hostCode_; }
    // The broker has the room as last announced: a finder asking now finds it.
    bool roomHeld() const { return roomHeld_; }

    // A finder: the room with this code, listed or not. Settled once the broker has told
    // everything it held when asked; found() is then the room or nothing.
    void lookUp(const std::string& code);
    // A finder: every listed room, kept up to date.
    void watchRooms();
    bool settled() const { return settled_; }
    const std::optional<LobbyRoom>& found() const { return found_; }
    // The open listed rooms, by code; a full one or one not heard of for a while is left out.
    std::vector<ListedRoom> openRooms(std::int64_t nowMs) const;

    // Messages on the game's topics that did not read, dropped.
    std::uint64_t badMessages() const { return bad_; }

  private:
    void onConnected();
    void onMessage(const MqttEvent& e, std::int64_t nowMs);
    void publishRoom(std::int64_t nowMs);
    std::string roomTopic(const std::string& code, bool listed) const;

    MqttClient client_;
    State state_ = State::Unavailable;
    std::int64_t deadlineMs_ = 0;
    std::string hostCode_;
    bool listed_ = true;
    std::optional<LobbyRoom> hosted_;
    std::int64_t hostedSinceMs_ = 0, publishedMs_ = 0;
    std::vector<std::uint8_t> published_;
    bool roomHeld_ = false;
    std::vector<std::string> subscriptions_;
    std::string lookedUp_;
    std::string echoTopic_, echoToken_;
    bool settled_ = false;
    std::optional<LobbyRoom> found_;
    std::map<std::string, ListedRoom> rooms_;
    std::uint64_t bad_ = 0;
};
