/*
 * Reads and writes the online settings file, a KEY=VALUE text holding the name, lobby, input
 * delay, port and room kind. parseOnlineSettings looks up each line's key in the fields table and
 * hands the value to that field's reader, which checks it and then either sets it or returns why
 * not. onlineSettingsText writes the same keys back in a form the parser reads. Load and save both
 * go through onlineSettingsPath, which is empty when there is no settings folder.
 */
#include "app/online_settings.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/net_packets.h"
#include "app/text_entry.h"
#include "platform/player_folders.h"
#include "platform/utf8.h"

namespace fs = std::filesystem;

namespace {

template <class T> bool parseNumber(std::string_view text, T& value) {
    // Empty text is refused outright; from_chars also refuses a leading plus or space, trailing
    // text and values outside T's range, so "70000" fails for a 16-bit port.
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Whether every character of `text` is one a line of `characters` takes as it is.
bool enterable(const std::string& text, EntryCharacters characters, std::size_t maxLength) {
    std::size_t n = 0;
    // n counts code points, not bytes, so the length limit is in characters.
    for (std::size_t i = 0; i < text.size(); ++n) {
        const char32_t cp = nextCodePoint(text, i);
        // Any character that the entry would map to something else makes the text unenterable.
        // Empty text passes here, so readers that need a value check for that first.
        if (enteredCharacter(cp, characters) != cp) return false;
    }
    return n <= maxLength;
}

// A field's reader: the value taken into the settings, or why not.
struct Field {
    const char* key;
    // The reader returns an empty string on success; on failure the setting keeps its earlier
    // value.
    std::string (*read)(const std::string& value, OnlineSettings& s);
};

const Field fields[] = {
    {"name",
     [](const std::string& v, OnlineSettings& s) -> std::string {
         if (v.empty() || !enterable(v, EntryCharacters::Name, maxPlayerName))
             return "a name is 1 to 16 of the font's capitals, digits, spaces and marks";
         s.name = v;
         return "";
     }},
    {"lobby",
     [](const std::string& v, OnlineSettings& s) -> std::string {
         std::string host;
         std::uint16_t port = 0;
         // An empty lobby is allowed and clears it; the parsed host and port serve only as a
         // check, and the text is stored as written.
         if (!v.empty() && (!enterable(v, EntryCharacters::Address, maxServerAddress) ||
                            !parseHostPort(v, 1, host, port)))
             return "the lobby is HOST or HOST:PORT";
         s.lobby = v;
         return "";
     }},
    {"input-delay",
     [](const std::string& v, OnlineSettings& s) -> std::string {
         int d = 0;
         if (!parseNumber(v, d) || d < 0 || d > netMaxInputDelay)
             return "the input delay is 0.." + std::to_string(netMaxInputDelay) + " ticks";
         s.inputDelay = d;
         return "";
     }},
    {"port",
     [](const std::string& v, OnlineSettings& s) -> std::string {
         std::uint16_t p = 0;
         // Zero is refused here, and anything above 65535 already fails in from_chars.
         if (!parseNumber(v, p) || p == 0) return "the port is 1..65535";
         s.port = p;
         return "";
     }},
    {"rooms",
     [](const std::string& v, OnlineSettings& s) -> std::string {
         if (v != "public" && v != "private") return "rooms are public or private";
         s.publicRooms = v == "public";
         return "";
     }},
};

} // namespace

bool parseHostPort(const std::string& text, std::uint16_t defaultPort, std::string& host,
                   std::uint16_t& port) {
    // The last colon splits the host from the port. Example: "h:7000" gives h and 7000, "h" gives
    // the default port, and ":7000", "a:b:7000" and "h:" are refused.
    const auto colon = text.rfind(':');
    host = text.substr(0, colon);
    port = defaultPort;
    if (host.empty() || host.find(':') != std::string::npos) return false;
    if (colon == std::string::npos) return true;
    return parseNumber(std::string_view(text).substr(colon + 1), port) && port != 0;
}

OnlineSettings parseOnlineSettings(const std::string& text, const std::string& fileName,
                                   std::vector<std::string>& problems) {
    OnlineSettings s;
    std::istringstream in(text);
    std::string line;
    // Numbers count every line, comments and blanks included, so a problem names the line an
    // editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto eq = line.find('=');
        // The key runs to the first '=', so a value may itself hold '='; a later line for the same
        // key overrides an earlier one.
        const std::string key = line.substr(0, eq);
        const auto field = std::find_if(std::begin(fields), std::end(fields),
                                        [&key](const Field& f) { return key == f.key; });
        const std::string why = eq == std::string::npos     ? "a line is KEY=VALUE"
                                : field == std::end(fields) ? "unknown setting '" + key + "'"
                                                            : field->read(line.substr(eq + 1), s);
        // A bad line is reported and skipped, and the other lines still apply.
        if (!why.empty()) problems.push_back(fileName + ":" + std::to_string(number) + ": " + why);
    }
    return s;
}

std::string onlineSettingsText(const OnlineSettings& s) {
    return "name=" + s.name + "\nlobby=" + s.lobby +
           "\ninput-delay=" + std::to_string(s.inputDelay) + "\nport=" + std::to_string(s.port) +
           "\nrooms=" + (s.publicRooms ? "public" : "private") + "\n";
}

std::string onlineSettingsPath() {
    const std::string folder = settingsFolder();
    return folder.empty() ? std::string() : (fs::path(folder) / "online.cfg").string();
}

OnlineSettings loadOnlineSettings() {
    const std::string path = onlineSettingsPath();
    std::ifstream f(path, std::ios::binary);
    // A missing file gives the defaults without any message.
    if (path.empty() || !f) return {};
    std::ostringstream text;
    text << f.rdbuf();
    std::vector<std::string> problems;
    const OnlineSettings s = parseOnlineSettings(text.str(), path, problems);
    // Problems are printed, and the settings from the good lines are still used.
    for (const std::string& p : problems) std::fprintf(stderr, "torvel-arena: %s\n", p.c_str());
    return s;
}

bool saveOnlineSettings(const OnlineSettings& settings, std::string& error) {
    const std::string path = onlineSettingsPath();
    if (path.empty()) {
        error = "no folder for settings (neither XDG_CONFIG_HOME nor HOME is set)";
        return false;
    }
    return writeWholeFile(path, onlineSettingsText(settings), error);
}
