/*
 * Turns argv into a CommandLine and supplies the --help text. parseCommandLine walks the arguments
 * once, from left to right. Each option either sets a flag or, through the value lambda, consumes
 * the next argument and checks it with parseNumber or parseTickFile. An unknown option or a bad
 * value ends the walk with a message in error. The combinations are checked only after every
 * argument has been read, so their order on the line never matters to those checks. On a false
 * return, out may already hold the options read before the failure.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

#include "app/lobby_room.h"

namespace {

// Accepts only text that is wholly one number of type T. from_chars takes no leading spaces or
// '+', so " 5", "+5", "12x" and "" all fail, and an unsigned T also refuses "-1". A value that
// does not fit T fails as out of range instead of wrapping, such as "70000" for a 16-bit port.
template <class T> bool parseNumber(std::string_view text, T& value) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first colon, so the path may itself hold colons: "5:C:\out.json" gives tick 5 and
// path "C:\out.json". A missing colon fails, as do an empty path ("5:"), an empty tick (":a.json")
// and tick 0, since ticks count from 1.
bool parseTickFile(std::string_view text, TickFile& out) {
    auto colon = text.find(':');
    if (colon == std::string_view::npos || colon + 1 >= text.size()) return false;
    if (!parseNumber(text.substr(0, colon), out.tick) || out.tick < 1) return false;
    out.path = std::string(text.substr(colon + 1));
    return true;
}

} // namespace

// Returns a string literal, so the pointer stays valid for the whole run and is not freed.
const char* commandLineHelp() {
    return "Usage: torvel-arena [options]\n"
           "TORVEL ARENA, a one-on-one fighting game. Its data folders (Personagens,\n"
           "Cenarios, Posicoes, Sons, Musicas) lie beside the program, or in\n"
           "../share/torvel-arena when installed; the settings (Config.dat) then go to\n"
           "$XDG_CONFIG_HOME/torvel-arena (~/.config/torvel-arena), else beside the program.\n"
           "\n"
           "Options:\n"
           "  --help           show this text and exit\n"
           "  --version        print the game's version and exit\n"
           "  --title          skip the start-up choice screens: set up the display and\n"
           "                   open the title screen, the game's menus\n"
           "  --size WxH       the display size with --title: 640x480, 800x600 (the\n"
           "                   default), 1024x768 or 1280x1024\n"
           "  --fullscreen     start full screen at the desktop's resolution (F11 or\n"
           "                   Alt+Enter switch, and the choice is kept; F12 saves a\n"
           "                   screenshot in the pictures folder)\n"
           "  --headless       no window, no sound output, no frame pacing; the game runs\n"
           "                   the same code and reaches the same states\n"
           "  --seed N         seed the random generator with N (default: the clock)\n"
           "  --script FILE    drive the keyboard and joysticks from FILE; window focus is\n"
           "                   ignored. Lines, ticks counted from 1, '#' starts a comment:\n"
           "                     T down KEY | T up KEY | T tap KEY\n"
           "                     T joy J x V | T joy J y V      (J 1 or 2, V 0..65535)\n"
           "                     T joy J btn B down|up          (B 1..10)\n"
           "                   KEY: A..Z 0..9 NUM0..NUM9 UP DOWN LEFT RIGHT ESC PAUSE\n"
           "                        RETURN SPACE BACKSPACE PERIOD COLON F1..F12\n"
           "  --ticks N        end after N ticks with exit status 0\n"
           "  --dump T:FILE    after tick T write the whole game state to FILE as JSON\n"
           "                   (repeatable)\n"
           "  --shot T:FILE    after tick T's frame write the window to FILE as PNG\n"
           "                   (repeatable; windowed runs only)\n"
           "  --trace          print 'T scene NAME' at every scene change and\n"
           "                   'T error LINE' when the error screen comes up\n"
           "  --pose-sheet FILE.png\n"
           "                   draw poses on both fighters into a labelled contact sheet\n"
           "                   and exit (needs a display; see --poses)\n"
           "  --poses A-B      the poses of the sheet (default 1-221)\n"
           "  --anim-strip FILE.png --anim NAME --character C\n"
           "                   draw the frames of animation NAME of character C (1 or 2)\n"
           "                   as the fighter plays it, and exit (needs a display)\n"
           "  --record FILE    record the whole run, from its first tick, as a replay\n"
           "  --replay FILE    play a replay from where it began. In a window: PAUSE\n"
           "                   pauses, SPACE steps one tick, 4 plays at four times the\n"
           "                   speed, ESC leaves. With --headless it runs to the end,\n"
           "                   checks every stored hash and prints 'replay ok N ticks'\n"
           "                   (exit 0) or 'replay desync at tick T' (exit 1); a file\n"
           "                   that is not a good replay exits 2. --dump, --shot, --trace\n"
           "                   and --ticks count the recorded run's ticks\n"
           "  --synctest K     on every tick, run it again from its saved state and run\n"
           "                   the last K ticks (1..8) again from the state saved K ticks\n"
           "                   before, comparing the state hashes; prints 'synctest ok N\n"
           "                   ticks' or 'synctest mismatch at tick T' and the fields that\n"
           "                   differ (exit 1)\n"
           "  --host PORT      online play: make the start-up choices (or, with --title,\n"
           "                   the menus' choices), then wait on UDP port PORT for the\n"
           "                   other player; the host plays fighter 1\n"
           "  --join ADDRESS:PORT\n"
           "                   online play: set up the display (--size), connect to a\n"
           "                   host and play fighter 2 of its match\n"
           "  --lobby HOST[:PORT]\n"
           "                   online: the lobby, an MQTT broker (port 1883 unless given);\n"
           "                   --host then announces a room there with a six-letter code\n"
           "                   (--trace prints 'T lobby code CODE')\n"
           "  --join-code CODE online: find the room with this code in the lobby and join\n"
           "                   its host, as --join does\n"
           "  --private        online: the host's room is not in the lobby's list; only\n"
           "                   its code finds it\n"
           "  --rooms          print the lobby's open rooms, one a line (code, name,\n"
           "                   fighter, arena, seconds waited, address), and exit\n"
           "  --lan-hosts      print the hosts waiting on the local network, one a line,\n"
           "                   and exit\n"
           "  --input-delay N  online: ticks (0..4, default 2) between pressing and the\n"
           "                   press taking effect; the host's counts for both sides\n"
           "  --net-sim delay=MS,jitter=MS,loss=PCT,dup=PCT,reorder=PCT\n"
           "                   online: send through a simulated bad line (any of the five)\n"
           "                   Online, --ticks, --script, --dump, --shot and --trace count\n"
           "                   the session's ticks from its start; headless runs keep\n"
           "                   40 ticks a second. --trace adds 'T net N HASH' every 100\n"
           "                   confirmed ticks and 'T net end REASON' when the session ends\n"
           "  --stats          at exit print the tick count, the work time per tick\n"
           "                   (p50, p95, p99, max; the pacing wait excluded), the peak\n"
           "                   memory and how long the display set-up and loading took\n";
}

bool parseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
    // Tracked on its own because displaySize's default of 2 cannot tell an explicit --size 800x600
    // from no --size at all.
    bool sizeGiven = false;
    // Starts at 1 to skip the program name. When an option is repeated, the later value overwrites
    // the earlier one; --dump and --shot instead append.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the option's value from the next argument and advances i past it. So "--script
        // --trace" reads "--trace" as the file name, not as an option. At the end of argv it fails
        // and names the option.
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--version") {
            out.version = true;
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--trace") {
            out.trace = true;
        } else if (arg == "--stats") {
            out.stats = true;
        } else if (arg == "--fullscreen") {
            out.fullscreen = true;
        } else if (arg == "--title") {
            out.title = true;
        } else if (arg == "--size") {
            if (!value(v)) return false;
            // The position in this list becomes displaySize 1..4: "1024x768" sits at index 2, so
            // it gives 3.
            constexpr std::string_view sizes[] = {"640x480", "800x600", "1024x768", "1280x1024"};
            const auto* size = std::find(std::begin(sizes), std::end(sizes), v);
            if (size == std::end(sizes)) {
                error = "--size wants 640x480, 800x600, 1024x768 or 1280x1024, not '" +
                        std::string(v) + "'";
                return false;
            }
            out.displaySize = static_cast<u8>(size - std::begin(sizes) + 1);
            sizeGiven = true;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            // A u32 seed, so "4294967296" and "-1" are refused rather than wrapped.
            u32 seed = 0;
            if (!parseNumber(v, seed)) {
                error = "--seed wants a whole number 0..4294967295, not '" + std::string(v) + "'";
                return false;
            }
            out.seed = seed;
        } else if (arg == "--script") {
            if (!value(v)) return false;
            out.scriptPath = std::string(v);
        } else if (arg == "--ticks") {
            if (!value(v)) return false;
            // Parsed as signed, so "-5" parses and is then refused by the n < 0 test; 0 is
            // accepted.
            long long n = 0;
            if (!parseNumber(v, n) || n < 0) {
                error = "--ticks wants a whole number, not '" + std::string(v) + "'";
                return false;
            }
            out.ticks = n;
        } else if (arg == "--record" || arg == "--replay") {
            // Both options share one branch, and the conditional below picks which path string
            // gets the value.
            if (!value(v)) return false;
            (arg == "--record" ? out.recordPath : out.replayPath) = std::string(v);
        } else if (arg == "--synctest") {
            if (!value(v)) return false;
            // 0, the off value, is refused here, so synctest stays 0 only when the option is
            // absent.
            if (!parseNumber(v, out.synctest) || out.synctest < 1 || out.synctest > 8) {
                error = "--synctest wants a depth 1..8, not '" + std::string(v) + "'";
                return false;
            }
        } else if (arg == "--host") {
            if (!value(v)) return false;
            // Port 0 passes, and hostPort then still holds a value, so the side counts as hosting
            // in the checks after the loop.
            std::uint16_t port = 0;
            if (!parseNumber(v, port)) {
                error = "--host wants a port 0..65535, not '" + std::string(v) + "'";
                return false;
            }
            out.hostPort = port;
        } else if (arg == "--join") {
            if (!value(v)) return false;
            const auto colon = v.rfind(':');
            if (colon == std::string_view::npos || colon == 0 ||
                !parseNumber(v.substr(colon + 1), out.joinPort) || out.joinPort == 0) {
                error = "--join wants ADDRESS:PORT, not '" + std::string(v) + "'";
                return false;
            }
            out.joinAddress = std::string(v.substr(0, colon));
        } else if (arg == "--lobby") {
            if (!value(v)) return false;
            out.lobby = std::string(v);
        } else if (arg == "--join-code") {
            if (!value(v)) return false;
            // An empty result from normalRoomCode is taken as a rejected code. The normalised form
            // is kept, not the text as typed.
            out.joinCode = normalRoomCode(v);
            if (out.joinCode.empty()) {
                error = "--join-code wants six letters of " + std::string(roomCodeLetters) +
                        ", not '" + std::string(v) + "'";
                return false;
            }
        } else if (arg == "--private") {
            out.unlistedRoom = true;
        } else if (arg == "--rooms") {
            out.listRooms = true;
        } else if (arg == "--lan-hosts") {
            out.listLanHosts = true;
        } else if (arg == "--input-delay") {
            if (!value(v)) return false;
            // int accepts "-1", so the lower bound is tested as well as the upper one.
            if (!parseNumber(v, out.inputDelay) || out.inputDelay < 0 || out.inputDelay > 4) {
                error = "--input-delay wants 0..4 ticks, not '" + std::string(v) + "'";
                return false;
            }
        } else if (arg == "--net-sim") {
            if (!value(v)) return false;
            out.netSim = std::string(v);
        } else if (arg == "--pose-sheet") {
            if (!value(v)) return false;
            out.poseSheetPath = std::string(v);
        } else if (arg == "--anim-strip" || arg == "--anim") {
            if (!value(v)) return false;
            (arg == "--anim" ? out.animName : out.animStripPath) = std::string(v);
        } else if (arg == "--character") {
            if (!value(v)) return false;
            if (!parseNumber(v, out.animCharacter) || out.animCharacter < 1 ||
                out.animCharacter > 2) {
                error = "--character wants 1 or 2, not '" + std::string(v) + "'";
                return false;
            }
        } else if (arg == "--poses") {
            if (!value(v)) return false;
            // Splits at the first dash: "3-10" gives poses 3 to 10 and "7-7" a single pose. "-5"
            // fails for its empty first number, "0-4" fails because poses start at 1, and "10-3"
            // fails for running backwards.
            auto dash = v.find('-');
            if (dash == std::string_view::npos || !parseNumber(v.substr(0, dash), out.posesFirst) ||
                !parseNumber(v.substr(dash + 1), out.posesLast) || out.posesFirst < 1 ||
                out.posesLast < out.posesFirst) {
                error = "--poses wants a range A-B, not '" + std::string(v) + "'";
                return false;
            }
        } else if (arg == "--dump" || arg == "--shot") {
            if (!value(v)) return false;
            // A TickFile is appended only when the whole TICK:FILE parses, so the repeated options
            // keep their given order.
            TickFile tf;
            if (!parseTickFile(v, tf)) {
                error = std::string(arg) + " wants TICK:FILE with TICK from 1, not '" +
                        std::string(v) + "'";
                return false;
            }
            (arg == "--dump" ? out.dumps : out.shots).push_back(tf);
        } else {
            // Any argument not matched above is an error, including a stray value with no option
            // before it.
            error = "unknown option '" + std::string(arg) + "' (see --help)";
            return false;
        }
    }
    // The combination checks start here, and the first conflict found is reported. joins() counts
    // --join-code as well as --join, so either one allows --size.
    if (sizeGiven && !out.title && !out.joins()) {
        error = "--size is the display size of --title or --join; the start-up screens choose "
                "it otherwise";
        return false;
    }
    // hostPort is an optional, so this tests whether --host was given at all, port 0 included.
    if (out.hostPort && out.joins()) {
        error = "--host and --join: a side either hosts or joins";
        return false;
    }
    // A join address and a join code would name two hosts for one side.
    if (!out.joinAddress.empty() && !out.joinCode.empty()) {
        error = "--join and --join-code: a side joins one host";
        return false;
    }
    // --private only affects the host's room listing, so it needs --host.
    if (out.unlistedRoom && !out.hostPort) {
        error = "--private is for the host's room (--host)";
        return false;
    }
    // Online play excludes replaying, synctest and both picture tools. --record and --script
    // remain allowed with it.
    if (out.online() && (!out.replayPath.empty() || out.synctest || !out.poseSheetPath.empty() ||
                         !out.animStripPath.empty())) {
        error = "--host and --join play online; they cannot be used with --replay, --synctest, "
                "--pose-sheet or --anim-strip";
        return false;
    }
    if (!out.netSim.empty() && !out.online()) {
        error = "--net-sim is for online play (--host or --join)";
        return false;
    }
    // Both picture tools need a window, so neither combines with --headless.
    if (out.headless && (!out.poseSheetPath.empty() || !out.animStripPath.empty())) {
        error = "--pose-sheet and --anim-strip need a window; they cannot be used with --headless";
        return false;
    }
    // An animation strip needs its animation's name; --character falls back to its default of 1.
    if (!out.animStripPath.empty() && out.animName.empty()) {
        error = "--anim-strip wants --anim NAME";
        return false;
    }
    // out.seed tests for presence, so even --seed 0 conflicts with --replay. synctest is non-zero
    // only when --synctest was given.
    if (!out.replayPath.empty() && (!out.scriptPath.empty() || out.title || out.seed ||
                                    out.synctest || !out.recordPath.empty())) {
        error = "--replay brings its own input, seed and start; it cannot be used with "
                "--script, --title, --seed, --synctest or --record";
        return false;
    }
    // A shot writes the window's frame, which a headless run does not have.
    if (out.headless && !out.shots.empty()) {
        error = "--shot needs a window; it cannot be used with --headless";
        return false;
    }
    // On success, error is left as the caller passed it.
    return true;
}
