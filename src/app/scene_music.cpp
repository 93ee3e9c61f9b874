/*
 * Chooses the music piece for the current scene and requests it when the choice changes.
 * sceneMusic maps scene names to pieces. askForSceneMusic compares that choice with gs.musicIndex
 * and acts only on a difference, so calling it every frame does not restart the same piece.
 */
#include "app/scene_music.h"

#include <string_view>

#include "assets/music_files.h"
#include "match/round_result.h"
#include "shell/game_state.h"

namespace {

constexpr std::string_view menuScenes[] = {
    "DEBUG-PERSONAGEM", "DEBUG-CENARIO",   "DEBUG-MODO",     "DEBUG-DIFICULDADE",
    "DEBUG-RESOLUCAO",  "OPCOES",          "VS-SELECAO-JOG", "CONFIGURACOES",
    "SELECAO-LUTADOR",  "SELECAO-CENARIO", "ONLINE",
};

// The round just ended (or ending) gives its winner the match.
bool matchDecided() {
    // Once the next scene is the victory screen, the match counts as decided whatever the timers
    // say.
    if (gs.nextScene == "VS-VITORIA") return true;
    // A round is over once a knockout or time-over timer is running or the result timer has passed
    // 15. The winner's won rounds plus this one must then reach roundsSetting. For example, with
    // roundsSetting 2 and one round already won, 1 + 1 >= 2, so the match is decided.
    const bool roundOver = gs.knockOutTimer > 0 || gs.timeOverTimer > 0 || gs.resultTimer > 15;
    const int winner = roundWinner();
    return roundOver && winner != 0 && gs.fighter(winner).roundsWon + 1 >= gs.roundsSetting;
}

u8 arenaTheme() {
    return gs.arena == 2 ? piece::casa : piece::patio;
}

} // namespace

SceneMusic sceneMusic() {
    const std::string_view scene = gs.sceneName.view();
    for (std::string_view s : menuScenes)
        if (scene == s) return {true, piece::menus};
    if (scene == "VS-APRESENTACAO") return {true, piece::versus};
    // In battle, the arena theme falls silent as soon as the match is decided.
    if (scene == "BATALHA") return {true, matchDecided() ? piece::none : arenaTheme()};
    if (scene == "VS-VITORIA") return {true, piece::victory};
    if (scene == "ERRO") return {true, piece::none};
    // Scenes not listed return chooses false, so askForSceneMusic leaves the music as it is.
    return {};
}

void askForSceneMusic() {
    const SceneMusic m = sceneMusic();
    if (!m.chooses || m.piece == gs.musicIndex) return;
    gs.musicIndex = m.piece;
    // piece::none is stored as the index but sets no start request, which lets a silent scene
    // replace a playing piece.
    gs.musicStartRequest = m.piece != piece::none ? 1 : 0;
}
