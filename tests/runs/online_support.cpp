/*
 * Builds the shared pieces of the online run tests from plain text and the standard library. It
 * picks the test ports and writes each side's input script as timed key events. It also filters a
 * game's trace down to the session lines both sides must print alike, reads a file whole for byte
 * comparison, and pulls a room code out of a running host's output.
 */
#include "online_support.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "app/lobby_room.h"
#include "game_runner.h"

std::uint16_t testPort(int k) {
    // The pid picks a block of eight ports and k a port within it, e.g. pid 12345 gives 20000 +
    // 2345 * 8 = 38760, plus k; the highest result, 59999, stays within 16 bits.
    return static_cast<std::uint16_t>(20000 + (getpid() % 5000) * 8 + k);
}

std::string playerScript(int from, int ticks, bool host) {
    std::ostringstream s;
    const char* forward = host ? "RIGHT" : "LEFT";
    const char* back = host ? "LEFT" : "RIGHT";
    // Cycles are 120 ticks apart and a cycle starts only if a full one fits before `ticks`, e.g.
    // from 20 with 900 ticks the last cycle starts at 740.
    for (int t = from; t + 120 < ticks; t += 120) {
        s << t << " down " << forward << "\n" << t + 30 << " up " << forward << "\n";
        s << t + 35 << " tap " << (host ? "Z" : "X") << "\n";
        s << t + 45 << " tap C\n" << t + 55 << " tap " << (host ? "X" : "Z") << "\n";
        s << t + 65 << " down DOWN\n" << t + 75 << " up DOWN\n";
        s << t + 80 << " tap UP\n" << t + 86 << " tap V\n";
        s << t + 95 << " down " << back << "\n" << t + 110 << " up " << back << "\n";
    }
    return s.str();
}

std::vector<std::string> netLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        // The leading space skips "net" at the start of a line, and the kept text starts at "net".
        const auto at = line.find(" net ");
        if (at == std::string::npos) continue;
        const std::string what = line.substr(at + 1);
        if (what != "net interrupted" && what != "net resumed") lines.push_back(what);
    }
    return lines;
}

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    // A file that cannot be opened reads as an empty vector.
    return {std::istreambuf_iterator<char>(f), {}};
}

std::string lobbyCodeOf(BackgroundGame& host) {
    if (!host.waitForOutput(" lobby code ", 10000)) return {};
    const std::string out = host.out();
    // Skips the 12 characters of " lobby code " and takes the code that follows.
    return out.substr(out.find(" lobby code ") + 12, roomCodeLength);
}
