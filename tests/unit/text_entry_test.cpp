// The typed line: what the keyboard's text puts in it, the pad's letter grid, the length
// limit and the characters each kind of line takes.
#include <gtest/gtest.h>

#include <string>

#include "app/text_entry.h"
#include "platform/keys.h"

namespace {

// One row of the typing table: the kind of line, its length limit, the text typed into it and the
// text expected to remain.
struct TypedCase {
    const char* name;
    EntryCharacters characters;
    std::size_t maxLength;
    const char* typed;
    const char* kept;
};

// The cursor onto the first cell whose label is `label`, by the directions alone.
bool moveTo(TextEntry& e, const std::string& label) {
    // Scans the grid the way a player would: left to right along a row, then on to the next row.
    // It gives up after 200 moves so that a label missing from the grid fails the assertion
    // instead of looping forever.
    for (int tries = 0; tries < 200; ++tries) {
        if (e.grid()[e.gridRow()][e.gridColumn()].label == label) return true;
        if (e.gridColumn() + 1 < static_cast<int>(e.grid()[e.gridRow()].size())) {
            e.move(1, 0);
        } else {
            // Jumping back to column 0 before stepping down makes each row scan from its first
            // cell. A plain downward move keeps the cursor's relative place in the row, so it
            // would skip cells on rows of other lengths.
            e.move(-e.gridColumn(), 0);
            e.move(0, 1);
        }
    }
    return false;
}

} // namespace

TEST(TextEntry, KeepsOnlyWhatTheLineTakesUpperCasedUpToItsLength) {
    const TypedCase cases[] = {
        {"name upper-cases plain and accented letters", EntryCharacters::Name, 16, "joão ção",
         "JOÃO ÇÃO"},
        {"name drops what the font lacks", EntryCharacters::Name, 16, "a_b*c#d~ü", "ABCD"},
        {"name keeps the font's punctuation", EntryCharacters::Name, 16, "x-1!?", "X-1!?"},
        {"name stops at its length", EntryCharacters::Name, 4, "ABCDEFG", "ABCD"},
        {"accents count as one character", EntryCharacters::Name, 3, "ÃÃÃÃ", "ÃÃÃ"},
        {"address keeps digits, dots, colons", EntryCharacters::Address, 21, "127.0.0.1:7000",
         "127.0.0.1:7000"},
        {"address drops spaces and accents", EntryCharacters::Address, 21, "my host.é:80",
         "MYHOST.:80"},
        {"code keeps letters alone", EntryCharacters::Code, 6, "ab1c-defgh", "ABCDEF"},
    };
    // SCOPED_TRACE tags any failure with the case's name. Each case also checks that typing alone
    // never closes the line.
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextEntry e(c.characters, c.maxLength);
        e.type(c.typed);
        EXPECT_EQ(e.text(), c.kept);
        EXPECT_EQ(e.state(), TextEntry::State::Open);
    }
}

// The starting text goes through the same filter as typing: "abcdefgh" on a six-letter Code line
// is upper-cased and cut to "ABCDEF".
TEST(TextEntry, TheStartingTextIsFilteredLikeTyping) {
    TextEntry e(EntryCharacters::Code, 6, "abcdefgh");
    EXPECT_EQ(e.text(), "ABCDEF");
}

// "Ç" is two bytes in UTF-8, so removing only its last byte would leave a broken string. One erase
// must therefore leave "A". A back on a non-empty line acts as an erase; only a back on an empty
// line cancels it.
TEST(TextEntry, EraseTakesWholeCharactersAndBackCancelsAnEmptyLine) {
    TextEntry e(EntryCharacters::Name, 16, "AÇ");
    e.erase();
    EXPECT_EQ(e.text(), "A");
    e.back();
    EXPECT_EQ(e.text(), "");
    EXPECT_EQ(e.state(), TextEntry::State::Open);
    e.back();
    EXPECT_EQ(e.state(), TextEntry::State::Cancelled);
    // Once cancelled, the line ignores typing until reopen() is called. After reopening, confirm()
    // closes it again with the typed text kept.
    e.type("X");
    EXPECT_EQ(e.text(), "") << "a closed line takes nothing";
    e.reopen();
    e.type("X");
    e.confirm();
    EXPECT_EQ(e.state(), TextEntry::State::Confirmed);
    EXPECT_EQ(e.text(), "X");
}

TEST(TextEntry, ThePadTypesFromTheGridAndEndsWithOk) {
    TextEntry e(EntryCharacters::Address, 21);
    // Address lines accept letters as well, so a "Z" cell exists in their grid. "APAGA" then
    // removes that last character, and "OK" confirms the line.
    for (const char* label : {"1", "2", ".", "7", ":", "Z"}) {
        ASSERT_TRUE(moveTo(e, label)) << label;
        e.press();
    }
    EXPECT_EQ(e.text(), "12.7:Z");
    ASSERT_TRUE(moveTo(e, "APAGA"));
    e.press();
    EXPECT_EQ(e.text(), "12.7:");
    ASSERT_TRUE(moveTo(e, "OK"));
    e.press();
    EXPECT_EQ(e.state(), TextEntry::State::Confirmed);
}

TEST(TextEntry, EachGridHoldsJustTheCharactersItsLineTakes) {
    for (EntryCharacters kind :
         {EntryCharacters::Name, EntryCharacters::Address, EntryCharacters::Code}) {
        // A limit of 30 is long enough that no grid cell is ever refused for length.
        TextEntry e(kind, 30);
        int erase = 0, done = 0;
        for (const auto& row : e.grid()) {
            EXPECT_LE(row.size(), 10u);
            for (const GridCell& cell : row) {
                erase += cell.kind == GridCell::Erase;
                done += cell.kind == GridCell::Done;
                // enteredCharacter returning the cell's own character means the line would keep it
                // unchanged. So the grid never offers a key that the line would drop or
                // upper-case.
                if (cell.kind == GridCell::Character) {
                    EXPECT_EQ(enteredCharacter(cell.character, kind), cell.character) << cell.label;
                }
            }
        }
        EXPECT_EQ(erase, 1);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(e.grid().back().back().kind, GridCell::Done);
    }
    TextEntry code(EntryCharacters::Code, 6);
    // The 26 letters fill rows of 10, 10 and 6 (A–J, K–T, U–Z), under the ten-cell row limit.
    EXPECT_EQ(code.grid().size(), 4u) << "26 letters in three rows, then APAGA and OK";
}

// Moving off an edge comes back on the other side; between rows of different lengths the
// cursor keeps to the same part of the row.
TEST(TextEntry, TheGridCursorWrapsAndKeepsItsPlaceAcrossShortRows) {
    // Trace from A at row 0, column 0. Left wraps to J, the end of the ten-letter first row. Up
    // wraps to the last row, and since J is in the right half it lands on OK. Up again reaches U–Z
    // at the matching place, Y. Two steps down pass OK and wrap to the first row at H. Three steps
    // right go I, J and wrap to A.
    TextEntry e(EntryCharacters::Code, 6);
    const auto under = [&e] { return e.grid()[e.gridRow()][e.gridColumn()].label; };
    e.move(-1, 0);
    EXPECT_EQ(under(), "J");
    e.move(0, -1);
    EXPECT_EQ(under(), "OK") << "the right half of the last row";
    e.move(0, -1);
    EXPECT_EQ(under(), "Y") << "the fifth of six, three quarters along";
    e.move(0, 2);
    EXPECT_EQ(under(), "H");
    e.move(3, 0);
    EXPECT_EQ(under(), "A");
    e.press();
    EXPECT_EQ(e.text(), "A");
}

// Letters and digits map to themselves. Period, Colon and Space map to their characters, and keys
// with no character, such as Return and Up, give 0.
TEST(TextEntry, ScriptKeysStandForLettersDigitsSpaceAndTheAddressMarks) {
    EXPECT_EQ(scriptKeyCharacter('Q'), U'Q');
    EXPECT_EQ(scriptKeyCharacter('7'), U'7');
    EXPECT_EQ(scriptKeyCharacter(vk::Period), U'.');
    EXPECT_EQ(scriptKeyCharacter(vk::Colon), U':');
    EXPECT_EQ(scriptKeyCharacter(vk::Space), U' ');
    EXPECT_EQ(scriptKeyCharacter(vk::Return), 0u);
    EXPECT_EQ(scriptKeyCharacter(vk::Up), 0u);
}
