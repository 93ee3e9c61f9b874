// The title, mode and configuration menus and the two selection screens, one tick at a
// time with the menu input or the fighters' own flags set by hand.
#include <gtest/gtest.h>

#include <string>

#include "menus/configuration_menu.h"
#include "menus/mode_menu.h"
#include "menus/selection_screens.h"
#include "menus/title_menu.h"
#include "test_support.h"

namespace {

using Scene = void (*)();

// The enumerators are in the same order as the pointer table in hold, so a Key's integer value is
// its index there; None is 0 and has no flag.
enum class Key { None, Up, Down, Left, Right, Button1, Button2 };

// Sets the flag of `key` among a device's up, down, left, right, button 1 and button 2.
void hold(Key key, u8& up, u8& down, u8& left, u8& right, u8& button1, u8& button2) {
    // Slot 0 is null so that Key::None sets nothing; reordering either Key or this array would
    // press the wrong flag.
    u8* flags[] = {nullptr, &up, &down, &left, &right, &button1, &button2};
    // Only sets one flag to 1 and never clears any; the callers zero every flag before calling.
    if (u8* flag = flags[static_cast<int>(key)]) *flag = 1;
}

// One tick of a scene with a key of the menu input newly pressed.
void tickMenu(Scene scene, Key key = Key::None) {
    // Both the previous and the current snapshot are zeroed, so the flag set below is set now and
    // clear before, which reads as a new press, and a key from an earlier tick cannot carry over
    // as held.
    gs.menuInputPrev = {};
    gs.menuInput = {};
    MenuSnapshot& m = gs.menuInput;
    hold(key, m.up, m.down, m.left, m.right, m.button1, m.button2);
    scene();
    // Clearing after the scene means a later call with no key sees neither a press nor a held key.
    gs.menuInput = gs.menuInputPrev = {};
}

// One tick of a scene with a key of fighter i's own flags newly pressed.
void tickFighter(Scene scene, int i, Key key) {
    // Both fighters are cleared, not only fighter i, so a flag left on the other fighter by an
    // earlier call is not read as held; the Prev fields are zeroed too so the press counts as new.
    for (int j = 1; j <= 2; ++j) {
        personagem& f = gs.fighter(j);
        f.inUp = f.inDown = f.inLeft = f.inRight = 0;
        f.inUpPrev = f.inDownPrev = f.inLeftPrev = f.inRightPrev = 0;
        f.inButtons = {};
        f.inButtonsPrev = {};
    }
    personagem& f = gs.fighter(i);
    // Buttons 1 and 2 go to slots 1 and 2 of inButtons; slot 0 is never set here.
    hold(key, f.inUp, f.inDown, f.inLeft, f.inRight, f.inButtons[1], f.inButtons[2]);
    // Unlike tickMenu, nothing is cleared after the scene; the next tickFighter call clears both
    // fighters first.
    scene();
}

// Every case starts from freshGame, with the column always 1 and the cursor on row 1 unless given.
void onScene(const char* scene, u8 cursor = 1) {
    freshGame();
    gs.sceneName = scene;
    gs.menuCursor = cursor;
    gs.menuColumn = 1;
    // The configuration scene opens on its opening sub-screen, the same one the title menu's row 6
    // sets in the title test; other scenes keep whatever optionsScreen freshGame leaves.
    if (gs.sceneName == "CONFIGURACOES") gs.optionsScreen = "OPCOES-ABERTURA";
}

// The mode menu's confirm, as the way into the fighter selection.
void selectionIn(u8 modeRow) {
    // Confirming a mode-menu row applies its reset of both fighters and its choice of who is
    // human, as the ModeMenu test checks.
    onScene("VS-SELECAO-JOG", modeRow);
    tickMenu(modeMenuScene, Key::Button1);
    // The confirm's timers and sound are cleared so later checks see only what the selection
    // screen itself requests.
    gs.effectTimers = {};
    gs.soundRequest = 0;
    // The scene is switched by hand, skipping the curtain ticks that would otherwise be needed.
    gs.sceneName = "SELECAO-LUTADOR";
}

} // namespace

TEST(TitleMenu, OnlineVsTrainingConfigurationAndQuitLeadSomewhere) {
    struct Case {
        u8 row;
        u8 sound;
        const char* next;
        const char* optionsScreen;
    } cases[] = {
        {1, 19, "ONLINE", ""},
        {2, 19, "VS-SELECAO-JOG", ""},
        {3, 19, "SELECAO-LUTADOR", ""},
        {4, 18, "", ""},
        {5, 18, "", ""},
        {6, 19, "CONFIGURACOES", "OPCOES-ABERTURA"},
        {7, 19, "SAIR-DO-JOGO", ""},
    };
    // Rows 4 and 5 expect a sound but no next scene, so for them the curtain timer stays 0 and the
    // scene is still OPCOES after the extra ticks.
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        onScene("OPCOES", c.row);
        tickMenu(titleMenuScene, Key::Button1);
        EXPECT_EQ(gs.soundRequest, c.sound);
        EXPECT_EQ(gs.nextScene, c.next);
        EXPECT_EQ(gs.optionsScreen, c.optionsScreen);
        // The curtain's first frame is drawn in the tick of the request.
        EXPECT_DOUBLE_EQ(gs.transitionTimer(), *c.next ? 29 : 0);
        // Fifteen more ticks with no key, ticks 2 through 16, give the curtain time to close and
        // the scene to switch.
        for (int tick = 2; tick <= 16; ++tick) tickMenu(titleMenuScene);
        EXPECT_EQ(gs.sceneName, *c.next ? c.next : "OPCOES");
        // Only row 7 sets quitRequested, and it is checked after the switch, not at the confirm.
        EXPECT_EQ(gs.quitRequested, c.row == 7 ? 1 : 0) << "the game ends at the switch";
        // Training: player 1 chooses both fighters; the dummy is not a player.
        EXPECT_EQ(gs.training.active, c.row == 3 ? 1 : 0);
        if (c.row == 3) {
            EXPECT_EQ(gs.gameMode, "TREINO");
            EXPECT_EQ(gs.fighter(1).isHuman, 1);
            EXPECT_EQ(gs.fighter(2).isHuman, 0);
        }
    }
    // A confirm while transitionTimer is nonzero (20 here) must request neither a scene nor a
    // sound.
    onScene("OPCOES", 2);
    gs.transitionTimer() = 20;
    tickMenu(titleMenuScene, Key::Button1);
    EXPECT_TRUE(gs.nextScene.empty()) << "a confirm under the curtain is ignored";
    EXPECT_EQ(gs.soundRequest, 0);
}

// A press past either end leaves the cursor past it for the rest of the tick (the lists
// clamp before drawing); the next tick puts it back.
TEST(MenuLists, CursorsStopAtBothEnds) {
    struct Case {
        const char* scene;
        Scene run;
        u8 rows;
    } cases[] = {
        {"OPCOES", titleMenuScene, 7},
        {"VS-SELECAO-JOG", modeMenuScene, 4},
        {"CONFIGURACOES", configurationMenuScene, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        onScene(c.scene, 1);
        // Up on row 1 tries to go above the top; the empty tick after lets the list clamp the
        // cursor back before the check.
        tickMenu(c.run, Key::Up);
        tickMenu(c.run);
        EXPECT_EQ(gs.menuCursor, 1);
        // The loop makes rows + 2 Down presses: for the title's 7 rows, r runs 1 to 9, nine
        // presses, which would reach row 10 without the stop.
        for (int r = 1; r < c.rows + 3; ++r) tickMenu(c.run, Key::Down);
        tickMenu(c.run);
        EXPECT_EQ(gs.menuCursor, c.rows);
        // One Up from the bottom must land on rows - 1, which shows the cursor was held at rows
        // and not left past it.
        tickMenu(c.run, Key::Up);
        tickMenu(c.run);
        EXPECT_EQ(gs.menuCursor, c.rows - 1);
    }
}

TEST(ModeMenu, EveryConfirmResetsBothFightersAndSetsWhoPlays) {
    struct Case {
        u8 row;
        u8 human1, human2;
        const char* next;
        u8 sound;
    } cases[] = {
        {1, 1, 0, "SELECAO-LUTADOR", 19},
        {2, 1, 1, "SELECAO-LUTADOR", 19},
        {3, 0, 0, "SELECAO-LUTADOR", 19},
        {4, 1, 1, "OPCOES", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        onScene("VS-SELECAO-JOG", c.row);
        // Timers and fighter fields start at values other than their defaults, so the checks after
        // the confirm show that every row, back included, resets them.
        gs.effectTimers[1] = 9;
        gs.knockOutTimer = 12;
        for (int i = 1; i <= 2; ++i) {
            personagem& f = gs.fighter(i);
            f.roundsWon = 2;
            f.characterChosen = 1;
            f.strengthChosen = 1;
            f.damageScale = 1.5;
            f.selectRow = 5;
        }
        tickMenu(modeMenuScene, Key::Button1);
        // Rows 1 to 3 lead to the fighter selection with one sound; row 4 goes back to the title
        // with another.
        EXPECT_EQ(gs.nextScene, c.next);
        EXPECT_EQ(gs.soundRequest, c.sound);
        EXPECT_EQ(gs.effectTimers[1], 0);
        EXPECT_EQ(gs.knockOutTimer, 0);
        // Who is human depends on the row: row 1 only fighter 1, rows 2 and 4 both, row 3 neither.
        EXPECT_EQ(gs.fighter(1).isHuman, c.human1);
        EXPECT_EQ(gs.fighter(2).isHuman, c.human2);
        for (int i = 1; i <= 2; ++i) {
            const personagem& f = gs.fighter(i);
            EXPECT_EQ(f.roundsWon, 0);
            EXPECT_EQ(f.characterChosen, 0);
            EXPECT_EQ(f.strengthChosen, 0);
            EXPECT_EQ(f.damageScale, 1.0);
            // The reset puts fighter 1 on column 2 and fighter 2 on column 3, both on row 2, at
            // posX -6 and 6.
            EXPECT_EQ(f.selectColumn, i == 1 ? 2 : 3);
            EXPECT_EQ(f.selectRow, 2);
            EXPECT_EQ(f.posX, i == 1 ? -6 : 6);
            EXPECT_EQ(f.showMarker, 1);
        }
    }
}

TEST(ModeMenu, Button2GoesBackWithVoltarMarked) {
    onScene("VS-SELECAO-JOG", 2);
    tickMenu(modeMenuScene, Key::Button2);
    EXPECT_EQ(gs.nextScene, "OPCOES");
    // Button 2 also moves the cursor to row 4, the back row, whatever row it was pressed on.
    EXPECT_EQ(gs.menuCursor, 4);
    EXPECT_EQ(gs.soundRequest, 20);
    // Ticks 2 to 15 are under the curtain; the 16th, below, is the tick of the switch, as in the
    // title test.
    for (int tick = 2; tick <= 15; ++tick) tickMenu(modeMenuScene);
    EXPECT_EQ(gs.menuCursor, 4) << "row 4 stays marked while the curtain closes";
    tickMenu(modeMenuScene);
    EXPECT_EQ(gs.sceneName, "OPCOES");
}

TEST(ConfigurationMenu, LeftAndRightChangeTheSettingsWithinTheirRanges) {
    struct Case {
        u8 row;
        // A member pointer lets one loop check settings of different names; shown is the value
        // expected after the presses and one more empty tick.
        u8 GameState::*setting;
        u8 start;
        Key key;
        int presses;
        u8 shown;
    } cases[] = {
        {1, &GameState::difficulty, 0, Key::None, 0, 1},
        {1, &GameState::difficulty, 4, Key::Right, 3, 5},
        {1, &GameState::difficulty, 2, Key::Left, 3, 1},
        {2, &GameState::roundTimeSetting, 2, Key::Right, 5, 4},
        {3, &GameState::roundsSetting, 2, Key::Right, 2, 3},
        {3, &GameState::roundsSetting, 2, Key::Left, 2, 1},
        {4, &GameState::damageLevel, 3, Key::Left, 1, 2},
        {5, &GameState::controlMode, 1, Key::Right, 4, 3},
        {8, &GameState::outlinesOn, 1, Key::Right, 1, 0},
        {8, &GameState::outlinesOn, 0, Key::Left, 1, 1},
        {9, &GameState::flashOn, 1, Key::Right, 2, 0},
        {10, &GameState::showCredits, 0, Key::Left, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " from " + std::to_string(c.start));
        onScene("CONFIGURACOES", c.row);
        gs.*c.setting = c.start;
        // Each press is its own tick with a fresh press; the empty tick after lets any clamp
        // happen before the check.
        for (int p = 0; p < c.presses; ++p) tickMenu(configurationMenuScene, c.key);
        tickMenu(configurationMenuScene);
        EXPECT_EQ(gs.*c.setting, c.shown);
    }
}

TEST(ConfigurationMenu, RowsHandOverToTheOptionSubScreens) {
    struct Case {
        u8 row;
        Key key;
        const char* screen;
        u8 cursor;
    } cases[] = {
        {6, Key::Button1, "CONFIGURAR-CONTROLES", 6},  {7, Key::Button1, "VOLUME", 1},
        {11, Key::Button1, "SALVAR-CONFIGURACOES", 1}, {3, Key::Button2, "SALVAR-CONFIGURACOES", 1},
        {2, Key::Button1, "OPCOES-ABERTURA", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        onScene("CONFIGURACOES", c.row);
        // keyAssignSlot starts at 7 so the row 6 case shows the controls screen starts again from
        // slot 1.
        gs.keyAssignSlot = 7;
        tickMenu(configurationMenuScene, c.key);
        EXPECT_EQ(gs.optionsScreen, c.screen);
        // Row 6 expects the cursor on 6, rows 7 and 11 and any Button 2 expect 1, and row 2's
        // Button 1 changes nothing and keeps cursor 2.
        EXPECT_EQ(gs.menuCursor, c.cursor);
        if (c.row == 6) {
            EXPECT_EQ(gs.keyAssignSlot, 1);
        }
        // inputLock is expected at 5 whenever the sub-screen changes and at 0 when it stays on the
        // opening screen.
        EXPECT_EQ(gs.inputLock, std::string(c.screen) == "OPCOES-ABERTURA" ? 0 : 5);
    }
}

// Under the curtain and behind a sub-screen the list takes no keys.
TEST(ConfigurationMenu, TheListTakesNoKeysUnderTheCurtainOrBehindASubScreen) {
    onScene("CONFIGURACOES", 1);
    gs.difficulty = 3;
    // A nonzero transitionTimer (10 here) must make both the setting change and the cursor move
    // ignored.
    gs.transitionTimer() = 10;
    tickMenu(configurationMenuScene, Key::Right);
    tickMenu(configurationMenuScene, Key::Down);
    EXPECT_EQ(gs.difficulty, 3);
    EXPECT_EQ(gs.menuCursor, 1);

    onScene("CONFIGURACOES", 1);
    gs.difficulty = 3;
    // With the VOLUME sub-screen open, the same Right goes to the volume instead of the list.
    gs.optionsScreen = "VOLUME";
    tickMenu(configurationMenuScene, Key::Right);
    EXPECT_EQ(gs.difficulty, 3) << "right raises the volume, not the difficulty";
    EXPECT_EQ(gs.musicVolume, -900);
}

TEST(FighterSelection, OnePlayerSteersAndConfirmsTheComputer) {
    // Mode row 1 makes fighter 1 human and fighter 2 the computer.
    selectionIn(1);
    // A tick with no key previews the cell under fighter 1's cursor, column 2 row 2 after the
    // reset.
    tickFighter(fighterSelectionScene, 1, Key::None);
    EXPECT_EQ(gs.fighter(1).character, 1) << "the cursor's cell is previewed";
    EXPECT_EQ(gs.fighter(2).characterChosen, 0);
    // A press on fighter 2's own flags does nothing while fighter 1 has not chosen.
    tickFighter(fighterSelectionScene, 2, Key::Button1);
    EXPECT_EQ(gs.fighter(2).characterChosen, 0) << "the computer's panel waits for player 1";

    tickFighter(fighterSelectionScene, 1, Key::Button1);
    EXPECT_EQ(gs.fighter(1).characterChosen, 1);
    EXPECT_EQ(gs.fighter(2).characterChosen, 0) << "one press confirms one fighter";
    EXPECT_EQ(gs.fighter(1).showMarker, 0);
    EXPECT_TRUE(gs.fighter(1).anim == "VITORIA-1" || gs.fighter(1).anim == "VITORIA-2");
    EXPECT_EQ(gs.soundRequest, 19);

    // After fighter 1's choice, fighter 1's Left moves fighter 2's cursor from column 3 to 2.
    tickFighter(fighterSelectionScene, 1, Key::Left);
    EXPECT_EQ(gs.fighter(2).selectColumn, 2) << "player 1 moves the computer's cursor";
    tickFighter(fighterSelectionScene, 1, Key::None);
    EXPECT_EQ(gs.fighter(2).character, 1);
    tickFighter(fighterSelectionScene, 1, Key::Button1);
    EXPECT_EQ(gs.fighter(2).characterChosen, 1);
    // Against the computer, confirming its character also marks its strength chosen.
    EXPECT_EQ(gs.fighter(2).strengthChosen, 1) << "no strength choice against the computer";
    EXPECT_EQ(gs.nextScene, "SELECAO-CENARIO");
    // The fighter selection expects the curtain timer at 49, where the menus' confirms expect 29.
    EXPECT_DOUBLE_EQ(gs.transitionTimer(), 49) << "the victory poses play before the curtain";
}

TEST(FighterSelection, AnEmptyCellPreviewsNobodyAndRefusesTheConfirm) {
    selectionIn(2);
    tickFighter(fighterSelectionScene, 1, Key::None);
    ASSERT_EQ(gs.fighter(1).character, 1);
    // Up from row 2 reaches row 1 at column 2, a cell that previews character 0.
    tickFighter(fighterSelectionScene, 1, Key::Up);
    tickFighter(fighterSelectionScene, 1, Key::None);
    EXPECT_EQ(gs.fighter(1).character, 0);
    tickFighter(fighterSelectionScene, 1, Key::Button1);
    EXPECT_EQ(gs.fighter(1).characterChosen, 0);
    EXPECT_EQ(gs.soundRequest, 0);
    // The cursor stops at the grid's edges.
    for (int p = 0; p < 3; ++p) tickFighter(fighterSelectionScene, 1, Key::Up);
    for (int p = 0; p < 6; ++p) tickFighter(fighterSelectionScene, 1, Key::Right);
    EXPECT_EQ(gs.fighter(1).selectRow, 1);
    EXPECT_EQ(gs.fighter(1).selectColumn, 4);
}

TEST(FighterSelection, TwoPlayersChooseAStrengthAndCancelOneStepAtATime) {
    selectionIn(2);
    // Player 2 confirms first, on the cell its reset put it on.
    tickFighter(fighterSelectionScene, 2, Key::Button1);
    ASSERT_EQ(gs.fighter(2).characterChosen, 1) << "player 2 may choose first";
    // Down presses stop at 1.5, and one Up from there gives 1.25.
    for (int p = 0; p < 4; ++p) tickFighter(fighterSelectionScene, 2, Key::Down);
    EXPECT_EQ(gs.fighter(2).damageScale, 1.5);
    tickFighter(fighterSelectionScene, 2, Key::Up);
    EXPECT_EQ(gs.fighter(2).damageScale, 1.25);
    tickFighter(fighterSelectionScene, 2, Key::Button1);
    EXPECT_EQ(gs.fighter(2).strengthChosen, 1);

    // Each Button 2 takes back one step: the strength first, then the character.
    tickFighter(fighterSelectionScene, 2, Key::Button2);
    EXPECT_EQ(gs.fighter(2).strengthChosen, 0);
    EXPECT_EQ(gs.fighter(2).characterChosen, 1) << "only the strength is taken back";
    tickFighter(fighterSelectionScene, 2, Key::Button2);
    EXPECT_EQ(gs.fighter(2).characterChosen, 0);
    EXPECT_EQ(gs.fighter(2).anim, "PARADO");
    EXPECT_EQ(gs.fighter(2).showMarker, 1);
    EXPECT_EQ(gs.fighter(2).damageScale, 1.25) << "the strength chosen stays";

    // Each player presses Button 1 twice, character then strength; player 1 had chosen nothing and
    // player 2's choices were all taken back, so both need both presses.
    for (int i = 1; i <= 2; ++i) {
        tickFighter(fighterSelectionScene, i, Key::Button1);
        tickFighter(fighterSelectionScene, i, Key::Button1);
    }
    EXPECT_EQ(gs.nextScene, "SELECAO-CENARIO");
}

TEST(ArenaSelection, OnlyTheTwoArenasCanBeConfirmed) {
    onScene("SELECAO-CENARIO");
    // One Down from the starting cell selects arena 4, a cell that has no arena.
    tickMenu(arenaSelectionScene, Key::Down);
    EXPECT_EQ(gs.arena, 4);
    // The confirm comes from a fighter's own button, not the menu input.
    tickFighter(arenaSelectionScene, 1, Key::Button1);
    EXPECT_TRUE(gs.nextScene.empty()) << "an empty cell";

    onScene("SELECAO-CENARIO");
    // Four Lefts push the cursor against the left edge; one Right then gives arena 2.
    for (int p = 0; p < 4; ++p) tickMenu(arenaSelectionScene, Key::Left);
    tickMenu(arenaSelectionScene, Key::Right);
    EXPECT_EQ(gs.arena, 2);
    // lightingVariant starts at 3 so the check below shows the confirm sets it to 1.
    gs.lightingVariant = 3;
    tickFighter(arenaSelectionScene, 2, Key::Button1);
    EXPECT_EQ(gs.nextScene, "VS-APRESENTACAO");
    EXPECT_EQ(gs.versusTimer, 150);
    EXPECT_EQ(gs.lightingVariant, 1);
    EXPECT_NE(gs.arenaLimitX2, 0) << "the arena is set up";
}
