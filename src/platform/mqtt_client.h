// A client of an MQTT 5 broker (libmosquitto): it connects and keeps connecting in a
// thread of its own, and hands what it hears to the caller through poll. No call blocks
// for longer than a host name's lookup; every wait on the broker is the caller's, with
// its own deadline.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct MqttEvent {
    enum Kind {
        Connected, // again after a loss too: subscriptions and retained messages are the caller's
        Lost,
        Message,
    } kind = Message;
    std::string topic;
    std::vector<std::uint8_t> payload;
    bool retained = false;
};

// What the broker publishes for a client that vanishes without saying goodbye.
struct MqttWill {
    std::string topic;
    std::vector<std::uint8_t> payload;
    bool retain = false;
};

class MqttClient {
  public:
    MqttClient();
    ~MqttClient();
    MqttClient(const MqttClient&) = delete;
    MqttClient& operator=(const MqttClient&) = delete;

    // Starts connecting to host:port; false with why when it cannot even begin. Messages
    // longer than `largestMessage` are dropped unread (counted in oversized()).
    bool open(const std::string& host, std::uint16_t port, const MqttWill* will,
              std::size_t largestMessage, std::string& error);
    bool connected() const;
    // A retained message lives on the broker for `expirySeconds` (0: until replaced); an
    // empty retained one clears the topic's.
    bool publish(const std::string& topic, const std::vector<std::uint8_t>& payload, bool retain,
                 std::uint32_t expirySeconds = 0);
    bool subscribe(const std::string& pattern);
    bool unsubscribe(const std::string& pattern);
    // The next event without waiting; false when there is none.
    bool poll(MqttEvent& event);
    std::uint64_t oversized() const;
    // This client's id on the broker.
    const std::string& id() const;
    // Says goodbye (the will is not published) and stops the thread.
    void close();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
