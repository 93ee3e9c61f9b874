/*
 * Finds the player's per-user folders from environment variables and writes files into them.
 * freeFilePath picks a name not yet taken, and writeWholeFile replaces a file only by renaming a
 * finished temporary copy over it.
 */
#include "platform/player_folders.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string playerFolder(const char* variable, const char* fallbackUnderHome) {
    const char* base = std::getenv(variable);
    // A relative base is not a folder of the desktop's: it is ignored.
    if (base && fs::path(base).is_absolute()) return (fs::path(base) / "torvel-arena").string();
    const char* home = std::getenv("HOME");
    // An empty HOME is treated as unset.
    if (home && *home) return (fs::path(home) / fallbackUnderHome / "torvel-arena").string();
    return {};
}

std::string settingsFolder() {
    return playerFolder("XDG_CONFIG_HOME", ".config");
}

std::string freeFilePath(const std::string& folder, const std::string& name, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder;
        return {};
    }
    const fs::path first(name);
    const std::string stem = first.stem().string(), extension = first.extension().string();
    fs::path path = fs::path(folder) / name;
    // Example: with report.txt taken, report-2.txt is tried, then report-3.txt. A failing
    // existence check ends the loop, as if the name were free.
    for (int n = 2; fs::exists(path, ec); ++n)
        path = fs::path(folder) / (stem + "-" + std::to_string(n) + extension);
    return path.string();
}

bool writeWholeFile(const std::string& path, const std::string& text, std::string& error) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string temporary = path + ".tmp";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fflush and fclose run even after a short write, so an opened file is always closed; ok stays
    // false once any step fails.
    ok = f && std::fflush(f) == 0 && ok;
    ok = f && std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        error = "cannot write " + path;
        return false;
    }
    return true;
}
