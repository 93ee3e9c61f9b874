/*
 * Reads and writes the game's settings as CR LF text. The layout is eleven numeric settings, then
 * eleven key bindings of one raw byte each, then button-map numbers for two pads. configText
 * writes the values from gs in that order. applyConfigText reads exactly 42 lines back into a copy
 * of the state and keeps the copy only if every line passes. Saving does nothing while runMode
 * holds the settings.
 */
#include "assets/config_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/game_folders.h"
#include "platform/player_folders.h"
#include "shell/game_state.h"
#include "shell/run_mode.h"

namespace {

constexpr int savedKeyStates = 11; // up, down, left, right, buttons 1..7

// Each number is written in decimal followed by CR LF, the ending the reader requires on every
// line.
std::string line(long long v) {
    return std::to_string(v) + "\r\n";
}

// A whole line that is a number, clamped into low..high.
bool number(const std::string& text, long long low, long long high, long long& out) {
    // Rejects empty text, trailing characters and values that do not fit a long long. In-range
    // problems are clamped rather than rejected, so "9" for difficulty (0..5) becomes 5.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    out = std::clamp(out, low, high);
    return true;
}

} // namespace

std::string configText() {
    std::string s;
    s += line(gs.difficulty);
    s += line(static_cast<std::int8_t>(gs.roundTimeSetting));
    s += line(gs.roundsSetting);
    s += line(static_cast<std::int8_t>(gs.damageLevel));
    s += line(gs.controlMode);
    s += line(gs.musicVolume);
    s += line(gs.soundVolume);
    s += line(gs.thirdVolume);
    // A flag is written as 1 only when it is exactly 1; any other value is written as 0.
    s += line(gs.outlinesOn == 1 ? 1 : 0);
    s += line(gs.flashOn == 1 ? 1 : 0);
    s += line(gs.showCredits == 1 ? 1 : 0);
    // Key states 1..11 are saved, each binding written as its raw byte rather than as a number.
    for (std::size_t state = 1; state <= savedKeyStates; ++state) {
        s += static_cast<char>(gs.keyBindings[state][0]);
        s += "\r\n";
    }
    for (u8 b : gs.joy1ButtonMap) s += line(b);
    for (u8 b : gs.joy2ButtonMap) s += line(b);
    return s;
}

bool saveConfig() {
    // With the settings held, nothing is written and the save still reports success.
    if (runMode.settingsHeld) return true;
    const std::string path = configFilePath();
    if (path.empty()) return false;
    // The settings folder of an installed game is made on the first save.
    std::string error;
    return writeWholeFile(path, configText(), error);
}

bool applyConfigText(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find("\r\n", pos);
        // A last line without CR LF fails the whole read.
        if (end == std::string::npos) return false; // every line ends with CR LF
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    // Exactly 42 lines are accepted: settings at 0..10, keys at 11..21, pad 1 buttons at 22..31
    // and pad 2 buttons at 32..41.
    if (lines.size() != 42) return false;

    // Read into a copy and keep it only when every line is a number (or a key). Numbers
    // are clamped to what the configuration screens allow, so a hand-edited file cannot
    // bring a setting the game has no picture or rule for.
    GameState next = gs;
    long long v = 0;
    struct Field {
        long long low, high;
        void (*set)(GameState&, long long);
    };
    static const Field fields[11] = {
        {0, 5, [](GameState& g, long long x) { g.difficulty = static_cast<u8>(x); }},
        {1, 4, [](GameState& g, long long x) { g.roundTimeSetting = static_cast<u8>(x); }},
        {1, 3, [](GameState& g, long long x) { g.roundsSetting = static_cast<u8>(x); }},
        {1, 5, [](GameState& g, long long x) { g.damageLevel = static_cast<u8>(x); }},
        {1, 3, [](GameState& g, long long x) { g.controlMode = static_cast<u8>(x); }},
        {-2000, 0, [](GameState& g, long long x) { g.musicVolume = static_cast<i32>(x); }},
        {-2000, 0, [](GameState& g, long long x) { g.soundVolume = static_cast<i32>(x); }},
        {-10000, 0, [](GameState& g, long long x) { g.thirdVolume = static_cast<i32>(x); }},
        {0, 1, [](GameState& g, long long x) { g.outlinesOn = static_cast<u8>(x); }},
        {0, 1, [](GameState& g, long long x) { g.flashOn = static_cast<u8>(x); }},
        {0, 1, [](GameState& g, long long x) { g.showCredits = static_cast<u8>(x); }},
    };
    for (int i = 0; i < 11; ++i) {
        if (!number(lines[static_cast<std::size_t>(i)], fields[i].low, fields[i].high, v))
            return false;
        fields[i].set(next, v);
    }
    for (std::size_t state = 1; state <= savedKeyStates; ++state) {
        const std::string& key = lines[10 + state];
        if (key.size() != 1) return false;
        next.keyBindings[state][0] = static_cast<u8>(key[0]);
    }
    for (std::size_t k = 1; k <= 10; ++k) {
        if (!number(lines[21 + k], 0, 10, v)) return false;
        next.joy1ButtonMap[k] = static_cast<u8>(v);
        if (!number(lines[31 + k], 0, 10, v)) return false;
        next.joy2ButtonMap[k] = static_cast<u8>(v);
    }
    // Only a fully valid file replaces gs, so a single bad line leaves every setting as it was.
    gs = next;
    return true;
}

bool loadConfig() {
    const std::string path = configFilePath();
    if (path.empty()) return false;
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    // A missing path or an unopenable file returns false and leaves gs unchanged.
    return applyConfigText(s.str());
}
