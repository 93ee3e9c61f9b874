// Any bytes as a lobby room, as the broker or the local network may bring them: what reads
// writes a message that reads back to the same room.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/lobby_room.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<LobbyRoom> room = readLobbyRoom(data, size);
    if (!room) return 0;
    if (room->name.size() > 2 * roomNameLength || room->addresses.empty() ||
        room->addresses.size() > roomAddressCount)
        std::abort();
    const std::vector<std::uint8_t> once = writeLobbyRoom(*room);
    const std::optional<LobbyRoom> again = readLobbyRoom(once.data(), once.size());
    if (!again || writeLobbyRoom(*again) != once) std::abort();
    return 0;
}
