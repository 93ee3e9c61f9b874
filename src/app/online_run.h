// An online session as a mode of the loop: the frames both sides play through at 40 a
// second (the side that runs ahead stretches its own), the local player's keys (the quit
// question stands in for the pause), the screens before the start, the frozen battle
// while the peer is late, and the message the session ends with.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/lan_discovery.h"
#include "app/local_controls.h"
#include "app/online_lobby.h"
#include "app/online_session.h"
#include "app/play_mode.h"
#include "app/rollback_tally.h"
#include "shell/saved_state.h"

class LocalPlay;

// What an online session is made from: the command line's --host, --join or --join-code,
// or the online menu's choices.
struct OnlineSetup {
    SessionOptions session;
    // --net-sim, read when the session opens.
    std::string netSim;
    // The session ends after this many ticks (--ticks).
    std::optional<long long> ticks;
    // The lobby, HOST[:PORT] (empty: the built-in one, if any); the room a joiner's code
    // names there; a host's room kept off the lists; the name a host's room shows.
    std::string lobby, joinCode;
    bool unlistedRoom = false;
    std::string playerName;
};
OnlineSetup onlineSetupFrom(const CommandLine& options);

class OnlineMode : public PlayMode {
  public:
    explicit OnlineMode(OnlineSetup setup);
    // Opens the session: the host listens, the joiner calls. False with why.
    bool open(std::string& error);
    // Where play goes on after the session, in a window: `mode`, whose frames count on
    // from `local`'s ticks.
    void returnsTo(LocalPlay& local, PlayMode& mode) { local_ = &local, after_ = &mode; }

    // The host, playing alone before the start: reads the session. False once it has
    // ended (a joiner refused): this mode then only tells the player.
    bool pollWhileHostAlone();
    // The host's start: the state in play (the versus presentation about to begin)
    // becomes session tick 0 of a "P1 VS P2" match online.
    void offerStart();
    // The exit status the session leaves: 1 when it was lost, out of sync or refused.
    int status() const { return status_; }

    RunMode runModeFrom(const RunMode& base) const override;
    void enter(TickLoop& loop) override;
    void leave(TickLoop& loop) override;
    bool over() const override { return stage_ == Stage::Over; }
    void key(std::uint8_t vk, bool down) override;
    void focusLost() override { controls_.releaseAll(); }
    void closed() override;
    FrameEnd frame(TickLoop& loop) override;
    void drawOver() override;
    PlayMode* next() override;

    // ESC asks "SAIR DO JOGO ?" over the running battle, which goes on for both players:
    // "SIM" ends the session for both, "NÃO" or ESC again closes the question.
    struct QuitQuestion {
        bool open = false;
        int cursor = 2;
        // True when the local player chose to leave.
        bool key(std::uint8_t vk, const LocalControls& local);
    };

  private:
    enum class Stage { Finding, Session, Message, Over };
    bool openSession(SessionOptions so, std::string& error);
    void findRoom(TickLoop& loop);
    void pollRoom();
    void announceRoom();
    void showFailure(const std::string& title, const std::string& line);
    void playFrame(TickLoop& loop);
    bool stalled(std::int64_t nowMs) const;
    void showFrozen();
    void drawWaiting();
    void endSession(TickLoop& loop);
    FrameEnd showMessage();

    const OnlineSetup setup_;
    std::unique_ptr<OnlineSession> session_;
    // The host's room in the lobby, or the joiner's search for one by its code.
    std::unique_ptr<HostedRoom> room_;
    std::unique_ptr<RoomSearch> search_;
    // The host's answer to searches on the local network.
    std::unique_ptr<LanBeacon> beacon_;
    LocalPlay* local_ = nullptr;
    PlayMode* after_ = nullptr;
    Stage stage_ = Stage::Session;
    // Set up when the session is played here (not when it only ends before its start).
    bool played_ = false;
    LocalControls controls_;
    QuitQuestion question_;
    bool frozen_ = false;
    // The link is silent (the session says when it stops and starts again).
    bool interrupted_ = false;
    bool closed_ = false;
    // The joiner plays by the host's settings and gets its own back afterwards.
    std::unique_ptr<SavedState> own_;
    // The state a frozen picture is drawn from, put back after it.
    std::unique_ptr<SavedState> beforeFrozen_;
    std::int64_t deadline_ = 0, playFrom_ = 0, lastTickMs_ = 0, messageUntil_ = 0;
    long long waitFrame_ = 1;
    RollbackTally rolledBack_;
    std::vector<std::string> addresses_; // ours, for the waiting screen
    std::string calling_;                // the joiner's host, "ADDRESS : PORT"
    std::string messageTitle_;
    std::vector<std::string> messageLines_;
    int status_ = 0;
};

// Back to playing alone, at the title: the session's marks are cleared and the joiner
// gets its own settings back (`own`, null for the host, whose settings the session used).
void returnToOfflinePlay(const GameState* own);
