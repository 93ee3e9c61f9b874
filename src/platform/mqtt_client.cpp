#include "platform/mqtt_client.h"

#include <mosquitto.h>
#include <mqtt_protocol.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <random>
#include <thread>

namespace {

// The broker is asked every few seconds whether the client lives; a client silent for one
// and a half of these is taken for gone and its will published.
constexpr int keepAliveSeconds = 5;
// A connection lost or refused is tried again after 1 s, then up to 4 s apart.
constexpr unsigned reconnectFirst = 1, reconnectMost = 4;
// How long a goodbye may take.
constexpr int goodbyeWaitMs = 1000;

std::once_flag libraryStarted;

std::string newClientId() {
    static constexpr char hex[] = "0123456789abcdef";
    std::random_device random;
    std::string id = "tv-";
    for (int i = 0; i < 16; ++i) id += hex[random() & 15];
    return id;
}

} // namespace

struct MqttClient::Impl {
    mosquitto* mosq = nullptr;
    std::string id = newClientId();
    std::size_t largest = 0;
    bool threadRunning = false;
    std::atomic<bool> up{false};
    std::atomic<std::uint64_t> oversized{0};
    std::mutex lock;
    std::deque<MqttEvent> events;

    void push(MqttEvent e) {
        const std::lock_guard<std::mutex> hold(lock);
        events.push_back(std::move(e));
    }

    static Impl& of(void* obj) { return *static_cast<Impl*>(obj); }
    static void onConnect(mosquitto*, void* obj, int rc, int, const mosquitto_property*) {
        if (rc != 0) return;
        of(obj).up = true;
        of(obj).push({MqttEvent::Connected, {}, {}, false});
    }
    static void onDisconnect(mosquitto*, void* obj, int, const mosquitto_property*) {
        if (!of(obj).up.exchange(false)) return;
        of(obj).push({MqttEvent::Lost, {}, {}, false});
    }
    static void onMessage(mosquitto*, void* obj, const mosquitto_message* m,
                          const mosquitto_property*) {
        Impl& i = of(obj);
        if (!m->topic || m->payloadlen < 0 || static_cast<std::size_t>(m->payloadlen) > i.largest) {
            ++i.oversized;
            return;
        }
        const auto* bytes = static_cast<const std::uint8_t*>(m->payload);
        i.push({MqttEvent::Message, m->topic,
                std::vector<std::uint8_t>(bytes, bytes + m->payloadlen), m->retain});
    }
};

MqttClient::MqttClient() : impl_(std::make_unique<Impl>()) {}

MqttClient::~MqttClient() {
    close();
}

bool MqttClient::open(const std::string& host, std::uint16_t port, const MqttWill* will,
                      std::size_t largestMessage, std::string& error) {
    close();
    Impl& i = *impl_;
    std::call_once(libraryStarted, [] { mosquitto_lib_init(); });
    i.largest = largestMessage;
    i.mosq = mosquitto_new(i.id.c_str(), true, &i);
    if (!i.mosq) {
        error = "cannot make a lobby client";
        return false;
    }
    mosquitto_int_option(i.mosq, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    mosquitto_reconnect_delay_set(i.mosq, reconnectFirst, reconnectMost, true);
    mosquitto_connect_v5_callback_set(i.mosq, Impl::onConnect);
    mosquitto_disconnect_v5_callback_set(i.mosq, Impl::onDisconnect);
    mosquitto_message_v5_callback_set(i.mosq, Impl::onMessage);
    if (will &&
        mosquitto_will_set_v5(i.mosq, will->topic.c_str(), static_cast<int>(will->payload.size()),
                              will->payload.data(), 0, will->retain, nullptr) != 0) {
        error = "the lobby refuses the topic " + will->topic;
        close();
        return false;
    }
    // A refused or unreachable broker is tried again by the thread; a name that does not
    // resolve, or a bad port, is an error now.
    const int rc = mosquitto_connect_async(i.mosq, host.c_str(), port, keepAliveSeconds);
    if (rc == MOSQ_ERR_INVAL || rc == MOSQ_ERR_EAI) {
        error = "unknown lobby address " + host + ":" + std::to_string(port);
        close();
        return false;
    }
    if (mosquitto_loop_start(i.mosq) != MOSQ_ERR_SUCCESS) {
        error = "cannot start the lobby client's thread";
        close();
        return false;
    }
    i.threadRunning = true;
    return true;
}

bool MqttClient::connected() const {
    return impl_->up;
}

bool MqttClient::publish(const std::string& topic, const std::vector<std::uint8_t>& payload,
                         bool retain, std::uint32_t expirySeconds) {
    Impl& i = *impl_;
    if (!i.mosq || !i.up) return false;
    mosquitto_property* properties = nullptr;
    if (expirySeconds)
        mosquitto_property_add_int32(&properties, MQTT_PROP_MESSAGE_EXPIRY_INTERVAL, expirySeconds);
    const int rc =
        mosquitto_publish_v5(i.mosq, nullptr, topic.c_str(), static_cast<int>(payload.size()),
                             payload.data(), 0, retain, properties);
    mosquitto_property_free_all(&properties);
    return rc == MOSQ_ERR_SUCCESS;
}

bool MqttClient::subscribe(const std::string& pattern) {
    Impl& i = *impl_;
    return i.mosq && i.up &&
           mosquitto_subscribe_v5(i.mosq, nullptr, pattern.c_str(), 0, 0, nullptr) ==
               MOSQ_ERR_SUCCESS;
}

bool MqttClient::unsubscribe(const std::string& pattern) {
    Impl& i = *impl_;
    return i.mosq && i.up &&
           mosquitto_unsubscribe_v5(i.mosq, nullptr, pattern.c_str(), nullptr) == MOSQ_ERR_SUCCESS;
}

bool MqttClient::poll(MqttEvent& event) {
    Impl& i = *impl_;
    const std::lock_guard<std::mutex> hold(i.lock);
    if (i.events.empty()) return false;
    event = std::move(i.events.front());
    i.events.pop_front();
    return true;
}

std::uint64_t MqttClient::oversized() const {
    return impl_->oversized;
}

const std::string& MqttClient::id() const {
    return impl_->id;
}

void MqttClient::close() {
    Impl& i = *impl_;
    if (!i.mosq) return;
    mosquitto_disconnect_v5(i.mosq, MQTT_RC_NORMAL_DISCONNECTION, nullptr);
    // What was published goes before the goodbye; a broker too slow to take them within
    // the wait, or a thread still trying to connect (asleep, or blocked in connect), is
    // not waited for longer: the thread is stopped.
    for (int n = 0; n < goodbyeWaitMs / 10 && i.up; ++n)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (i.threadRunning) mosquitto_loop_stop(i.mosq, i.up);
    i.threadRunning = false;
    i.up = false;
    mosquitto_destroy(i.mosq);
    i.mosq = nullptr;
    const std::lock_guard<std::mutex> hold(i.lock);
    i.events.clear();
}
