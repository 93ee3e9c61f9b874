/*
 * Runs the current scene's per-frame handler. It looks up gs.sceneName in a fixed table that pairs
 * scene names with handler functions. The five debug scenes all share the startup-screen handler.
 */
#include "app/scene_dispatch.h"

#include <string_view>

#include "app/startup_screens.h"
#include "menus/configuration_menu.h"
#include "menus/mode_menu.h"
#include "menus/online_scene.h"
#include "menus/scene_menus.h"
#include "menus/selection_screens.h"
#include "menus/title_menu.h"
#include "menus/versus_presentation.h"
#include "shell/game_state.h"

namespace {

// A scene's name, spelled as gs.sceneName holds it, paired with the function that draws and steps
// that scene for one frame.
struct SceneEntry {
    std::string_view name;
    void (*handler)();
};

// "ERRO" has no handler: its frame is black and the tick writes the error text.
constexpr SceneEntry sceneTable[] = {
    {"DEBUG-PERSONAGEM", drawStartupScreen},   {"DEBUG-CENARIO", drawStartupScreen},
    {"DEBUG-MODO", drawStartupScreen},         {"DEBUG-DIFICULDADE", drawStartupScreen},
    {"DEBUG-RESOLUCAO", drawStartupScreen},    {"OPCOES", titleMenuScene},
    {"VS-SELECAO-JOG", modeMenuScene},         {"ONLINE", onlineScene},
    {"CONFIGURACOES", configurationMenuScene}, {"SELECAO-LUTADOR", fighterSelectionScene},
    {"SELECAO-CENARIO", arenaSelectionScene},  {"VS-APRESENTACAO", versusPresentationScene},
    {"BATALHA", battleSceneWithOptions},       {"VS-VITORIA", victorySceneWithMenu},
};

} // namespace

// Scans the table in order and calls the first handler whose name equals gs.sceneName. A name not
// in the table, such as "ERRO", runs nothing here.
void dispatchScene() {
    for (const SceneEntry& e : sceneTable) {
        if (gs.sceneName == e.name) {
            e.handler();
            return;
        }
    }
}
