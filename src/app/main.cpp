/*
 * Reads the command line and either answers an informational request and exits, or points the game
 * at its own folders and runs the game loop. A parse error is reported on stderr and exits with
 * status 2.
 */
#include <cstdio>

#include "app/command_line.h"
#include "app/game_loop.h"
#include "app/lan_discovery.h"
#include "app/online_lobby.h"
#include "app/online_settings.h"
#include "app/startup.h"
#include "platform/game_folders.h"

int main(int argc, char** argv) {
    CommandLine options;
    std::string error;
    if (!parseCommandLine(argc, argv, options, error)) {
        std::fprintf(stderr, "torvel-arena: %s\n", error.c_str());
        return 2;
    }
    if (options.version) {
        std::printf("torvel-arena %s\n", gameVersion);
        return 0;
    }
    if (options.help) {
        std::fputs(commandLineHelp(), stdout);
        return 0;
    }
    if (options.listRooms) {
        // The lobby comes from --lobby, else the saved online settings, else the build's default;
        // with none of these the room listing cannot start and exits 2.
        std::string lobby = options.lobby.empty() ? loadOnlineSettings().lobby : options.lobby;
        if (lobby.empty()) lobby = builtInLobby();
        if (lobby.empty()) {
            std::fprintf(stderr, "torvel-arena: --rooms needs a lobby: --lobby HOST[:PORT]\n");
            return 2;
        }
        return printOpenRooms(lobby);
    }
    if (options.listLanHosts) return printLanHosts();
    // Only the playing path sets the game folders, since every listing flag returns before this
    // line.
    useGameFolders(locateOwnGameFolders());
    return runGame(options);
}
