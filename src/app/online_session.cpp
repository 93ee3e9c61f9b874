/*
 * Runs one side of a two-player rollback session over a NetLink, from the hello and start exchange
 * through play to the end and its replay. Each frame the caller calls poll to drain link events
 * and watch for silence, then frame to step the rollback core with the local word, then afterFrame
 * to record confirmed ticks, send inputs and compare hashes. The phase moves from Waiting or
 * Connecting to Playing in beginPlay, and to Ended only in finish, which acts once and writes the
 * replay. Our hashes of confirmed ticks go through checkpoint into ours_, the peer's arrive in
 * theirs_, and compareHashes pairs them by tick.
 */
#include "app/online_session.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "app/net_hello.h"
#include "app/replay_store.h"
#include "assets/arena_assets.h"
#include "shell/scene_change.h"
#include "shell/state_dump.h"

namespace {

// Confirmed ticks are checked every 20: their hashes go to the peer every 40 and to the
// trace every 100.
constexpr std::uint32_t checkEvery = 20, sendHashEvery = 40, traceHashEvery = 100;
// ours_ and theirs_ each keep at most this many unmatched checks and drop the oldest first, so a
// peer that never answers cannot make them grow.
constexpr std::size_t checksKept = 16;

NetPacket packet(PacketKind kind) {
    NetPacket p;
    p.kind = kind;
    return p;
}

NetPacket textPacket(PacketKind kind, const std::string& text) {
    NetPacket p = packet(kind);
    p.text = text;
    return p;
}

// The value is zero-padded to 16 hex digits; the 20-byte buffer holds those and the terminating
// null.
std::string hex(std::uint64_t v) {
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016" PRIx64, v);
    return buf;
}

} // namespace

const char* sessionEndWord(SessionEnd end) {
    // The array is indexed by the enum's value, so these words must stay in SessionEnd's order,
    // from None at 0 to Busy at 8.
    static constexpr const char* words[] = {"none",   "done",    "quit",  "peer-quit", "lost",
                                            "desync", "refused", "title", "busy"};
    return words[static_cast<std::size_t>(end)];
}

// A host waits for a joiner to call, and a joiner starts calling its addresses; either way the
// link's own error text comes back through error.
bool OnlineSession::open(const SessionOptions& options, std::string& error) {
    options_ = options;
    link_.setConditions(options.conditions);
    if (options.host) {
        phase_ = Phase::Waiting;
        return link_.host(options.port, error);
    }
    phase_ = Phase::Connecting;
    return link_.join(options.addresses, options.port, error);
}

void OnlineSession::offerStart() {
    // Tick 0's state is kept here for the whole session, and sendStart's packet only borrows it.
    start_ = std::make_unique<SavedState>();
    saveState(*start_);
    // With no hello yet, onHello sends the start once the joiner's hello is accepted.
    if (helloHeard_) sendStart();
}

void OnlineSession::sendStart() {
    NetPacket p = packet(PacketKind::Start);
    p.settings = currentMatchSettings();
    p.inputDelay = static_cast<std::uint8_t>(options_.inputDelay);
    // The no-op deleter leaves ownership with start_, so the packet neither frees the state nor
    // holds its own copy.
    p.start = std::shared_ptr<const SavedState>(start_.get(), [](const SavedState*) {});
    link_.send(NetChannel::Control, encodePacket(p));
    // The host begins play as it sends, with its own delay; the joiner begins in onStart with the
    // same value taken from the packet.
    beginPlay(options_.inputDelay);
}

void OnlineSession::beginPlay(int inputDelay) {
    // The core is built on the game, so the game is made first; as the member declared earlier it
    // is also destroyed after the core.
    game_ = std::make_unique<GameRollback>();
    // The host plays slot 0 and the joiner slot 1.
    core_ = std::make_unique<Rollback>(*game_, options_.host ? 0 : 1, inputDelay);
    options_.inputDelay = inputDelay;
    phase_ = Phase::Playing;
    connectMs_ = nowMs_ - startedMs_;
    std::string error;
    const std::string path =
        options_.recordPath.empty() ? replaySpoolPath(error) : options_.recordPath;
    // A replay that cannot begin is only reported: play goes on without one, and writeRecord then
    // does nothing.
    if (path.empty() || !recorder_.begin(1, path, error))
        std::fprintf(stderr, "torvel-arena: the session's replay is not kept: %s\n", error.c_str());
    // In play, silence is measured from here and not from the handshake's last word.
    lastHeardMs_ = nowMs_;
}

void OnlineSession::poll(std::int64_t nowMs) {
    nowMs_ = nowMs;
    // The first poll sets the clock that the connect time and the silence checks start from.
    if (startedMs_ == 0) startedMs_ = lastHeardMs_ = nowMs;
    NetEvent e;
    while (phase_ != Phase::Ended && link_.poll(e)) onLinkEvent(e, nowMs);
    // Anything at all from the peer, its link's own datagrams too, says it is there.
    if (link_.heardCount() != heardCount_) {
        heardCount_ = link_.heardCount();
        heard(nowMs);
    }
    checkSilence(nowMs);
}

void OnlineSession::onLinkEvent(NetEvent& e, std::int64_t nowMs) {
    switch (e.kind) {
    case NetEvent::Connected:
        // The host's connect time counts from the joiner's first word, not from when it began
        // waiting.
        if (options_.host) startedMs_ = nowMs;
        // Only the joiner speaks first; the host answers its hello in onHello.
        if (!options_.host) link_.send(NetChannel::Control, encodePacket(ourHello()));
        return;
    case NetEvent::Busy:
        return finish(SessionEnd::Busy, "PARTIDA EM ANDAMENTO");
    case NetEvent::JoinRefused:
        joinsRefused_ += 1;
        std::fprintf(stderr, "torvel-arena: %s tried to join and was told a match is on\n",
                     e.from.c_str());
        return;
    case NetEvent::Disconnected:
        // A joiner that leaves before the start leaves the host waiting for another.
        if (phase_ == Phase::Waiting) return joinFailed("left");
        // Once the tick limit is reached or the peer has said it is done, a close is the normal
        // end, and afterFrame finishes the session as done.
        if (tickLimit_ && (peerDone_ || confirmed_ >= *tickLimit_)) return;
        std::fprintf(stderr, "torvel-arena: the other side closed the link\n");
        return finish(SessionEnd::Lost, "CONEXÃO PERDIDA");
    case NetEvent::Received: {
        NetPacket p;
        // A packet that fails to decode is counted under its fault and otherwise ignored.
        const PacketFault fault = decodePacket(e.bytes.data(), e.bytes.size(), p);
        if (fault != PacketFault::None)
            drop(fault);
        else
            receive(p);
        return;
    }
    }
}

// The host's slot is free again for the next joiner, and the waiting screen says a join
// was tried.
void OnlineSession::joinFailed(const std::string& why) {
    // The next joiner must say hello again, and the slot is opened for it.
    helloHeard_ = false;
    link_.lockSlot(false);
    joinsFailed_ += 1;
    std::fprintf(stderr, "torvel-arena: a join did not come to a match (%s); waiting for another\n",
                 why.c_str());
}

void OnlineSession::heard(std::int64_t nowMs) {
    lastHeardMs_ = nowMs;
    // A Resumed is raised only after an Interrupted, so each interruption raises exactly one of
    // each.
    if (interrupted_) {
        interrupted_ = false;
        raise(LinkEvent::Resumed);
    }
}

// Playing, every frame brings packets: a silence interrupts the link, and a long one ends
// the session. Before the start the host lets a joiner silent for 1.5 s go, and a joiner
// gives up on a host silent for 5 s.
void OnlineSession::checkSilence(std::int64_t nowMs) {
    const std::int64_t silentMs = nowMs - lastHeardMs_;
    const bool joined = link_.connected();
    if (phase_ == Phase::Playing) {
        // Example: with nothing heard since 1000 ms, the link is interrupted at 1500 ms and the
        // session is lost once the silence passes 5000 ms, after 6000 ms.
        if (!interrupted_ && silentMs >= linkInterruptMs) {
            interrupted_ = true;
            raise(LinkEvent::Interrupted);
        }
        if (interrupted_ && silentMs > sessionSilenceLimitMs) lostBySilence(silentMs);
    } else if (phase_ == Phase::Waiting && joined && silentMs > joinSilenceLimitMs) {
        // The silent joiner's link is let go before its slot is freed for another.
        link_.release();
        joinFailed("nothing heard from it for " + std::to_string(silentMs) + " ms");
    } else if (phase_ == Phase::Connecting && silentMs > sessionSilenceLimitMs) {
        // Joined but silent means the peer never finished the handshake; not joined means none of
        // the addresses answered.
        if (joined)
            lostBySilence(silentMs);
        else
            finish(SessionEnd::Lost, "NÃO FOI POSSÍVEL CONECTAR");
    }
}

void OnlineSession::lostBySilence(std::int64_t silentMs) {
    std::fprintf(stderr, "torvel-arena: nothing heard from the other side for %.1f s\n",
                 static_cast<double>(silentMs) / 1000.0);
    finish(SessionEnd::Lost, "CONEXÃO PERDIDA");
}

void OnlineSession::raise(LinkEvent e) {
    traceEvent(e == LinkEvent::Interrupted ? "net interrupted" : "net resumed");
    // The run takes them every frame; one that does not needs only the latest few.
    if (events_.size() == 8) events_.pop_front();
    events_.push_back(e);
}

std::optional<LinkEvent> OnlineSession::nextEvent() {
    if (events_.empty()) return std::nullopt;
    const LinkEvent e = events_.front();
    events_.pop_front();
    return e;
}

void OnlineSession::receive(const NetPacket& p) {
    const bool playing = phase_ == Phase::Playing;
    switch (p.kind) {
    case PacketKind::Hello:
        // A second hello, or one that arrives in play, is counted as out of phase and changes
        // nothing.
        if (helloHeard_ || phase_ == Phase::Playing) return drop(PacketFault::OutOfPhase);
        return onHello(p);
    case PacketKind::Refuse:
        // The peer's refusal text, which names what differs, is what the player is told.
        return finish(SessionEnd::Refused, p.text);
    case PacketKind::Start:
        // A start is taken only by a joiner that has heard the host's hello and has not begun
        // play.
        if (options_.host || playing || !helloHeard_) return drop(PacketFault::OutOfPhase);
        return onStart(p);
    case PacketKind::Inputs: {
        // The host's first inputs may overtake its start; it sends them again.
        if (!playing) return;
        for (std::size_t i = 0; i < p.inputs.size(); ++i)
            core_->addRemote(p.firstTick + static_cast<std::uint32_t>(i), p.inputs[i]);
        // The ack only moves forward and never goes past the ticks this side has produced, which
        // sendInputs relies on.
        peerAck_ = std::max(peerAck_, std::min(p.ackTick, core_->localAddedUntil()));
        peerAdvantage_ = p.advantage;
        const std::uint32_t theirNext = p.firstTick + static_cast<std::uint32_t>(p.inputs.size());
        const auto delay = static_cast<std::uint32_t>(options_.inputDelay);
        // Their next tick less the input delay is the tick they have reached. Example: first tick
        // 10, 5 inputs and delay 2 give a next tick of 15, so they are seen at 13. Below the delay
        // nothing is learnt, which keeps the subtraction from wrapping.
        if (theirNext >= delay) peerTickSeen_ = std::max(peerTickSeen_, theirNext - delay);
        return;
    }
    case PacketKind::Hash:
        if (!playing) return drop(PacketFault::OutOfPhase);
        theirs_.emplace_back(p.tick, p.hash);
        if (theirs_.size() > checksKept) theirs_.pop_front();
        return compareHashes();
    case PacketKind::Bye:
        switch (p.reason) {
        case ByeReason::Done:
            // The peer's done only allows the end; afterFrame still waits for this side's
            // confirmed ticks to reach the limit.
            peerDone_ = true;
            return;
        case ByeReason::Desync:
            // An end the peer announces closes the session here without a bye sent back.
            return finish(SessionEnd::Desync, "DESSINCRONIZADO");
        case ByeReason::Title:
            return finish(SessionEnd::Title, "");
        case ByeReason::Quit:
            return finish(SessionEnd::PeerQuit, "O OPONENTE SAIU DO JOGO");
        }
        return;
    }
}

// Each side checks the other's hello: the host's refusal names what differs, and so does
// the joiner's should the host be the one that differs.
void OnlineSession::onHello(const NetPacket& p) {
    // An empty mismatch means the two hellos agree.
    const std::string mismatch = helloMismatch(p);
    if (!mismatch.empty()) {
        // The refusal is sent before finish closes the link, so the peer learns why.
        link_.send(NetChannel::Control, encodePacket(textPacket(PacketKind::Refuse, mismatch)));
        return finish(SessionEnd::Refused, mismatch);
    }
    helloHeard_ = true;
    // The joiner already sent its hello on Connected, so from here it only waits for the start.
    if (!options_.host) return;
    // The slot is this joiner's: the next one is told a match is on.
    link_.lockSlot(true);
    link_.send(NetChannel::Control, encodePacket(ourHello()));
    // The start goes at once when offerStart ran first; otherwise offerStart sends it.
    if (start_) sendStart();
}

// The joiner stands where the host stood at tick 0: the arenas its state had loaded, then
// the state itself.
void OnlineSession::onStart(const NetPacket& p) {
    const GameState& g = p.start->game;
    // Arenas the host had loaded are loaded before the state that refers to them.
    for (u8 arena = 1; arena <= 2; ++arena)
        if (g.arenaModelsLoaded[arena] == 1) loadArenaAssets(arena);
    loadState(*p.start);
    beginPlay(p.inputDelay);
}

bool OnlineSession::frame(std::uint16_t localWord) {
    if (phase_ != Phase::Playing) return false;
    // Past the limit the core is settled rather than stepped, so late peer inputs can still
    // correct the last ticks.
    if (tickLimit_ && core_->tick() >= *tickLimit_) {
        // The last ticks' peer inputs may still come and correct them.
        core_->settle();
        return false;
    }
    return core_->step(localWord);
}

void OnlineSession::recordConfirmed() {
    // A tick is confirmed once the peer's input for it is known and this side has run it; the tick
    // limit caps this too.
    std::uint32_t frontier = std::min(core_->remoteKnownUntil(), core_->tick());
    if (tickLimit_) frontier = std::min(frontier, *tickLimit_);
    while (confirmed_ < frontier) {
        const std::uint32_t t = confirmed_++;
        // The replay's hashes fall on checked ticks: the check's hash serves both.
        std::optional<std::uint64_t> checked;
        // The check falls on the tick after t. Example: t of 19 makes confirmed_ 20, so
        // checkpoint(20) hashes the state after tick 19; at 40 that hash also goes to the peer,
        // and at 100 to the trace.
        if (confirmed_ % checkEvery == 0) checked = checkpoint(confirmed_);
        // The hash is passed as a callable, so it is worked out only if the recorder asks for it,
        // and the check's hash is reused when there is one.
        recorder_.add(sessionTickInput(core_->wordsOf(t)),
                      [&] { return checked ? checked : core_->confirmedHashBefore(t + 1); });
    }
}

void OnlineSession::afterFrame(std::int64_t nowMs) {
    nowMs_ = nowMs;
    if (phase_ != Phase::Playing) return;
    // Both sides' advantages feed timeSync_, which frameStretchMs reads.
    timeSync_.add(ourAdvantage(), peerAdvantage_);
    recordConfirmed();
    sendInputs();
    compareHashes();
    // compareHashes may have ended the session with a desync.
    if (phase_ != Phase::Playing) return;
    // Either player chose the title after a match: the shared game is over for both.
    if (gs.sceneName == "OPCOES" && core_->remoteKnownUntil() >= core_->tick())
        return finish(SessionEnd::Title, "", ByeReason::Title);
    // Done needs our confirmed ticks at the limit and the peer either having said done or having
    // acknowledged every tick up to it.
    if (tickLimit_ && confirmed_ >= *tickLimit_ && (peerDone_ || peerAck_ >= *tickLimit_))
        finish(SessionEnd::Done, "", ByeReason::Done);
}

// Every tick of ours the peer has not acknowledged, so one lost packet loses nothing.
void OnlineSession::sendInputs() {
    const std::uint32_t n = core_->localAddedUntil();
    if (n == 0) return;
    // At least the newest input is always sent, even when the peer has acknowledged every one.
    std::uint32_t from = std::min(peerAck_, n - 1);
    // Example: with 50 inputs made, 10 acknowledged and at most 32 to a packet, from is max(10,
    // 18) = 18.
    if (n > netMaxInputsPerPacket) from = std::max<std::uint32_t>(from, n - netMaxInputsPerPacket);
    NetPacket p = packet(PacketKind::Inputs);
    // Our ack tells the peer how far its inputs have reached us.
    p.ackTick = core_->remoteKnownUntil();
    p.firstTick = from;
    p.inputs = core_->localInputsFrom(from);
    p.advantage = static_cast<std::int8_t>(ourAdvantage());
    link_.send(NetChannel::Inputs, encodePacket(p));
}

std::optional<std::uint64_t> OnlineSession::checkpoint(std::uint32_t u) {
    const bool send = u % sendHashEvery == 0;
    std::uint64_t hash = 0;
    // Only checks sent to the peer keep a copy of the state, to be dumped if the hashes differ.
    auto copy = send ? std::make_unique<SavedState>() : nullptr;
    // The callback runs with the state before u in place; false means that state is out of the
    // core's reach and nothing is hashed.
    const bool seen = core_->lookBefore(u, [&] {
        hash = stateHash();
        if (copy) saveState(*copy);
    });
    if (!seen) return std::nullopt;
    if (u % traceHashEvery == 0) traceEvent("net " + std::to_string(u) + " " + hex(hash));
    if (!send) return hash;
    NetPacket p = packet(PacketKind::Hash);
    p.tick = u;
    p.hash = hash;
    link_.send(NetChannel::Control, encodePacket(p));
    // Only sent checks wait in ours_ for the peer's hash.
    ours_.push_back({u, hash, std::move(copy)});
    if (ours_.size() > checksKept) ours_.pop_front();
    return hash;
}

void OnlineSession::compareHashes() {
    // Their hashes are paired with ours by tick; an unpaired one stays, since ours may not have
    // been made yet.
    for (auto t = theirs_.begin(); t != theirs_.end();) {
        auto o = std::find_if(ours_.begin(), ours_.end(),
                              [&](const Check& c) { return c.tick == t->first; });
        if (o == ours_.end()) {
            ++t;
            continue;
        }
        if (o->hash != t->second) {
            // The first difference ends the session, and the loop stops there.
            desync(*o);
            return;
        }
        ours_.erase(o);
        // A matched pair is removed from both deques.
        t = theirs_.erase(t);
    }
}

// Both sides stop; each writes its replay and the state of the tick whose hashes differ.
void OnlineSession::desync(const Check& check) {
    // The live state is set aside so that the checked state can be loaded for the dump, then put
    // back.
    auto now = std::make_unique<SavedState>();
    saveState(*now);
    loadState(*check.state);
    desyncDump_ = stateDumpJson(check.tick);
    loadState(*now);
    desyncTick_ = check.tick;
    finish(SessionEnd::Desync, "DESSINCRONIZADO", ByeReason::Desync);
}

void OnlineSession::quit() {
    finish(SessionEnd::Quit, "", ByeReason::Quit);
}

void OnlineSession::finish(SessionEnd why, const std::string& text, std::optional<ByeReason> bye) {
    // Only the first end counts; later calls, such as a peer's bye or a silence, change nothing.
    if (end_ != SessionEnd::None) return;
    end_ = why;
    endText_ = text;
    // Confirmed ticks are recorded before the phase changes, so the replay holds everything both
    // sides agreed on.
    if (core_) recordConfirmed();
    phase_ = Phase::Ended;
    if (bye) {
        NetPacket p = packet(PacketKind::Bye);
        p.reason = *bye;
        link_.send(NetChannel::Control, encodePacket(p));
    }
    writeRecord();
    traceEvent(std::string("net end ") + sessionEndWord(why));
    // A lost link is closed with the flag false, and every other end passes true.
    link_.close(why != SessionEnd::Lost);
}

void OnlineSession::writeRecord() {
    if (!recorder_.active()) return;
    // A session with no recorded tick leaves no replay.
    if (recorder_.tickCount() == 0) {
        recorder_.discard();
        return;
    }
    // The replay ends with the hash of the state after its last recorded tick.
    const std::optional<std::uint64_t> last = core_->confirmedHashBefore(confirmed_);
    std::string error;
    if (!options_.recordPath.empty()) {
        if (recorder_.finish(last, options_.recordPath, error)) replayPath_ = options_.recordPath;
    } else {
        replayPath_ = storeMatchReplay(recorder_, error, last);
    }
    if (replayPath_.empty())
        std::fprintf(stderr, "torvel-arena: the session's replay was not kept: %s\n",
                     error.c_str());
    // The dump is written after the replay because its path is built from the replay's.
    if (end_ == SessionEnd::Desync) writeDesyncDump();
}

// The state of the tick whose hashes differ goes beside the replay, for the two sides'
// dumps to be compared.
void OnlineSession::writeDesyncDump() {
    // Only the side that found the difference holds a dump; a desync learnt from the peer's bye
    // has none.
    if (desyncDump_.empty()) {
        std::fprintf(stderr, "torvel-arena: out of sync with the other side, which found the "
                             "hashes that differ and keeps that tick's state\n");
        if (!replayPath_.empty()) std::fprintf(stderr, "  replay: %s\n", replayPath_.c_str());
        return;
    }
    std::fprintf(stderr, "torvel-arena: out of sync with the other side at session tick %u\n",
                 desyncTick_);
    if (!replayPath_.empty()) std::fprintf(stderr, "  replay: %s\n", replayPath_.c_str());
    std::string why;
    if (replayPath_.empty()) {
        why = "there is no replay to keep it beside";
    } else {
        // Example: a replay at R and tick 40 give R.desync-40.json.
        const std::string path = replayPath_ + ".desync-" + std::to_string(desyncTick_) + ".json";
        std::ofstream out(path, std::ios::binary);
        if (out) {
            out << desyncDump_;
            out.close();
        }
        // The stream is checked after closing, so a failed flush also counts as a failure.
        if (out)
            dumpPath_ = path;
        else
            why = "cannot write " + path + ": " + std::strerror(errno);
    }
    if (!dumpPath_.empty())
        std::fprintf(stderr, "  state:  %s\n", dumpPath_.c_str());
    else
        std::fprintf(stderr, "torvel-arena: the state of session tick %u was not kept: %s\n",
                     desyncTick_, why.c_str());
}

// How many ticks this side runs ahead of its peer as it sees it, within what a packet
// carries.
int OnlineSession::ourAdvantage() const {
    const long long ahead = static_cast<long long>(core_->tick()) - peerTickSeen_;
    // The value is clamped to -128..127 because the packet carries it in a signed byte.
    return static_cast<int>(std::clamp<long long>(ahead, -128, 127));
}

int OnlineSession::frameStretchMs() const {
    // Outside play, frames are not stretched.
    return phase_ == Phase::Playing ? timeSync_.stretchMs() : 0;
}

std::uint64_t OnlineSession::packetsDropped() const {
    std::uint64_t n = 0;
    for (std::uint64_t d : dropped_) n += d;
    return n;
}

std::string OnlineSession::packetsDroppedText() const {
    std::string kinds;
    // Only faults seen at least once are named, each with its word.
    for (std::size_t k = 0; k < dropped_.size(); ++k) {
        if (dropped_[k] == 0) continue;
        if (!kinds.empty()) kinds += ", ";
        kinds += std::to_string(dropped_[k]) + " " + packetFaultWord(static_cast<PacketFault>(k));
    }
    const std::string total = "dropped " + std::to_string(packetsDropped()) + " packets";
    return kinds.empty() ? total : total + " (" + kinds + ")";
}
