// The online menu's screens, each a whole frame in the look of the mode menu (its
// background, plates, arrows and prompts); `cycle` (0..50) drives what sways.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/online_directory.h"
#include "app/text_entry.h"

// The rows as plates under `heading`, the last one "VOLTAR".
void drawOnlineMainScreen(std::string_view heading, std::span<const std::string_view> rows,
                          int cursor, int cycle);
// A line being typed, with the pad's letter grid under it.
void drawEntryScreen(std::string_view title, std::string_view prompt, const TextEntry& entry,
                     int cycle);

struct ListColumn {
    std::string_view title;
    double x, width; // where the column starts, and the room its cells shrink to
};
// The rows in columns under a title, seven at a time, the chosen one banded; the status
// under them, or in their place with the notes ("NENHUMA PARTIDA" when it is empty)
// when there is none.
void drawListScreen(std::string_view title, std::span<const ListColumn> columns,
                    const OnlineListView& view, const std::vector<std::string>& notes, int cursor,
                    int cycle);

struct SettingLine {
    std::string label, value;
    bool sideways = false; // changed with left and right: arrows beside the value
};
// The settings, one a row, then "VOLTAR".
void drawSettingsScreen(const std::vector<SettingLine>& lines, int cursor, int cycle);
