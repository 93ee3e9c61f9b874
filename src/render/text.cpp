/*
 * Draws strings as textured quads cut from a font texture laid out as one row of equal glyph
 * cells. glyphIndex turns a code point into a cell index, and drawText and drawWavyText each pass
 * drawString the texture, cell width and font number of their own font. drawString moves the start
 * point for the alignment and then emits one quad per code point. Each glyph is 0.1·sx wide and
 * 0.1·sy tall and can be tilted about its own centre.
 */
#include "render/text.h"

#include <utility>

#include "assets/textures.h"
#include "platform/gfx.h"
#include "platform/utf8.h"
#include "shell/presentation.h"

namespace {

// This loop ends only because nextCodePoint moves i past one code point on each call. The count
// sets the string's width for alignment.
std::size_t codePointCount(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) nextCodePoint(text, i);
    return n;
}

// Punctuation takes cells 36 to 48 in this order, and the accented capitals take cells 49 to 58.
constexpr std::u32string_view punctuation = U"!$%()+,-./:=?";
constexpr std::u32string_view accented = U"ÁÂÃÉÊÓÔÕÇÍ";

// Capitals the fonts lack are drawn as their plain letter.
int drawnGlyph(char32_t cp, int font) {
    constexpr std::pair<char32_t, char32_t> plain[] = {{U'Ú', U'U'}, {U'À', U'A'}, {U'Ü', U'U'}};
    for (const auto& [accented, letter] : plain)
        if (cp == accented) return glyphIndex(letter, font);
    return glyphIndex(cp, font);
}

struct FontStrip {
    u32 texture;
    f64 cell; // width of one glyph cell, in texture units
    int font;
};

void drawString(const FontStrip& strip, bool wavy, std::string_view text, std::string_view hAlign,
                std::string_view vAlign, f64 x, f64 y, f64 z, f64 sx, f64 sy, Rgb colour, u8 alpha,
                f64 angle) {
    // Nothing is bound or drawn unless presenting() is true.
    if (!presenting()) return;
    gfx().bindTexture(strip.texture);
    gfx().enable(GL::TEXTURE_2D);
    gfx().enable(GL::BLEND);
    gfx().disable(GL::LIGHTING);
    gfx().alphaFunc(GL::GREATER, 0.0f);

    // ESQ moves x left by the whole string width, so the text ends at x. CENTRO moves it by half
    // that width. For 4 code points with sx 1, that is 0.4 or 0.2.
    const f64 n = static_cast<f64>(codePointCount(text));
    if (hAlign == "ESQ")
        x -= 0.1 * sx * n;
    else if (hAlign == "CENTRO")
        x -= 0.05 * sx * n;
    // By default the top edge is at y. CENTRO centres the glyphs vertically on y, and CIMA puts
    // their bottom edge at y.
    if (vAlign == "CENTRO")
        y += 0.05 * sy;
    else if (vAlign == "CIMA")
        y += 0.1 * sy;

    gfx().color4ub(colour.r, colour.g, colour.b, alpha);
    std::size_t at = 0;
    // i counts every code point from 1, spaces and glyphs with no cell included, because continue
    // still runs ++i. Skipped characters therefore keep their slot and leave a gap.
    for (int i = 1; at < text.size(); ++i) {
        const char32_t cp = nextCodePoint(text, at);
        const int g = drawnGlyph(cp, strip.font);
        if (cp == U' ' || g < 0) continue;
        const f64 u0 = strip.cell * g, u1 = u0 + strip.cell;
        const f64 x0 = x + 0.1 * sx * (i - 1), x1 = x + 0.1 * sx * i;
        const f64 top = y, bottom = y - 0.1 * sy;
        const f64 cx = (x0 + x1) / 2, cy = (top + bottom) / 2;
        // In wavy text, odd positions tilt by −angle and even positions by +angle, so the first
        // glyph gets −angle. Plain text tilts every glyph the same way.
        const f64 tilt = wavy && i % 2 == 1 ? -angle : angle;
        // An upright glyph needs no turn about its centre.
        const bool turned = tilt != 0;
        // The glyph is moved to the origin, turned about z and moved back, so it spins about its
        // own centre. The pop restores the matrix for the next glyph.
        if (turned) {
            gfx().pushMatrix();
            gfx().translated(cx, cy, z);
            gfx().rotated(tilt, 0, 0, 1);
            gfx().translated(-cx, -cy, -z);
        }
        gfx().begin(GL::QUADS);
        // v = 1 maps to the quad's top edge and v = 0 to its bottom edge.
        gfx().texCoord2d(u0, 1);
        gfx().vertex3d(x0, top, z);
        gfx().texCoord2d(u1, 1);
        gfx().vertex3d(x1, top, z);
        gfx().texCoord2d(u1, 0);
        gfx().vertex3d(x1, bottom, z);
        gfx().texCoord2d(u0, 0);
        gfx().vertex3d(x0, bottom, z);
        gfx().end();
        if (turned) gfx().popMatrix();
    }
}

} // namespace

// Returns −1 for any code point without a cell, and drawString skips those. Lowercase has cells
// only for a to e, plus f in font 1.
int glyphIndex(char32_t cp, int font) {
    if (cp >= U'A' && cp <= U'Z') return static_cast<int>(cp - U'A');
    if (cp >= U'0' && cp <= U'9') return 26 + static_cast<int>(cp - U'0');
    if (auto p = punctuation.find(cp); p != std::u32string_view::npos)
        return 36 + static_cast<int>(p);
    if (auto p = accented.find(cp); p != std::u32string_view::npos) return 49 + static_cast<int>(p);
    if (cp >= U'a' && cp <= U'e') return 59 + static_cast<int>(cp - U'a');
    if (cp == U'f' && font == 1) return 64;
    return -1;
}

void drawText(std::string_view text, std::string_view hAlign, std::string_view vAlign, f64 x, f64 y,
              f64 z, f64 sx, f64 sy, Rgb colour, u8 alpha, f64 angle) {
    drawString({font1Texture, 0.01531, 1}, false, text, hAlign, vAlign, x, y, z, sx, sy, colour,
               alpha, angle);
}

void drawWavyText(std::string_view text, std::string_view hAlign, std::string_view vAlign, f64 x,
                  f64 y, f64 z, f64 sx, f64 sy, Rgb colour, u8 alpha, f64 angle) {
    drawString({font2Texture, 0.0156, 2}, true, text, hAlign, vAlign, x, y, z, sx, sy, colour,
               alpha, angle);
}
