/*
 * Runs the online menu as a play mode: each frame delivers script keys, reads the pad, polls the
 * directory while a list or an answer is pending, then draws the current screen. Keys and pad
 * presses become Moves that act() routes to the handler of the current screen (main, list,
 * settings, text entry, message, waiting). Confirmed entries and chosen rows end in join,
 * joinByCode or hostGame, which build an OnlineSetup from the command line and saved settings and
 * open an OnlineMode session. Setting next_ ends the menu and hands the loop to that session or to
 * local play; a session returns here through enter(), which keeps its exit status.
 */
#include "app/online_menu.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/local_play.h"
#include "app/net_packets.h"
#include "app/online_lobby.h"
#include "app/online_menu_draw.h"
#include "app/online_run.h"
#include "app/online_screens.h"
#include "app/tick_loop.h"
#include "menus/mode_menu.h"
#include "menus/options_screens.h"
#include "platform/keys.h"
#include "platform/utf8.h"
#include "platform/window.h"
#include "shell/game_state.h"
#include "shell/presentation.h"
#include "shell/scene_change.h"

namespace {

// 25 ms per frame gives the menu its 40 frames a second.
constexpr std::int64_t frameMs = 25;
constexpr std::size_t codeLength = 6;
constexpr std::size_t maxAddress = 40;
// The host picks both fighters alone, as player 1 does against the computer; the match
// becomes "P1 VS P2" at its start.
constexpr int hostSelectionMode = 1;

// The order of these labels must match MainRow, which the cursor indexes as a row number.
constexpr std::array<std::string_view, 7> mainRows = {
    "CRIAR PARTIDA",   "ENTRAR COM CÓDIGO", "PARTIDAS ABERTAS", "REDE LOCAL",
    "ENDEREÇO DIRETO", "CONFIGURAR",        "VOLTAR",
};
enum MainRow { Create, Code, Rooms, LocalNetwork, Address, Configure, Back };

// settingsRows is the count of rows (five), used to wrap the settings cursor.
enum SettingsRow { NameRow, LobbyRow, DelayRow, VisibilityRow, SettingsBack, settingsRows };

constexpr ListColumn roomColumns[] = {
    {"NOME", -3.2, 1.75}, {"LUTADOR", -1.3, 1.5}, {"CENÁRIO", 0.35, 1.95}, {"ESPERA", 2.45, 0.75}};
constexpr ListColumn localColumns[] = {{"NOME", -3.2, 2.9}, {"ENDEREÇO", -0.1, 3.25}};

} // namespace

// Settings are loaded once here; every later change is written back from settings_ by save().
OnlineMenu::OnlineMenu(const CommandLine& options, LocalPlay& local, OnlineDirectory& directory)
    : options_(options), local_(local), directory_(directory), settings_(loadOnlineSettings()) {}

OnlineMenu::~OnlineMenu() = default;

void OnlineMenu::enter(TickLoop& loop) {
    // Frames continue from live play's tick so scripts and screenshots count through the menu
    // without a gap.
    scripted_ = loop.scripted();
    frame_ = local_.tick();
    setTraceTick(frame_);
    traceEvent("menu ONLINE");
    // Zero makes the first frame restart the pacing clock from the current time.
    deadline_ = 0;
    next_ = nullptr;
    // The pad snapshot taken on entry keeps a button still held from the previous mode from
    // counting as a fresh press.
    controls_.capture();
    pad_ = controls_.pad();
    screen_ = Screen::Main;
    if (session_) {
        // A returning session's status is kept as the worst seen, and the session itself is
        // released.
        status_ = std::max(status_, session_->status());
        session_.reset();
    }
    // A host that gave up before its match, or was refused, comes back to the scene
    // that leads to the title, not to its selection.
    if ((hosting_ && !(gs.nextScene == "OPCOES")) || hostingGivenUp_) {
        switchScene("ONLINE");
        gs.nextScene = "";
        gs.transitionTimer() = 0;
    }
    // Both hosting flags are cleared so the next return is judged afresh.
    hosting_ = hostingGivenUp_ = false;
}

void OnlineMenu::leave(TickLoop&) {
    // Live play resumes its tick count from where the menu stopped.
    local_.goOnFrom(frame_);
    // Closing an open list lets the directory stop searching when the menu is left.
    if (screen_ == Screen::List) closeList();
    textInput_ = false;
    windowStopTextInput();
}

bool OnlineMenu::over() const {
    // With --ticks and no online session named on the command line, the menu ends once its frame
    // count passes the limit.
    const bool counted = options_.ticks && !options_.online() && frame_ > *options_.ticks;
    return next_ != nullptr || closed_ || counted;
}

PlayMode* OnlineMenu::next() {
    // A closed window yields no next mode even if one was chosen.
    return closed_ ? nullptr : next_;
}

// The keyboard: while a line is typed its keys are the line's (a script's letter keys
// type, the window's text comes apart); otherwise the player's keys and the arrows, Return
// and ESC move through the screens.
void OnlineMenu::key(std::uint8_t vk, bool down) {
    // Only key presses act; releases are ignored.
    if (!down) return;
    if (screen_ == Screen::Entry) {
        if (vk == vk::Return) entry_.confirm();
        if (vk == vk::Escape) entry_.cancel();
        if (vk == vk::Backspace) entry_.erase();
        if (vk == vk::Up || vk == vk::Down) entry_.move(0, vk == vk::Up ? -1 : 1);
        if (vk == vk::Left || vk == vk::Right) entry_.move(vk == vk::Left ? -1 : 1, 0);
        // Script-driven letter keys are typed as characters here; a real window's typing arrives
        // through text() instead.
        if (const char32_t c = scriptKeyCharacter(vk); scripted_ && c != 0) {
            std::string typed;
            appendCodePoint(typed, c);
            entry_.type(typed);
        }
        // Every key on the entry screen is followed by a check of whether the line was confirmed
        // or cancelled.
        return afterEntry();
    }
    // A key counts as a direction when it is the arrow itself or the player's bound direction (1
    // up, 2 down, 3 left, 4 right).
    const auto bound = [&](std::uint8_t arrow, int d) {
        return vk == arrow || controls_.isDirection(vk, d);
    };
    Move m = Move::None;
    if (bound(vk::Up, 1)) m = Move::Up;
    if (bound(vk::Down, 2)) m = Move::Down;
    if (bound(vk::Left, 3)) m = Move::Left;
    if (bound(vk::Right, 4)) m = Move::Right;
    // Later checks overwrite earlier ones, so a key bound to several actions resolves to Back over
    // Confirm over any direction.
    if (vk == vk::Return || controls_.isButton(vk, 1)) m = Move::Confirm;
    if (vk == vk::Escape || controls_.isButton(vk, 2)) m = Move::Back;
    act(m);
}

void OnlineMenu::text(const std::string& typed) {
    if (screen_ != Screen::Entry) return;
    entry_.type(typed);
}

// The first joystick: a press is a button or direction held now and not at the last frame.
void OnlineMenu::readPad() {
    const InputSnapshot now = controls_.pad();
    const auto pressedNow = [](u8 a, u8 b) { return a != 0 && b == 0; };
    const std::pair<bool, Move> presses[] = {
        {pressedNow(now.up, pad_.up), Move::Up},
        {pressedNow(now.down, pad_.down), Move::Down},
        {pressedNow(now.left, pad_.left), Move::Left},
        {pressedNow(now.right, pad_.right), Move::Right},
        {pressedNow(now.buttons[1], pad_.buttons[1]), Move::Confirm},
        {pressedNow(now.buttons[2], pad_.buttons[2]), Move::Back},
    };
    // The new snapshot is stored before acting, so each press fires once even if act changes
    // screens.
    pad_ = now;
    // Several presses in the same frame all act, in the listed order.
    for (const auto& [on, m] : presses)
        if (on) act(m);
}

void OnlineMenu::act(Move m) {
    // Once a next mode has been chosen, further input is ignored until the menu is left.
    if (m == Move::None || next_) return;
    switch (screen_) {
    case Screen::Main:
        return actOnMain(m);
    case Screen::List:
        return actOnList(m);
    case Screen::Settings:
        return actOnSettings(m);
    case Screen::Entry:
        return actOnEntry(m);
    case Screen::Message:
        // The message returns to whichever screen tell() recorded.
        if (m == Move::Confirm || m == Move::Back) screen_ = messageBack_;
        return;
    case Screen::Waiting:
        if (m == Move::Back) {
            // The pending row's answer is dropped and the menu returns to the main screen.
            directory_.forget();
            screen_ = Screen::Main;
        }
        return;
    }
}

void OnlineMenu::actOnMain(Move m) {
    const int rows = static_cast<int>(mainRows.size());
    // The cursor wraps: Up from the first row goes to the last (row 6).
    if (m == Move::Up) mainCursor_ = (mainCursor_ + rows - 1) % rows;
    if (m == Move::Down) mainCursor_ = (mainCursor_ + 1) % rows;
    // Back from anywhere on the main screen leaves for local play.
    if (m == Move::Back) next_ = &local_;
    if (m != Move::Confirm) return;
    switch (mainCursor_) {
    case Create:
        return hostGame();
    case Code:
        return openEntry(EntryFor::Code);
    case Rooms:
        return openList(OnlineList::Rooms);
    case LocalNetwork:
        return openList(OnlineList::LocalNetwork);
    case Address:
        return openEntry(EntryFor::Address);
    case Configure:
        settingsCursor_ = 0;
        screen_ = Screen::Settings;
        return;
    default:
        next_ = &local_;
    }
}

void OnlineMenu::actOnList(Move m) {
    // With no lobby the rooms list has no rows at all, and the directory is never asked.
    const bool lobbyless = list_ == OnlineList::Rooms && noLobby();
    const int rows = lobbyless ? 0 : static_cast<int>(directory_.view(list_).rows.size());
    if (m == Move::Up) listCursor_ = std::max(0, listCursor_ - 1);
    // On an empty list the cursor stays at 0, and the check below then keeps Confirm from choosing
    // anything.
    if (m == Move::Down) listCursor_ = std::min(std::max(0, rows - 1), listCursor_ + 1);
    if (m == Move::Back) {
        closeList();
        screen_ = Screen::Main;
    }
    if (m == Move::Confirm && listCursor_ < rows) {
        choose(static_cast<std::size_t>(listCursor_));
    }
}

void OnlineMenu::actOnSettings(Move m) {
    if (m == Move::Up) settingsCursor_ = (settingsCursor_ + settingsRows - 1) % settingsRows;
    if (m == Move::Down) settingsCursor_ = (settingsCursor_ + 1) % settingsRows;
    if (m == Move::Back || (m == Move::Confirm && settingsCursor_ == SettingsBack)) {
        screen_ = Screen::Main;
        return;
    }
    // Left and Right give a step of -1 or +1; any other move gives 0.
    const int step = m == Move::Left ? -1 : m == Move::Right ? 1 : 0;
    switch (settingsCursor_) {
    case NameRow:
        if (m == Move::Confirm) openEntry(EntryFor::Name);
        return;
    case LobbyRow:
        if (m == Move::Confirm) openEntry(EntryFor::Lobby);
        return;
    case DelayRow:
        if (step == 0) return;
        // The delay stays within 0 and netMaxInputDelay: Left at 0 stays 0 but is still saved.
        settings_.inputDelay = std::clamp(settings_.inputDelay + step, 0, netMaxInputDelay);
        return save();
    case VisibilityRow:
        // Left, Right and Confirm all toggle whether hosted rooms are listed publicly.
        if (step == 0 && m != Move::Confirm) return;
        settings_.publicRooms = !settings_.publicRooms;
        return save();
    default:
        return;
    }
}

// The pad on the letter grid.
void OnlineMenu::actOnEntry(Move m) {
    if (m == Move::Up) entry_.move(0, -1);
    if (m == Move::Down) entry_.move(0, 1);
    if (m == Move::Left) entry_.move(-1, 0);
    if (m == Move::Right) entry_.move(1, 0);
    if (m == Move::Confirm) entry_.press();
    if (m == Move::Back) entry_.back();
    afterEntry();
}

void OnlineMenu::openEntry(EntryFor purpose) {
    entryFor_ = purpose;
    switch (purpose) {
    case EntryFor::Address:
        // Address and code entries start empty; name and lobby entries start from the current
        // setting.
        entry_ = TextEntry(EntryCharacters::Address, maxAddress);
        break;
    case EntryFor::Code:
        entry_ = TextEntry(EntryCharacters::Code, codeLength);
        break;
    case EntryFor::Name:
        entry_ = TextEntry(EntryCharacters::Name, maxPlayerName, settings_.name);
        break;
    case EntryFor::Lobby:
        entry_ = TextEntry(EntryCharacters::Address, maxServerAddress, settings_.lobby);
        break;
    }
    screen_ = Screen::Entry;
}

// A line confirmed or cancelled goes where its purpose says; one that cannot be taken
// stays open.
void OnlineMenu::afterEntry() {
    const bool settingsLine = entryFor_ == EntryFor::Name || entryFor_ == EntryFor::Lobby;
    // Cancelling returns to the screen the line was opened from: settings for name and lobby, main
    // for the others.
    if (entry_.state() == TextEntry::State::Cancelled) {
        screen_ = settingsLine ? Screen::Settings : Screen::Main;
        return;
    }
    if (entry_.state() != TextEntry::State::Confirmed) return;
    const std::string& text = entry_.text();
    std::string host;
    std::uint16_t port = 0;
    switch (entryFor_) {
    case EntryFor::Address:
        // An address without a port gets defaultGamePort.
        if (!parseHostPort(text, defaultGamePort, host, port)) {
            // The entry is reopened so the message can return to it for correction.
            entry_.reopen();
            return tell("ENDEREÇO INVÁLIDO", {"DIGITE ENDEREÇO:PORTA", "COMO 192.168.0.10:7000"},
                        Screen::Entry);
        }
        return join({host}, port);
    case EntryFor::Code:
        // A code shorter than codeLength (6) keeps the entry open.
        if (entry_.length() < codeLength) return entry_.reopen();
        return joinByCode(text);
    case EntryFor::Name:
        if (text.empty()) return entry_.reopen();
        settings_.name = text;
        break;
    case EntryFor::Lobby:
        // An empty lobby is accepted and means none; any other text must parse as a host with an
        // optional port.
        if (!text.empty() && !parseHostPort(text, 1, host, port)) return entry_.reopen();
        settings_.lobby = text;
        break;
    }
    // Name and lobby changes are saved as soon as they are confirmed.
    screen_ = Screen::Settings;
    save();
}

void OnlineMenu::openList(OnlineList list) {
    list_ = list;
    listCursor_ = 0;
    OnlineSettings now = settings_;
    // The directory gets the effective lobby (command line, settings or build), not only the saved
    // one.
    now.lobby = lobby();
    if (!(list == OnlineList::Rooms && noLobby())) directory_.open(list, now);
    screen_ = Screen::List;
}

void OnlineMenu::closeList() {
    if (!(list_ == OnlineList::Rooms && noLobby())) directory_.close(list_);
}

void OnlineMenu::choose(std::size_t row) {
    // The list is closed before choosing; a Pending answer is then polled every frame from the
    // waiting screen.
    closeList();
    pendingRow_ = row;
    // pendingRow_ is kept so frame() can ask the directory again about the same row.
    take(directory_.choose(list_, row));
}

void OnlineMenu::take(const OnlineTarget& target) {
    switch (target.kind) {
    case OnlineTarget::Pending:
        screen_ = Screen::Waiting;
        return;
    case OnlineTarget::Join:
        return join(target.addresses, target.port);
    case OnlineTarget::Failed:
        std::fprintf(stderr, "torvel-arena: %s\n", target.error.c_str());
        return tell("NÃO FOI POSSÍVEL ENTRAR", {target.error}, Screen::Main);
    }
}

void OnlineMenu::join(const std::vector<std::string>& addresses, std::uint16_t port) {
    // Joining by address or row opens a joiner session that calls the given addresses on the given
    // port.
    OnlineSetup setup = sessionSetup(false);
    setup.session.addresses = addresses;
    setup.session.port = port;
    if (openSession(std::move(setup))) next_ = session_.get();
}

// The session finds the code's room in the lobby, then calls it.
void OnlineMenu::joinByCode(const std::string& code) {
    if (noLobby())
        return tell("SEM SERVIDOR DE PARTIDAS",
                    {"JOGUE PELA REDE LOCAL", "OU PELO ENDEREÇO DIRETO"}, Screen::Main);
    OnlineSetup setup = sessionSetup(false);
    setup.joinCode = code;
    if (openSession(std::move(setup))) next_ = session_.get();
}

// The host listens at once, then plays its selection in live play, which hands over to
// the session at the versus presentation.
void OnlineMenu::hostGame() {
    OnlineSetup setup = sessionSetup(true);
    // The host listens on the port from the saved settings.
    setup.session.port = settings_.port;
    if (!openSession(std::move(setup))) return;
    hosting_ = true;
    // Local play carries on with the host's fighter selection and is tied to the new session;
    // hosting_ lets enter() route a return to the ONLINE scene.
    local_.host(*session_);
    startFighterSelection(hostSelectionMode);
    next_ = &local_;
}

// The settings' lobby, name, room listing and input delay; --net-sim, --ticks and --record.
OnlineSetup OnlineMenu::sessionSetup(bool host) const {
    OnlineSetup setup;
    setup.session.host = host;
    setup.session.recordPath = options_.recordPath;
    setup.session.inputDelay = settings_.inputDelay;
    setup.netSim = options_.netSim;
    setup.ticks = options_.ticks;
    setup.lobby = lobby();
    setup.unlistedRoom = !settings_.publicRooms;
    setup.playerName = settings_.name;
    return setup;
}

// --lobby, else the settings', else the build's.
std::string OnlineMenu::lobby() const {
    if (!options_.lobby.empty()) return options_.lobby;
    return settings_.lobby.empty() ? builtInLobby() : settings_.lobby;
}

bool OnlineMenu::noLobby() const {
    return lobby().empty();
}

bool OnlineMenu::openSession(OnlineSetup setup) {
    // Host flag and port are copied before setup is moved into the session, since the error
    // message needs them.
    const bool host = setup.session.host;
    const std::uint16_t port = setup.session.port;
    session_ = std::make_unique<OnlineMode>(std::move(setup));
    std::string error;
    if (!session_->open(error)) {
        // A session that fails to open is dropped, and the message differs for host and joiner.
        session_.reset();
        std::fprintf(stderr, "torvel-arena: %s\n", error.c_str());
        tell(host ? "NÃO FOI POSSÍVEL CRIAR A PARTIDA" : "NÃO FOI POSSÍVEL CONECTAR",
             {host ? "A PORTA " + std::to_string(port) + " NÃO PÔDE SER ABERTA"
                   : "O ENDEREÇO NÃO PÔDE SER USADO"},
             Screen::Main);
        return false;
    }
    // The session is told to come back to local play and this menu when it ends.
    session_->returnsTo(local_, *this);
    return true;
}

void OnlineMenu::tell(const std::string& title, const std::vector<std::string>& lines,
                      Screen back) {
    messageTitle_ = title;
    messageLines_ = lines;
    // Every message ends with a blank line and the continue hint.
    messageLines_.insert(messageLines_.end(), {"", options::hintText(1, "/BT1-bCONTINUA")});
    messageBack_ = back;
    screen_ = Screen::Message;
}

void OnlineMenu::save() {
    std::string error;
    // A save failure is shown and returns to the settings screen; settings_ keeps the unsaved
    // values.
    if (saveOnlineSettings(settings_, error)) return;
    std::fprintf(stderr, "torvel-arena: %s\n", error.c_str());
    tell("CONFIGURAÇÕES NÃO SALVAS", {"O ARQUIVO NÃO PÔDE SER ESCRITO"}, Screen::Settings);
}

// The window's text comes while a line is typed, in a window not driven by a script.
void OnlineMenu::syncTextInput() {
    // Window text input is on only while a line is typed without a script, and is switched only
    // when that changes.
    const bool wanted = screen_ == Screen::Entry && !scripted_;
    if (wanted == textInput_) return;
    textInput_ = wanted;
    if (wanted)
        windowStartTextInput();
    else
        windowStopTextInput();
}

FrameEnd OnlineMenu::frame(TickLoop& loop) {
    const std::int64_t now = loopNowMs();
    // The first frame after entry starts the pacing clock at the current time.
    if (deadline_ == 0) deadline_ = now;
    setTraceTick(frame_);
    loop.deliverScript(*this, frame_);
    // Each step rechecks over(), since an earlier one may already have chosen the next mode.
    if (!over()) readPad();
    if (!over() && (screen_ == Screen::List || screen_ == Screen::Waiting))
        directory_.poll(loopNowMs());
    if (!over() && screen_ == Screen::Waiting) {
        // A waiting row is asked about again each frame until its answer is no longer Pending.
        const OnlineTarget target = directory_.choose(list_, pendingRow_);
        if (target.kind != OnlineTarget::Pending) take(target);
    }
    if (over()) return {};
    syncTextInput();
    loop.showScreen(frame_, [this] { draw(); });
    ++frame_;
    // cycle_ runs 0 to 50 and drives the screens' animation.
    cycle_ = (cycle_ + 1) % 51;
    // The next frame is due 25 ms after the last; when more than four frames behind, the clock
    // resets instead of rushing: now 1000 and deadline 850 (below 900) gives 1000.
    deadline_ += frameMs;
    if (deadline_ < now - 4 * frameMs) deadline_ = now;
    return {deadline_};
}

void OnlineMenu::draw() const {
    if (!presenting()) return;
    switch (screen_) {
    case Screen::Main:
        return drawOnlineMainScreen("ONLINE", mainRows, mainCursor_, cycle_);
    case Screen::Entry: {
        struct Words {
            std::string_view title, prompt;
        };
        static constexpr Words words[] = {
            {"ENDEREÇO DIRETO", "ENDEREÇO:PORTA  (SEM PORTA: 7000)"},
            {"ENTRAR COM CÓDIGO", "O CÓDIGO DE 6 LETRAS DA PARTIDA"},
            {"NOME", "SEU NOME PARA OS OUTROS JOGADORES"},
            {"SERVIDOR", "SERVIDOR DE PARTIDAS  (VAZIO: NENHUM)"},
        };
        // The table's rows follow EntryFor's order: Address, Code, Name, Lobby.
        const Words& w = words[static_cast<int>(entryFor_)];
        return drawEntryScreen(w.title, w.prompt, entry_, cycle_);
    }
    case Screen::List: {
        const bool rooms = list_ == OnlineList::Rooms;
        // With no lobby the rooms screen shows its own status and hints instead of asking the
        // directory.
        if (rooms && noLobby()) {
            OnlineListView none;
            none.status = "SEM SERVIDOR DE PARTIDAS";
            return drawListScreen("PARTIDAS ABERTAS", roomColumns, none,
                                  {"JOGUE PELA REDE LOCAL", "OU PELO ENDEREÇO DIRETO"}, listCursor_,
                                  cycle_);
        }
        return drawListScreen(rooms ? "PARTIDAS ABERTAS" : "REDE LOCAL",
                              rooms ? std::span<const ListColumn>(roomColumns)
                                    : std::span<const ListColumn>(localColumns),
                              directory_.view(list_), {}, listCursor_, cycle_);
    }
    case Screen::Settings:
        return drawSettingsScreen(
            {{"NOME", settings_.name, false},
             {"SERVIDOR", settings_.lobby.empty() ? "NENHUM" : settings_.lobby, false},
             {"ATRASO", std::to_string(settings_.inputDelay), true},
             {"PARTIDAS", settings_.publicRooms ? "NA LISTA" : "SÓ POR CÓDIGO", true}},
            settingsCursor_, cycle_);
    case Screen::Message:
        return drawSessionScreen(messageTitle_, messageLines_);
    case Screen::Waiting:
        return drawSessionScreen("PROCURANDO...", {"", "ESC CANCELA"});
    }
}
