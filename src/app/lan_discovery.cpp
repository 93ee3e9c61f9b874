/*
 * Finds waiting hosts on the local network by UDP broadcast, and answers such searches. LanSearch
 * broadcasts a question, made of the mark plus eight random bytes, at most once every askEveryMs.
 * It collects each answer's room, keyed by sender address and port. LanBeacon, on the host, binds
 * the discovery port and answers well-formed local questions with the answer mark followed by its
 * room's bytes. Each class is opened before it is polled, and a beacon answers nothing until
 * setRoom has given it a room. printLanHosts runs a search for about a second and prints what it
 * found.
 */
#include "app/lan_discovery.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "app/tick_loop.h"
#include "shell/rosters.h"

namespace {

constexpr std::string_view questionMark = "TVLAN?1";
constexpr std::string_view answerMark = "TVLAN!1\n";
// The mark plus the eight random bytes, 7 + 8 = 15; a packet of any other length is not a
// question.
constexpr std::size_t questionSize = questionMark.size() + 8;
constexpr std::int64_t askEveryMs = 250;
// A host answers at most this many questions a poll; more wait for the next.
constexpr int answersPerPoll = 16;
// Caps each poll's reads, bad packets included, so a poll ends after at most 256 reads even while
// packets keep coming.
constexpr int readsPerPoll = 256;
constexpr std::size_t mostHosts = 64;

bool startsWith(const std::vector<std::uint8_t>& bytes, std::string_view mark) {
    return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

} // namespace

bool LanBeacon::open(std::string& error) {
    return socket_.open(lanDiscoveryPort, error, true);
}

void LanBeacon::setRoom(const LobbyRoom& room, std::int64_t nowMs) {
    // Only the first room starts the waiting clock. A room set at 1000 ms and replaced at 5000 ms
    // reports 12 seconds waited when asked at 13500 ms.
    if (!room_) sinceMs_ = nowMs;
    room_ = room;
}

void LanBeacon::poll(std::int64_t nowMs) {
    std::vector<std::uint8_t> bytes;
    NetAddress from;
    int answered = 0;
    for (int n = 0; n < readsPerPoll && answered < answersPerPoll && socket_.receive(bytes, from);
         ++n) {
        // A packet is read and dropped if it comes before any room is set, has the wrong size or
        // mark, or comes from outside the local network.
        if (!room_ || bytes.size() != questionSize || !startsWith(bytes, questionMark) ||
            !onLocalNetwork(from.ip))
            continue;
        room_->waitedSeconds = static_cast<std::uint32_t>((nowMs - sinceMs_) / 1000);
        std::vector<std::uint8_t> answer(answerMark.begin(), answerMark.end());
        const std::vector<std::uint8_t> room = writeLobbyRoom(*room_);
        answer.insert(answer.end(), room.begin(), room.end());
        socket_.sendTo(from, answer.data(), answer.size());
        ++answered;
    }
}

bool LanSearch::open(std::string& error) {
    if (!socket_.open(0, error)) return false;
    socket_.allowBroadcast();
    question_.assign(questionMark.begin(), questionMark.end());
    std::random_device random;
    // The random tail lets this searcher tell its own broadcast, heard back, from another
    // searcher's question.
    for (int i = 0; i < 8; ++i) question_.push_back(static_cast<std::uint8_t>(random()));
    return true;
}

void LanSearch::poll(std::int64_t nowMs) {
    // askedMs_ starts a million ms in the past, so the first poll asks at once.
    if (nowMs - askedMs_ >= askEveryMs) {
        askedMs_ = nowMs;
        for (const NetAddress& to : broadcastAddresses(lanDiscoveryPort))
            socket_.sendTo(to, question_.data(), question_.size());
    }
    std::vector<std::uint8_t> bytes;
    NetAddress from;
    for (int n = 0; n < readsPerPoll && socket_.receive(bytes, from); ++n) {
        if (bytes == question_) continue; // our own, heard on the loopback
        std::optional<LobbyRoom> room;
        if (startsWith(bytes, answerMark))
            room =
                readLobbyRoom(bytes.data() + answerMark.size(), bytes.size() - answerMark.size());
        // A missing answer mark, a room that fails to read, or a room carrying a code each count
        // as one bad answer.
        if (!room || !room->code.empty()) {
            ++bad_;
            continue;
        }
        const std::string seen = from.ipText();
        const bool known = std::any_of(hosts_.begin(), hosts_.end(), [&](const LobbyRoom& h) {
            return h.port == room->port && h.addresses.front() == seen;
        });
        // A host is known by its port and the address it answered from, which is stored first.
        // Once 64 hosts are held, new ones are dropped.
        if (known || hosts_.size() >= mostHosts) continue;
        // The sender's address moves to the front, appearing only once, and the list is then cut
        // to roomAddressCount entries.
        std::erase(room->addresses, seen);
        room->addresses.insert(room->addresses.begin(), seen);
        if (room->addresses.size() > roomAddressCount) room->addresses.resize(roomAddressCount);
        hosts_.push_back(*room);
    }
}

int printLanHosts() {
    LanSearch search;
    std::string error;
    if (!search.open(error)) {
        std::fprintf(stderr, "torvel-arena: %s\n", error.c_str());
        return 1;
    }
    const std::int64_t start = loopNowMs();
    // At most 200 polls, 10 ms apart, stopping as soon as a second has passed.
    for (int n = 0; n < 200; ++n) {
        const std::int64_t now = loopNowMs();
        if (now - start >= 1000) break;
        search.poll(now);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (const LobbyRoom& h : search.hosts())
        std::printf("%s:%u\t%s\t%s\t%s\t%u%s\n", h.addresses.front().c_str(), h.port,
                    h.name.c_str(),
                    std::string(fighterRoster[static_cast<std::size_t>(h.fighter)]).c_str(),
                    std::string(arenaRoster[static_cast<std::size_t>(h.arena)]).c_str(),
                    h.waitedSeconds, h.full ? "\tCHEIA" : "");
    if (search.badAnswers())
        std::fprintf(stderr, "torvel-arena: %llu bad answers dropped\n",
                     static_cast<unsigned long long>(search.badAnswers()));
    // Finding no host still returns 0; only a failed open returns 1.
    return 0;
}
