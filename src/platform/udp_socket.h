// A non-blocking IPv4 UDP socket and the addresses it speaks to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct NetAddress {
    std::uint32_t ip = 0; // host byte order
    std::uint16_t port = 0;
    bool operator==(const NetAddress&) const = default;
    // "192.168.1.10"
    std::string ipText() const;
    // "192.168.1.10:7000"
    std::string text() const;
};

// A numeric address or a host name; false with why when it does not resolve.
bool resolveAddress(const std::string& name, std::uint16_t port, NetAddress& out,
                    std::string& error);

// The IPv4 addresses of this machine's interfaces that are up, other than the loopback's;
// the loopback's when there is no other.
std::vector<std::string> localAddresses();

// Where a datagram to `port` reaches every machine on the local networks: each interface's
// broadcast address, the limited broadcast, and the loopback's (this machine's own).
std::vector<NetAddress> broadcastAddresses(std::uint16_t port);
// Whether `ip` is on one of this machine's local networks (the loopback's included).
bool onLocalNetwork(std::uint32_t ip);

class UdpSocket {
  public:
    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Binds to `port` on every interface (0: any free port). A shared port may be bound by
    // other sockets too, and every one of them hears its broadcasts.
    bool open(std::uint16_t port, std::string& error, bool shared = false);
    // Lets datagrams go to broadcast addresses.
    bool allowBroadcast();
    bool isOpen() const { return fd_ >= 0; }
    std::uint16_t localPort() const;
    bool sendTo(const NetAddress& to, const std::uint8_t* bytes, std::size_t size);
    // The next datagram waiting, false when there is none.
    bool receive(std::vector<std::uint8_t>& bytes, NetAddress& from);
    void close();

  private:
    int fd_ = -1;
};
