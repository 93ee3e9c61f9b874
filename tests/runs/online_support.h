// What the online run tests share: ports of their own, the host's start-up choices, each
// side's scripted player, and the trace's session lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Ports of their own for each test process, so tests run side by side: eight of them,
// k from 0 to 7.
std::uint16_t testPort(int k);

// The host's start-up choices: characters 1 and 2, arena 1, "P1 VS P2", 640 x 480.
inline const std::string hostStartup = "2 tap 1\n4 tap 2\n6 tap 1\n8 tap 2\n10 tap 3\n12 tap 1\n";

// Each side's player from session tick `from`: walks in, punches and kicks, crouches and
// jumps, on a cycle of its own.
std::string playerScript(int from, int ticks, bool host);

// The trace's session lines both sides share: the link's interruptions are each side's
// own.
std::vector<std::string> netLines(const std::string& out);

std::vector<std::uint8_t> fileBytes(const std::string& path);

class BackgroundGame;
// The room code a host's trace names once the lobby holds its room (within 10 s); empty
// when it names none.
std::string lobbyCodeOf(BackgroundGame& host);
