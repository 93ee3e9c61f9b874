/*
 * Draws the online menu's screens, each a whole frame: beginFrame clears the screen and draws the
 * shared background, the screen's own parts follow, and endFrame adds the screenshot notice and
 * presents the window. Every text goes through shadowed and is first shrunk by fitting, so long
 * labels stay inside their plate, cell or column. `cycle` is passed to the background and plates
 * and also times the blinking entry cursor.
 */
#include "app/online_menu_draw.h"

#include <algorithm>
#include <cmath>

#include "app/frame.h"
#include "app/screenshot_notice.h"
#include "menus/menu_plates.h"
#include "menus/options_screens.h"
#include "platform/gfx.h"
#include "platform/utf8.h"
#include "platform/window.h"
#include "render/banner_box.h"
#include "render/text.h"
#include "shell/run_mode.h"

namespace {

constexpr f64 depth = -5;
constexpr Rgb white{255, 255, 255}, black{0, 0, 0}, gold{255, 220, 90}, grey{170, 170, 180};
constexpr Rgb plum{60, 20, 40}, amber{200, 140, 20};

// Counts decoded code points, not bytes, so an accented letter takes the room of one character.
f64 characters(std::string_view text) {
    return static_cast<f64>(decodeUtf8(text).size());
}

// The size at which `text` fits `width`, at most `size`.
f64 fitting(std::string_view text, f64 width, f64 size) {
    // Empty text counts as one character, so the division below never divides by zero. Example: 20
    // characters in width 6 at size 4 give min(4, 6 / 2) = 3.
    const f64 n = std::max<f64>(1, characters(text));
    return std::min(size, width / (0.1 * n));
}

void shadowed(std::string_view text, std::string_view hAlign, f64 x, f64 y, f64 size, Rgb colour,
              u8 alpha = 255) {
    // The black copy is drawn first, 0.02 right and down, so the coloured text lands over it as a
    // shadow.
    drawText(text, hAlign, "CENTRO", x + 0.02, y - 0.02, depth, size, size, black, alpha, 0);
    drawText(text, hAlign, "CENTRO", x, y, depth, size, size, colour, alpha, 0);
}

void beginFrame(int cycle) {
    gfx().clearColor(0, 0, 0, 0);
    gfx().clear(GL::COLOR_BUFFER_BIT | GL::DEPTH_BUFFER_BIT);
    gfx().loadIdentity();
    // With the depth test off, overlaps are settled by drawing order alone; the alpha test drops
    // fragments at 0.2 alpha or below.
    gfx().disable(GL::DEPTH_TEST);
    gfx().disable(GL::LIGHTING);
    gfx().enable(GL::ALPHA_TEST);
    gfx().alphaFunc(GL::GREATER, 0.2f);
    drawChitaBackground(cycle);
}

void endFrame() {
    // The notice is drawn last so it sits over the whole screen before the frame is shown.
    drawScreenshotNotice();
    windowPresent(runMode.capture, &frameControl.captureWidth, &frameControl.captureHeight);
}

void drawPrompts(std::string_view hint1, std::string_view hint2) {
    // An empty first hint leaves its slot blank; the second prompt is always drawn.
    if (!hint1.empty()) drawMenuPrompt(1, hint1, -2.75);
    drawMenuPrompt(2, hint2, -2.97);
}

// A heading that keeps within the screen.
void heading(std::string_view text) {
    drawMenuHeading(text, 1.3, fitting(text, 6, 4));
}

void drawGrid(const TextEntry& entry) {
    constexpr f64 left = -2.75, width = 5.5, top = -0.1, step = 0.4;
    const auto& grid = entry.grid();
    for (std::size_t r = 0; r < grid.size(); ++r) {
        const f64 y = top - step * static_cast<f64>(r);
        // Rows are laid out in ten slots of 0.55; only a short last row spreads its cells across
        // the whole width, e.g. four cells of 1.375 each. A short row that is not the last keeps
        // 0.55 cells and leaves its right side empty.
        const f64 cell =
            width /
            static_cast<f64>(grid[r].size() < 10 && r + 1 == grid.size() ? grid[r].size() : 10);
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            const GridCell& g = grid[r][c];
            const f64 x = left + cell * (static_cast<f64>(c) + 0.5);
            const bool chosen =
                static_cast<int>(r) == entry.gridRow() && static_cast<int>(c) == entry.gridColumn();
            drawBanner(0, chosen ? amber : plum, "", x - cell / 2 + 0.03, y + 0.17,
                       x + cell / 2 - 0.03, y - 0.17, chosen ? 230 : 150);
            // Cells that are not a single printable character (and the space) hold word labels, so
            // they start smaller.
            const bool word = g.kind != GridCell::Character || g.character == U' ';
            const f64 size = fitting(g.label, cell - 0.12, word ? 1.5 : 2);
            shadowed(g.label, "CENTRO", x, y, size, chosen ? white : grey);
        }
    }
}

} // namespace

void drawOnlineMainScreen(std::string_view title, std::span<const std::string_view> rows,
                          int cursor, int cycle) {
    beginFrame(cycle);
    heading(title);
    constexpr f64 top = 0.72, step = 0.45;
    // The last row is not drawn as a plate; its slot is the back row, chosen when `cursor` equals
    // the plate count. With four rows, plates stand at 0.72, 0.27 and -0.18 and the back row at
    // -0.73.
    const int plates = static_cast<int>(rows.size()) - 1;
    for (int i = 0; i < plates; ++i)
        drawMenuPlate(rows[static_cast<std::size_t>(i)], top - step * i, i == cursor, cycle, true);
    drawMenuBackRow(top - step * plates - 0.1, cursor == plates);
    drawPrompts("/BT1-bCONFIRMA", "/BT2-cCANCELA");
    endFrame();
}

void drawEntryScreen(std::string_view title, std::string_view prompt, const TextEntry& entry,
                     int cycle) {
    beginFrame(cycle);
    heading(title);
    shadowed(prompt, "CENTRO", 0, 0.85, fitting(prompt, 6.2, 1.4), gold);
    // The box holds the longest line at full size, or the screen's width; the line and a
    // cursor after it shrink to fit as it grows.
    constexpr f64 full = 2.6, room = 5.9;
    // Each character takes 0.1 of the size across, so half the box is 0.05 * 2.6 per character,
    // plus one for the cursor: a limit of 20 gives 2.73, while 30 would give 4.03 and is held to
    // 2.95.
    const f64 half = std::min(room / 2, 0.05 * full * static_cast<f64>(entry.maxLength() + 1));
    drawBanner(0, black, "", -half - 0.25, 0.62, half + 0.25, 0.2, 200);
    // At least eight cells are assumed, so short text keeps full size: seven characters give 5.9 /
    // 0.8, held to 2.6, while 29 give 5.9 / 3.0 = 1.97.
    const f64 cells = static_cast<f64>(std::max<std::size_t>(entry.length() + 1, 8));
    const f64 size = std::min(full, room / (0.1 * cells));
    // Starting half the width of the text plus cursor to the left centres both together.
    const f64 x = -0.05 * size * static_cast<f64>(entry.length() + 1);
    shadowed(entry.text(), "", x, 0.41, size, white);
    // The cursor shows for 12 of every 20 cycles, just after the last character.
    if (cycle % 20 < 12)
        shadowed("_", "", x + 0.1 * size * static_cast<f64>(entry.length()), 0.38, size, gold);
    drawGrid(entry);
    shadowed("TECLADO: ENTER CONFIRMA, ESC CANCELA", "CENTRO", 0, -2.5, 1.3, gold);
    drawPrompts("/BT1-bDIGITA", "/BT2-cAPAGA");
    endFrame();
}

void drawListScreen(std::string_view title, std::span<const ListColumn> columns,
                    const OnlineListView& view, const std::vector<std::string>& notes, int cursor,
                    int cycle) {
    beginFrame(cycle);
    heading(title);
    drawBanner(0, black, "", -3.3, 0.95, 3.3, -2.45, 140);
    for (const ListColumn& c : columns) shadowed(c.title, "", c.x, 0.78, 1.3, gold);
    // Seven rows at a time, the chosen one among them.
    constexpr int shown = 7;
    const int count = static_cast<int>(view.rows.size());
    // The window keeps the cursor on screen and never runs past the end: with 12 rows and the
    // cursor on 9, first is clamp(3, 0, 5) = 3, showing rows 3 to 9; with the cursor on 2 it is 0.
    const int first = std::clamp(cursor - shown + 1, 0, std::max(0, count - shown));
    for (int i = first; i < std::min(count, first + shown); ++i) {
        const f64 y = 0.45 - 0.36 * (i - first);
        if (i == cursor) drawBanner(0, amber, "", -3.25, y + 0.16, 3.25, y - 0.16, 220);
        const auto& cells = view.rows[static_cast<std::size_t>(i)].cells;
        // Cells beyond the last column are not drawn.
        for (std::size_t k = 0; k < cells.size() && k < columns.size(); ++k)
            shadowed(cells[k], "", columns[k].x, y, fitting(cells[k], columns[k].width, 1.4),
                     i == cursor ? white : grey);
    }
    if (count == 0) {
        const std::string status = view.status.empty() ? "NENHUMA PARTIDA" : view.status;
        shadowed(status, "CENTRO", 0, 0.1, fitting(status, 6, 2.4), white);
        for (std::size_t k = 0; k < notes.size(); ++k)
            shadowed(notes[k], "CENTRO", 0, -0.5 - 0.35 * static_cast<f64>(k),
                     fitting(notes[k], 6, 1.6), gold);
    } else if (!view.status.empty()) {
        shadowed(view.status, "CENTRO", 0, -2.2, 1.4, gold);
    }
    // With no rows there is nothing to enter, so the first prompt is left out.
    drawPrompts(count > 0 ? "/BT1-bENTRA" : "", "/BT2-cVOLTA");
    endFrame();
}

void drawSettingsScreen(const std::vector<SettingLine>& lines, int cursor, int cycle) {
    beginFrame(cycle);
    heading("CONFIGURAR");
    constexpr f64 top = 0.55, step = 0.5, valueX = -0.6;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SettingLine& l = lines[i];
        const f64 y = top - step * static_cast<f64>(i);
        const bool chosen = static_cast<int>(i) == cursor;
        drawBanner(0, chosen ? amber : plum, "", -3.2, y + 0.2, 3.2, y - 0.2, chosen ? 220 : 130);
        shadowed(l.label, "", -3.0, y, 1.8, chosen ? white : grey);
        // A sideways value gets less room and starts 0.35 further right, leaving space for the
        // marks either side of it.
        const f64 room = l.sideways ? 3.0 : 3.6;
        const f64 size = fitting(l.value, room, 1.8);
        const f64 x = l.sideways ? valueX + 0.35 : valueX;
        shadowed(l.value, "", x, y, size, chosen ? gold : white);
        if (l.sideways && chosen) {
            shadowed("d", "", valueX, y, 1.8, white);
            // The right mark follows the value's drawn width, 0.1 * size per character, plus a 0.1
            // gap.
            shadowed("e", "", x + 0.1 * size * characters(l.value) + 0.1, y, 1.8, white);
        }
    }
    // The back row takes index `lines.size()`, one slot past the last line and 0.1 lower.
    drawMenuBackRow(top - step * static_cast<f64>(lines.size()) - 0.1,
                    cursor == static_cast<int>(lines.size()));
    drawPrompts("/BT1-bCONFIRMA", "/BT2-cVOLTA");
    endFrame();
}
