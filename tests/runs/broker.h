// A real MQTT broker for the lobby's tests: Debian's mosquitto on a free loopback port,
// started for one test and stopped after it (or stopped early, to test its loss).
#pragma once

#include <cstdint>
#include <string>

class Broker {
  public:
    // A bare broker, or one from a configuration file whose listener moves to the free
    // port on loopback and whose access list is read beside it.
    explicit Broker(const std::string& configFile = "");
    ~Broker();
    Broker(const Broker&) = delete;
    Broker& operator=(const Broker&) = delete;

    // False (with why) when mosquitto is not installed or did not come up in time.
    bool running() const { return pid_ > 0; }
    const std::string& why() const { return why_; }
    std::uint16_t port() const { return port_; }
    // "127.0.0.1:PORT", for --lobby.
    std::string address() const;
    void stop();
    // Freezes the broker (SIGSTOP): connections are taken by the kernel, never answered.
    void freeze(bool frozen);

  private:
    int pid_ = -1;
    std::uint16_t port_ = 0;
    std::string dir_, why_;
};

// Whether a TCP connection to 127.0.0.1:port is taken.
bool loopbackPortListens(std::uint16_t port);
