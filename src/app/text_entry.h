// A line of text the player types: from the keyboard (the window's text, with backspace,
// Return and ESC) or with a pad alone, on a grid of letters moved with the directions.
// Only characters the game's font draws are taken, letters in upper case, up to a length
// in characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a line may hold.
enum class EntryCharacters {
    Name,    // letters (accented too), digits, space and the font's punctuation
    Address, // letters, digits, '.', ':' and '-'
    Code,    // letters A..Z
};

// A cell of the letter grid: a character, or the grid's own "APAGA" or "OK".
struct GridCell {
    enum Kind { Character, Erase, Done } kind = Character;
    char32_t character = 0;
    std::string label; // UTF-8, as the cell shows it ("ESPAÇO" for the space)
};

class TextEntry {
  public:
    enum class State { Open, Confirmed, Cancelled };

    TextEntry() = default;
    TextEntry(EntryCharacters characters, std::size_t maxLength, std::string initial = "");

    // The window's text (UTF-8): each character the line may hold is upper-cased and
    // added while there is room; others are dropped.
    void type(std::string_view text);
    void erase();
    void confirm() { state_ = State::Confirmed; }
    void cancel() { state_ = State::Cancelled; }

    // The pad: the grid's cursor moves (wrapping round), button 1 takes the cell under
    // it, button 2 erases the last character, or cancels an empty line.
    void move(int columns, int rows);
    void press();
    void back();

    const std::string& text() const { return text_; }
    std::size_t length() const;
    std::size_t maxLength() const { return maxLength_; }
    State state() const { return state_; }
    // A new round of typing on the same line, after its confirm was refused.
    void reopen() { state_ = State::Open; }

    // The grid's rows, shortest last ("APAGA" and "OK"), and the cursor on it.
    const std::vector<std::vector<GridCell>>& grid() const { return grid_; }
    int gridRow() const { return row_; }
    int gridColumn() const { return column_; }

  private:
    EntryCharacters characters_ = EntryCharacters::Name;
    std::size_t maxLength_ = 16;
    std::string text_;
    State state_ = State::Open;
    std::vector<std::vector<GridCell>> grid_;
    int row_ = 0, column_ = 0;
};

// The character a line of `characters` takes for code point `cp` (upper-cased), or 0
// when it takes none.
char32_t enteredCharacter(char32_t cp, EntryCharacters characters);
// The character a key stands for where no window types it (a script's keys): letters,
// digits, the space, the period and the colon; 0 for other keys.
char32_t scriptKeyCharacter(std::uint8_t vk);
