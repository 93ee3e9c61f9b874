/*
 * Draws the title menu each tick and acts on a confirm press. titleMenuScene advances
 * gs.gameCycle, clamps gs.menuCursor to rows 1..7, draws the background and the screen for the
 * selected row, and only then reads input and runs the screen effects. Rows are numbered from 1,
 * and that number picks the titleRows entry, the label in memoTexto and the description lines.
 * Confirming sets a sound request and either starts fighter selection for a game mode or requests
 * the row's scene, with an options screen where the row names one.
 */
#include "menus/title_menu.h"

#include <cmath>
#include <string>

#include "fight/fighter_setup.h"
#include "menus/menu_input.h"
#include "menus/menu_texts.h"
#include "menus/mode_menu.h"
#include "menus/options_screens.h"
#include "platform/gfx.h"
#include "render/banner_box.h"
#include "render/screen_effects.h"
#include "render/sprites.h"
#include "render/text.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/presentation.h"

namespace {

using options::black;
using options::depth;
using options::white;

// Bounds both the titleRows table and the cursor clamp in titleMenuScene.
constexpr u8 rowCount = 7;
constexpr Rgb grey{150, 150, 150};

// Where confirming a title row leads: a scene, or a game mode's fighter selection; rows
// with neither are modes without content.
struct TitleRow {
    std::string_view scene;
    std::string_view optionsScreen;
    int gameMode = 0;
};
// Indexed by row minus 1. Row 3 confirms into fighter selection. Rows 4 and 5 name nothing, so
// confirming them only sets sound 18.
constexpr TitleRow titleRows[rowCount] = {
    {"ONLINE", ""},
    {"VS-SELECAO-JOG", ""},
    {"", "", trainingMode},
    {"", ""},
    {"", ""},
    {"CONFIGURACOES", "OPCOES-ABERTURA"},
    {"SAIR-DO-JOGO", ""},
};

// Sets the colour and then emits the vertex at the menu's shared depth. Colour components are
// narrowed to float for color4f.
void vertex(f64 r, f64 g, f64 b, f64 a, f64 x, f64 y) {
    gfx().color4f(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
                  static_cast<float>(a));
    gfx().vertex3d(x, y, depth);
}

// A sky-blue field fading to slate, crossed by a dark slanted band with a rosy one on it.
void drawBackground() {
    // With nothing presented, neither the GL state nor any geometry is touched.
    if (!presenting()) return;
    gfx().disable(GL::TEXTURE_2D);
    gfx().disable(GL::LIGHTING);
    gfx().enable(GL::BLEND);
    drawGradientQuad({77, 153, 230}, {26, 51, 77}, 'H', -5, 2, 5, -4, depth, 255);
    // First quad: a dark band at alpha 0.7, spanning x -3.6..-1.4 at the top (y 2) and -2.1..0.1
    // at the bottom (y -4). Second quad: a slightly narrower rosy band whose alpha falls from 0.7
    // at the top to 0.3 at the bottom.
    gfx().begin(GL::QUADS);
    vertex(0, 0, 0, 0.7, -3.6, 2);
    vertex(0, 0, 0, 0.7, -1.4, 2);
    vertex(0, 0, 0, 0.7, 0.1, -4);
    vertex(0, 0, 0, 0.7, -2.1, -4);
    vertex(0.8, 0.6, 0.6, 0.7, -3.5, 2);
    vertex(0.8, 0.6, 0.6, 0.7, -1.5, 2);
    vertex(0.5, 0.3, 0.3, 0.3, 0, -4);
    vertex(0.5, 0.3, 0.3, 0.3, -2, -4);
    gfx().end();
}

void drawRowLabel(int i, f64 scale, u8 alpha, Rgb colour) {
    // Row i shifts 0.1 right and 0.4 down per row: row 1 sits at (-3.1, 1.1), row 7 at (-2.5,
    // -1.3). A black copy offset by (+0.01, -0.01) is drawn first as a shadow.
    const std::string_view label = memoTexto[static_cast<std::size_t>(i - 1)];
    drawText(label, "", "CENTRO", 0.1 * i - 3.19, 1.49 - 0.4 * i, depth, scale, scale, black, alpha,
             0);
    drawText(label, "", "CENTRO", 0.1 * i - 3.2, 1.5 - 0.4 * i, depth, scale, scale, colour, alpha,
             0);
}

void drawDescription(int r) {
    drawBanner(0, black, "", -5, -1.8, 5, -2.8, 100);
    drawSprite("ABERTURA", r + 1, "CENTRO", -2.5, -2.3, 0.8, 0.8, depth, "CENTRO", "", white, 255,
               0, 0, 1, 0, 1);
    for (int k = 1; k <= 3; ++k) {
        const std::string_view line = memoTexto[static_cast<std::size_t>(4 * r + 10 + k)];
        drawText(line, "", "CENTRO", -1.99, -1.91 - 0.18 * k, depth, 1.8, 1.8, black, 200, 0);
        drawText(line, "", "CENTRO", -2, -1.9 - 0.18 * k, depth, 1.8, 1.8, white, 255, 0);
    }
}

void drawScreen(int r) {
    // Spans y 1.5-0.4r to 1.4-0.4r, so for row 1 it runs 1.1..1.0, level with that row's label. A
    // thin white line is laid inside it.
    drawBanner(0, {0, 0, 30}, "", -5, 1.5 - 0.4 * r, 5, 1.4 - 0.4 * r, 40);
    drawBanner(0, white, "", -5, 1.48 - 0.4 * r, 5, 1.42 - 0.4 * r, 80);

    // gs.gameCycle runs 0..50, so cos and sin of the phase make roughly one turn per cycle. The
    // logo's width and height swell by up to 10% out of step with each other.
    const f64 breath = gs.gameCycle / 8;
    drawSprite("ABERTURA", 1, "CENTRO", 2, 0.5, 2.36 * (1 + 0.1 * std::cos(breath)),
               2.02 * (1 + 0.1 * std::sin(breath)), depth, "CENTRO", "", white, 255, 0, 0, 1, 0, 1);
    drawText(gs.versionText.view(), "CENTRO", "", 2.56, -0.66, depth, 1.2, 1.2, black, 255, 0);
    drawText(gs.versionText.view(), "CENTRO", "", 2.6, -0.65, depth, 1.2, 1.2, white, 255, 0);

    // The order matters: grey unselected rows first, then the description, then the selected label
    // last so it lies on top. The selected label's scale pulses between 3.1 and 3.5.
    for (int i = 1; i <= rowCount; ++i)
        if (i != r) drawRowLabel(i, 3, 80, grey);
    drawDescription(r);
    drawRowLabel(r, 3.3 + 0.2 * std::cos(breath), 255, white);

    // Below the rows on the right: above them it would stand on the first row's label.
    const std::string prompt = options::hintText(1, "/BT1-bCONFIRMA");
    drawText(prompt, "", "CENTRO", 0.89, -1.56, depth, 1.5, 1.5, black, 200, 0);
    drawText(prompt, "", "CENTRO", 0.9, -1.55, depth, 1.5, 1.5, white, 255, 0);
}

void takeInput(int r) {
    // While a transition is running, no press is acted on and the cursor does not move.
    if (gs.transitionTimer() != 0) return;
    moveMenuCursors();
    const MenuSnapshot& now = gs.menuInput;
    const MenuSnapshot& prev = gs.menuInputPrev;
    // r was taken before moveMenuCursors ran, so a confirm acts on the row that was drawn this
    // tick, not the one the cursor just moved to.
    if (!pressed(now.button1, prev.button1)) return;
    // Sound 18 goes with every confirm. It is replaced by 19 only when a scene is requested;
    // game-mode rows return before that.
    gs.soundRequest = 18;
    const TitleRow& row = titleRows[r - 1];
    if (row.gameMode != 0) {
        startFighterSelection(row.gameMode);
        return;
    }
    if (row.scene.empty()) return;
    gs.soundRequest = 19;
    requestScene(row.scene);
    // Set after requestScene, and only for a row that names a screen.
    if (!row.optionsScreen.empty()) gs.optionsScreen = row.optionsScreen;
}

} // namespace

// The cursor is clamped before drawing, so a press past either end shows at the next tick.
void titleMenuScene() {
    // When presenting, depth testing is off and fragments with alpha at or below 0.2 are
    // discarded.
    gfx().loadIdentity();
    if (presenting()) {
        gfx().disable(GL::DEPTH_TEST);
        gfx().alphaFunc(GL::GREATER, 0.2f);
    }
    drawBackground();

    // The cycle wraps from 51 to 0, so it lasts 51 ticks.
    gs.gameCycle += 1;
    if (gs.gameCycle > 50) gs.gameCycle = 0;
    if (gs.menuCursor < 1) gs.menuCursor = 1;
    if (gs.menuCursor > rowCount) gs.menuCursor = rowCount;
    const int r = gs.menuCursor;

    // Drawing comes before input, so the frame always shows the row a press acts on.
    drawScreen(r);
    takeInput(r);
    runScreenEffects();
}
