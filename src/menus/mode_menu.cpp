/*
 * Draws the VS mode menu and takes its input each frame. The menu has three mode rows read from
 * memoTexto and a back row. Confirming a mode resets both fighters and opens fighter selection.
 * The back row or button 2 returns to "OPCOES". Input is ignored while the transition timer runs.
 */
#include "menus/mode_menu.h"

#include <cmath>
#include <string>

#include "fight/fighter_setup.h"
#include "menus/fight_stop.h"
#include "menus/menu_input.h"
#include "menus/menu_plates.h"
#include "menus/menu_texts.h"
#include "menus/options_screens.h"
#include "platform/gfx.h"
#include "render/screen_effects.h"
#include "render/sprites.h"
#include "render/text.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/presentation.h"

namespace {

// The cursor runs from 1 to 3 over the mode rows and is 4 on the back row.
constexpr u8 backRow = 4;

void drawModeRow(int i, bool selected) {
    drawMenuPlate(memoTexto[static_cast<std::size_t>(i + 7)], -0.5 * (i - 1), selected,
                  gs.gameCycle);
}

// Any confirm sets both fighters up for a new match and a fresh selection.
void resetFighters() {
    for (int i = 1; i <= 2; ++i) {
        resetForMatch(i);
        resetForRound(i);
        personagem& f = gs.fighter(i);
        // Fighter 1 starts at selection column 2 and fighter 2 at column 3, both on row 2,
        // standing at x = -6 and x = 6.
        f.selectColumn = i == 1 ? 2 : 3;
        f.selectRow = 2;
        f.anim = "PARADO";
        f.frame = 0;
        f.posX = i == 1 ? -6 : 6;
        f.characterChosen = 0;
        f.strengthChosen = 0;
        f.showMarker = 1;
        f.damageScale = 1.0;
    }
}

void confirm(int r) {
    if (r != backRow) {
        startFighterSelection(r);
        return;
    }
    stopFight();
    resetFighters();
    // A non-zero transition timer makes takeInput return early, so no further press is taken while
    // the scene changes.
    gs.transitionTimer() = 30;
    gs.soundRequest = 20;
    gs.nextScene = "OPCOES";
}

void takeInput(int r) {
    if (gs.transitionTimer() != 0) return;
    moveMenuCursors();
    const MenuSnapshot& now = gs.menuInput;
    const MenuSnapshot& prev = gs.menuInputPrev;
    if (pressed(now.button1, prev.button1)) {
        confirm(r);
    } else if (pressed(now.button2, prev.button2)) {
        gs.transitionTimer() = 30;
        gs.soundRequest = 20;
        // Unlike confirming the back row, button 2 stops no fight and resets no fighters.
        gs.menuCursor = backRow;
        gs.nextScene = "OPCOES";
    }
}

} // namespace

// Defined outside the unnamed namespace, so it can be called from elsewhere. The mode number goes
// unchanged to chooseGameMode.
void startFighterSelection(int mode) {
    stopFight();
    resetFighters();
    gs.transitionTimer() = 30;
    chooseGameMode(mode);
    gs.soundRequest = 19;
    gs.nextScene = "SELECAO-LUTADOR";
}

void modeMenuScene() {
    gfx().loadIdentity();
    if (presenting()) {
        gfx().disable(GL::DEPTH_TEST);
        gfx().disable(GL::LIGHTING);
    }
    drawChitaBackground(gs.gameCycle);
    // Clamps rather than wraps, so a cursor value outside 1..4 lands on the nearest row.
    if (gs.menuCursor < 1) gs.menuCursor = 1;
    if (gs.menuCursor > backRow) gs.menuCursor = backRow;
    const int r = gs.menuCursor;

    drawMenuHeading("VS", 1.3, 5);
    for (int i = 1; i <= 3; ++i) drawModeRow(i, i == r);
    drawMenuBackRow(-1.5, r == backRow);

    // The cycle counts from 0 to 50 and then wraps, the range drawMenuPlate and
    // drawChitaBackground expect.
    gs.gameCycle += 1;
    if (gs.gameCycle > 50) gs.gameCycle = 0;
    drawMenuPrompt(1, "/BT1-bCONFIRMA", -2.7);
    drawMenuPrompt(2, "/BT2-cCANCELA", -2.9);
    // Input is taken after drawing, so this frame still shows the row that was chosen before the
    // press.
    takeInput(r);
    runScreenEffects();
}
