// The look of the mode menu, shared by the menus drawn like it (the online menu): the
// drifting chita background, the heading, the wooden plates of the rows with arrows at
// the chosen one, the "VOLTAR" row and the button prompts. `cycle` (0..50) drives the
// drift and the chosen plate's sway; nothing here changes the game state.
#pragma once

#include <string_view>

#include "shell/game_state.h"

void drawChitaBackground(f64 cycle);
void drawMenuHeading(std::string_view text, f64 y, f64 size);
// A plate grows with a label longer than ten characters. A plate not chosen is faint;
// `plain` ones stand out more, for menus of many rows whose labels must be read at rest.
void drawMenuPlate(std::string_view label, f64 y, bool selected, f64 cycle, bool plain = false);
void drawMenuBackRow(f64 y, bool selected);
// The key of `button` and its hint, centred on y.
void drawMenuPrompt(int button, std::string_view hint, f64 y);
