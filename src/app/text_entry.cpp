/*
 * Keeps a line of typed text in upper case, filtered to the characters its set allows. Text
 * arrives from the window, from script keys, or from presses on the on-screen grid. Every path
 * ends in type or erase, and both act only while the entry is Open. type stops at maxLength
 * counted in code points, not bytes. The grid is built once in the constructor from the character
 * set, and move wraps the cursor over it.
 */
#include "app/text_entry.h"

#include <algorithm>

#include "platform/keys.h"
#include "platform/utf8.h"
#include "render/text.h"

namespace {

constexpr std::u32string_view letters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::u32string_view digits = U"0123456789";
constexpr std::u32string_view addressMarks = U".:-";

// A cell for one character, labelled with that character's own UTF-8, except the space, which is
// labelled with a word.
GridCell characterCell(char32_t c) {
    GridCell cell{GridCell::Character, c, ""};
    if (c == U' ')
        cell.label = "ESPAÇO";
    else
        appendCodePoint(cell.label, c);
    return cell;
}

// Rows of at most ten: the letters, then what else the line may hold, then the grid's
// own cells.
std::vector<std::vector<GridCell>> gridFor(EntryCharacters characters) {
    // Address lines add ".:-" and names add "-.!?" after the 26 letters. The result is split into
    // rows of ten: an address gives rows of 10, 10 and 9, and a name gives three rows of 10.
    std::u32string all(letters);
    if (characters == EntryCharacters::Address) all += std::u32string(addressMarks);
    if (characters == EntryCharacters::Name) all += U"-.!?";
    std::vector<std::vector<GridCell>> rows;
    auto addRows = [&rows](std::u32string_view chars) {
        for (std::size_t i = 0; i < chars.size(); i += 10) {
            rows.emplace_back();
            for (char32_t c : chars.substr(i, 10)) rows.back().push_back(characterCell(c));
        }
    };
    addRows(all);
    // Code lines take letters only, so they get no digit row.
    if (characters != EntryCharacters::Code) addRows(digits);
    if (characters == EntryCharacters::Name) addRows(U"ÁÂÃÉÊÍÓÔÕÇ");
    std::vector<GridCell> last;
    if (characters == EntryCharacters::Name) last.push_back(characterCell(U' '));
    last.push_back({GridCell::Erase, 0, "APAGA"});
    last.push_back({GridCell::Done, 0, "OK"});
    // The closing row holds the space (names only), APAGA and OK, so it is the grid's shortest
    // row.
    rows.push_back(std::move(last));
    return rows;
}

char32_t upperCase(char32_t cp) {
    // ASCII small letters are 0x20 above their capitals: 'a' (0x61) becomes 'A' (0x41).
    if (cp >= U'a' && cp <= U'z') return cp - 0x20;
    // Latin-1's small letters lie 0x20 above their capitals (but for the division sign).
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;
    return cp;
}

} // namespace

// The code point is upper-cased before the check, so a 'q' typed into a Code line is taken as 'Q'.
// Anything the set rejects returns 0, which type reads as nothing taken.
char32_t enteredCharacter(char32_t cp, EntryCharacters characters) {
    const char32_t c = upperCase(cp);
    const bool letter = letters.find(c) != std::u32string_view::npos;
    const bool digit = digits.find(c) != std::u32string_view::npos;
    bool taken = false;
    switch (characters) {
    case EntryCharacters::Code:
        taken = letter;
        break;
    case EntryCharacters::Address:
        taken = letter || digit || addressMarks.find(c) != std::u32string_view::npos;
        break;
    case EntryCharacters::Name:
        // The font's small letters are the buttons' pictures, not letters.
        taken = c == U' ' || (glyphIndex(c, 1) >= 0 && !(c >= U'a' && c <= U'z'));
        break;
    }
    return taken ? c : 0;
}

char32_t scriptKeyCharacter(std::uint8_t key) {
    // The key codes from vk::LetterA and from vk::Digit0 are treated as consecutive runs, so the
    // offset into the run gives the character.
    if (key >= vk::LetterA && key < vk::LetterA + 26) return U'A' + (key - vk::LetterA);
    if (key >= vk::Digit0 && key < vk::Digit0 + 10) return U'0' + (key - vk::Digit0);
    if (key == vk::Space) return U' ';
    if (key == vk::Period) return U'.';
    if (key == vk::Colon) return U':';
    return 0;
}

TextEntry::TextEntry(EntryCharacters characters, std::size_t maxLength, std::string initial)
    : characters_(characters), maxLength_(maxLength), grid_(gridFor(characters)) {
    // The initial text goes through the same filter and length limit as typed text, so stored text
    // that no longer fits is cleaned or cut.
    type(initial);
}

std::size_t TextEntry::length() const {
    std::size_t n = 0;
    // Counts code points by stepping nextCodePoint over the bytes, so "ESPAÇO" counts 6 although
    // it is 7 bytes.
    for (std::size_t i = 0; i < text_.size(); ++n) nextCodePoint(text_, i);
    return n;
}

void TextEntry::type(std::string_view text) {
    if (state_ != State::Open) return;
    // Room is checked before each character: once the line is full the rest is dropped, and
    // rejected characters take no room.
    for (std::size_t i = 0; i < text.size() && length() < maxLength_;) {
        const char32_t c = enteredCharacter(nextCodePoint(text, i), characters_);
        if (c != 0) appendCodePoint(text_, c);
    }
}

void TextEntry::erase() {
    if (state_ != State::Open || text_.empty()) return;
    // Back over the last character's continuation bytes to its first byte.
    std::size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
    // Erasing from the first byte removes a whole multi-byte letter such as 'Ç' in one step.
    text_.erase(end);
}

// Up and down keep the cursor above the same part of the row, whose length may differ.
void TextEntry::move(int columns, int rows) {
    // When the row changes, the column is mapped by its centre. Moving from column 8 of a 10-wide
    // row to a 3-wide row gives (2*8+1)*3/(2*10) = 51/20 = 2, the last cell.
    const int height = static_cast<int>(grid_.size());
    if (rows != 0) {
        const int before = static_cast<int>(grid_[row_].size());
        // The double modulo keeps negative steps in range: moving up from row 0 lands on the last
        // row.
        row_ = ((row_ + rows) % height + height) % height;
        const int after = static_cast<int>(grid_[row_].size());
        column_ = std::min(after - 1, (2 * column_ + 1) * after / (2 * before));
    }
    const int width = static_cast<int>(grid_[row_].size());
    column_ = ((column_ + columns) % width + width) % width;
}

void TextEntry::press() {
    // Relies on the cursor lying inside grid_, which move keeps by wrapping both row and column.
    const GridCell& cell = grid_[row_][column_];
    switch (cell.kind) {
    case GridCell::Character: {
        std::string c;
        appendCodePoint(c, cell.character);
        // A character cell goes through type, so it obeys the state, the filter and the length
        // limit just like window text.
        type(c);
        break;
    }
    case GridCell::Erase:
        erase();
        break;
    case GridCell::Done:
        confirm();
        break;
    }
}

void TextEntry::back() {
    if (text_.empty())
        cancel();
    else
        erase();
}
