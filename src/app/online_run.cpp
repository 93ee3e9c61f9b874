#include "app/online_run.h"

#include <algorithm>
#include <cstdio>

#include "app/frame.h"
#include "app/local_play.h"
#include "app/online_screens.h"
#include "app/online_settings.h"
#include "app/tick_loop.h"
#include "fight/fighter_setup.h"
#include "menus/options_menu.h"
#include "platform/keys.h"
#include "platform/udp_socket.h"
#include "platform/window.h"
#include "shell/game_state.h"
#include "shell/presentation.h"
#include "shell/scene_change.h"

namespace {

constexpr std::int64_t frameMs = 25;
// The end's message stays this long, or until a key.
constexpr std::int64_t messageMs = 3000;
// No tick for this long and the battle shows it waits for the peer.
constexpr std::int64_t stallMs = 300;

// The setup's session options; false with why when --net-sim is wrong.
bool sessionOptions(const OnlineSetup& setup, SessionOptions& out, std::string& error) {
    out = setup.session;
    return setup.netSim.empty() || parseNetConditions(setup.netSim, out.conditions, error);
}

// What the player is told when the session ends other than by their own choice.
std::string endTitle(const OnlineSession& s) {
    switch (s.end()) {
    case SessionEnd::Refused:
        return "CONEXÃO RECUSADA";
    case SessionEnd::Lost:
    case SessionEnd::Desync:
    case SessionEnd::PeerQuit:
    case SessionEnd::Busy:
        return s.endText();
    default:
        return "";
    }
}

// The name the host's room shows.
std::string playerName(const OnlineSetup& setup) {
    return setup.playerName.empty() ? "JOGADOR" : setup.playerName;
}

int exitStatus(SessionEnd end) {
    switch (end) {
    case SessionEnd::Lost:
    case SessionEnd::Desync:
    case SessionEnd::Refused:
    case SessionEnd::Busy:
        return 1;
    default:
        return 0;
    }
}

} // namespace

OnlineSetup onlineSetupFrom(const CommandLine& options) {
    OnlineSetup s;
    s.session.host = options.hostPort.has_value();
    s.session.port = s.session.host ? *options.hostPort : options.joinPort;
    if (!options.joinAddress.empty()) s.session.addresses = {options.joinAddress};
    s.session.inputDelay = options.inputDelay;
    s.session.recordPath = options.recordPath;
    s.netSim = options.netSim;
    s.ticks = options.ticks;
    // The player's online settings give the lobby --lobby does not, and the room's name.
    const OnlineSettings settings = loadOnlineSettings();
    s.lobby = options.lobby.empty() ? settings.lobby : options.lobby;
    s.playerName = settings.name;
    s.joinCode = options.joinCode;
    s.unlistedRoom = options.unlistedRoom;
    return s;
}

void returnToOfflinePlay(const GameState* own) {
    gs.onlineSession = 0;
    gs.rematchReady = {};
    if (own) copyPlayerSettings(gs, *own);
    if (!(gs.sceneName == "OPCOES")) leaveForTitle();
}

bool OnlineMode::QuitQuestion::key(std::uint8_t vk, const LocalControls& local) {
    if (!open) {
        if (vk == vk::Escape) open = true, cursor = 2;
        return false;
    }
    if (vk == vk::Up || vk == vk::Left) cursor = 1;
    if (vk == vk::Down || vk == vk::Right) cursor = 2;
    const bool confirm = vk == vk::Return || local.isButton(vk, 1);
    const bool back = vk == vk::Escape || local.isButton(vk, 2);
    if (confirm && cursor == 1) return true;
    if (back || confirm) open = false;
    return false;
}

OnlineMode::OnlineMode(OnlineSetup setup) : setup_(std::move(setup)) {}

bool OnlineMode::open(std::string& error) {
    SessionOptions so;
    addresses_ = localAddresses();
    if (addresses_.size() > 3) addresses_.resize(3);
    if (!sessionOptions(setup_, so, error)) return false;
    const std::string lobby = setup_.lobby.empty() ? builtInLobby() : setup_.lobby;
    if (!setup_.joinCode.empty()) {
        if (lobby.empty()) {
            error = "--join-code needs a lobby: --lobby HOST[:PORT]";
            return false;
        }
        search_ = std::make_unique<RoomSearch>();
        stage_ = Stage::Finding;
        return search_->open(lobby, setup_.joinCode, loopNowMs(), error);
    }
    if (!so.addresses.empty()) calling_ = so.addresses.front() + " : " + std::to_string(so.port);
    if (!openSession(so, error)) return false;
    if (!so.host) return true;
    if (!setup_.unlistedRoom) {
        beacon_ = std::make_unique<LanBeacon>();
        std::string why;
        if (!beacon_->open(why)) {
            std::fprintf(stderr, "torvel-arena: not found on the local network: %s\n", why.c_str());
            beacon_.reset();
        }
    }
    if (!lobby.empty()) {
        room_ = std::make_unique<HostedRoom>();
        if (!room_->open(lobby, !setup_.unlistedRoom, loopNowMs(), error)) return false;
    }
    announceRoom();
    return true;
}

// The room as the waiting host stands, to the lobby and the local network.
void OnlineMode::announceRoom() {
    const LobbyRoom room = waitingRoom(session_->port(), playerName(setup_));
    if (room_) room_->announce(room, loopNowMs());
    if (beacon_) beacon_->setRoom(room, loopNowMs());
}

bool OnlineMode::openSession(SessionOptions so, std::string& error) {
    session_ = std::make_unique<OnlineSession>();
    if (setup_.ticks) session_->setTickLimit(static_cast<std::uint32_t>(*setup_.ticks));
    return session_->open(so, error);
}

bool OnlineMode::pollWhileHostAlone() {
    session_->poll(loopNowMs());
    pollRoom();
    return session_->phase() != OnlineSession::Phase::Ended;
}

// The room is full from the moment a joiner is in the host's slot. Its code goes to the
// trace once the broker holds the room, so a joiner given it finds it.
void OnlineMode::pollRoom() {
    const bool full = session_->phase() != OnlineSession::Phase::Waiting;
    if (beacon_ && full) beacon_.reset();
    if (beacon_) beacon_->poll(loopNowMs());
    if (!room_) return;
    room_->poll(full, loopNowMs());
    if (room_->justAnnounced()) traceEvent("lobby code " + room_->code());
}

void OnlineMode::offerStart() {
    chooseGameMode(2);
    gs.onlineSession = 1;
    gs.rematchReady = {};
    session_->offerStart();
    announceRoom();
}

// Both sides pace their own frames: the side ahead stretches them.
RunMode OnlineMode::runModeFrom(const RunMode& base) const {
    RunMode m = base;
    m.pace = false;
    return m;
}

void OnlineMode::enter(TickLoop&) {
    deadline_ = loopNowMs();
    if (session_ && session_->phase() == OnlineSession::Phase::Ended) return;
    played_ = true;
    waitFrame_ = local_ ? local_->tick() : 1;
    controls_.capture();
    controls_.setHeld(heldKeys());
    if (!setup_.session.host) {
        own_ = std::make_unique<SavedState>();
        saveState(*own_);
    }
}

void OnlineMode::key(std::uint8_t vk, bool down) {
    if (stage_ == Stage::Message) {
        if (down) stage_ = Stage::Over;
        return;
    }
    controls_.setKey(vk, down);
    if (stage_ == Stage::Finding) {
        if (down && vk == vk::Escape) stage_ = Stage::Over;
        return;
    }
    // Before the start ESC gives up waiting.
    if (session_->phase() != OnlineSession::Phase::Playing) {
        if (down && vk == vk::Escape) session_->quit();
        return;
    }
    if (down && question_.key(vk, controls_)) session_->quit();
}

void OnlineMode::closed() {
    closed_ = true;
    if (stage_ == Stage::Message) stage_ = Stage::Over;
    if (stage_ == Stage::Session) session_->quit();
    if (stage_ == Stage::Finding) stage_ = Stage::Over;
}

FrameEnd OnlineMode::frame(TickLoop& loop) {
    if (stage_ == Stage::Finding) findRoom(loop);
    if (stage_ == Stage::Session) playFrame(loop);
    if (stage_ == Stage::Session && session_->phase() == OnlineSession::Phase::Ended)
        endSession(loop);
    if (stage_ == Stage::Message) return showMessage();
    if (stage_ == Stage::Finding) return {loopNowMs() + frameMs};
    return {stage_ == Stage::Session ? deadline_ : 0};
}

// The joiner by code: the lobby names the host's addresses, which the session then calls.
void OnlineMode::findRoom(TickLoop& loop) {
    const RoomSearch::Outcome outcome = search_->poll(loopNowMs());
    if (outcome == RoomSearch::Outcome::Searching) {
        loop.showScreen(waitFrame_++, [this] {
            if (presenting())
                drawSessionScreen("PROCURANDO PARTIDA", {"", "ESC CANCELA"}, setup_.joinCode);
        });
        return;
    }
    if (outcome == RoomSearch::Outcome::Failed) {
        const std::string& why = search_->failure();
        status_ = 1;
        return search_->refused() ? showFailure("CONEXÃO RECUSADA", why) : showFailure(why, "");
    }
    SessionOptions so;
    std::string error;
    sessionOptions(setup_, so, error);
    so.addresses = search_->room().addresses;
    so.port = search_->room().port;
    calling_ = so.addresses.front() + " : " + std::to_string(so.port);
    if (!openSession(so, error)) {
        status_ = 1;
        return showFailure("CONEXÃO PERDIDA", error);
    }
    stage_ = Stage::Session;
}

// A failure before any session: stderr and, in a window, a message for a few seconds.
void OnlineMode::showFailure(const std::string& title, const std::string& line) {
    std::fprintf(stderr, "torvel-arena: %s%s%s\n", title.c_str(), line.empty() ? "" : ": ",
                 line.c_str());
    stage_ = Stage::Over;
    if (!presenting()) return;
    messageTitle_ = title;
    messageLines_.clear();
    if (!line.empty()) messageLines_.push_back(line);
    messageUntil_ = loopNowMs() + messageMs;
    stage_ = Stage::Message;
}

void OnlineMode::playFrame(TickLoop& loop) {
    const std::int64_t now = loopNowMs();
    OnlineSession& session = *session_;
    session.poll(now);
    pollRoom();
    while (const std::optional<LinkEvent> link = session.nextEvent())
        interrupted_ = *link == LinkEvent::Interrupted;
    if (session.phase() == OnlineSession::Phase::Ended) return;

    if (session.phase() == OnlineSession::Phase::Playing) {
        if (playFrom_ == 0) playFrom_ = now;
        const long long tick = session.tick() + 1;
        loop.deliverScript(*this, tick);
        if (loop.runTick(tick, [&] { return session.frame(controls_.word(question_.open)); })) {
            rolledBack_.add(session.rolledBack());
            lastTickMs_ = now;
        } else if (interrupted_ || stalled(now)) {
            showFrozen();
        }
        session.afterFrame(loopNowMs());
    } else {
        loop.showScreen(waitFrame_++, [this] { drawWaiting(); });
    }

    deadline_ += frameMs + session.frameStretchMs();
    if (deadline_ < now - 4 * frameMs) deadline_ = now;
}

// No tick could run for a while though the link still speaks (the peer's inputs lost one
// way only): the battle stands still as well.
bool OnlineMode::stalled(std::int64_t nowMs) const {
    const bool limitReached = setup_.ticks && session_->tick() >= *setup_.ticks;
    return !limitReached && nowMs - std::max(lastTickMs_, playFrom_) >= stallMs;
}

// The picture of a battle waiting for its peer: the next tick shown without sound, then
// the state put back as it was.
void OnlineMode::showFrozen() {
    if (!presenting()) return;
    if (!beforeFrozen_) beforeFrozen_ = std::make_unique<SavedState>();
    saveState(*beforeFrozen_);
    RunMode frozen = runMode;
    frozen.silent = frozen.traceMuted = frozen.settingsHeld = true;
    {
        const RunModeScope still(frozen);
        frozen_ = true;
        TickInput none;
        none.session = true;
        advanceReplayedTick(none);
        frozen_ = false;
    }
    loadState(*beforeFrozen_);
}

void OnlineMode::drawWaiting() {
    if (!presenting()) return;
    if (session_->phase() == OnlineSession::Phase::Waiting) {
        std::vector<std::string> lines;
        for (const std::string& a : addresses_)
            lines.push_back(a + " : " + std::to_string(session_->port()));
        lines.push_back("");
        if (session_->joinsFailed() > 0)
            lines.insert(lines.end(), {"UMA TENTATIVA DE ENTRAR FALHOU", ""});
        if (room_ && !room_->reachable()) lines.insert(lines.end(), {"SERVIDOR INDISPONÍVEL", ""});
        lines.push_back("ESC CANCELA");
        drawSessionScreen("AGUARDANDO OPONENTE", lines, room_ ? room_->code() : "");
    } else {
        drawSessionScreen("CONECTANDO", {calling_, "", "ESC CANCELA"});
    }
}

void OnlineMode::drawOver() {
    if (stage_ != Stage::Session) return;
    if (frozen_) return drawFrozenNotice();
    drawLinkLine(session_->roundTripMs(), session_->rolledBack());
    if (question_.open) drawQuitQuestion(question_.cursor);
}

// The session is over: its traffic goes to --stats, the player is told why it ended
// (stderr, and a message for a few seconds in a window), and no tick of the play that
// follows is shot or dumped.
void OnlineMode::endSession(TickLoop& loop) {
    const OnlineSession& s = *session_;
    if (played_) {
        const double seconds =
            playFrom_ ? std::max<double>(1, loopNowMs() - playFrom_) / 1000.0 : 1.0;
        char line[400];
        std::snprintf(line, sizeof line,
                      "online: connected in %lld ms, sent %.0f bytes/s, received %.0f bytes/s, "
                      "rolled back at most %d ticks (p99 %d), %s, %llu datagrams from others, "
                      "%llu joins refused",
                      static_cast<long long>(s.connectMs()),
                      static_cast<double>(s.bytesSent()) / seconds,
                      static_cast<double>(s.bytesReceived()) / seconds, rolledBack_.most(),
                      rolledBack_.percentile(99), s.packetsDroppedText().c_str(),
                      static_cast<unsigned long long>(s.strangerDatagrams()),
                      static_cast<unsigned long long>(s.joinsRefused()));
        loop.outputs().addStatsLine(line);
        if (room_ || search_) {
            const std::uint64_t bad = room_ ? room_->badMessages() : search_->badMessages();
            loop.outputs().addStatsLine("lobby: " + std::to_string(bad) + " bad messages dropped");
        }
        loop.outputs().stopCounting();
    }
    if (room_) room_->withdraw();
    // A joiner by code finds the room taken: it was full by the time it called.
    const std::string title =
        search_ && s.end() == SessionEnd::Busy ? "PARTIDA CHEIA" : endTitle(s);
    const bool refused = s.end() == SessionEnd::Refused;
    if (!title.empty())
        std::fprintf(stderr, "torvel-arena: %s%s%s\n", title.c_str(), refused ? ": " : "",
                     refused ? s.endText().c_str() : "");
    status_ = exitStatus(s.end());
    stage_ = Stage::Over;
    if (title.empty() || !presenting()) return;
    messageTitle_ = title;
    messageLines_.clear();
    if (refused) messageLines_.push_back(s.endText());
    if (s.end() == SessionEnd::Desync && !s.replayPath().empty())
        messageLines_.push_back("O REPLAY DA PARTIDA FOI SALVO");
    messageUntil_ = loopNowMs() + messageMs;
    stage_ = Stage::Message;
}

FrameEnd OnlineMode::showMessage() {
    const std::int64_t now = loopNowMs();
    if (now >= messageUntil_) {
        stage_ = Stage::Over;
        return {};
    }
    drawSessionScreen(messageTitle_, messageLines_);
    return {now + frameMs};
}

// A session played in a window goes back to playing alone at the title (or the online
// menu over it); one that was only refused before its start leaves the host where it was.
void OnlineMode::leave(TickLoop&) {
    const bool offline = !closed_ && !windowIsHeadless();
    if (played_ && offline) returnToOfflinePlay(own_ ? &own_->game : nullptr);
    session_.reset();
}

PlayMode* OnlineMode::next() {
    return !closed_ && !windowIsHeadless() ? after_ : nullptr;
}
