#include "menus/online_scene.h"

#include "menus/menu_plates.h"
#include "platform/gfx.h"
#include "render/screen_effects.h"
#include "shell/game_state.h"
#include "shell/presentation.h"

void onlineScene() {
    gfx().loadIdentity();
    if (presenting()) {
        gfx().disable(GL::DEPTH_TEST);
        gfx().disable(GL::LIGHTING);
    }
    drawChitaBackground(gs.gameCycle);
    gs.gameCycle += 1;
    if (gs.gameCycle > 50) gs.gameCycle = 0;
    // 15: the curtain starts closed, and the switch comes at the next tick.
    if (gs.nextScene.empty()) requestScene("OPCOES", 15);
    runScreenEffects();
}
