/*
 * Stores the fullscreen choice as one key=value line in display.cfg inside the settings folder.
 * Loading falls back to the default settings when there is no folder or no file. When parsing, the
 * last recognised fullscreen line wins.
 */
#include "assets/display_settings.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/player_folders.h"

namespace fs = std::filesystem;

std::string displaySettingsPath() {
    const std::string folder = settingsFolder();
    return folder.empty() ? std::string() : (fs::path(folder) / "display.cfg").string();
}

DisplaySettings parseDisplaySettings(const std::string& text) {
    DisplaySettings s;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // The CR is stripped so a file with CR LF endings reads the same as one with LF. Lines
        // other than the two exact forms are ignored.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "fullscreen=1") s.fullscreen = true;
        if (line == "fullscreen=0") s.fullscreen = false;
    }
    return s;
}

std::string displaySettingsText(const DisplaySettings& s) {
    return std::string("fullscreen=") + (s.fullscreen ? "1" : "0") + "\n";
}

DisplaySettings loadDisplaySettings() {
    const std::string path = displaySettingsPath();
    std::ifstream f(path, std::ios::binary);
    // An empty path or a file that cannot be opened gives the default settings.
    if (path.empty() || !f) return {};
    std::ostringstream text;
    text << f.rdbuf();
    return parseDisplaySettings(text.str());
}

bool saveDisplaySettings(const DisplaySettings& settings, std::string& error) {
    const std::string path = displaySettingsPath();
    if (path.empty()) {
        error = "no folder for settings (neither XDG_CONFIG_HOME nor HOME is set)";
        return false;
    }
    // The text goes through writeWholeFile, whose error message is passed back to the caller.
    return writeWholeFile(path, displaySettingsText(settings), error);
}
