/*
 * Wraps a POSIX IPv4 UDP socket and the interface queries the link uses to find peers. Addresses
 * stay in host byte order in NetAddress and are converted only in socketAddress and where the
 * kernel hands them back. The socket is non-blocking, so receive returns at once when nothing
 * waits. open closes any earlier socket before binding a new one.
 */
#include "platform/udp_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// The largest datagram UDP over IPv4 carries.
constexpr std::size_t largestDatagram = 65507;

sockaddr_in socketAddress(const NetAddress& a) {
    sockaddr_in s{};
    s.sin_family = AF_INET;
    // htonl and htons turn host order into the network order that sockaddr_in holds.
    s.sin_addr.s_addr = htonl(a.ip);
    s.sin_port = htons(a.port);
    return s;
}

std::string dotted(std::uint32_t ip) {
    // Most significant byte first: 0xC0A8010A prints as 192.168.1.10.
    return std::to_string(ip >> 24) + "." + std::to_string((ip >> 16) & 255) + "." +
           std::to_string((ip >> 8) & 255) + "." + std::to_string(ip & 255);
}

} // namespace

std::string NetAddress::ipText() const {
    return dotted(ip);
}

std::string NetAddress::text() const {
    return dotted(ip) + ":" + std::to_string(port);
}

bool resolveAddress(const std::string& name, std::uint16_t port, NetAddress& out,
                    std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    // An empty name is refused without a lookup; only IPv4 results are asked for, and the first
    // one is used.
    if (name.empty() || getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || !found) {
        error = "unknown address " + name;
        return false;
    }
    out.ip = ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    out.port = port;
    freeaddrinfo(found);
    return true;
}

std::vector<std::string> localAddresses() {
    std::vector<std::string> outside, loopback;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {};
    for (const ifaddrs* i = list; i; i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP)) continue;
        const auto ip = ntohl(reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr);
        (i->ifa_flags & IFF_LOOPBACK ? loopback : outside).push_back(dotted(ip));
    }
    freeifaddrs(list);
    return outside.empty() ? loopback : outside;
}

std::vector<NetAddress> broadcastAddresses(std::uint16_t port) {
    std::vector<NetAddress> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) == 0) {
        for (const ifaddrs* i = list; i; i = i->ifa_next) {
            if (!i->ifa_addr || !i->ifa_netmask || i->ifa_addr->sa_family != AF_INET ||
                !(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK))
                continue;
            const auto ip =
                ntohl(reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr);
            const auto mask =
                ntohl(reinterpret_cast<const sockaddr_in*>(i->ifa_netmask)->sin_addr.s_addr);
            const NetAddress all{ip | ~mask, port};
            if (mask != 0xFFFFFFFF && std::find(out.begin(), out.end(), all) == out.end())
                out.push_back(all);
        }
        freeifaddrs(list);
    }
    out.push_back({0xFFFFFFFF, port});
    out.push_back({0x7FFFFFFF, port});
    return out;
}

bool onLocalNetwork(std::uint32_t ip) {
    // Any 127.x.x.x address is this machine's without asking the interfaces; when the interface
    // list cannot be read, nothing else counts as local.
    if ((ip >> 24) == 127) return true;
    bool local = false;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    for (const ifaddrs* i = list; i && !local; i = i->ifa_next) {
        if (!i->ifa_addr || !i->ifa_netmask || i->ifa_addr->sa_family != AF_INET ||
            !(i->ifa_flags & IFF_UP))
            continue;
        const auto own = ntohl(reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr);
        const auto mask =
            ntohl(reinterpret_cast<const sockaddr_in*>(i->ifa_netmask)->sin_addr.s_addr);
        // Two addresses are on the same network when they agree on every bit the interface's mask
        // keeps.
        local = (own & mask) == (ip & mask);
    }
    freeifaddrs(list);
    return local;
}

UdpSocket::~UdpSocket() {
    close();
}

bool UdpSocket::open(std::uint16_t port, std::string& error, bool shared) {
    close();
    fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        error = std::string("cannot open a network socket: ") + std::strerror(errno);
        return false;
    }
    const int yes = 1;
    if (shared) setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    const sockaddr_in any = socketAddress({INADDR_ANY, port});
    // On a failed bind the socket is closed, so isOpen is false after any failed open.
    if (bind(fd_, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) {
        error = "cannot listen on port " + std::to_string(port) + ": " + std::strerror(errno);
        close();
        return false;
    }
    return true;
}

bool UdpSocket::allowBroadcast() {
    const int yes = 1;
    return fd_ >= 0 && setsockopt(fd_, SOL_SOCKET, SO_BROADCAST, &yes, sizeof yes) == 0;
}

std::uint16_t UdpSocket::localPort() const {
    sockaddr_in s{};
    socklen_t size = sizeof s;
    if (fd_ < 0 || getsockname(fd_, reinterpret_cast<sockaddr*>(&s), &size) != 0) return 0;
    return ntohs(s.sin_port);
}

// A datagram the kernel cannot take now is lost like one on the line.
bool UdpSocket::sendTo(const NetAddress& to, const std::uint8_t* bytes, std::size_t size) {
    // A datagram larger than UDP over IPv4 carries is refused here, and a partial send counts as a
    // failure.
    if (fd_ < 0 || size > largestDatagram) return false;
    const sockaddr_in s = socketAddress(to);
    return sendto(fd_, bytes, size, 0, reinterpret_cast<const sockaddr*>(&s), sizeof s) ==
           static_cast<ssize_t>(size);
}

bool UdpSocket::receive(std::vector<std::uint8_t>& bytes, NetAddress& from) {
    if (fd_ < 0) return false;
    // The buffer is grown to the largest datagram before reading and then cut to what arrived, so
    // no datagram is truncated.
    bytes.resize(largestDatagram);
    sockaddr_in s{};
    socklen_t size = sizeof s;
    // At most 16 errors are skipped in one call, then it gives up as if nothing were waiting.
    for (int errors = 0; errors < 16;) {
        const ssize_t n =
            recvfrom(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&s), &size);
        // Errors other than "nothing waiting" (an ICMP unreachable from a closed port) are
        // not datagrams and leave the socket usable; each is reported once.
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) break;
            ++errors;
            continue;
        }
        bytes.resize(static_cast<std::size_t>(n));
        from.ip = ntohl(s.sin_addr.s_addr);
        from.port = ntohs(s.sin_port);
        return true;
    }
    bytes.clear();
    return false;
}

void UdpSocket::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}
