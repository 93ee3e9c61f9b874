// The link of an online session over UDP: one peer, two channels. Inputs go unreliable (a
// lost one is sent again in the next packet); control messages go reliable and in order,
// sent again until acknowledged, never given up on. The link never ends a session by a
// timeout of its own: it says what it hears, and the session judges the silence.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/bad_line.h"

enum class NetChannel : std::uint8_t { Inputs = 0, Control = 1 };

struct NetEvent {
    enum Kind {
        Connected,
        Received,
        Disconnected, // the peer said it left
        Busy,         // joiner: the host has a session running
        JoinRefused,  // host: another player tried to join while the slot was locked
    } kind = Received;
    NetChannel channel = NetChannel::Inputs;
    std::vector<std::uint8_t> bytes;
    std::string from; // JoinRefused: the address that tried
};

class NetLink {
  public:
    NetLink();
    ~NetLink();
    NetLink(const NetLink&) = delete;
    NetLink& operator=(const NetLink&) = delete;

    // Listens on `port` (0: any free port) for one peer.
    bool host(std::uint16_t port, std::string& error);
    // Asks address:port to join, again and again until it answers; Connected comes from
    // poll once it has.
    bool join(const std::string& address, std::uint16_t port, std::string& error);
    // The same with every address the host may be reached at, all called at once: the
    // first that answers is the peer.
    bool join(const std::vector<std::string>& addresses, std::uint16_t port, std::string& error);
    std::uint16_t localPort() const;
    bool connected() const;
    // The next event without waiting, false when there is none.
    bool poll(NetEvent& event);
    bool send(NetChannel channel, const std::vector<std::uint8_t>& bytes);
    void setConditions(const NetConditions& conditions);

    // Host: while locked, another joiner is told Busy; while open it is not answered
    // until the slot is free.
    void lockSlot(bool locked);
    // Host: lets the peer go (it is told) and waits for another.
    void release();

    // Datagrams of the link heard from the peer so far, of any kind.
    std::uint64_t heardCount() const;
    // Datagrams that were not the link's: from others, or not readable.
    std::uint64_t strangerDatagrams() const;
    // Bytes of the game's messages sent and received so far.
    std::uint64_t bytesSent() const;
    std::uint64_t bytesReceived() const;
    // Bytes of every datagram, the link's own headers, acknowledgements and repeats too.
    std::uint64_t wireBytesSent() const;
    std::uint64_t wireBytesReceived() const;
    // The round trip to the peer, smoothed, in milliseconds.
    std::uint32_t roundTripMs() const;
    // Says goodbye after everything reliable sent so far has been acknowledged (waiting up
    // to a second) and closes; a peer that is gone (`peerAlive` false) is not waited for.
    void close(bool peerAlive = true);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
