/*
 * Encodes a LobbyRoom as newline-terminated key=value lines and parses them back under strict
 * checks, with helpers for codes, names and build comparison. readLobbyRoom splits the lines and
 * hands each to readField, which validates one key and marks it in a bit set; it then demands
 * every required key and at least one address. writeLobbyRoom emits lines the reader accepts,
 * cleaning the name and capping the addresses.
 */
#include "app/lobby_room.h"

#include <charconv>
#include <random>

#include "app/build_identity.h"
#include "app/net_hello.h"
#include "platform/utf8.h"
#include "render/text.h"
#include "shell/rosters.h"

namespace {

// Eleven single keys plus up to four addr lines fit under this cap.
constexpr std::size_t mostLines = 16;

char32_t upperCase(char32_t cp) {
    if (cp >= U'a' && cp <= U'z') return cp - 32;
    // ASCII a-z and the Latin-1 letters U+00E0 to U+00FE, except U+00F7, sit 32 code points above
    // their upper-case forms.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
    return cp;
}

// A whole number in [low, high], and nothing else.
template <typename T> bool readNumber(std::string_view text, T low, T high, T& out, int base = 10) {
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, base);
    // The whole text must be consumed, so "12x" or " 12" fails, while "007" reads as 7.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return false;
    if (v < low || v > high) return false;
    out = v;
    return true;
}

bool readAddress(std::string_view text, std::string& out) {
    int parts = 0;
    std::size_t i = 0;
    while (parts < 4) {
        const std::size_t dot = text.find('.', i);
        const std::string_view part = text.substr(i, dot == std::string_view::npos ? dot : dot - i);
        unsigned v = 0;
        // Each part is one to three digits in 0..255; fewer than four parts is refused.
        if (part.size() > 3 || !readNumber(part, 0u, 255u, v)) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        i = dot + 1;
    }
    if (parts != 4) return false;
    out = std::string(text);
    return true;
}

bool readVersion(std::string_view text, std::string& out) {
    if (text.empty() || text.size() > 32) return false;
    for (const char c : text)
        if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') &&
            c != '.' && c != '-' && c != '+' && c != '~')
            return false;
    out = std::string(text);
    return true;
}

// One "key=value" line into the room; false when the key is unknown, repeated where it may
// not be, or its value is bad. `seen` has one bit a key.
bool readField(std::string_view key, std::string_view value, LobbyRoom& r, unsigned& seen) {
    static constexpr std::string_view keys[] = {"room",    "code",    "name", "fighter",
                                                "arena",   "wait",    "port", "proto",
                                                "version", "content", "state"};
    if (key == "addr") {
        std::string a;
        if (r.addresses.size() >= roomAddressCount || !readAddress(value, a)) return false;
        r.addresses.push_back(a);
        return true;
    }
    std::size_t k = 0;
    while (k < std::size(keys) && keys[k] != key) ++k;
    // Bit k of seen marks keys[k], so a second "port" line fails; addr is not in the list and may
    // repeat up to roomAddressCount times.
    if (k == std::size(keys) || (seen & (1u << k))) return false;
    seen |= 1u << k;
    int unused = 0;
    switch (k) {
    case 0:
        // The format number must be exactly 1.
        return readNumber(value, 1, 1, unused);
    case 1:
        r.code = normalRoomCode(value);
        // Only a code already in normal form is kept: "abcdef" normalizes to ABCDEF, which differs
        // from the text, so the line fails.
        return !r.code.empty() && r.code == value;
    case 2:
        // UTF-8 takes at most four bytes per code point, so 64 bytes can hold 16 letters.
        if (value.size() > 4 * roomNameLength) return false;
        r.name = cleanPlayerName(value);
        return true;
    case 3:
        // Index 0 of each roster is never accepted.
        return readNumber(value, 1, static_cast<int>(fighterRoster.size()) - 1, r.fighter);
    case 4:
        return readNumber(value, 1, static_cast<int>(arenaRoster.size()) - 1, r.arena);
    case 5:
        // At most seven days, 604800 seconds.
        return readNumber(value, 0u, 86400u * 7, r.waitedSeconds);
    case 6:
        return readNumber(value, std::uint16_t{1}, std::uint16_t{65535}, r.port);
    case 7:
        return readNumber(value, 0u, 0xFFFFFFFFu, r.protocol);
    case 8:
        return readVersion(value, r.version);
    case 9:
        return value.size() == 16 &&
               readNumber(value, std::uint64_t{0}, ~std::uint64_t{0}, r.contentHash, 16);
    default:
        if (value != "open" && value != "full") return false;
        r.full = value == "full";
        return true;
    }
}

} // namespace

std::vector<std::uint8_t> writeLobbyRoom(const LobbyRoom& r) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string content;
    // Most significant nibble first, always 16 digits with leading zeros kept.
    for (int shift = 60; shift >= 0; shift -= 4) content += hex[(r.contentHash >> shift) & 15];
    std::string s = "room=1\n";
    // A LAN host has no code, and the reader does not require one.
    if (!r.code.empty()) s += "code=" + r.code + "\n";
    s += "name=" + cleanPlayerName(r.name) + "\nfighter=" + std::to_string(r.fighter) +
         "\narena=" + std::to_string(r.arena) + "\nwait=" + std::to_string(r.waitedSeconds) +
         "\nport=" + std::to_string(r.port) + "\n";
    for (std::size_t i = 0; i < r.addresses.size() && i < roomAddressCount; ++i)
        s += "addr=" + r.addresses[i] + "\n";
    s += "proto=" + std::to_string(r.protocol) + "\nversion=" + r.version + "\ncontent=" + content +
         "\nstate=" + (r.full ? "full" : "open") + "\n";
    return {s.begin(), s.end()};
}

std::optional<LobbyRoom> readLobbyRoom(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0 || size > largestLobbyMessage) return std::nullopt;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    // With a final newline, every find below succeeds, so end is never npos.
    if (text.back() != '\n') return std::nullopt;
    LobbyRoom r;
    unsigned seen = 0;
    std::size_t lines = 0, at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        const std::size_t eq = line.find('=');
        if (++lines > mostLines || eq == std::string_view::npos ||
            !readField(line.substr(0, eq), line.substr(eq + 1), r, seen))
            return std::nullopt;
    }
    // room, name, fighter, arena, wait, port, proto, version, content and state are needed;
    // the code is not (a host on the local network has none).
    constexpr unsigned needed = 0x7FD;
    // 0x7FD sets bits 0 and 2 to 10: every key but code, which is bit 1.
    if ((seen & needed) != needed || r.addresses.empty()) return std::nullopt;
    return r;
}

std::string roomMismatch(const LobbyRoom& room) {
    NetPacket hello = ourHello();
    // Our hello with the room's build fields swapped in, so helloMismatch compares the host's
    // build against ours.
    hello.protocol = room.protocol;
    hello.version = room.version;
    hello.contentHash = room.contentHash;
    return helloMismatch(hello);
}

std::string whyNotJoin(const LobbyRoom& room) {
    // A full room is refused before the build is compared.
    return room.full ? "PARTIDA CHEIA" : roomMismatch(room);
}

LobbyRoom roomOfThisGame() {
    const NetPacket hello = ourHello();
    LobbyRoom r;
    r.protocol = hello.protocol;
    r.version = hello.version;
    r.contentHash = hello.contentHash;
    return r;
}

std::string drawRoomCode() {
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, roomCodeLetters.size() - 1);
    std::string code;
    for (std::size_t i = 0; i < roomCodeLength; ++i) code += roomCodeLetters[letter(random)];
    return code;
}

std::string normalRoomCode(std::string_view typed) {
    std::string code;
    for (char c : typed) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        // I, L and O are not in the alphabet, so a code typed with them yields empty.
        if (roomCodeLetters.find(c) == std::string_view::npos) return {};
        code += c;
    }
    return code.size() == roomCodeLength ? code : std::string{};
}

std::string cleanPlayerName(std::string_view name) {
    std::string out;
    std::size_t letters = 0, i = 0;
    // letters counts spaces too, so a name stops at 16 kept code points.
    while (i < name.size() && letters < roomNameLength) {
        const char32_t cp = upperCase(nextCodePoint(name, i));
        // Code points for which glyphIndex is negative are skipped, as are a leading space and a
        // second space in a row: "  ab  cd " becomes "AB CD" when those letters have glyphs, the
        // trailing space being trimmed below.
        if (cp != U' ' && glyphIndex(cp, 1) < 0) continue;
        if (cp == U' ' && (out.empty() || out.back() == ' ')) continue;
        appendCodePoint(out, cp);
        ++letters;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}
