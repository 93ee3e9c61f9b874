// The online menu, a mode of the loop outside the game state, reached from the title's
// "ONLINE" scene: host a game ("CRIAR PARTIDA"), join one by its room code, from the
// lobby's open rooms, from the local network or by its address, and the online
// settings. Its frames count on from live play's ticks (for --script and --shot) at 40 a
// second; every session it opens comes back to it, in a window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/local_controls.h"
#include "app/online_directory.h"
#include "app/online_run.h"
#include "app/online_settings.h"
#include "app/play_mode.h"
#include "app/text_entry.h"

class LocalPlay;

class OnlineMenu : public PlayMode {
  public:
    OnlineMenu(const CommandLine& options, LocalPlay& local, OnlineDirectory& directory);
    ~OnlineMenu() override;

    // The host went back to the mode menu before its match: its session is given up.
    void hostingGivenUp() { hostingGivenUp_ = true; }
    // The worst exit status of the sessions it opened (OnlineMode::status).
    int status() const { return status_; }

    void enter(TickLoop& loop) override;
    void leave(TickLoop& loop) override;
    bool over() const override;
    void key(std::uint8_t vk, bool down) override;
    void text(const std::string& typed) override;
    void closed() override { closed_ = true; }
    FrameEnd frame(TickLoop& loop) override;
    PlayMode* next() override;

    enum class Screen { Main, Entry, List, Settings, Message, Waiting };
    enum class Move { None, Up, Down, Left, Right, Confirm, Back };

  private:
    enum class EntryFor { Address, Code, Name, Lobby };

    void act(Move m);
    void actOnMain(Move m);
    void actOnList(Move m);
    void actOnSettings(Move m);
    void actOnEntry(Move m);
    void afterEntry();
    void readPad();
    void openEntry(EntryFor purpose);
    void openList(OnlineList list);
    void closeList();
    void choose(std::size_t row);
    void take(const OnlineTarget& target);
    void join(const std::vector<std::string>& addresses, std::uint16_t port);
    void joinByCode(const std::string& code);
    void hostGame();
    OnlineSetup sessionSetup(bool host) const;
    bool openSession(OnlineSetup setup);
    void tell(const std::string& title, const std::vector<std::string>& lines, Screen back);
    void save();
    void syncTextInput();
    void draw() const;
    // Neither the settings nor the build name a lobby.
    std::string lobby() const;
    bool noLobby() const;

    const CommandLine& options_;
    LocalPlay& local_;
    OnlineDirectory& directory_;
    OnlineSettings settings_;
    LocalControls controls_;
    InputSnapshot pad_{};
    bool scripted_ = false, textInput_ = false, closed_ = false, hostingGivenUp_ = false;
    bool hosting_ = false;
    std::unique_ptr<OnlineMode> session_;
    PlayMode* next_ = nullptr;
    int status_ = 0;
    long long frame_ = 1;
    std::int64_t deadline_ = 0;
    int cycle_ = 0;

    Screen screen_ = Screen::Main;
    int mainCursor_ = 0, listCursor_ = 0, settingsCursor_ = 0;
    TextEntry entry_;
    EntryFor entryFor_ = EntryFor::Address;
    OnlineList list_ = OnlineList::Rooms;
    std::size_t pendingRow_ = 0;
    std::string messageTitle_;
    std::vector<std::string> messageLines_;
    Screen messageBack_ = Screen::Main;
};
