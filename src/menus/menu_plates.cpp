/*
 * Draws the pieces of the mode-style menus from sprites and text at options::depth. The pieces are
 * the background, the heading, the row plates, the back row and the button prompts. Each text is
 * drawn twice, a dark copy offset right and down under a bright one, which gives it a shadow.
 * Plate widths follow the label's length in code points.
 */
#include "menus/menu_plates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "menus/options_screens.h"
#include "platform/utf8.h"
#include "render/sprites.h"
#include "render/text.h"

namespace {

using options::black;
using options::depth;
using options::white;

constexpr Rgb grey{150, 150, 150};

// Counts code points, not bytes, so "CONFIGURAÇÕES" counts 13.
f64 characters(std::string_view text) {
    return static_cast<f64>(decodeUtf8(text).size());
}

} // namespace

// The chita print drifts one tile to the left and down every 50 ticks.
void drawChitaBackground(f64 cycle) {
    drawGradientQuad({170, 70, 70}, {40, 20, 20}, 'V', -5, 2, 5, -4, depth, 255);
    // drift grows by one as the cycle goes from 0 to 50 and feeds the last four sprite arguments.
    const f64 drift = cycle / 50;
    drawSprite("ABERTURA", 14, "", -5, 2, 10, 6, depth, "", "", {255, 190, 170}, 80, 0, drift,
               drift + 10 / 1.6, drift, drift + 6 / 1.6);
}

void drawMenuHeading(std::string_view text, f64 y, f64 size) {
    drawWavyText(text, "CENTRO", "CENTRO", 0.02, y - 0.02, depth, size, size, black, 200, 0);
    drawWavyText(text, "CENTRO", "CENTRO", 0, y, depth, size, size, white, 255, 0);
}

void drawMenuPlate(std::string_view label, f64 y, bool selected, f64 cycle, bool plain) {
    // The plate holds ten characters and a margin of one.
    const f64 room = std::max<f64>(10, characters(label) + 1) / 10;
    if (!selected) {
        const u8 alpha = plain ? 220 : 100;
        // Sizes are relative to 1.05, so a plain plate drawn at 1.25 is 1.155 * room * 1.25 / 1.05
        // wide.
        const f64 size = plain ? 1.25 : 1.05;
        drawSprite("ABERTURA", 9, "CENTRO", 0, y, 1.155 * room * size / 1.05, 0.255 * size / 1.05,
                   depth, "CENTRO", "", grey, alpha, 0, 0, 1, 0, 1);
        drawWavyText(label, "CENTRO", "CENTRO", 0.01, y - 0.01, depth, size, size, black,
                     plain ? 200 : 50, 0);
        drawWavyText(label, "CENTRO", "CENTRO", 0, y, depth, size, size, plain ? white : grey,
                     alpha, 0);
        return;
    }
    // The chosen plate sways with cos(cycle / 8): its scale moves between 0.95 and 1.05 and its
    // text tilts up to 10 either way.
    const f64 wave = std::cos(cycle / 8);
    const f64 s = 1 + 0.05 * wave, size = 2.1 * s, tilt = 10 * wave;
    const f64 width = 2.31 * s * room;
    drawSprite("ABERTURA", 9, "CENTRO", 0, y, width, 0.51 * s, depth, "CENTRO", "", white, 255, 0,
               0, 1, 0, 1);
    drawWavyText(label, "CENTRO", "CENTRO", 0.02, y - 0.02, depth, size, size, black, 200, tilt);
    drawWavyText(label, "CENTRO", "CENTRO", 0, y, depth, size, size, white, 255, tilt);
    // Two arrows point at the chosen plate from both sides.
    const f64 arrowX = 1.155 * room + 0.445;
    drawSprite("ABERTURA", 45, "CENTRO", -arrowX, y, 0.4, 0.4, depth, "CENTRO", "", white, 255, 0,
               0, 1, 0, 1);
    drawSprite("ABERTURA", 46, "CENTRO", arrowX, y, 0.4, 0.4, depth, "CENTRO", "INV", white, 255, 0,
               0, 1, 0, 1);
}

void drawMenuBackRow(f64 y, bool selected) {
    if (!selected) {
        // An unchosen back row is small, grey and faint. The chosen one is drawn at 2.8 in white,
        // with a sprite at x = -1.2.
        drawText("VOLTAR", "CENTRO", "CENTRO", 0.02, y - 0.02, depth, 1.6, 1.6, black, 80, 0);
        drawText("VOLTAR", "CENTRO", "CENTRO", 0, y, depth, 1.6, 1.6, grey, 150, 0);
        return;
    }
    drawSprite("ABERTURA", 39, "CENTRO", -1.2, y, 0.5, 0.5, depth, "CENTRO", "", white, 255, 0, 0,
               1, 0, 1);
    drawText("VOLTAR", "CENTRO", "CENTRO", 0.02, y - 0.02, depth, 2.8, 2.8, black, 200, 0);
    drawText("VOLTAR", "CENTRO", "CENTRO", 0, y, depth, 2.8, 2.8, white, 255, 0);
}

void drawMenuPrompt(int button, std::string_view hint, f64 y) {
    // The prompt's text comes from options::hintText for the button and the hint, and is drawn
    // with a shadow at 1.5.
    const std::string text = options::hintText(button, hint);
    drawText(text, "CENTRO", "CENTRO", 0.01, y - 0.01, depth, 1.5, 1.5, black, 200, 0);
    drawText(text, "CENTRO", "CENTRO", 0, y, depth, 1.5, 1.5, white, 255, 0);
}
