// The player's online settings, kept in their own file (online.cfg in the settings
// folder) beside Config.dat: the name others see, the lobby server, the input delay, the
// port a hosted game listens on, and whether hosted rooms are listed for all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr std::uint16_t defaultGamePort = 7000;
constexpr std::size_t maxPlayerName = 16;
constexpr std::size_t maxServerAddress = 40;

struct OnlineSettings {
    std::string name = "JOGADOR";
    std::string lobby; // HOST or HOST:PORT; empty: no lobby server
    int inputDelay = 2;
    std::uint16_t port = defaultGamePort;
    bool publicRooms = true;
    bool operator==(const OnlineSettings&) const = default;
};

// "HOST" or "HOST:PORT" (port 1..65535, `defaultPort` when none is given); false when the
// text is not one.
bool parseHostPort(const std::string& text, std::uint16_t defaultPort, std::string& host,
                   std::uint16_t& port);

// The settings from a file's text. Each line the reader cannot take leaves its field as
// it was and is told in `problems` as "FILE:LINE: why".
OnlineSettings parseOnlineSettings(const std::string& text, const std::string& fileName,
                                   std::vector<std::string>& problems);
std::string onlineSettingsText(const OnlineSettings& settings);

// $XDG_CONFIG_HOME/torvel-arena/online.cfg; empty when there is no settings folder.
std::string onlineSettingsPath();
// The file's settings (the defaults when it is missing); its bad lines go to stderr.
OnlineSettings loadOnlineSettings();
// Written whole or not at all (a new file renamed over the old); false with why.
bool saveOnlineSettings(const OnlineSettings& settings, std::string& error);
