/*
 * Speaks the lobby protocol over an MQTT client. open connects, with a will on the room topic when
 * hosting. poll drains events and drives a Connecting/Ready/Unavailable state against a deadline,
 * and messages on room topics update the host's own room, a looked-up room or the watched list.
 * Subscriptions accumulate in subscriptions_ and are all re-sent by onConnected on each connect,
 * followed by an echo token whose return marks the answers as settled.
 */
#include "app/lobby.h"

#include <random>

#include "app/online_settings.h"

namespace {

// The broker must answer within this long, when first asked and after a loss.
constexpr std::int64_t connectLimitMs = 3000;
// A waiting host refreshes its room this often.
constexpr std::int64_t refreshMs = 3000;

std::string newToken() {
    std::random_device random;
    // Two draws from the system random source joined as decimal text; only equality with the
    // echoed payload matters.
    return std::to_string(random()) + std::to_string(random());
}

} // namespace

bool parseLobbyAddress(std::string_view text, std::string& host, std::uint16_t& port,
                       std::string& error) {
    // Beyond parseHostPort's own check, a host over 253 characters or holding a space or slash is
    // refused.
    if (!parseHostPort(std::string(text), defaultLobbyPort, host, port) || host.size() > 253 ||
        host.find_first_of(" /") != std::string::npos) {
        error = "bad lobby address " + std::string(text);
        return false;
    }
    return true;
}

std::string Lobby::roomTopic(const std::string& code, bool listed) const {
    // For example, code ABCDEF listed gives torvel-arena/1/rooms/ABCDEF.
    return std::string(lobbyPrefix) + (listed ? "rooms/" : "unlisted/") + code;
}

bool Lobby::open(const std::string& address, std::int64_t nowMs, std::string& error,
                 const std::string& hostCode, bool listed) {
    std::string host;
    std::uint16_t port = 0;
    if (!parseLobbyAddress(address, host, port, error)) return false;
    hostCode_ = hostCode;
    listed_ = listed;
    MqttWill will;
    if (!hostCode.empty()) {
        will.topic = roomTopic(hostCode, listed);
        will.retain = true;
    }
    if (!client_.open(host, port, hostCode.empty() ? nullptr : &will, largestLobbyMessage, error))
        return false;
    // The topic carries the client id, so each client subscribes to an echo topic of its own.
    echoTopic_ = std::string(lobbyPrefix) + "echo/" + client_.id();
    // The host hears its own room, to put it back should another change it.
    if (!hostCode.empty()) subscriptions_.push_back(roomTopic(hostCode, listed));
    state_ = State::Connecting;
    deadlineMs_ = nowMs + connectLimitMs;
    return true;
}

void Lobby::poll(std::int64_t nowMs) {
    MqttEvent e;
    // At most 1000 events are handled per call, so a flood of messages cannot hold up one poll.
    for (int n = 0; n < 1000 && client_.poll(e); ++n) {
        switch (e.kind) {
        case MqttEvent::Connected:
            state_ = State::Ready;
            onConnected();
            break;
        case MqttEvent::Lost:
            state_ = State::Connecting;
            deadlineMs_ = nowMs + connectLimitMs;
            break;
        case MqttEvent::Message:
            onMessage(e, nowMs);
            break;
        }
    }
    if (state_ == State::Connecting && nowMs >= deadlineMs_) state_ = State::Unavailable;
    if (state_ == State::Ready && hosted_ && nowMs - publishedMs_ >= refreshMs) publishRoom(nowMs);
}

// Again after every loss: the broker forgets a clean client's subscriptions.
void Lobby::onConnected() {
    for (const std::string& s : subscriptions_) client_.subscribe(s);
    if (!subscriptions_.empty()) {
        client_.subscribe(echoTopic_);
        echoToken_ = newToken();
        client_.publish(echoTopic_, {echoToken_.begin(), echoToken_.end()}, false);
    }
    // Passing publishedMs_ leaves the refresh timer in poll where it was.
    if (hosted_) publishRoom(publishedMs_);
}

void Lobby::onMessage(const MqttEvent& e, std::int64_t nowMs) {
    if (e.topic == echoTopic_) {
        // The broker answers in order: what it held for the subscriptions came before.
        if (std::string(e.payload.begin(), e.payload.end()) == echoToken_) settled_ = true;
        return;
    }
    const std::size_t slash = e.topic.rfind('/');
    const std::string code = slash == std::string::npos ? "" : e.topic.substr(slash + 1);
    // The code is what follows the last slash, and the topic must be exactly that code's rooms/ or
    // unlisted/ topic; an empty payload is a cleared room, not a bad one.
    const bool listed = e.topic == roomTopic(code, true);
    if (!listed && e.topic != roomTopic(code, false)) {
        ++bad_;
        return;
    }
    std::optional<LobbyRoom> room;
    if (!e.payload.empty()) room = readLobbyRoom(e.payload.data(), e.payload.size());
    const bool bad = !e.payload.empty() && (!room || room->code != code);
    if (bad) ++bad_;
    // The host's own room, changed or cleared by another: put back as it stands.
    if (hosted_ && code == hostCode_) {
        // Bytes equal to our last publication mean the broker holds our room; anything else, a bad
        // message included, is overwritten.
        roomHeld_ = e.payload == published_;
        if (!roomHeld_) publishRoom(nowMs);
        return;
    }
    if (bad) return;
    if (code == lookedUp_) found_ = room;
    if (!listed) return;
    if (room)
        rooms_[code] = {*room, nowMs};
    else
        rooms_.erase(code);
}

void Lobby::announce(const LobbyRoom& room, std::int64_t nowMs) {
    // The wait starts at the first announce and keeps counting across later ones.
    if (!hosted_) hostedSinceMs_ = nowMs;
    hosted_ = room;
    hosted_->code = hostCode_;
    if (state_ == State::Ready) publishRoom(nowMs);
}

void Lobby::publishRoom(std::int64_t nowMs) {
    hosted_->waitedSeconds = static_cast<std::uint32_t>((nowMs - hostedSinceMs_) / 1000);
    publishedMs_ = nowMs;
    published_ = writeLobbyRoom(*hosted_);
    client_.publish(roomTopic(hostCode_, listed_), published_, true, roomLifeSeconds);
}

void Lobby::withdraw() {
    // An empty retained payload removes the retained room from the broker.
    if (hosted_) client_.publish(roomTopic(hostCode_, listed_), {}, true);
    hosted_.reset();
    client_.close();
    state_ = State::Unavailable;
}

void Lobby::lookUp(const std::string& code) {
    lookedUp_ = code;
    found_.reset();
    settled_ = false;
    for (const bool listed : {true, false}) subscriptions_.push_back(roomTopic(code, listed));
    // Re-sending everything with a fresh echo token means an echo from an earlier round no longer
    // matches.
    if (state_ == State::Ready) onConnected();
}

void Lobby::watchRooms() {
    settled_ = false;
    subscriptions_.push_back(std::string(lobbyPrefix) + "rooms/+");
    if (state_ == State::Ready) onConnected();
}

std::vector<Lobby::ListedRoom> Lobby::openRooms(std::int64_t nowMs) const {
    std::vector<ListedRoom> open;
    for (const auto& [code, r] : rooms_)
        if (!r.room.full && nowMs - r.heardMs < roomLifeSeconds * 1000) open.push_back(r);
    return open;
}
